/*
 * Lists the manager's two references under the field names by which content can fill them in.
 */
#include "core/singletons/manager_base_object.h"

#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"

namespace holdout {

void ManagerBaseObject::Describe(Fields<ManagerBaseObject>& fields) {
  fields.Add("objectCamera", &ManagerBaseObject::objectCamera);
  fields.Add("root", &ManagerBaseObject::root);
}

}  // namespace holdout
