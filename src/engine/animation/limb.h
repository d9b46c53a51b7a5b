/*
 * Names the limbs that can be bent towards a position.
 */
#pragma once

namespace holdout {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

}  // namespace holdout
