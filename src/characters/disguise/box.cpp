/*
 * Finds the disguise templates in the content folder and sets up an object pool for each, keyed by
 * the template's own `BoxType`. `BoxManager` keeps the table in `AppState`, so its static methods
 * share it, and the first `GetBox` fills it if `Initialize` has not run yet.
 */
#include "characters/disguise/box.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/pools/object_pool.h"
#include "core/pools/pool_manager.h"
#include "engine/content/fields.h"
#include "engine/system/app_state.h"

namespace holdout {

namespace {

constexpr int kPropsMadeAhead = 5;

struct BoxPools {
  Table<BoxType, Ref<ObjectPool>> byType;
};

}  // namespace

void Box::Describe(Fields<Box>& fields) { fields.Add("boxType", &Box::boxType).Required(); }

void BoxManager::Initialize() {
  auto& pools = AppState<BoxPools>().byType;
  pools.clear();
  // Cuts the path at its last slash: "Prefabs/TEMP/Box/" becomes "Prefabs/TEMP/Box".
  const std::string_view folder = RESOURCES_PATH.substr(0, RESOURCES_PATH.rfind('/'));
  for (const std::string& path : Content::List("templates", folder)) {
    const Box& box = Content::Template<Box>(path);
    // The type is the only key, so a second template of the same type would silently replace the
    // first one's pool.
    if (pools.Contains(box.GetBoxType())) {
      throw std::invalid_argument(
          fmt::format("{} is a second disguise of type {}", path, EnumName(box.GetBoxType())));
    }
    ObjectPool& pool = PoolManager::Instance().PoolForObject(box.Object());
    pool.SetPreInstantiateCount(kPropsMadeAhead);
    pools[box.GetBoxType()] = pool;
  }
}

Box& BoxManager::GetBox(BoxType boxType) {
  const auto& pools = AppState<BoxPools>().byType;
  // An empty table stands for "not initialized". `Initialize` fills the very table that `pools`
  // refers to, so the reference needs no refresh.
  if (pools.empty()) Initialize();
  return *Ref(pools.At(boxType)->Pop()->GetComponent<Box>());
}

}  // namespace holdout
