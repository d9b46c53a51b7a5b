/*
 * Turns JSON descriptions into trees of objects under the world's template container. Expander
 * first merges every "base" into one plain description, then Builder creates the objects, reads
 * their component fields and finally makes the repeats. For files, both results are kept in the
 * shared Templates state, so a file is expanded and built once as long as its object lives.
 * Builder holds pointers into the description, which must therefore outlive the build.
 */
#include "engine/content/template_builder.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

#include "engine/content/fields.h"
#include "engine/content/placement_repeat.h"
#include "engine/scene/world.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

// References into these maps are held while nested files add entries of their own. That works
// because inserting into a std::map does not move the entries already there.
struct Templates {
  /// By file: the description with every "base" worked in.
  std::map<std::string, DataNode, std::less<>> expanded;
  std::set<std::string, std::less<>> beingExpanded;
  std::map<std::string, Ref<SceneObject>, std::less<>> built;
};

std::string TemplateFile(std::string_view path) { return fmt::format("templates/{}.json", path); }

/// "weapons/shark_trap.json" gives "SharkTrap".
std::string DefaultName(std::string_view file) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
  file = file.substr(file.rfind('/') + 1);
  std::string name;
  bool startsWord = true;
  for (const char letter : file.substr(0, file.find('.'))) {
    if (letter != '_') name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
    startsWord = letter == '_';
  }
  return name;
}

/// Works the bases into the description of an object and of its children.
class Expander {
 public:
  static const DataNode& ExpandFile(const std::string& file) {
    Templates& templates = AppState<Templates>();
    if (const auto known = templates.expanded.find(file); known != templates.expanded.end()) {
      return known->second;
    }
    const DataNode& written = Content::ReadJson(file);
    // A file that is already in the set is being expanded further up the call stack, so its bases
    // lead back to it.
    if (!templates.beingExpanded.insert(file).second) {
      throw ContentError(fmt::format("content/{} contains itself", file));
    }
    // A shared_ptr calls its deleter even for a null pointer, so the mark is removed on every way
    // out. If it stayed after an exception, the next attempt would wrongly report a circle.
    const std::shared_ptr<void> done(nullptr, [&](void*) { templates.beingExpanded.erase(file); });
    // The right side is evaluated before the map entry is made, so a failed expansion leaves no
    // empty description to be found later.
    return templates.expanded[file] =
               Expander("content/" + file).Expand(written, DefaultName(file));
  }

  explicit Expander(std::string file) : loader(std::move(file)) {}

  DataNode Expand(const DataNode& written, const std::string& place) {
    DataNode result = DataNode::Object();
    // A plain string is short for an object with nothing but that "base". The base is copied in
    // first so that the written members can override it.
    if (const DataNode* base = written.IsString() ? &written : written.Find("base")) {
      loader.place = place;
      loader.Attempt(base, [&] { result = ExpandFile(TemplateFile(base->AsString())); });
      // An object does not take over the name of its base. This comes before the overlay, which
      // may set a "name" of its own.
      result.Remove("name");
    }
    if (!written.IsString()) Overlay(result, written, place);
    return result;
  }

 private:
  // Children and components are merged one by one, while any other member replaces the inherited
  // value whole. "base" is left out because Expand has already worked it in.
  void Overlay(DataNode& object, const DataNode& changes, const std::string& place) {
    for (const auto& [key, value] : MembersOf(changes, place)) {
      if (key == "children") {
        for (const auto& [path, child] : MembersOf(value, place)) {
          OverlayChild(object, path, child, place);
        }
      } else if (key == "components") {
        OverlayComponents(Section(object, key), value, place);
      } else if (key != "base") {
        object.Set(key, value);
      }
    }
  }

  void OverlayComponents(DataNode& components, const DataNode& changes, const std::string& place) {
    for (const auto& [key, fields] : MembersOf(changes, place)) {
      // Null takes an inherited component away; anything else is merged into its fields, starting
      // from an empty section when the component is new.
      if (fields.IsNull()) {
        components.Remove(key);
      } else {
        Section(components, key).Merge(fields);
      }
    }
  }

  // Takes one step of the path per call: "body/arm/hand" looks up "body", then calls itself on
  // that child with "arm/hand", and applies the changes at "hand". Every step before the last must
  // name a child that exists.
  void OverlayChild(DataNode& parent, const std::string& path, const DataNode& changes,
                    const std::string& parentPlace) {
    const std::string name = path.substr(0, path.find('/'));
    const std::string place = parentPlace + "/" + name;
    DataNode& children = Section(parent, "children");
    DataNode* inherited = children.Find(name);
    if (name != path) {
      loader.place = parentPlace;
      // `inherited` is dereferenced right after this, so the code relies on Fail not returning.
      if (inherited == nullptr) loader.Fail(fmt::format("no child \"{}\"", name), &changes);
      OverlayChild(*inherited, path.substr(name.size() + 1), changes, place);
    } else if (changes.IsNull()) {
      children.Remove(name);
    } else if (inherited != nullptr && !changes.IsString() && !changes.Find("base")) {
      Overlay(*inherited, changes, place);
    } else {
      children.Set(name, Expand(changes, place));
    }
  }

  static DataNode& Section(DataNode& object, const std::string& key) {
    DataNode* section = object.Find(key);
    return section != nullptr ? *section : object.Set(key, DataNode::Object());
  }

  const std::vector<DataNode::Member>& MembersOf(const DataNode& node, const std::string& place) {
    loader.place = place;
    loader.Attempt(&node, [&] { node.Members(); });
    return node.Members();
  }

  Loader loader;
};

/// Turns an expanded description into objects. All of them exist before any field is read, so that
/// a reference may point anywhere, even round a circle of templates.
class Builder {
 public:
  explicit Builder(std::string file) : loader(std::move(file)) {}

  /// `entry` holds the top object from the start, and is null again after a failure.
  SceneObject& Build(const DataNode& description, std::string name, Ref<SceneObject>& entry) {
    SceneObject* top = &world.NewObject(std::move(name), &world.TemplateContainer());
    // Set before anything is read, so that a reference leading back to this template finds the
    // object under construction instead of starting a second build.
    entry = top;
    try {
      loader.DeclareIds(description);
      AddStructure(*top, description);
      for (const auto& [component, fields] : unread) ReadComponent(*component, *fields);
      loader.Finish();
      // Repeats come last because they copy whole trees, and the components in those trees should
      // have their fields by then.
      for (const auto& [object, repeat] : repeats) Repeat(*object, *repeat);
    } catch (...) {
      // Half-built objects must not stay in the world. With `entry` null again, the next request
      // builds the template anew.
      world.DestroyTrees({&top, 1});
      throw;
    }
    return *top;
  }

 private:
  void AddStructure(SceneObject& object, const DataNode& description) {
    loader.place = object.Path();
    for (const auto& [key, value] : description.Members()) {
      loader.Attempt(&value, [&] { SetProperty(object, key, value); });
    }
    if (const DataNode* children = description.Find("children")) {
      for (const auto& [name, childDescription] : children->Members()) {
        SceneObject& child = world.NewObject(name, &object);
        // The parent's properties are set by now, so the child starts on the parent's final layer;
        // a "layer" of its own, read in the call below, overrides it.
        child.SetLayer(object.Layer());
        AddStructure(child, childDescription);
      }
    }
    // Noted after the children's, so that a repeat copies the repeats inside it.
    const DataNode* repeat = description.Find("repeat");
    // A null "repeat" switches off one inherited from a base.
    if (repeat != nullptr && !repeat->IsNull()) repeats.emplace_back(&object, repeat);
  }

  void SetProperty(SceneObject& object, const std::string& key, const DataNode& value) {
    if (key == "components") return AddComponents(object, value);
    if (key == "position") return object.SetLocalPosition(Read<Vec3>(value, key));
    if (key == "rotation") return object.SetLocalRotation(Read<Quat>(value, key));
    if (key == "scale") return object.SetLocalScale(Read<Vec3>(value, key));
    if (key == "active") return object.SetActive(Read<bool>(value, key));
    if (key == "static") return World::SetStatic(object, Read<bool>(value, key));
    if (key == "name") return object.SetName(Read<std::string>(value, key));
    if (key == "tag") return object.SetTag(Read<std::string>(value, key));
    if (key == "layer") {
      const int layer = Layers::Find(Read<std::string>(value, key));
      if (layer < 0) loader.Fail("no layer " + value.ToJson(), &value);
      return object.SetLayer(layer);
    }
    // These two are handled by AddStructure; any other key left over is an error.
    if (key != "children" && key != "repeat") {
      loader.Fail(fmt::format("an object has no \"{}\"", key), &value);
    }
  }

  void AddComponents(SceneObject& object, const DataNode& components) {
    for (const auto& [key, fields] : components.Members()) {
      // The part from '#' on only keeps keys apart when an object has several components of one
      // type.
      const std::string typeName = key.substr(0, key.find('#'));
      const TypeInfo* type = TypeRegistry::Current().Find(typeName);
      if (type == nullptr) loader.Fail(fmt::format("no type \"{}\"", typeName), &fields);
      // Only the pointer to the fields is noted; reading waits until the whole tree exists.
      unread.emplace_back(&world.NewComponent(object, *type), &fields);
    }
  }

  void ReadComponent(Component& component, const DataNode& fields) {
    loader.owner = &component.Object();
    loader.place = component.Object().Path() + "/" + component.GetType().name;
    loader.ReadFields(component.GetType(), WholeObject(component), fields, {"enabled"});
    // Applied through SetEnabled once the other fields are in.
    if (const DataNode* enabled = fields.Find("enabled")) {
      component.SetEnabled(Read<bool>(*enabled, "enabled"));
    }
  }

  void Repeat(SceneObject& first, const DataNode& node) {
    loader.place = first.Path();
    if (first.Parent() == nullptr) loader.Fail("only a child can repeat", &node);
    std::vector<PlacementRepeat::Place> places;
    loader.Attempt(&node, [&] { places = Read<PlacementRepeat>(node, "repeat").Places(); });

    // The original takes the first place itself, and it is also what the later copies are made
    // from. Its pose is therefore saved before the loop: with x = 5 and offsets 1 and 2 the copies
    // stand at 6 and 7, not at 6 and 8.
    const Vec3 position = first.LocalPosition();
    const Quat rotation = first.LocalRotation();
    const Vec3 scale = first.LocalScale();
    int siblingIndex = first.SiblingIndex();
    for (const PlacementRepeat::Place& place : places) {
      SceneObject& copy = &place == &places.front() ? first : world.CopyTree(first, first.Parent());
      // Keeps the copies together in the order of their places: an original at index 3 with three
      // places fills 3, 4 and 5.
      copy.SetSiblingIndex(siblingIndex++);
      // The yaw multiplies from the left, so it turns the object as already rotated, about the
      // parent's axis rather than its own.
      copy.SetLocalPose(position + place.offset, Euler(0, place.yaw, 0) * rotation);
      copy.SetLocalScale(scale * place.scale);
    }
  }

  template <class V>
  V Read(const DataNode& node, std::string_view key) {
    V value{};
    loader.ReadValue(ValueTypeOf<V>(), &value, node, key);
    return value;
  }

  World& world = World::Current();
  Loader loader;
  std::vector<std::pair<Component*, const DataNode*>> unread;
  std::vector<std::pair<SceneObject*, const DataNode*>> repeats;
};

SceneObject& TemplateOfFile(const std::string& file) {
  Ref<SceneObject>& entry = AppState<Templates>().built[file];
  // An entry can exist and still be null, after a failed build or once its object is gone; both
  // lead to a new build.
  if (entry) return *entry;
  return Builder("content/" + file).Build(Expander::ExpandFile(file), DefaultName(file), entry);
}

}  // namespace

SceneObject& SceneTemplate(std::string_view name) {
  return TemplateOfFile(fmt::format("scenes/{}.json", name));
}

std::optional<std::string> TemplatePathOf(const SceneObject& object) {
  constexpr std::string_view kFolder = "templates/";
  constexpr std::string_view kExtension = ".json";
  for (const auto& [file, built] : AppState<Templates>().built) {
    // Compares identity, so only the top object of a template matches, not its children or copies.
    // Scenes share the map and are passed over by their folder.
    if (built.Get() != &object || !file.starts_with(kFolder)) continue;
    // "templates/weapons/shark_trap.json" has 33 characters; taking off 10 and 5 leaves the 18 of
    // "weapons/shark_trap".
    return file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
  }
  return std::nullopt;
}

SceneObject& Content::Template(std::string_view path) { return TemplateOfFile(TemplateFile(path)); }

SceneObject* Content::FindTemplate(std::string_view path) {
  // Null stands only for a file that does not exist; errors inside an existing one are still
  // thrown.
  return Exists(TemplateFile(path)) ? &Template(path) : nullptr;
}

SceneObject& Content::TemplateFromText(std::string_view json, std::string_view name) {
  // Kept in a local because Builder points into it until Build returns.
  const DataNode description = Expander("").Expand(DataNode::Parse(json), std::string(name));
  // The entry is not stored in the shared state, so each call builds a new object and
  // TemplatePathOf does not find it.
  Ref<SceneObject> entry;
  return Builder("").Build(description, std::string(name), entry);
}

}  // namespace holdout
