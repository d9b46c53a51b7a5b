#pragma once

#include "engine/render/models/outline.h"
#include "engine/render/models/solid.h"

/// The shapes that models are made of, as docs/models.md describes them.
namespace holdout::shapes {

/// Corners of `radius` in so many `steps`: none is sharp, one is a bevel, more are round.
Solid Box(Vec3 size, float radius, int steps);
/// Turns `profile`, of (radius, y), about y. Unless `smooth`, it keeps an edge at sharp corners.
Solid Lathe(const std::vector<Vec2>& profile, int sides, bool smooth = false);
/// Points of a lathe profile on an ellipse, between two elevations in degrees.
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float from, float to, int steps);
Solid Torus(float ringRadius, float tubeRadius, int sides);
/// Along z.
Solid Extrusion(const Outline& outline, float depth, float bevel);
Solid Tube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, int sides);

/// These face up, and a picture covers the rectangle round them.
Geometry Patch(const Outline& outline);
Geometry Strip(const std::vector<Vec2>& path, float width);
/// Rings round `outline`, one for each (distance outwards, y) of `profile`, which runs outwards.
Geometry Rim(const Outline& outline, const std::vector<Vec2>& profile);
Outline Ellipse(Vec2 radii, int sides);
/// An open cylinder standing on y = 0, with a picture wrapped round it once.
Geometry Wall(float radius, float height, int sides);

}  // namespace holdout::shapes
