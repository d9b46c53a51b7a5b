/*
 * Keeps a name as it was given and writes its upper-case form to the label and to the outline, if
 * there is one.
 */
#include "characters/widgets/nickname.h"

#include <cctype>

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace holdout {

void Nickname::Describe(Fields<Nickname>& fields) {
  fields.Add("nickName", &Nickname::nickName).Required();
  fields.Add("nickNameOutline", &Nickname::nickNameOutline);
}

std::string Nickname::Name() const {
  std::string upper = nickNameString;
  // `toupper` is undefined for negative values other than EOF, and bytes of non-ASCII text can be
  // negative as plain `char`.
  for (char& letter : upper) letter = std::toupper(static_cast<unsigned char>(letter));
  return upper;
}

void Nickname::SetNickName(std::string value) {
  nickNameString = std::move(value);
  nickName->SetText(Name());
  if (nickNameOutline) nickNameOutline->SetText(Name());
}

void Nickname::SetNickNameColor(Color color) { nickName->SetColor(color); }

}  // namespace holdout
