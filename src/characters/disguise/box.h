#pragma once

#include <string_view>

#include "characters/disguise/box_type.h"
#include "engine/scene/component.h"

namespace holdout {

/// A prop worn as a disguise.
class Box final : public Component {
 public:
  static void Describe(Fields<Box>& fields);

  BoxType GetBoxType() const { return boxType; }

 private:
  BoxType boxType = BoxType::None;
};

/// Keeps a pool of each disguise prop.
class BoxManager {
 public:
  static constexpr std::string_view RESOURCES_PATH = "Prefabs/TEMP/Box/";

  /// Throws when two templates are of one type.
  static void Initialize();
  /// Throws for a type without a template.
  static Box& GetBox(BoxType boxType);
};

}  // namespace holdout
