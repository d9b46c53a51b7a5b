#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/content.h"
#include "engine/content/data_node.h"
#include "engine/content/enum_info.h"
#include "engine/content/type_info.h"

namespace holdout {

class Loader;
class CopyMap;

/// How values of one C++ type are read from content, copied with their object and written out.
/// `ValueTypeOf<V>()` in fields.h gives it. Values are passed as pointers to a `V`.
class ValueType {
 public:
  enum class Kind {
    Bool,
    Integer,
    Real,
    String,
    Enum,
    List,       ///< std::vector.
    Table,      ///< A `Table`: a list whose elements have a key and a value.
    Optional,   ///< std::optional: a list of at most one.
    Record,     ///< A described class held by value.
    Shared,     ///< std::shared_ptr.
    Reference,  ///< A `Ref`.
    Custom,     ///< Vectors, colours, curves and whatever has a `FromData`.
  };

  ValueType(Kind kind, const std::type_info& cppType) : kind(kind), cppType(cppType) {}
  virtual ~ValueType() = default;

  const Kind kind;
  const std::type_info& cppType;

  /// Strict: throws `ContentError`. A record keeps the fields that the node leaves out.
  virtual void Read(void* value, const DataNode& node, Loader& loader) const = 0;
  virtual void Copy(void* to, const void* from, const CopyMap& map) const = 0;
  /// As content would write it, except that references and assets are only named.
  virtual DataNode Write(const void* value) const = 0;

  // For codecs with rules of their own.

  virtual const EnumInfo* Enum() const { return nullptr; }
  virtual std::int64_t EnumValue(const void*) const { return 0; }
  /// The class of a record, or of a shared object that is described.
  virtual const TypeInfo* Record() const { return nullptr; }
  /// Lists, tables, optionals and shared objects all hold elements, the last two one or none.
  virtual const ValueType* Element() const { return nullptr; }
  virtual std::size_t Size(const void*) const { return 0; }
  virtual void Resize(void*, std::size_t) const {}
  virtual void* ElementAt(void*, std::size_t) const { return nullptr; }
  virtual const ValueType* Key() const { return nullptr; }
  virtual void* KeyAt(void*, std::size_t) const { return nullptr; }
  /// The path that names a shared asset, when it has one.
  virtual std::optional<std::string> AssetPath(const void*) const { return std::nullopt; }
  /// What a reference points to; null for other kinds.
  virtual const Tracked* Referent(const void*) const { return nullptr; }
  /// False for a self-reading value with no `ToData`, whose `Write` gives null.
  virtual bool CanWrite() const { return true; }

  /// Reads a value outside any content file; throws `ContentError`.
  void Read(void* value, const DataNode& node) const;
};

/// Leads from the objects and components of a tree being copied to their copies.
class CopyMap {
 public:
  void Add(const Tracked* source, Tracked* copy) { pairs.emplace_back(source, copy); }
  /// Call once after the last `Add`.
  void Seal();
  /// Null for something outside the tree.
  Tracked* Find(const Tracked* source) const;

 private:
  std::vector<std::pair<const Tracked*, Tracked*>> pairs;
};

/// The reading of one content file: where it has got to, and its objects with an "id".
class Loader {
 public:
  /// `file` is for messages, such as "content/models/crate.json".
  explicit Loader(std::string file = "") : file(std::move(file)) {}

  /// Fills the described fields of an object; `skip` lists members that the caller handles.
  void ReadFields(const TypeInfo& type, void* object, const DataNode& node,
                  std::initializer_list<std::string_view> skip = {});
  /// Reads one value, adding `step` to the place that errors name.
  void ReadValue(const ValueType& type, void* value, const DataNode& node, std::string_view step);
  /// A shared object: written in place (maybe with "type" and "id"), "#id", or an asset's path.
  Content::AnyObject ReadShared(const TypeInfo& declared, std::string_view folder,
                                const DataNode& node);
  /// The two halves of reading one in place: an empty object of the node's class, then its fields.
  Content::AnyObject Create(const TypeInfo& declared, const DataNode& node) const;
  void ReadInto(const Content::AnyObject& object, const DataNode& node);
  /// The object that a reference names, or else its first component that `accepts`.
  Tracked* ReadReference(const DataNode& node, bool (*accepts)(Tracked&),
                         const std::type_info& wanted);
  /// Makes every object with an "id" below the node known, so that "#id" may come first.
  void DeclareIds(const DataNode& node);
  void Declare(const std::string& id, Content::AnyObject object) { byId[id] = std::move(object); }
  /// Runs the `OnLoaded` of everything read, innermost first.
  void Finish();

  /// Throws a `ContentError` that names the file and the place.
  [[noreturn]] void Fail(std::string_view problem, const DataNode* at = nullptr) const;
  /// Does the work, and adds the file and the place to whatever it throws.
  void Attempt(const DataNode* at, const std::function<void()>& work) const;

  /// References are relative to this object.
  SceneObject* owner = nullptr;
  /// What errors call the place, before the field names: "Uzi/PeriodicAttack".
  std::string place;

 private:
  std::string file;
  std::vector<std::string_view> steps;
  std::map<std::string, const DataNode*, std::less<>> declared;
  std::map<std::string, Content::AnyObject, std::less<>> byId;
  std::vector<std::pair<const TypeInfo*, void*>> loaded;
};

void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& map);
DataNode WriteFields(const TypeInfo& type, const void* object);

/// A component as `FieldInfo::In` and the functions above want it.
inline void* WholeObject(Component& component) { return dynamic_cast<void*>(&component); }

}  // namespace holdout
