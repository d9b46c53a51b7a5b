/*
 * Reads a model's data into a flat list of placed pieces. The functions recurse: a file reads its
 * entries, and an entry is a shape, a group of entries or another model file. Settings travel down
 * in `Inherited`, copied at each entry so that changes reach only what lies inside it. Transforms
 * are applied on the way back up, innermost first.
 */
#include <fmt/core.h>

#include <random>

#include "engine/render/assets/asset_file.h"
#include "engine/render/models/color_names.h"
#include "engine/render/models/model.h"

namespace holdout {
namespace {

using Pieces = std::vector<ModelPiece>;

constexpr int kDeepestInclude = 12;
constexpr int kMostCopies = 10000;

/// What an entry hands down to the entries inside it.
struct Inherited {
  // Points to a local of `ReadFile`, which sets it before it reads the file's entries. It must not
  // be kept once that call returns.
  const ColorNames* names = nullptr;
  // A template for the pieces below, whose `shape` stays empty until `ReadBody` fills it in.
  ModelPiece piece;
  bool flat = false;
  int includeDepth = 0;
};

Pieces ReadEntries(const DataNode& list, const Inherited& inherited);

Vec3 ReadVec3(const DataNode& entry, std::string_view key, Vec3 fallback) {
  return entry.Find(key) != nullptr ? holdout::ReadVec3(entry.At(key)) : fallback;
}

// Multiplies from the left, so the new transform acts after those the pieces already have.
void Transform(Pieces& pieces, const Mat4& transform) {
  for (ModelPiece& piece : pieces) piece.transform = transform * piece.transform;
}

// Takes the pieces by value, so the caller can place the same ones again. Copies share their
// `Shape`, and with it the triangles it has built.
void AppendMoved(Pieces& to, Pieces pieces, const Mat4& transform) {
  Transform(pieces, transform);
  to.insert(to.end(), pieces.begin(), pieces.end());
}

void Paint(ModelPiece& piece, const DataNode& color, const ColorNames& names) {
  if (color.IsList() && color.Items().size() != 2) throw ContentError("a gradient has two colours");
  piece.bottomColor = names.Resolve((color.IsList() ? color.Items()[0] : color).AsString());
  piece.topColor = color.IsList() ? names.Resolve(color.Items()[1].AsString()) : piece.bottomColor;
}

Inherited HandDown(const DataNode& entry, Inherited inherited) {
  if (const DataNode* color = entry.Find("color")) Paint(inherited.piece, *color, *inherited.names);
  if (const DataNode* bone = entry.Find("bone")) inherited.piece.bone = bone->AsString();
  if (const DataNode* flat = entry.Find("flat")) inherited.flat = flat->AsBool();
  inherited.piece.glow = ReadFloat(entry, "glow", inherited.piece.glow);
  if (const DataNode* inside = entry.Find("inside")) inherited.piece.inside = inside->AsBool();
  if (const DataNode* hull = entry.Find("hull")) {
    // Only false is a valid boolean here, and it keeps the piece out of all hulls.
    if (hull->IsBool() && hull->AsBool()) throw ContentError("hull is false or a name");
    inherited.piece.hull = hull->IsBool() ? std::nullopt : std::optional(hull->AsString());
  }
  if (const DataNode* detail = entry.Find("detail")) {
    const std::string& value = detail->AsString();
    if (value != "near" && value != "far") {
      throw ContentError(fmt::format("detail \"{}\" is neither \"near\" nor \"far\"", value));
    }
    // A "far" piece also appears in the sketch, because `Merge` treats a sketch as coarse when it
    // compares this.
    inherited.piece.only = value == "near" ? Detail::Fine : Detail::Coarse;
  }
  return inherited;
}

Pieces ReadFile(const DataNode& file, const DataNode* replacedColors, Inherited inherited) {
  CheckKeys(file, {"colors", "passColors", "shapes", "sketch"});
  const DataNode* passColors = file.Find("passColors");
  const ColorNames names{file.Find("colors"), replacedColors, inherited.names,
                         passColors != nullptr && passColors->AsBool()};
  inherited.names = &names;
  return ReadEntries(file.At("shapes"), inherited);
}

Pieces ReadInclude(const DataNode& entry, Inherited inherited) {
  // The depth counts nesting and not the total: `inherited` is a copy, so two includes side by
  // side do not add up. The thirteenth level throws, which ends a cycle of includes.
  if (++inherited.includeDepth > kDeepestInclude) throw ContentError("includes itself");
  return ReadAssetFile(Mesh::kFolder, entry.At("model").AsString(), [&](const DataNode& file) {
    return ReadFile(file, entry.Find("colors"), inherited);
  });
}

Pieces ReadBody(const DataNode& entry, const Inherited& inherited) {
  if (entry.Find("model") != nullptr) return ReadInclude(entry, inherited);
  if (entry.Find("group") != nullptr) return ReadEntries(entry.At("group"), inherited);
  // An entry with several kinds of shape becomes the first of them in the order of `Shape::Kinds`.
  for (std::string_view kind : Shape::Kinds()) {
    if (entry.Find(kind) == nullptr) continue;
    ModelPiece piece = inherited.piece;
    piece.shape = std::make_shared<Shape>(kind, entry, inherited.flat);
    return {piece};
  }
  throw ContentError("names no shape");
}

/// Turns and scales the pieces, and raises them to their own underside if they are to stand.
void Orient(Pieces& pieces, const DataNode& entry) {
  // Happens before the entry is placed, so it turns and scales about the entry's own origin.
  Transform(pieces, Compose(kZero, Euler(ReadVec3(entry, "rotate", kZero)),
                            ReadVec3(entry, "scale", kOne)));
  if (entry.Find("on") == nullptr || pieces.empty()) return;

  // Measured after the turn and scale, across all pieces together: if the lowest point is at -1,
  // everything rises by 1. This already builds the fine triangles.
  float lowest = std::numeric_limits<float>::max();
  for (const ModelPiece& piece : pieces) {
    lowest = std::min(lowest, piece.GetBounds(Detail::Fine).Min().y);
  }
  Transform(pieces, Compose({0, -lowest, 0}, kNoRotation, kOne));
}

// A single number as the area is the radius of a disc, and two numbers are the sides of a
// rectangle centred on the origin.
std::vector<Mat4> ReadScatter(const DataNode& scatter) {
  CheckKeys(scatter, {"count", "area", "seed", "scale"});
  const DataNode& area = scatter.At("area");
  const Vec2 scales = scatter.Find("scale") ? ReadVec2(scatter.At("scale")) : Vec2(1);
  // A generator of its own: loading a model must not change the course of a match.
  std::mt19937 random(ReadInt(scatter, "seed", 1, 0, std::numeric_limits<int>::max()));
  const auto share = [&] { return static_cast<float>(random() % 10000) / 10000; };

  std::vector<Mat4> places(ReadInt(scatter, "count", 1, 0, kMostCopies));
  for (Mat4& place : places) {
    // Each copy takes four draws in a fixed order: two for its position, then yaw and scale.
    // Another order or number of draws would rearrange all existing scatters. A larger count only
    // adds places after the same first ones.
    const Vec2 drawn{share(), share()};
    const Vec2 inRectangle = (drawn - 0.5f) * ReadVec2(area);
    // The square root spreads the copies evenly: a draw of 0.25 lands at half the radius, and half
    // the radius holds a quarter of the disc's area.
    const Vec3 position = area.IsNumber() ? Euler(0, drawn.x * 360, 0) * kForward *
                                                std::sqrt(drawn.y) * area.AsFloat()
                                          : Vec3(inRectangle.x, 0, inRectangle.y);
    const Quat yaw = Euler(0, share() * 360, 0);
    place = Compose(position, yaw, Vec3(Lerp(scales.x, scales.y, share())));
  }
  return places;
}

std::vector<Mat4> ReadRepeat(const DataNode& repeat) {
  CheckKeys(repeat, {"count", "step", "turn", "grow"});
  const Vec3 step = ReadVec3(repeat, "step", kZero);
  const Vec3 turn = ReadVec3(repeat, "turn", kZero);
  const Vec3 grow = ReadVec3(repeat, "grow", kOne);

  std::vector<Mat4> places(ReadInt(repeat, "count", 1, 0, kMostCopies));
  for (size_t i = 0; i < places.size(); ++i) {
    const auto steps = static_cast<float>(i);
    // The first copy stays as it is. With a step of 2 along x and a growth of 0.5, the third
    // stands at x = 4 at a quarter of its size. The turn does not bend the row.
    places[i] = Compose(step * steps, Euler(turn * steps), glm::pow(grow, Vec3(steps)));
  }
  return places;
}

/// Where the copies of an entry go.
std::vector<Mat4> ReadPlaces(const DataNode& entry) {
  // If an entry has both, "on" wins over "at".
  const Mat4 at = Compose(ReadVec3(entry, "on", ReadVec3(entry, "at", kZero)), kNoRotation, kOne);
  const std::vector<Mat4> once{Mat4(1)};
  const auto repeats = entry.Find("repeat") ? ReadRepeat(entry.At("repeat")) : once;
  const auto scattered = entry.Find("scatter") ? ReadScatter(entry.At("scatter")) : once;

  std::vector<Mat4> places;
  for (const Mat4& repeat : repeats) {
    // Copies scatter around "at", and the repeat then moves the whole cluster. A repeated turn
    // thus swings it round the parent's origin: from x = 3, it circles at a distance of 3. Three
    // repeats of five scattered copies make fifteen.
    for (const Mat4& scatter : scattered) places.push_back(repeat * at * scatter);
  }
  return places;
}

// Goes by the last letter alone: "armL" becomes "armR".
void SwapSide(std::string& bone) {
  if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
}

void Mirror(Pieces& pieces, std::string_view axes) {
  for (char axis : axes) {
    if (axis < 'x' || axis > 'z') throw ContentError(fmt::format("no axis \"{}\"", axis));
    // Copies the images of earlier axes too, so "xz" makes four of each piece.
    Pieces images = pieces;
    if (axis == 'x') {
      for (ModelPiece& image : images) SwapSide(image.bone);
    }
    Mat4 flip(1);
    // Scales one axis by -1, which mirrors across the plane through the parent's origin, since the
    // pieces are already placed.
    flip[axis - 'x'] *= -1;
    AppendMoved(pieces, std::move(images), flip);
  }
}

Pieces ReadEntry(const DataNode& entry, const Inherited& inherited) {
  CheckKeys(entry, {"model",  "group",    "colors",  "at",     "on",    "rotate", "scale", "axis",
                    "color",  "variants", "glow",    "sides",  "flat",  "rough",  "curve", "bone",
                    "mirror", "repeat",   "scatter", "bevel",  "taper", "round",  "depth", "radius",
                    "width",  "inset",    "profile", "detail", "hull",  "inside"},
            Shape::Kinds());
  const Inherited own = HandDown(entry, inherited);

  std::vector<Pieces> variants;
  if (const DataNode* colors = entry.Find("variants")) {
    for (const DataNode& color : colors->Items()) {
      Inherited variant = own;
      // Overrides the entry's own colour. Entries within a group or included model still override
      // this one with theirs.
      Paint(variant.piece, color, *own.names);
      variants.push_back(ReadBody(entry, variant));
    }
  }
  // Without variants, or with an empty list, there is one body in the entry's own colour, so the
  // modulo below never divides by zero.
  if (variants.empty()) variants.push_back(ReadBody(entry, own));
  for (Pieces& variant : variants) Orient(variant, entry);

  Pieces pieces;
  size_t copy = 0;
  for (const Mat4& place : ReadPlaces(entry)) {
    // The copies take the variants in turn: of two, the first goes to copies 0, 2 and 4.
    AppendMoved(pieces, variants[copy++ % variants.size()], place);
  }
  if (const DataNode* axes = entry.Find("mirror")) Mirror(pieces, axes->AsString());
  return pieces;
}

Pieces ReadEntries(const DataNode& list, const Inherited& inherited) {
  Pieces pieces;
  int number = 0;
  for (const DataNode& entry : list.Items()) {
    ++number;
    try {
      std::ranges::move(ReadEntry(entry, inherited), std::back_inserter(pieces));
    } catch (const ContentError& error) {
      // Each level adds its own number, counted from 1, so an error deep down reads like "shape 2:
      // shape 1: ...".
      throw ContentError(fmt::format("shape {}: {}", number, error.what()));
    }
  }
  return pieces;
}

}  // namespace

std::vector<ModelPiece> ReadModel(const DataNode& file) { return ReadFile(file, nullptr, {}); }

}  // namespace holdout
