/*
 * Reads data into described objects, reports errors with their place, and copies and writes
 * objects field by field. A loader is used in a fixed order: `DeclareIds`, the reads, then
 * `Finish`. The reads call each other through the value types: `ReadValue` hands over to a type,
 * which for a record comes back to `ReadFields`. Meanwhile `steps` holds the path for messages,
 * and `loaded` the objects whose `OnLoaded` waits for `Finish`.
 */
#include "engine/content/value_type.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/references.h"

namespace holdout {
namespace {

/// A content error that already says where it is.
class PlacedError : public ContentError {
 public:
  using ContentError::ContentError;
};

}  // namespace

void ValueType::Read(void* value, const DataNode& node) const {
  Loader loader;
  loader.DeclareIds(node);
  loader.ReadValue(*this, value, node, "");
  loader.Finish();
}

// `Find` searches by halves and so needs the pairs in order. An `Add` after this could break that.
void CopyMap::Seal() { std::ranges::sort(pairs); }

Tracked* CopyMap::Find(const Tracked* source) const {
  const auto found = std::ranges::lower_bound(pairs, source, {}, [](auto& p) { return p.first; });
  return found != pairs.end() && found->first == source ? found->second : nullptr;
}

void Loader::Attempt(const DataNode* at, const std::function<void()>& work) const {
  try {
    // Calls nest with the data, and the innermost has already added the place, so the outer ones
    // pass its error on. This handler has to come before the general one, which would add the
    // place again.
    work();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& error) {
    Fail(error.what(), at);
  }
}

void Loader::Fail(std::string_view problem, const DataNode* at) const {
  std::string where = place;
  // From the place Uzi/PeriodicAttack, the steps burst and [2] lead to
  // Uzi/PeriodicAttack.burst[2]. An index takes no dot, and an empty step adds nothing.
  for (const std::string_view step : steps) {
    if (step.empty()) continue;
    if (!where.empty() && !step.starts_with('[')) where += '.';
    where += step;
  }
  // A node may come from another file than the one being read. Then its own file leads the
  // message, and the other is added at the end.
  const std::string& origin = at != nullptr && at->Origin() != nullptr ? *at->Origin() : file;
  std::string message;
  for (const std::string& part : {origin, where}) {
    if (!part.empty()) message += part + ": ";
  }
  message += problem;
  if (origin != file && !file.empty()) message += fmt::format(" (as used in {})", file);
  throw PlacedError(message);
}

void Loader::ReadValue(const ValueType& type, void* value, const DataNode& node,
                       std::string_view step) {
  // Just a view is kept, so the caller's text has to last for the whole call.
  steps.push_back(step);
  Attempt(&node, [&] { type.Read(value, node, *this); });
  steps.pop_back();
}

void Loader::ReadFields(const TypeInfo& type, void* object, const DataNode& node,
                        std::initializer_list<std::string_view> skip) {
  if (!node.IsObject()) Fail(fmt::format("expected the fields of {}", type.name), &node);
  for (const auto& [key, value] : node.Members()) {
    if (std::ranges::find(skip, key) != skip.end()) continue;
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) Fail(fmt::format("no field \"{}\"", key), &value);
    ReadValue(field->Type(), field->In(object), value, key);
  }
  for (const FieldInfo& field : type.fields) {
    if (!field.required) continue;
    const DataNode* given = node.Find(field.name);
    if (!given || given->IsNull()) Fail(fmt::format("\"{}\" is required", field.name), &node);
  }
  // Queued after the fields, so inner objects come before the one that holds them. The object must
  // not move until `Finish`, as its address is kept.
  if (type.onLoaded != nullptr) loaded.emplace_back(&type, object);
}

Content::AnyObject Loader::ReadShared(const TypeInfo& declaredType, std::string_view folder,
                                      const DataNode& node) {
  if (node.IsString()) {
    const std::string& name = node.AsString();
    if (!name.starts_with('#')) return Content::LoadDescribed(declaredType, folder, name);
    // An id met before its object is read at once from where it was declared. When reading gets
    // there later, `byId` gives the same object.
    if (const auto known = byId.find(name.substr(1)); known != byId.end()) return known->second;
    const auto later = declared.find(name.substr(1));
    if (later == declared.end()) Fail(fmt::format("no object has the id \"{}\"", name), &node);
    return ReadShared(declaredType, folder, *later->second);
  }

  const DataNode* id = node.Find("id");
  if (id != nullptr && id->IsString() && byId.contains(id->AsString())) return byId[id->AsString()];
  const Content::AnyObject object = Create(declaredType, node);
  ReadInto(object, node);
  return object;
}

Content::AnyObject Loader::Create(const TypeInfo& declaredType, const DataNode& node) const {
  const TypeInfo* type = &declaredType;
  // Where the declared class has a field called "type", the member belongs to that field and does
  // not choose a class.
  if (const DataNode* name = node.Find("type"); name && !declaredType.FindField("type")) {
    type = name->IsString() ? TypeRegistry::Current().Find(name->AsString()) : nullptr;
    if (type == nullptr) Fail(fmt::format("no type {}", name->ToJson()), name);
  }
  if (type->create == nullptr) Fail(fmt::format("which \"type\" of {}?", type->name), &node);
  return {type->create(), type};
}

void Loader::ReadInto(const Content::AnyObject& object, const DataNode& node) {
  const DataNode* id = node.Find("id");
  const bool isNamed = id != nullptr && !object.type->FindField("id");
  // Declared before the fields are read, so that a "#id" inside them that leads back here finds
  // this object instead of reading it again without end.
  if (isNamed) Attempt(id, [&] { Declare(id->AsString(), object); });
  const DataNode* type = node.Find("type");
  const bool namesClass = type != nullptr && *type == DataNode(object.type->name);
  ReadFields(*object.type, object.object.get(), node,
             {isNamed ? "id" : "", namesClass ? "type" : ""});
}

Tracked* Loader::ReadReference(const DataNode& node, bool (*accepts)(Tracked&),
                               const std::type_info& wanted) {
  if (node.IsNull()) return nullptr;
  Tracked& named = ResolveReference(node.AsString(), owner);
  // Tried in order: what is named, then the first fitting component of a named object, or the
  // object that holds a named component.
  if (accepts(named)) return &named;
  if (auto* object = dynamic_cast<SceneObject*>(&named)) {
    for (Component* component : object->Components()) {
      if (accepts(*component)) return component;
    }
  } else if (SceneObject& holder = static_cast<Component&>(named).Object(); accepts(holder)) {
    return &holder;
  }
  Fail(fmt::format("\"{}\" has no {}", node.AsString(), TypeName(wanted)), &node);
}

void Loader::DeclareIds(const DataNode& node) {
  if (node.IsList()) {
    for (const DataNode& item : node.Items()) DeclareIds(item);
  } else if (node.IsObject()) {
    if (const DataNode* id = node.Find("id"); id && id->IsString()) {
      // The first of two equal ids stays. Nodes are kept by address, so the data has to last as
      // long as the reading.
      declared.emplace(id->AsString(), &node);
    }
    for (const DataNode::Member& member : node.Members()) DeclareIds(member.value);
  }
}

void Loader::Finish() {
  // The list is emptied before the calls, so a second `Finish` runs nothing twice.
  for (const auto& [type, object] : std::exchange(loaded, {})) {
    place = type->name;
    Attempt(nullptr, [&] { type->onLoaded(object); });
  }
}

void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& map) {
  for (const FieldInfo& field : type.fields) field.Type().Copy(field.In(to), field.In(from), map);
}

DataNode WriteFields(const TypeInfo& type, const void* object) {
  DataNode node = DataNode::Object();
  for (const FieldInfo& field : type.fields) {
    node.Set(field.name, field.Type().Write(field.In(object)));
  }
  return node;
}

}  // namespace holdout
