#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace holdout {

class RigidBody;

/// Hangs the rigid body of its object from another, as a limb hangs from a shoulder or a knee.
/// The limits count from the pose in which the two were created.
class Joint final : public Component {
 public:
  static void Describe(Fields<Joint>& fields);

  RigidBody* ConnectedBody() const;

 private:
  friend class FreeBody;

  void OnCreate() override;

  Ref<RigidBody> connectedBody;  ///< The nearest body above this object, unless authored.
  Vec3 anchor{0};                ///< The pivot, in this object's space.
  Vec3 minAngles{-30};           ///< Degrees about this object's x, y and z.
  Vec3 maxAngles{30};

  Quat restRotation{1, 0, 0, 0};  ///< Relative to the connected body.
};

}  // namespace holdout
