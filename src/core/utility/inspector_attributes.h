#pragma once

// Markers that tell an authoring tool how to show a field; the running game never reads them.
//
//     fields.Add("duration", &Config::duration).Mark(DisableableFloatAttribute{"Is Infinite", 0});

#include <string>
#include <typeinfo>

#include "engine/scene/scene_object.h"

namespace holdout {

struct EnumArrayAttribute {
  std::string PropertyName;
  const std::type_info* EnumType = nullptr;
};

/// An enumeration edited as a mask of flags.
struct EnumFlagsAttribute {};

/// The first field of a group.
struct GroupAttribute {
  std::string groupHeader;
};

/// The look of a group's header.
struct StyleAttribute {
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  int fontSize = 12;
  FontStyle fontStyle = FontStyle::Bold;
  Color fontColor = kBlack;
};

/// A number with a check box; `defaultValue` stands for "switched off".
template <class Number>
struct DisableableAttribute {
  std::string disabledFlagName;
  Number defaultValue = 0;
};
using DisableableFloatAttribute = DisableableAttribute<float>;
using DisableableIntAttribute = DisableableAttribute<int>;

/// Names the property through which the field is set.
struct PropertyValueAttribute {
  std::string propertyName;
};
struct SortingLayerAttribute : PropertyValueAttribute {};

/// An `AssetLink` filled by picking an asset of this type.
struct ResourceLinkAttribute {
  const std::type_info* resourceType = &typeid(SceneObject);
};

struct SpriteNameAttribute {
  std::string targetGLYXSprite;
};

struct ButtonAttribute {};
struct OverrideAttribute {};
struct SceneNameAttribute {};
struct TypeAttribute {};
struct VectorCompactAttribute {};

}  // namespace holdout
