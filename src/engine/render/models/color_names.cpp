/*
 * Turns the text of a colour in a model into a colour. Names pass outwards through the chain of
 * includers, and whatever no file defines goes to `Content::ParseColor`. A suffix from the first
 * `*` or `/` on is put back onto the resolved colour.
 */
#include "engine/render/models/color_names.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/render/device/vertex.h"

namespace holdout {

Color ColorNames::Resolve(std::string_view text, int ownNames) const {
  const size_t nameEnd = text.find_first_of("*/");
  const Color color = ResolveName(text.substr(0, nameEnd), ownNames);
  if (nameEnd == std::string_view::npos) return color;

  const PackedColor bytes = color;
  return Content::ParseColor(fmt::format("#{:02X}{:02X}{:02X}{:02X}{}", bytes.r, bytes.g, bytes.b,
                                         bytes.a, text.substr(nameEnd)));
}

Color ColorNames::ResolveName(std::string_view name, int ownNames) const {
  // A replacement is written in the including file, so its text is resolved with that file's
  // names.
  if (const DataNode* value = replaced != nullptr ? replaced->Find(name) : nullptr) {
    return includer->Resolve(value->AsString());
  }
  if (includer != nullptr && includer->passesOwn && includer->own != nullptr &&
      includer->own->Find(name) != nullptr) {
    return includer->Resolve(name);
  }
  if (const DataNode* value = own != nullptr && ownNames > 0 ? own->Find(name) : nullptr) {
    const std::string_view text = value->AsString();
    // With "wood" defined as "wood*0.8", the inner "wood" must mean an outer one, so 0 skips this
    // file's names and ends the recursion.
    const bool shadesNamesake = text.substr(0, text.find_first_of("*/")) == name;
    return Resolve(text, shadesNamesake ? 0 : ownNames - 1);
  }
  return includer != nullptr ? includer->ResolveName(name, 0) : Content::ParseColor(name);
}

}  // namespace holdout
