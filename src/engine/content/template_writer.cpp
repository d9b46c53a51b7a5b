/*
 * Turns a live object tree into the data of a template file, and such data into laid-out text. The
 * writer first settles the names of the objects below the top, since a reference may lead to one
 * not yet written, then walks down the tree and leaves out what loading would give anyway. A
 * component's fields are judged against a newly created component of its class. The forms written
 * here have to be ones that the value types can read, so a change to either side needs the other.
 * Numbers are tidied last, over the finished data.
 */
#include "engine/content/template_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/content/fields.h"
#include "engine/content/template_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace holdout {
namespace {

using Kind = ValueType::Kind;

constexpr int kColumns = 100;
constexpr int kIndent = 2;
/// Poses are written to a ten-thousandth of a unit or a degree, so that 89.99999 turns back
/// into 90.
constexpr double kPosePrecision = 1e4;
/// Other numbers lose only the noise of single precision.
constexpr double kNoise = 1e-6;

// Whole numbers below a billion become integers, so 90.0 is written as 90 and -0.0 as 0. The bound
// also keeps the cast in range.
DataNode Whole(double value) {
  if (value == std::trunc(value) && std::abs(value) < 1e9) return static_cast<std::int64_t>(value);
  return value;
}

// 89.99999 times 10000 is 899999.9, which rounds to 900000 and gives 90.
DataNode Number(double value) { return Whole(std::round(value * kPosePrecision) / kPosePrecision); }

// Rounds a real number, at any depth, just where four decimals change it by no more than a
// millionth of itself. The float 0.1, about 0.1000000015, becomes 0.1, while 0.00012345 would
// become 0.0001 and so keeps its digits.
DataNode Tidy(const DataNode& node) {
  if (node.IsNumber() && !node.IsInteger()) {
    const double value = node.AsNumber();
    const double rounded = std::round(value * kPosePrecision) / kPosePrecision;
    return Whole(std::abs(rounded - value) <= kNoise * std::abs(value) ? rounded : value);
  }
  if (node.IsList()) {
    DataNode list = DataNode::List();
    for (const DataNode& item : node.Items()) list.Append(Tidy(item));
    return list;
  }
  if (node.IsObject()) {
    DataNode object = DataNode::Object();
    for (const auto& [key, value] : node.Members()) object.Set(key, Tidy(value));
    return object;
  }
  return node;
}

DataNode Vector(Vec3 vector) {
  return DataNode::List({Number(vector.x), Number(vector.y), Number(vector.z)});
}

/// A turn about the vertical axis alone is written as its yaw.
DataNode Rotation(Quat rotation) {
  const Vec3 angles = EulerAngles(rotation);
  // Judged after rounding, so 359.99999, which would be written as 360, counts as no turn.
  const auto isNone = [](float angle) {
    const DataNode written = Number(angle);
    return written == DataNode(0) || written == DataNode(360);
  };
  // No turn at all gives the integer 0, which `WriteObject` looks for to leave the rotation out.
  if (isNone(angles.x) && isNone(angles.z)) return isNone(angles.y) ? 0 : Number(angles.y);
  return Vector(angles);
}

// Writes one tree: the constructor fills `names`, which is just read afterwards, and `place`
// follows the field being written.
class TemplateWriter {
 public:
  explicit TemplateWriter(const SceneObject& top) : top(top) { NameChildren(top); }

  DataNode Write() { return Tidy(WriteObject(top, nullptr)); }

 private:
  /// Siblings of one name are told apart by a number, as a file cannot hold a name twice.
  void NameChildren(const SceneObject& object) {
    // Of the siblings Crate, Crate and Crate2, the second cannot become Crate2, as that name is
    // given to another. It becomes Crate3, and the third keeps its own name.
    std::set<std::string, std::less<>> given;
    for (const SceneObject* child : object.Children()) given.insert(child->Name());
    std::set<std::string, std::less<>> used;
    for (const SceneObject* child : object.Children()) {
      const std::string& name = child->Name();
      // These characters have a meaning in references: / parts names, : starts a component, @ a
      // template and # a number.
      if (name.empty() || name.find_first_of("/:@#") != std::string::npos) {
        throw ContentError(fmt::format("{}: a written name cannot hold / : @ #", child->Path()));
      }
      std::string written = name;
      for (int number = 2; used.contains(written) || (written != name && given.contains(written));
           ++number) {
        written = fmt::format("{}{}", name, number);
      }
      used.insert(written);
      names[child] = written;
      NameChildren(*child);
    }
  }

  DataNode WriteObject(const SceneObject& object, const SceneObject* parent) {
    DataNode node = DataNode::Object();
    // A layer equal to the parent's is left out. The top has no parent here and is measured
    // against layer 0.
    if (object.Layer() != (parent != nullptr ? parent->Layer() : 0)) {
      node.Set("layer", Layers::NameOf(object.Layer()));
    }
    if (object.IsStatic() && (parent == nullptr || !parent->IsStatic())) node.Set("static", true);
    if (!object.Tag().empty()) node.Set("tag", object.Tag());
    if (!object.IsActiveSelf()) node.Set("active", false);
    // Compared after rounding, so an offset of 0.00001 counts as none.
    if (Vector(object.LocalPosition()) != Vector(kZero)) {
      node.Set("position", Vector(object.LocalPosition()));
    }
    if (const DataNode yaw = Rotation(object.LocalRotation()); yaw != DataNode(0)) {
      node.Set("rotation", yaw);
    }
    if (Vector(object.LocalScale()) != Vector(kOne)) node.Set("scale", Vector(object.LocalScale()));

    DataNode components = DataNode::Object();
    std::map<std::string, int, std::less<>> counts;
    for (const Component* component : object.Components()) {
      const std::string& type = component->GetType().name;
      // The second component of a class is called Name#2. `ComponentKey` has to count the same
      // way, or references would lead to another component.
      const int number = ++counts[type];
      components.Set(number == 1 ? type : fmt::format("{}#{}", type, number),
                     WriteComponent(*component));
    }
    if (!components.Members().empty()) node.Set("components", std::move(components));

    DataNode children = DataNode::Object();
    for (const SceneObject* child : object.Children()) {
      children.Set(names.at(child), WriteObject(*child, &object));
    }
    if (!children.Members().empty()) node.Set("children", std::move(children));
    return node;
  }

  DataNode WriteComponent(const Component& component) {
    const TypeInfo& type = component.GetType();
    // Loading finds a class by its name, so the name has to lead back to this very description.
    if (TypeRegistry::Current().Find(type.name) != &type) {
      throw ContentError(
          fmt::format("{}: content cannot name {}", component.Object().Path(), type.name));
    }
    // Field offsets count from the start of the whole object, which need not be where its
    // `Component` part starts.
    const void* whole = WholeObject(const_cast<Component&>(component));
    // Without a `createComponent` there is nothing to compare with, and each field is written.
    const std::unique_ptr<Component> fresh(type.createComponent ? type.createComponent() : nullptr);

    DataNode fields = DataNode::Object();
    if (!component.IsEnabled()) fields.Set("enabled", false);
    for (const FieldInfo& field : type.fields) {
      const SceneObject& owner = component.Object();
      // Set before the value is written, as `Fail` puts it in front of its message.
      place = fmt::format("{}/{}.{}", owner.Path(), type.name, field.name);
      DataNode value = WriteValue(field.Type(), field.In(whole), owner);
      // A required field is written even at its default, since loading refuses content without it.
      // Both sides are tidied, so that noise is no difference, and written from the same owner, so
      // that equal references give equal paths.
      if (!field.required && fresh &&
          Tidy(value) == Tidy(WriteValue(field.Type(), field.In(WholeObject(*fresh)), owner))) {
        continue;
      }
      fields.Set(field.name, std::move(value));
    }
    return fields;
  }

  // Unlike `ValueType::Write`, this names references by a path from `owner`. So it goes down
  // through records and containers itself and leaves just the plain values to their type.
  DataNode WriteValue(const ValueType& type, const void* value, const SceneObject& owner) {
    void* source = const_cast<void*>(value);
    switch (type.kind) {
      case Kind::Reference:
        return Reference(owner, type.Referent(value));
      case Kind::Record: {
        DataNode record = DataNode::Object();
        // Written whole, as `WriteComponent` compares a field as one value: one changed member
        // brings the unchanged ones along.
        for (const FieldInfo& field : type.Record()->fields) {
          record.Set(field.name, WriteValue(field.Type(), field.In(value), owner));
        }
        return record;
      }
      case Kind::Optional:
        return type.Size(value) == 0
                   ? DataNode()
                   : WriteValue(*type.Element(), type.ElementAt(source, 0), owner);
      case Kind::List:
      case Kind::Table: {
        DataNode list = DataNode::List();
        for (std::size_t i = 0; i < type.Size(value); ++i) {
          DataNode element = WriteValue(*type.Element(), type.ElementAt(source, i), owner);
          // Rows of [key, value], unlike the member names of an object, can also hold keys that
          // are not text.
          if (type.kind == Kind::Table) {
            element =
                DataNode::List({WriteValue(*type.Key(), type.KeyAt(source, i), owner), element});
          }
          list.Append(std::move(element));
        }
        return list;
      }
      case Kind::Shared: {
        if (type.Size(value) == 0) return {};
        // An asset with a path is named by it. Another object is written in place, which needs a
        // type for its element.
        if (const std::optional<std::string> path = type.AssetPath(value)) return *path;
        const void* shared = type.ElementAt(source, 0);
        if (type.Element() == nullptr) Fail("an asset made while running has no file to name");
        return WriteValue(*type.Element(), shared, owner);
      }
      default:
        break;
    }
    // There is one instance of this type, so its address tells it apart. Its own `Write` names
    // just the class, while a copy needs the path too, as in ../Door:Mover.Open(2).
    if (&type == &ValueTypeOf<HandlerLink>()) {
      const auto& link = *static_cast<const HandlerLink*>(value);
      if (!link.target) return {};
      return fmt::format("{}.{}({})", Reference(owner, link.target.Get()).AsString(), link.handler,
                         link.index);
    }
    if (!type.CanWrite()) Fail("this kind of value cannot be written");
    return type.Write(value);
  }

  /// A path from the owner that a copy of the whole follows: up with "..", then down by name.
  DataNode Reference(const SceneObject& owner, const Tracked* target) {
    if (target == nullptr) return {};
    const auto* component = dynamic_cast<const Component*>(target);
    const SceneObject& object =
        component != nullptr ? component->Object() : dynamic_cast<const SceneObject&>(*target);
    const std::string suffix = component != nullptr ? ":" + ComponentKey(*component) : "";

    // Outside the tree just a whole template can be named, as in @weapons/uzi:Weapon. A part of
    // one fails like any other outsider.
    if (!object.IsInside(top)) {
      const std::optional<std::string> file =
          object.IsTemplate() ? TemplatePathOf(object) : std::nullopt;
      if (!file) Fail(fmt::format("it refers to {}, outside {}", object.Path(), top.Path()));
      return "@" + *file + suffix;
    }

    std::string up;
    const SceneObject* common = &owner;
    // Both ends lie inside `top`, so the climb stops there at the latest. From Gun/Barrel to
    // Gun/Body/Grip it goes up once, which gives ../Body/Grip.
    while (!object.IsInside(*common)) {
      up += "../";
      common = common->Parent();
    }
    std::string down;
    // Goes from the target upwards, so each name is put in front. `top` has no entry in `names`
    // and needs none, as the loop stops at `common`.
    for (const SceneObject* at = &object; at != common; at = at->Parent()) {
      down = names.at(at) + (down.empty() ? "" : "/") + down;
    }
    // With no way down, the target is the owner itself, written as a single dot, or an ancestor,
    // whose path loses its last slash: ../../ becomes ../..
    if (down.empty()) return (up.empty() ? "." : up.substr(0, up.size() - 1)) + suffix;
    return (up.empty() ? "./" : up) + down + suffix;
  }

  static std::string ComponentKey(const Component& component) {
    // Counts up to and including the component itself.
    int number = 0;
    for (const Component* other : component.Object().Components()) {
      if (&other->GetType() == &component.GetType()) ++number;
      if (other == &component) break;
    }
    return number == 1 ? component.GetType().name
                       : fmt::format("{}#{}", component.GetType().name, number);
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", place, problem));
  }

  const SceneObject& top;
  std::map<const SceneObject*, std::string> names;
  std::string place;
};

// `Format` measures this text and writes it unchanged if it fits. A length above 1 means that
// something already follows the opening bracket, so a comma is due.
std::string OneLine(const DataNode& node) {
  if (node.IsList()) {
    std::string line = "[";
    for (const DataNode& item : node.Items()) line += (line.size() > 1 ? ", " : "") + OneLine(item);
    return line + "]";
  }
  if (node.IsObject()) {
    if (node.Members().empty()) return "{}";
    std::string line = "{";
    for (const auto& [key, value] : node.Members()) {
      line += (line.size() > 1 ? ", " : " ") + DataNode(key).ToJson() + ": " + OneLine(value);
    }
    return line + " }";
  }
  return node.ToJson();
}

/// `indent` is that of the line on which the value starts, at `column`.
void Format(const DataNode& node, int indent, int column, std::string& out) {
  // Measured from where the value starts, so the key before it counts: 12 characters from column
  // 90 end at 102 and are broken up. Numbers and strings cannot be broken and go out at any
  // length.
  const std::string line = OneLine(node);
  const bool isList = node.IsList();
  if (column + std::ssize(line) <= kColumns || !(isList || node.IsObject())) {
    out += line;
    return;
  }
  const int inner = indent + kIndent;
  out += isList ? "[\n" : "{\n";
  const std::size_t count = isList ? node.Items().size() : node.Members().size();
  for (std::size_t i = 0; i < count; ++i) {
    out += std::string(inner, ' ');
    if (isList) {
      Format(node.Items()[i], inner, inner, out);
    } else {
      const auto& [key, value] = node.Members()[i];
      const std::string start = DataNode(key).ToJson() + ": ";
      out += start;
      // The value starts after its key but keeps the indent of the line, so that its closing
      // bracket lines up with the key.
      Format(value, inner, inner + static_cast<int>(start.size()), out);
    }
    out += i + 1 < count ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + (isList ? "]" : "}");
}

}  // namespace

DataNode WriteTemplate(const SceneObject& top) { return TemplateWriter(top).Write(); }

std::string FormatContent(const DataNode& node) {
  std::string out;
  Format(node, 0, 0, out);
  return out + "\n";
}

}  // namespace holdout
