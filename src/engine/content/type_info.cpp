/*
 * Finds fields, handlers and classes by name, where a class goes by its C++ name without the
 * namespace.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/system/app_state.h"

namespace holdout {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // The first match wins, which for a name used twice is the base's field.
  const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return found != fields.end() ? &*found : nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
  const auto found = std::ranges::find(handlers, handlerName, &HandlerInfo::name);
  return found != handlers.end() ? &*found : nullptr;
}

std::string TypeName(const std::type_info& type) {
  char* spelt = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = spelt != nullptr ? spelt : type.name();
  // The demangled text comes from malloc, or is null on failure, which `free` accepts.
  std::free(spelt);
  // Cut out wherever they stand, template arguments included: holdout::Weapon::Settings becomes
  // Weapon::Settings.
  for (const std::string_view scope : {"holdout::", "(anonymous namespace)::"}) {
    for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
      name.erase(at, scope.size());
    }
  }
  return name;
}

TypeRegistry& TypeRegistry::Current() { return AppState<TypeRegistry>(); }

void TypeRegistry::Add(const TypeInfo& type) {
  // Adding the same description twice does nothing. The registry keeps its address, so the
  // description has to outlive it.
  if (types.emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("Two classes are called " + type.name);
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found != types.end() ? found->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  return Find(TypeName(type));
}

}  // namespace holdout
