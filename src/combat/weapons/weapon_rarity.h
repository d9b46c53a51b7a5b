#pragma once

namespace holdout {

/// Also known as `Weapon::Rarity`.
enum class WeaponRarity { White = 0, Green = 1, Blue = 2, Violet = 3, Orange = 4 };

inline constexpr WeaponRarity kHighestRarity = WeaponRarity::Orange;

}  // namespace holdout
