/*
 * Describes the physics settings and works out which layers a given layer meets.
 */
#include "engine/physics/physics_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
  fields.Add("gravity", &PhysicsSettings::gravity);
  fields.Add("apart", &PhysicsSettings::apart);
}

void PhysicsSettings::Exemption::Describe(Fields<Exemption>& fields) {
  fields.Add("layers", &Exemption::layers);
  fields.Add("from", &Exemption::from);
}

LayerMask PhysicsSettings::LayersMeeting(int layer) const {
  LayerMask passed;
  // Exemptions work both ways: with layer 8 in `layers` and 9 in `from`, 8 passes through 9 and 9
  // through 8.
  for (const Exemption& exemption : apart) {
    if (exemption.layers.Contains(layer)) passed = passed | exemption.from;
    if (exemption.from.Contains(layer)) passed = passed | exemption.layers;
  }
  return ~passed;
}

}  // namespace holdout
