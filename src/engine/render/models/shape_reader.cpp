/*
 * Reads one shape from its data and builds its triangles on demand. The constructor parses the
 * entry at once, so bad data throws there, and keeps a function that makes the geometry for a
 * given level of detail. Solids go through `ReadSolid` and are then roughened and shaded, while
 * flat kinds go through `ReadSheet`. Both are finally turned to the authored axis. The readers at
 * the end also serve the model reader.
 */
#include "engine/render/models/shape_reader.h"

#include <fmt/core.h>

#include "engine/content/data_node.h"
#include "engine/render/assets/asset_file.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/models/shapes.h"

namespace holdout {
namespace {

using Builder = std::function<Geometry(Detail)>;
using SolidBuilder = std::function<Solid(Detail)>;

// Each kind needs a branch in `ReadSolid` or `ReadSheet`, where one without would be read as a
// disc. The names also serve as permitted keys of an entry.
constexpr std::string_view kKinds[] = {"box",   "sphere", "dome",    "cylinder", "cone",  "capsule",
                                       "torus", "lathe",  "extrude", "tube",     "plane", "disc",
                                       "patch", "strip",  "wall",    "rim"};

template <class Vector>
Vector ReadVector(const DataNode& node) {
  // A single number fills all components: 2 stands for (2, 2, 2).
  if (node.IsNumber()) return Vector(node.AsFloat());
  if (std::ssize(node.Items()) != Vector::length()) {
    throw ContentError(fmt::format("expected {} numbers, not {}", Vector::length(), node.ToJson()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[i].AsFloat();
  return vector;
}

template <class Point>
std::vector<Point> ReadPoints(const DataNode& list, const DataNode& entry, bool closed) {
  std::vector<Point> points;
  for (const DataNode& item : list.Items()) points.push_back(ReadVector<Point>(item));
  if constexpr (std::is_same_v<Point, Vec2>) {
    // Tidying comes before the count below, so repeated corners do not pass for a triangle, and
    // before the curve, which keeps the sense of rotation.
    if (closed) points = Tidied(std::move(points));
  }
  if (points.size() < (closed ? 3 : 2)) throw ContentError("too few points");
  // Each pass doubles the points of a closed outline: four corners curved four times make 64.
  // Hence the limit of 4.
  return Curved(std::move(points), ReadInt(entry, "curve", 0, 0, 4), closed);
}

/// Written out, or borrowed from the patch that another model begins with.
Outline ReadOutline(const DataNode& value, const DataNode& entry) {
  if (value.IsList()) return ReadPoints<Vec2>(value, entry, true);
  // The lender's own "curve" shapes a borrowed outline, and that of this entry has no effect on
  // it.
  return ReadLentOutline(value.AsString());
}

/// The segments round a shape at each level of detail.
class Sides {
 public:
  // A radius of 0.5 gives 12 sides when fine, 7 when coarse and 4 in a sketch. An authored count
  // replaces only the first number, and the others follow from it.
  Sides(const DataNode& entry, float radius) {
    const int bySize = radius < 0.05f ? 6 : radius < 0.16f ? 8 : radius < 0.8f ? 12 : 14;
    fine = ReadInt(entry, "sides", bySize, 3, 256);
    // The outer minimum keeps the coarse shape from having more sides than the fine one: 3
    // authored sides stay 3 at all levels.
    coarse = std::min(fine, std::max(radius < 0.16f ? 4 : 7, fine / 2));
  }

  int operator()(Detail detail) const {
    if (detail == Detail::Sketch) return std::min(coarse, std::max(kFewestSketched, coarse / 2));
    return detail == Detail::Fine ? fine : coarse;
  }
  /// The segments over a quarter turn from equator to pole.
  int Quarter(Detail detail) const { return std::max(2, ((*this)(detail) + 1) / 4); }

 private:
  static constexpr int kFewestSketched = 4;

  int fine;
  int coarse;
};

/// A bevel too narrow to see would only cost triangles.
float ReadBevel(const DataNode& entry, float thickness) {
  // A thickness of 0.2 gets a bevel of 0.028, and from about 0.43 on it stays at 0.06. An authored
  // bevel is taken as it is.
  const float byDefault = thickness < 0.06f ? 0 : std::min(thickness * 0.14f, 0.06f);
  return ReadFloat(entry, "bevel", byDefault);
}

SolidBuilder ReadBox(const DataNode& value, const DataNode& entry) {
  const Vec3 size = ReadVec3(value);
  const float round = ReadFloat(entry, "round", 0);
  const float radius = round > 0 ? round : ReadBevel(entry, std::min({size.x, size.y, size.z}));
  // A rounded edge takes two steps, a bevel one and a sharp edge none.
  const int steps = round > 0 ? 2 : radius > 0;
  const Vec2 taper = entry.Find("taper") ? ReadVec2(entry.At("taper")) : Vec2(1);
  return [=](Detail detail) {
    constexpr float kRadiusSeenFromAfar = 0.12f;
    // One step or none. A default bevel is at most 0.06, so from afar only authored rounding or a
    // wide authored bevel remains.
    const int coarseSteps = radius > kRadiusSeenFromAfar;
    Solid solid = shapes::Box(size, radius, detail == Detail::Fine ? steps : coarseSteps);
    solid.Taper(taper, size.y);
    return solid;
  };
}

SolidBuilder ReadSphere(const DataNode& value, const DataNode& entry, bool dome) {
  const Vec3 radii = ReadVec3(value);
  const Sides sides(entry, std::max({radii.x, radii.y, radii.z}));
  return [=](Detail detail) {
    // With 12 sides, a sphere gets 6 steps from pole to pole, and a dome 3 from equator to pole.
    const int steps = dome ? sides.Quarter(detail) : std::max(3, (sides(detail) + 1) / 2);
    const std::vector<Vec2> profile = shapes::Arc({0, 0}, {1, 1}, dome ? 0 : -90, 90, steps);
    Solid solid = shapes::Lathe(profile, sides(detail), true);
    // The profile has a radius of 1, so this scaling gives the size, and three different radii
    // make an ellipsoid.
    solid.Scale(radii);
    return solid;
  };
}

SolidBuilder ReadCylinder(const DataNode& value, const DataNode& entry) {
  const Vec2 size = ReadVec2(value);
  const float radius = size.x;
  const float top = size.y / 2;
  // The limits matter for an authored bevel. It may not exceed the radius, or the caps would get a
  // negative one, and it stays just short of half the height, so that the two inner rings do not
  // meet or cross. With a radius of 2 and a height of 1, a bevel of 1 becomes 0.49.
  const float bevel = std::min({ReadBevel(entry, std::min(radius, size.y)), radius, top * 0.98f});
  const Sides sides(entry, radius);
  return [=](Detail detail) {
    if (detail != Detail::Fine || bevel <= 0) {
      return shapes::Lathe({{radius, -top}, {radius, top}}, sides(detail));
    }
    return shapes::Lathe({{radius - bevel, -top},
                          {radius, bevel - top},
                          {radius, top - bevel},
                          {radius - bevel, top}},
                         sides(detail));
  };
}

SolidBuilder ReadCone(const DataNode& value, const DataNode& entry) {
  // The numbers are the lower radius, the height and the upper radius. With two numbers the upper
  // radius is 0, which makes a point.
  const Vec3 size = value.Items().size() == 3 ? ReadVec3(value) : Vec3(ReadVec2(value), 0);
  const Sides sides(entry, std::max(size.x, size.z));
  return [=](Detail detail) {
    return shapes::Lathe({{size.x, -size.y / 2}, {size.z, size.y / 2}}, sides(detail));
  };
}

SolidBuilder ReadCapsule(const DataNode& value, const DataNode& entry) {
  const Vec2 size = ReadVec2(value);
  const Vec2 radii(size.x);
  // The height includes both caps: a radius of 0.3 and a height of 1 put their centres at -0.2 and
  // 0.2. If the height is less than the diameter, the centres meet and a sphere remains.
  const Vec2 centre(0, std::max(0.0f, size.y / 2 - size.x));
  const Sides sides(entry, size.x);
  return [=](Detail detail) {
    std::vector<Vec2> profile = shapes::Arc(-centre, radii, -90, 0, sides.Quarter(detail));
    // The lower arc ends at the full radius and the upper one starts there, so the line between
    // them forms the straight side.
    for (Vec2 point : shapes::Arc(centre, radii, 0, 90, sides.Quarter(detail))) {
      profile.push_back(point);
    }
    return shapes::Lathe(profile, sides(detail), true);
  };
}

SolidBuilder ReadTorus(const DataNode& value, const DataNode& entry) {
  const Vec2 radii = ReadVec2(value);
  const Sides sides(entry, radii.x + radii.y);
  return [=](Detail detail) { return shapes::Torus(radii.x, radii.y, sides(detail)); };
}

SolidBuilder ReadLathe(const DataNode& value, const DataNode& entry) {
  const auto profile = ReadPoints<Vec2>(value, entry, false);
  // The widest point of the profile decides the default number of sides.
  const Sides sides(entry, std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x);
  return [=](Detail detail) { return shapes::Lathe(profile, sides(detail)); };
}

SolidBuilder ReadExtrusion(const DataNode& value, const DataNode& entry) {
  const Outline outline = ReadPoints<Vec2>(value, entry, true);
  const float depth = entry.At("depth").AsFloat();
  // Caps the thickness at 0.2, so a deep extrusion gets a default bevel of 0.028 at most.
  const float bevel = ReadBevel(entry, std::min(depth, 0.2f));
  return [=](Detail detail) {
    return shapes::Extrusion(outline, depth, detail == Detail::Fine ? bevel : 0);
  };
}

SolidBuilder ReadTube(const DataNode& value, const DataNode& entry) {
  const auto path = ReadPoints<Vec3>(value, entry, false);
  const Vec2 radii = ReadVec2(entry.At("radius"));
  const Sides sides(entry, std::max(radii.x, radii.y));
  return [=](Detail detail) { return shapes::Tube(path, radii.x, radii.y, sides(detail)); };
}

SolidBuilder ReadSolid(std::string_view kind, const DataNode& entry) {
  const DataNode& value = entry.At(kind);
  if (kind == "box") return ReadBox(value, entry);
  if (kind == "sphere" || kind == "dome") return ReadSphere(value, entry, kind == "dome");
  if (kind == "cylinder") return ReadCylinder(value, entry);
  if (kind == "cone") return ReadCone(value, entry);
  if (kind == "capsule") return ReadCapsule(value, entry);
  if (kind == "torus") return ReadTorus(value, entry);
  if (kind == "lathe") return ReadLathe(value, entry);
  if (kind == "extrude") return ReadExtrusion(value, entry);
  if (kind == "tube") return ReadTube(value, entry);
  // An empty function tells the constructor that the kind is a sheet.
  return nullptr;
}

/// Shapes without a thickness are cheap enough to look the same from afar.
Builder ReadSheet(std::string_view kind, const DataNode& entry) {
  const DataNode& value = entry.At(kind);
  if (kind == "patch") {
    const Outline outline = Inset(ReadOutline(value, entry), ReadFloat(entry, "inset", 0));
    return [outline](Detail) { return shapes::Patch(outline); };
  }
  if (kind == "rim") {
    std::vector<Vec2> profile;
    for (const DataNode& ring : entry.At("profile").Items()) profile.push_back(ReadVec2(ring));
    return [outline = ReadOutline(value, entry), profile](Detail) {
      return shapes::Rim(outline, profile);
    };
  }
  if (kind == "strip") {
    return [path = ReadPoints<Vec2>(value, entry, false),
            width = entry.At("width").AsFloat()](Detail) { return shapes::Strip(path, width); };
  }

  // The kinds left are plane, wall and disc, which all start with two sizes.
  const Vec2 size = ReadVec2(value);
  if (kind == "plane") {
    return [half = size / 2.0f](Detail) {
      return shapes::Patch({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    };
  }
  // A larger size of 1 gives 16 sides, and from 3 on it stays at 32.
  const int bySize = Clamp(static_cast<int>(8 + 8 * std::max(size.x, size.y)), 8, 32);
  const int sides = ReadInt(entry, "sides", bySize, 3, 256);
  if (kind == "wall") return [=](Detail) { return shapes::Wall(size.x, size.y, sides); };
  return [=](Detail) { return shapes::Patch(shapes::Ellipse(size, sides)); };
}

/// Turns a shape from its natural axis to the authored one.
Quat ReadAxis(std::string_view kind, const DataNode& entry) {
  if (entry.Find("axis") == nullptr) return kNoRotation;
  const std::string& axis = entry.At("axis").AsString();
  // An extrusion naturally runs along z, and all other kinds are taken to run along y. Asking for
  // the natural axis therefore turns nothing.
  const bool alongZ = kind == "extrude";
  if (axis == "x") return alongZ ? Euler(0, -90, 0) : Euler(0, 0, -90);
  if (axis == "y") return alongZ ? Euler(90, 0, 0) : kNoRotation;
  if (axis == "z") return alongZ ? kNoRotation : Euler(90, 0, 0);
  throw ContentError(fmt::format("no axis \"{}\"", axis));
}

}  // namespace

std::span<const std::string_view> Shape::Kinds() { return kKinds; }

Shape::Shape(std::string_view kind, const DataNode& entry, bool flat) {
  Builder upright;
  if (SolidBuilder buildSolid = ReadSolid(kind, entry)) {
    // The builders hold copies of what they need and no reference to `entry`, as they run later,
    // when a level is first asked for.
    upright = [buildSolid, flat, rough = ReadFloat(entry, "rough", 0)](Detail detail) {
      Solid solid = buildSolid(detail);
      if (rough > 0) solid.Roughen(rough);
      // A roughened solid is shaded as if it were marked flat.
      return solid.Shade(flat || rough > 0);
    };
  } else {
    upright = ReadSheet(kind, entry);
  }
  build = [upright, turn = glm::mat4_cast(ReadAxis(kind, entry))](Detail detail) {
    Geometry turned;
    turned.Append(upright(detail), turn);
    return turned;
  };
}

const Geometry& Shape::Triangles(Detail detail) {
  std::optional<Geometry>& geometry = built[static_cast<size_t>(detail)];
  // Each level is built once and then kept, so all pieces that share this shape reuse it. The
  // reference returned is valid as long as the shape lives.
  if (!geometry) geometry = build(detail);
  return *geometry;
}

Outline ReadLentOutline(std::string_view model) {
  return ReadAssetFile(Mesh::kFolder, model, [](const DataNode& file) {
    const auto& shapes = file.At("shapes").Items();
    if (shapes.empty()) throw ContentError("has no outline to lend");
    // Only the first shape counts, and it must be a patch. Its "inset" is not applied: the outline
    // is lent as it was before, and a borrowing patch applies its own.
    return ReadPoints<Vec2>(shapes.front().At("patch"), shapes.front(), true);
  });
}

Vec2 ReadVec2(const DataNode& node) { return ReadVector<Vec2>(node); }

Vec3 ReadVec3(const DataNode& node) { return ReadVector<Vec3>(node); }

float ReadFloat(const DataNode& entry, std::string_view key, float fallback) {
  const DataNode* value = entry.Find(key);
  return value != nullptr ? value->AsFloat() : fallback;
}

int ReadInt(const DataNode& entry, std::string_view key, int fallback, int least, int most) {
  const DataNode* value = entry.Find(key);
  // The fallback is returned without a check against the range, so callers must pass one that
  // suits them.
  if (value == nullptr) return fallback;
  // Both ends are allowed. The check comes before the cast, so a number too large for an int is
  // refused and not cut down.
  if (value->AsInteger() < least || value->AsInteger() > most) {
    throw ContentError(fmt::format("\"{}\" must be from {} to {}", key, least, most));
  }
  return static_cast<int>(value->AsInteger());
}

void CheckKeys(const DataNode& entry, std::initializer_list<std::string_view> keys,
               std::span<const std::string_view> moreKeys) {
  for (const DataNode::Member& member : entry.Members()) {
    // Makes a misspelt key an error, where it would otherwise be ignored and its fallback used.
    if (std::ranges::count(keys, member.key) + std::ranges::count(moreKeys, member.key) == 0) {
      throw ContentError(fmt::format("no field \"{}\"", member.key));
    }
  }
}

}  // namespace holdout
