/*
 * Defines how basic types are read from content and written back, and how records and containers
 * pass the work on to their parts. Plain types pair a reading and a writing function through
 * `PlainType`. Records go back to the loader for their fields, and containers reach their elements
 * through `Resize`, `ElementAt` and `KeyAt`. Several readers also take short forms, such as one
 * number for a vector or a name for a curve, where the writers give the full one. Errors are
 * thrown here without a place, which the loader's `Attempt` adds.
 */
#include "engine/content/value_types.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "engine/content/fields.h"
#include "engine/content/references.h"

namespace holdout {
namespace {

using value_types::As;
using Kind = ValueType::Kind;

/// A type given by a function that reads it and one that writes it.
template <class V, auto read, auto write>
const ValueType& PlainType(Kind kind = Kind::Custom) {
  // Each set of template arguments has its own class and its own single instance. `kind` counts
  // just on the first call, which makes that instance, so one set must not be used with two kinds.
  struct Type final : value_types::Assignable<V> {
    using value_types::Assignable<V>::Assignable;
    void Read(void* value, const DataNode& node, Loader&) const override {
      As<V>(value) = read(node);
    }
    DataNode Write(const void* value) const override { return write(As<V>(value)); }
  };
  static const Type type(kind);
  return type;
}

template <class V>
DataNode WriteAsIs(const V& value) {
  return value;
}

// Checked before the cast, which would wrap: as a `std::uint8_t`, 300 would turn into 44.
template <class V>
V ReadInteger(const DataNode& node) {
  if (!std::in_range<V>(node.AsInteger())) throw ContentError(node.ToJson() + " is out of range");
  return static_cast<V>(node.AsInteger());
}

// Written through `std::int64_t`, so that integers of different widths give the same kind of node.
template <class V>
const ValueType& IntegerType() {
  return PlainType<V, ReadInteger<V>, WriteAsIs<std::int64_t>>(Kind::Integer);
}

// Makes a member function of `DataNode` fit `PlainType`, which calls its reader with the node as
// an argument.
template <auto method>
auto ReadWith(const DataNode& node) {
  return (node.*method)();
}

template <class V>
V ReadVector(const DataNode& node) {
  using Part = typename V::value_type;
  // One number fills all the parts, so for a `Vec3` 2 means (2, 2, 2).
  if (node.IsNumber()) return V(FromData<Part>(node));
  // A list has to match in length. The message shows at most 40 characters of the node, which may
  // be large.
  if (!node.IsList() || std::ssize(node.Items()) != V::length()) {
    throw ContentError(fmt::format("expected {} numbers, not {:.40}", V::length(), node.ToJson()));
  }
  V vector;
  for (int i = 0; i < V::length(); ++i) {
    const DataNode& part = node.Items()[i];
    vector[i] = std::is_integral_v<Part> ? ReadInteger<int>(part) : part.AsFloat();
  }
  return vector;
}

template <class V>
DataNode WriteVector(const V& vector) {
  DataNode list = DataNode::List();
  for (int i = 0; i < V::length(); ++i) list.Append(vector[i]);
  return list;
}

template <class V>
const ValueType& VectorType() {
  return PlainType<V, ReadVector<V>, WriteVector<V>>();
}

// A lone number is the yaw, the short form that the template writer uses too. It has to be caught
// before `ReadVector`, which would spread it over all three angles.
Quat ReadRotation(const DataNode& node) {
  return node.IsNumber() ? Euler(0, node.AsFloat(), 0) : Euler(ReadVector<Vec3>(node));
}

DataNode WriteRotation(const Quat& rotation) { return WriteVector(EulerAngles(rotation)); }

Color ReadColor(const DataNode& node) {
  if (!node.IsList()) return Content::ParseColor(node.AsString());
  const Vec4 parts = ReadVector<Vec4>(node);
  return {parts.x, parts.y, parts.z, parts.w};
}

DataNode WriteColor(const Color& color) { return WriteVector(color.ToVec4()); }

Rect ReadRect(const DataNode& node) {
  const Vec4 parts = ReadVector<Vec4>(node);
  return {parts.x, parts.y, parts.z, parts.w};
}

// The least corner comes first, then the size: a corner at (1, 2) with a size of (3, 4) is [1, 2,
// 3, 4].
DataNode WriteRect(const Rect& rect) { return WriteVector(Vec4(rect.Min(), rect.Size())); }

// A member left out keeps its default. As `ReadVector` takes one number, a "size" of 2 is a cube.
Bounds ReadBounds(const DataNode& node) {
  Bounds bounds;
  for (const auto& [key, value] : node.Members()) {
    if (key != "center" && key != "size") throw ContentError(fmt::format("no field \"{}\"", key));
    (key == "center" ? bounds.center : bounds.size) = ReadVector<Vec3>(value);
  }
  return bounds;
}

DataNode WriteBounds(const Bounds& bounds) {
  DataNode node = DataNode::Object();
  node.Set("center", WriteVector(bounds.center));
  node.Set("size", WriteVector(bounds.size));
  return node;
}

// Equal times pass, so two keys may share a moment. `ReadCurve` has to allow for that where it
// divides.
template <class Keys>
void RequireRisingTimes(const Keys& keys) {
  if (!std::ranges::is_sorted(keys, {}, &Keys::value_type::time)) {
    throw ContentError("the keys' times must rise");
  }
}

Curve NamedCurve(const std::string& name) {
  if (name == "linear") return Curve::Linear(0, 0, 1, 1);
  if (name == "easeInOut") return Curve::EaseInOut(0, 0, 1, 1);
  // A key is its time, value, slope in and slope out. So "easeIn" sets off at slope 0 and arrives
  // at 2, and "easeOut" does the reverse.
  if (name == "easeIn") return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
  if (name == "easeOut") return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
  throw ContentError(fmt::format("no curve \"{}\"", name));
}

Curve ReadCurve(const DataNode& node) {
  if (node.IsNumber()) return Curve::Constant(node.AsFloat());
  if (node.IsString()) return NamedCurve(node.AsString());

  const std::vector<DataNode>& items = node.Items();
  // A key of two numbers has no slopes of its own and gets those of the straight lines to its
  // neighbours. A key of four brings its own.
  const auto isStraight = [&](std::size_t i) { return items[i].Items().size() == 2; };
  Curve curve;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Vec4 key =
        isStraight(i) ? Vec4(ReadVector<Vec2>(items[i]), 0, 0) : ReadVector<Vec4>(items[i]);
    curve.keys.push_back({key.x, key.y, key.z, key.w});
  }
  RequireRisingTimes(curve.keys);
  for (std::size_t i = 1; i < items.size(); ++i) {
    Curve::Key& from = curve.keys[i - 1];
    Curve::Key& to = curve.keys[i];
    // The keys [0, 0] and [2, 1] give (1 - 0) / (2 - 0) = 0.5. Two keys at the same time get 0
    // instead of a division by zero.
    const float slope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    // Each end is set just if its own key is straight, so a key with slopes keeps them beside one
    // without. A straight first key keeps 0 as its slope in, and a straight last key 0 as its
    // slope out.
    if (isStraight(i - 1)) from.outTangent = slope;
    if (isStraight(i)) to.inTangent = slope;
  }
  return curve;
}

DataNode WriteCurve(const Curve& curve) {
  DataNode list = DataNode::List();
  for (const Curve::Key& key : curve.keys) {
    // The slopes are always included, so a curve read from a name or from straight keys is written
    // as keys of four numbers.
    list.Append(WriteVector(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
  }
  return list;
}

Gradient ReadGradient(const DataNode& node) {
  // A single colour becomes one key at time 0.
  if (node.IsString()) return {{{0, ReadColor(node)}}};
  Gradient gradient;
  for (const DataNode& key : node.Items()) {
    if (key.Items().size() != 2) throw ContentError("a gradient's key is [time, colour]");
    gradient.keys.push_back({key.Items()[0].AsFloat(), ReadColor(key.Items()[1])});
  }
  RequireRisingTimes(gradient.keys);
  return gradient;
}

DataNode WriteGradient(const Gradient& gradient) {
  DataNode list = DataNode::List();
  for (const Gradient::Key& key : gradient.keys) {
    list.Append(DataNode::List({key.time, WriteColor(key.color)}));
  }
  return list;
}

LayerMask ReadLayerMask(const DataNode& node) {
  if (node.IsList()) {
    LayerMask mask;
    // Each item goes through this same function, so "Everything" works inside a list too. An empty
    // list gives a default mask.
    for (const DataNode& name : node.Items()) mask = mask | ReadLayerMask(name);
    return mask;
  }
  if (node.AsString() == "Everything") return LayerMask::Everything();
  const int layer = Layers::Find(node.AsString());
  if (layer < 0) throw ContentError("no layer " + node.ToJson());
  return LayerMask::Of(layer);
}

DataNode WriteLayerMask(const LayerMask& mask) {
  DataNode list = DataNode::List();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // A layer without a name has nothing to be written by, so "Everything" comes out as a list of
    // the named layers.
    if (mask.Contains(layer) && !Layers::NameOf(layer).empty()) list.Append(Layers::NameOf(layer));
  }
  return list;
}

// A link to a component's handler, as in Mover.Open, ../Door:Mover.Open or Mover.Open(2).
class HandlerLinkType final : public ValueType {
 public:
  HandlerLinkType() : ValueType(Kind::Custom, typeid(HandlerLink)) {}

  void Read(void* value, const DataNode& node, Loader& loader) const override {
    // Reset first, so that null clears the link and a text without a bracket leaves the default
    // index.
    HandlerLink& link = As<HandlerLink>(value) = {};
    if (node.IsNull()) return;

    const std::string& text = node.AsString();
    // The last dot is the one before the handler, since a path such as ../Door has dots of its
    // own.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) throw ContentError("expected \"Class.Handler\"");
    const std::size_t bracket = text.find('(', dot);
    // In Mover.Open(2) the dot is at 5 and the bracket at 10, so 10 - 5 - 1 = 4 characters are
    // taken: Open. Without a bracket the count becomes huge, and `substr` stops at the end of the
    // text.
    link.handler = text.substr(dot + 1, bracket - dot - 1);
    if (bracket != std::string::npos) {
      const auto [end, error] = std::from_chars(&text[bracket + 1], &text.back(), link.index);
      if (error != std::errc() || *end != ')') throw ContentError("expected \"Class.Handler(2)\"");
    }

    // A colon before the dot means that a path is given, as in ../Door:Mover. Otherwise Mover
    // becomes :Mover, a reference with no path in front.
    const std::string target = (text.find(':') < dot ? "" : ":") + text.substr(0, dot);
    link.target = static_cast<Component&>(ResolveReference(target, loader.owner));
    const TypeInfo& type = link.target->GetType();
    // Checked while loading, so that a wrong name is reported with its place and not first noticed
    // when the handler is to be called.
    if (type.FindHandler(link.handler) == nullptr) {
      throw ContentError(fmt::format("{} has no handler \"{}\"", type.name, link.handler));
    }
  }

  void Copy(void* to, const void* from, const CopyMap& map) const override {
    HandlerLink& link = As<HandlerLink>(to) = As<HandlerLink>(from);
    // A target inside the copied tree is swapped for its copy. One outside it stays the same for
    // both.
    if (Tracked* copy = map.Find(link.target)) link.target = static_cast<Component*>(copy);
  }

  DataNode Write(const void* value) const override {
    const HandlerLink& link = As<HandlerLink>(value);
    if (!link.target) return {};
    return fmt::format("{}.{}({})", link.target->GetType().name, link.handler, link.index);
  }
};

}  // namespace

template <>
const ValueType& ValueTypeOf<bool>() {
  return PlainType<bool, ReadWith<&DataNode::AsBool>, WriteAsIs<bool>>(Kind::Bool);
}
template <>
const ValueType& ValueTypeOf<int>() {
  return IntegerType<int>();
}
template <>
const ValueType& ValueTypeOf<unsigned>() {
  return IntegerType<unsigned>();
}
template <>
const ValueType& ValueTypeOf<std::int64_t>() {
  return IntegerType<std::int64_t>();
}
template <>
const ValueType& ValueTypeOf<std::uint8_t>() {
  return IntegerType<std::uint8_t>();
}
template <>
const ValueType& ValueTypeOf<Vec2>() {
  return VectorType<Vec2>();
}
template <>
const ValueType& ValueTypeOf<Vec3>() {
  return VectorType<Vec3>();
}
template <>
const ValueType& ValueTypeOf<Vec4>() {
  return VectorType<Vec4>();
}
template <>
const ValueType& ValueTypeOf<IVec2>() {
  return VectorType<IVec2>();
}
template <>
const ValueType& ValueTypeOf<float>() {
  return PlainType<float, ReadWith<&DataNode::AsFloat>, WriteAsIs<float>>(Kind::Real);
}
template <>
const ValueType& ValueTypeOf<double>() {
  return PlainType<double, ReadWith<&DataNode::AsNumber>, WriteAsIs<double>>(Kind::Real);
}
template <>
const ValueType& ValueTypeOf<std::string>() {
  return PlainType<std::string, ReadWith<&DataNode::AsString>, WriteAsIs<std::string>>(
      Kind::String);
}
template <>
const ValueType& ValueTypeOf<Quat>() {
  return PlainType<Quat, ReadRotation, WriteRotation>();
}
template <>
const ValueType& ValueTypeOf<Color>() {
  return PlainType<Color, ReadColor, WriteColor>();
}
template <>
const ValueType& ValueTypeOf<Rect>() {
  return PlainType<Rect, ReadRect, WriteRect>();
}
template <>
const ValueType& ValueTypeOf<Bounds>() {
  return PlainType<Bounds, ReadBounds, WriteBounds>();
}
template <>
const ValueType& ValueTypeOf<Curve>() {
  return PlainType<Curve, ReadCurve, WriteCurve>();
}
template <>
const ValueType& ValueTypeOf<Gradient>() {
  return PlainType<Gradient, ReadGradient, WriteGradient>();
}
template <>
const ValueType& ValueTypeOf<LayerMask>() {
  return PlainType<LayerMask, ReadLayerMask, WriteLayerMask>();
}
template <>
const ValueType& ValueTypeOf<DataNode>() {
  // The node itself is the value, so the field takes over its content as it stands.
  return PlainType<DataNode, WriteAsIs<DataNode>, WriteAsIs<DataNode>>();
}
template <>
const ValueType& ValueTypeOf<HandlerLink>() {
  // The template writer recognises this type by its address, so there has to be a single instance.
  static const HandlerLinkType type;
  return type;
}
template <>
const ValueType& ValueTypeOf<Ref<SceneObject>>() {
  static const value_types::ReferenceType<SceneObject> type;
  return type;
}

namespace value_types {

std::int64_t ReadEnum(const EnumInfo& info, const std::type_info& type, const DataNode& node) {
  // An integer is taken as it stands. The items of a list are joined bit by bit, so flags of 1 and
  // 4 give 5, and an empty list gives 0.
  if (node.IsInteger()) return node.AsInteger();
  if (node.IsList()) {
    std::int64_t flags = 0;
    for (const DataNode& flag : node.Items()) flags |= ReadEnum(info, type, flag);
    return flags;
  }
  if (const std::optional<std::int64_t> value = info.Find(node.AsString())) return *value;
  throw ContentError(fmt::format("{} has no {}", TypeName(type), node.ToJson()));
}

// Gives the object's own path, not one relative to an owner as the template writer does. For a
// null target both casts give null, and so the result is a null node.
DataNode WriteReference(const Tracked* target) {
  if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
  if (const auto* component = dynamic_cast<const Component*>(target)) {
    return component->Object().Path() + ":" + component->GetType().name;
  }
  return {};
}

// Goes back to the loader, so that a nested record gets the same checks for unknown and required
// fields, and the same `OnLoaded`, as an object read by itself.
void RecordType::Read(void* value, const DataNode& node, Loader& loader) const {
  loader.ReadFields(type(), value, node);
}

void RecordType::Copy(void* to, const void* from, const CopyMap& map) const {
  CopyFields(type(), to, from, map);
}

DataNode RecordType::Write(const void* value) const { return WriteFields(type(), value); }

void ContainerType::Read(void* value, const DataNode& node, Loader& loader) const {
  // Emptied first, so that content replaces a default list instead of mixing with it. Null then
  // leaves the container empty.
  Resize(value, 0);
  if (node.IsNull()) return;
  if (kind == Kind::Table) return ReadTable(value, node, loader);
  if (kind == Kind::Optional) {
    Resize(value, 1);
    // The empty step keeps the optional itself out of the place that errors name.
    return loader.ReadValue(*Element(), ElementAt(value, 0), node, "");
  }
  // Brought to its full size before the first element is read. The loader may keep the address of
  // an element until `Finish`, and growing the list in between could move it.
  Resize(value, node.Items().size());
  for (std::size_t i = 0; i < node.Items().size(); ++i) {
    loader.ReadValue(*Element(), ElementAt(value, i), node.Items()[i], fmt::format("[{}]", i));
  }
}

void ContainerType::ReadTable(void* value, const DataNode& node, Loader& loader) const {
  // Two forms are taken: a list of [key, value] rows, or an object whose member names are the
  // keys.
  Resize(value, node.IsList() ? node.Items().size() : node.Members().size());
  const auto readRow = [&](std::size_t i, const DataNode& key, const DataNode& element) {
    // Errors name a row by its key, as in [uzi], which is easier to find in the file than a
    // position.
    const std::string step = fmt::format("[{}]", key.IsString() ? key.AsString() : key.ToJson());
    loader.ReadValue(*Key(), KeyAt(value, i), key, step);
    loader.ReadValue(*Element(), ElementAt(value, i), element, step);
  };
  for (std::size_t i = 0; i < Size(value); ++i) {
    if (node.IsList()) {
      const std::vector<DataNode>& row = node.Items()[i].Items();
      if (row.size() != 2) throw ContentError("a table's row is [key, value]");
      readRow(i, row[0], row[1]);
    } else {
      const auto& [key, element] = node.Members()[i];
      const bool isNumber = Key()->kind == Kind::Integer || Key()->kind == Kind::Real;
      // Member names are text in JSON, so for numeric keys "3" is parsed into the number 3. Keys
      // of other kinds are read from the text itself.
      readRow(i, isNumber ? DataNode::Parse(key) : DataNode(key), element);
    }
  }
}

void ContainerType::Copy(void* to, const void* from, const CopyMap& map) const {
  void* source = const_cast<void*>(from);
  // The target takes the source's size first, so that each part is copied into one that exists,
  // and elements it held beyond that are dropped.
  Resize(to, Size(from));
  for (std::size_t i = 0; i < Size(from); ++i) {
    if (kind == Kind::Table) Key()->Copy(KeyAt(to, i), KeyAt(source, i), map);
    Element()->Copy(ElementAt(to, i), ElementAt(source, i), map);
  }
}

DataNode ContainerType::Write(const void* value) const {
  void* source = const_cast<void*>(value);
  DataNode list = DataNode::List();
  for (std::size_t i = 0; i < Size(value); ++i) {
    DataNode element = Element()->Write(ElementAt(source, i));
    // An optional holds at most one element, which is written bare, with no list around it. An
    // empty one skips the loop and becomes null at the end.
    if (kind == Kind::Optional) return element;
    if (kind == Kind::Table) element = DataNode::List({Key()->Write(KeyAt(source, i)), element});
    list.Append(std::move(element));
  }
  return kind == Kind::Optional ? DataNode() : list;
}

}  // namespace value_types

void ReadContentFile(std::string_view file, const ValueType& type, void* value) {
  const DataNode& node = Content::ReadJson(file);
  Loader loader(*node.Origin());
  // The ids have to be known before values that may use them are read, and `OnLoaded` runs once
  // the whole value is filled in.
  loader.DeclareIds(node);
  loader.ReadValue(type, value, node, "");
  loader.Finish();
}

}  // namespace holdout
