/*
 * Translates between layer names and numbers through a JSON table that maps each name to an
 * integer.
 */
#include "engine/scene/layers.h"

#include "engine/content/content.h"

namespace holdout {
namespace {

const DataNode& LayerTable() { return Content::ReadJson("settings/layers.json"); }

}  // namespace

int Layers::Find(std::string_view name) {
  const DataNode* number = LayerTable().Find(name);
  if (number == nullptr) return -1;
  // Checked per lookup, so a bad number surfaces when its own name is asked for.
  if (!number->IsInteger() || number->AsInteger() < 0 || number->AsInteger() >= kCount) {
    throw ContentError("content/settings/layers.json: layers are numbered from 0 to 31");
  }
  return static_cast<int>(number->AsInteger());
}

std::string Layers::NameOf(int layer) {
  for (const auto& [name, number] : LayerTable().Members()) {
    if (number.AsInteger() == layer) return name;
  }
  return "";
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, which becomes no bits; layers 0 and 3 give 1 | 8 = 9.
  for (const std::string_view name : names) mask = mask | LayerMask::Of(Find(name));
  return mask;
}

}  // namespace holdout
