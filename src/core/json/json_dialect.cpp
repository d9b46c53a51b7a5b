/*
 * Reads stored JSON into described values, and holds the converters that write and read particular
 * types such as dates, curves and vectors. `Assign` starts a recursive walk: `AssignValue` tries
 * the dialect's converters, then picks a function by the kind of type, and gets false back when
 * the node does not fit. `AssignPart` turns that into a kept default for a single member or item.
 * With a report, the walk also repairs small damage and notes by path what it lost or mended.
 */
#include "core/json/json_dialect.h"

#include <cmath>
#include <cstring>

#include "engine/content/fields.h"
#include "engine/content/json_salvage.h"
#include "engine/system/calendar/date_time.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

using Kind = ValueType::Kind;
using value_types::As;

constexpr const char* kTypeTag = "__type";

DataNode TaggedObject(const char* tag) {
  DataNode node = DataNode::Object();
  node.Set(kTypeTag, tag);
  return node;
}

bool HasTag(const DataNode& node, const char* tag) {
  const DataNode* found = node.Find(kTypeTag);
  return found != nullptr && *found == DataNode(tag);
}

DataNode WriteTaggedDate(const void* value) {
  DataNode node = TaggedObject("DateTime");
  node.Set("iso", As<DateTime>(value).ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ"));
  return node;
}

// False means another shape, which the caller treats as a value that does not fit. A node with the
// right tag but an unreadable date throws instead.
bool ReadTaggedDate(const DataNode& node, void* value) {
  if (!HasTag(node, "DateTime")) return false;
  const std::optional<DateTime> date = DateTime::TryParse(node.At("iso").AsString());
  if (!date) throw ContentError("\"iso\" is not a date");
  As<DateTime>(value) = *date;
  return true;
}

std::string ZoneSuffix(DateTime date) {
  if (date.Kind() == DateTimeKind::Unspecified) return "";
  if (date.Kind() == DateTimeKind::Utc) return "Z";
  // The sign is split off so that hours and minutes can be divided out of a positive number: -210
  // minutes become "-03:30".
  const int minutes = static_cast<int>((date - date.ToUniversalTime()).TotalMinutes());
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                     std::abs(minutes) % 60);
}

DataNode WriteIsoDate(const void* value) {
  const DateTime date = As<DateTime>(value);
  // Seven digits hold the ticks within the second. 2,500,000 ticks give ".2500000", cut to ".25";
  // for none, everything goes, the point included.
  std::string fraction = fmt::format(".{:07}", date.Ticks() % TimeSpan::kTicksPerSecond);
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return date.ToString("yyyy-MM-ddTHH:mm:ss") + fraction + ZoneSuffix(date);
}

/// A time with a zone, as this version writes them in UTC and earlier ones with an offset, is that
/// instant whatever zone the game runs in later; read into local time, a new zone would move it.
/// One without a zone stays as it was written.
bool ReadIsoDate(const DataNode& node, void* value) {
  if (!node.IsString()) return false;
  const std::optional<DateTime> date = DateTime::TryParseUtc(node.AsString());
  if (date) As<DateTime>(value) = *date;
  return date.has_value();
}

DataNode WriteKeyFrame(const void* value) {
  const Curve::Key& key = As<Curve::Key>(value);
  DataNode node = DataNode::Object();
  node.Set("inTangent", key.inTangent);
  node.Set("outTangent", key.outTangent);
  // The format has room for weighted tangents, which our curves do without.
  node.Set("inWeight", 0);
  node.Set("outWeight", 0);
  node.Set("weightedMode", 0);
  node.Set("time", key.time);
  node.Set("value", key.value);
  return node;
}

bool ReadKeyFrame(const DataNode& node, void* value) {
  if (!node.IsObject()) return false;
  As<Curve::Key>(value) = {node.At("time").AsFloat(), node.At("value").AsFloat(),
                           node.At("inTangent").AsFloat(), node.At("outTangent").AsFloat()};
  return true;
}

DataNode WriteCurve(const void* value) {
  DataNode node = TaggedObject("AnimationCurve");
  DataNode& keys = node.Set("keys", DataNode::List());
  for (const Curve::Key& key : As<Curve>(value).keys) keys.Append(WriteKeyFrame(&key));
  return node;
}

bool ReadCurve(const DataNode& node, void* value) {
  if (!HasTag(node, "AnimationCurve")) return false;
  // Built aside, so a bad key leaves the old curve as it was.
  Curve curve;
  for (const DataNode& item : node.At("keys").Items()) {
    if (!ReadKeyFrame(item, &curve.keys.emplace_back())) throw ContentError("not a key frame");
  }
  // Keys end up in order of time, and those at equal times keep their stored order.
  std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
  As<Curve>(value) = std::move(curve);
  return true;
}

/// For a type that is nothing but floats, each with a one-letter name.
template <class V, char... Names>
constexpr JSONCustomConverter FloatsConverter() {
  using Floats = std::array<float, sizeof...(Names)>;
  // The copies below take the type's bytes for an array of floats, so the sizes must agree.
  static_assert(sizeof(V) == sizeof(Floats));
  const auto write = [](const void* value) {
    Floats floats;
    std::memcpy(floats.data(), value, sizeof floats);
    DataNode node = DataNode::Object();
    for (int i = 0; const char name : {Names...}) node.Set({name}, floats[i++]);
    return node;
  };
  const auto read = [](const DataNode& node, void* value) {
    if (!node.IsObject()) return false;
    Floats floats{};
    for (int i = 0; const char name : {Names...}) {
      const DataNode* member = node.Find({&name, 1});
      // A missing member, or one that is no number, becomes 0 and does not keep its old value:
      // {"x": 2} read as a `Vec3` is (2, 0, 0).
      floats[i++] = member != nullptr && member->IsNumber() ? member->AsFloat() : 0;
    }
    std::memcpy(value, floats.data(), sizeof floats);
    return true;
  };
  return {&typeid(V), write, read};
}

constexpr JSONCustomConverter kTypedConverters[] = {
    {&typeid(DateTime), WriteTaggedDate, ReadTaggedDate},
    {&typeid(Curve), WriteCurve, ReadCurve},
    {&typeid(Curve::Key), WriteKeyFrame, ReadKeyFrame},
    FloatsConverter<Vec2, 'x', 'y'>(),
    FloatsConverter<Vec3, 'x', 'y', 'z'>(),
    FloatsConverter<Vec4, 'x', 'y', 'z', 'w'>(),
    FloatsConverter<Quat, 'x', 'y', 'z', 'w'>(),
    FloatsConverter<Color, 'r', 'g', 'b', 'a'>(),
};
constexpr JSONCustomConverter kSaveFileConverters[] = {
    {&typeid(DateTime), WriteIsoDate, ReadIsoDate},
};

/// One reading of stored JSON: where it has got to, and what it has had to forgive so far.
struct Reading {
  const JsonDialect& dialect;
  // Null when the caller wants no report, which also turns off the repairs below.
  AssignReport* report = nullptr;
  std::string path;

  // Steps join with a slash, as in "items/2/name"; the root's path is empty.
  Reading Into(std::string_view step) const {
    return {dialect, report, path.empty() ? std::string(step) : path + "/" + std::string(step)};
  }
  void Lost() const {
    if (report) report->lost.push_back(path);
  }
  void Mended(std::string_view how) const {
    if (report) report->mended.push_back(path + ": " + std::string(how));
  }
};

bool AssignValue(const Reading& reading, const ValueType& type, void* value, const DataNode& node);

bool IsNullable(const ValueType& type) {
  return type.kind == Kind::Optional || type.kind == Kind::Shared;
}

/// 521.0 is still 521, but 521.5 is no whole number.
std::optional<DataNode> AsWholeNumber(const DataNode& node) {
  if (!node.IsNumber() || node.IsInteger()) return std::nullopt;
  const double number = node.AsNumber();
  // Just below the largest 64-bit integer, about 9.22e18, so the cast cannot overflow. It also
  // stops infinity, which equals its own truncation; NaN already fails the comparison with its
  // truncation.
  constexpr double kLimit = 9.2e18;
  if (std::trunc(number) != number || std::abs(number) > kLimit) return std::nullopt;
  return DataNode(static_cast<std::int64_t>(number));
}

bool AssignPlain(const Reading& reading, const ValueType& type, void* value, const DataNode& node) {
  try {
    if (type.kind == Kind::Integer && reading.report) {
      if (const std::optional<DataNode> whole = AsWholeNumber(node)) {
        type.Read(value, *whole);
        reading.Mended("a whole number written as " + node.ToJson());
        return true;
      }
    }
    type.Read(value, node);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

bool AssignEnum(const Reading& reading, const ValueType& type, void* value, const DataNode& node) {
  if (!node.IsInteger()) return node.IsString() && AssignPlain(reading, type, value, node);
  // A number that this version has no name for keeps the default, and spoils nothing else.
  const std::string name = type.Enum()->NameOf(node.AsInteger());
  if (type.Enum()->Find(name)) {
    type.Read(value, name);
  } else {
    reading.Lost();
  }
  // True even for an unnamed number: false would make `AssignPart` note the same loss again and
  // log a warning.
  return true;
}

/// A part that does not fit keeps what it had, so one stray value costs only itself. Null means
/// "not given", which is never a mistake where the part may be null.
void AssignPart(const Reading& reading, const ValueType& type, void* value, const DataNode& node) {
  if (AssignValue(reading, type, value, node)) return;
  // Such a null leaves the value as it is and is not noted as lost.
  if (node.IsNull() && IsNullable(type)) return;
  reading.Lost();
  if (!node.IsNull())
    Log::Warning("The stored {} does not fit and keeps its default", reading.path);
}

bool AssignList(const Reading& reading, const ValueType& type, void* list, const DataNode& node) {
  if (!node.IsList()) return false;
  std::vector<const DataNode*> items;
  // Say a list of plain numbers held 2 items and [5, null, 7, null] is read with a report. The
  // null at 1 stays an item and leaves the old value there; the one at 3 is dropped, so 3 items
  // remain.
  const std::size_t kept = reading.report ? type.Size(list) : 0;
  for (std::size_t i = 0; const DataNode& item : node.Items()) {
    // Where damage left a gap, what was there before fills it; past its end, the gap closes.
    if (reading.report && item.IsNull() && !IsNullable(*type.Element()) && i >= kept) {
      reading.Into(std::to_string(i)).Lost();
    } else {
      items.push_back(&item);
    }
    ++i;
  }
  // Without a report no old item may show through, so the list is emptied first. With one, old
  // items stay to fill the gaps.
  if (!reading.report) type.Resize(list, 0);
  type.Resize(list, items.size());
  for (std::size_t i = 0; const DataNode* item : items) {
    AssignPart(reading.Into(std::to_string(i)), *type.Element(), type.ElementAt(list, i), *item);
    ++i;
  }
  return true;
}

bool AssignTable(const Reading& reading, const ValueType& type, void* table, const DataNode& node) {
  if (!node.IsObject()) return false;
  type.Resize(table, 0);
  // Makes room for every member at once. `kept` counts the rows filled, a rejected key leaves its
  // slot to the next, and the rest is trimmed at the end: of three members with a bad second, rows
  // 0 and 1 remain.
  type.Resize(table, node.Members().size());
  std::size_t kept = 0;
  for (const auto& [name, item] : node.Members()) {
    const bool isText = type.Key()->kind == Kind::String;
    // Names are always text in JSON, so "7" is parsed to the number 7 for a key that is no string.
    // What does not parse, such as an enumeration's name, stays text.
    const DataNode key = isText ? DataNode(name) : DataNode::TryParse(name).value_or(name);
    if (AssignValue(reading, *type.Key(), type.KeyAt(table, kept), key)) {
      // A row whose value does not fit still counts, with its default.
      AssignPart(reading.Into(name), *type.Element(), type.ElementAt(table, kept++), item);
    } else {
      reading.Into(name).Lost();
      Log::Warning("The stored key \"{}\" does not fit and is dropped", name);
    }
  }
  type.Resize(table, kept);
  return true;
}

/// A member under a key one letter away from a field that is not given otherwise: a damaged byte
/// should not cost its value.
const DataNode* FindNearMember(const TypeInfo& type, const DataNode& node, std::string_view name) {
  for (const auto& [key, value] : node.Members()) {
    // A key that is itself a field is never borrowed: with `posX` missing, a given `posY` stays
    // its own.
    if (type.FindField(key) == nullptr && EditDistance(key, name) == 1) return &value;
  }
  return nullptr;
}

std::string_view NearKey(const DataNode& node, const DataNode* member) {
  for (const auto& [key, value] : node.Members()) {
    if (&value == member) return key;
  }
  return {};
}

bool AssignRecord(const Reading& reading, const TypeInfo& type, void* record,
                  const DataNode& node) {
  if (!node.IsObject()) return false;
  // Goes by the type's fields, so members it does not know are passed over. A record fits whenever
  // the node is an object, even an empty one.
  for (const FieldInfo& field : type.fields) {
    const Reading part = reading.Into(field.name);
    const DataNode* member = node.Find(field.name);
    if (!member && reading.report) {
      member = FindNearMember(type, node, field.name);
      if (member) {
        part.Mended(fmt::format("found under \"{}\"", NearKey(node, member)));
        Log::Warning("The stored \"{}\" is taken for \"{}\"", NearKey(node, member), part.path);
      }
    }
    if (member) {
      AssignPart(part, field.Type(), field.In(record), *member);
    } else if (reading.dialect.writesNullFields || !IsNullable(field.Type())) {
      // Where the dialect leaves out null fields, the absence of one that may be null is normal
      // and no loss.
      part.Lost();
    }
  }
  return true;
}

bool AssignNullable(const Reading& reading, const ValueType& type, void* holder,
                    const DataNode& node) {
  if (type.Element() == nullptr) return false;
  const std::size_t sizeBefore = type.Size(holder);
  // Makes an empty holder hold a value to read into; one that already does is filled in place.
  type.Resize(holder, 1);
  if (type.Size(holder) == 0) return false;
  const bool fits = AssignValue(reading, *type.Element(), type.ElementAt(holder, 0), node);
  // A holder that was empty is emptied again, while one that had a value stays filled.
  if (!fits) type.Resize(holder, sizeBefore);
  return fits;
}

bool AssignValue(const Reading& reading, const ValueType& type, void* value, const DataNode& node) {
  // Null fits no type here, not even one that may be null; `AssignPart` decides whether that is a
  // loss.
  if (node.IsNull()) return false;
  // Converters come before the kinds, so a type that has one is never read as a record. A
  // `ContentError` thrown by a converter is not caught in this walk and ends the whole reading.
  if (const auto* converter = reading.dialect.ConverterFor(type)) {
    return converter->Deserialize(node, value);
  }
  switch (type.kind) {
    case Kind::Enum:
      return AssignEnum(reading, type, value, node);
    case Kind::List:
      return AssignList(reading, type, value, node);
    case Kind::Table:
      return AssignTable(reading, type, value, node);
    case Kind::Record:
      return AssignRecord(reading, *type.Record(), value, node);
    case Kind::Optional:
    case Kind::Shared:
      return AssignNullable(reading, type, value, node);
    // References are not read from JSON: the part keeps what it had.
    case Kind::Reference:
      return false;
    default:
      return AssignPlain(reading, type, value, node);
  }
}

}  // namespace

const JsonDialect& JsonDialect::Typed() {
  static constexpr JsonDialect dialect{.converters = kTypedConverters};
  return dialect;
}

const JsonDialect& JsonDialect::SaveFile() {
  static constexpr JsonDialect dialect{.converters = kSaveFileConverters, .writesNullFields = true};
  return dialect;
}

const JSONCustomConverter* JsonDialect::ConverterFor(const ValueType& type) const {
  for (const JSONCustomConverter& converter : converters) {
    // Matches the exact type; a null result sends the value on by its kind.
    if (*converter.type == type.cppType) return &converter;
  }
  return nullptr;
}

bool JsonDialect::Assign(const ValueType& type, void* value, const DataNode& node) const {
  return AssignValue({*this}, type, value, node);
}

bool JsonDialect::Assign(const ValueType& type, void* value, const DataNode& node,
                         AssignReport& report) const {
  // A report switches on the repairs as well as the notes, so the two overloads can fill the same
  // value differently.
  return AssignValue({*this, &report}, type, value, node);
}

}  // namespace holdout
