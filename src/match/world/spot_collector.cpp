/*
 * Gathers tagged objects under its own object at start. The search begins at the root, so spots
 * outside this object's branch are found too.
 */
#include "match/world/spot_collector.h"

#include "core/utility/scenenode_extension.h"
#include "engine/content/fields.h"

namespace holdout {

void SpotCollector::Describe(Fields<SpotCollector>& fields) {
  fields.Add("spotTag", &SpotCollector::spotTag).Required();
}

void SpotCollector::OnStart() {
  for (SceneObject* spot : ScenenodeExtension::FindTagged(Object().Root(), spotTag)) {
    spot->SetParent(&Object());
  }
}

}  // namespace holdout
