#pragma once

#include <memory>
#include <string>

#include "engine/content/table.h"
#include "progression/chests/chest_type.h"

namespace holdout {

class Sprite;
template <class T>
class Fields;

struct ChestVisualDef {
  static void Describe(Fields<ChestVisualDef>& fields);

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> outlineSprite;
  std::shared_ptr<Sprite> openedChestSprite;
  std::string name;
};

/// The pictures and the name of each kind of chest.
struct ChestIcons {
  static void Describe(Fields<ChestIcons>& fields);

  Table<ChestType, ChestVisualDef> chestVisualsByType;
};

}  // namespace holdout
