/*
 * Fixed texts and one number that other code refers to by name, grouped in namespaces by use. The
 * texts are string views of literals, so they last for the whole run and cost no allocation; a
 * std::string takes them with `append` or `+=`.
 */
#pragma once

#include <string_view>

namespace holdout::Constants {

namespace Audio {
// Bare folder names without slashes: whoever builds a path adds the separators.
inline constexpr std::string_view AMBIENT_SOUNDS_FOLDER_NAME = "Ambient";
inline constexpr std::string_view HERO_SPEECH_FOLDER_NAME = "HeroSpeech";
}  // namespace Audio

namespace ContantNumbers {
inline constexpr float EXPONENT = 2.71828f;
}  // namespace ContantNumbers

/// Placeholders in localised texts.
namespace LocalizationTags {
// Both percent signs belong to each tag, so a search for the whole tag does not hit the plain word
// "line" in a sentence.
inline constexpr std::string_view LINE = "%tag_line%";
inline constexpr std::string_view COMMA = "%tag_comma%";
inline constexpr std::string_view USER = "%tag_user%";
inline constexpr std::string_view TARGET = "%tag_target%";
inline constexpr std::string_view TYPE = "%tag_type%";
inline constexpr std::string_view KEY = "%tag_key%";
inline constexpr std::string_view NUMBER = "%tag_number%";
inline constexpr std::string_view START_COLOR = "%tag_start_color%";
inline constexpr std::string_view END_COLOR = "%tag_end_color%";
}  // namespace LocalizationTags

namespace Prefs {
inline constexpr std::string_view INTRO_SCENE_PLAYED = "IntroScenePlayed";
inline constexpr std::string_view INTRO_SCENE_WAS_PLAYED_NOW = "IntroSceneWasPlayedNow";
}  // namespace Prefs

/// Inline colours of the sprite layer's text: "^C" and RRGGBBAA.
namespace TextColorTags {
// Each tag is ten characters long. In GREEN, 64 B8 04 FF stands for red 100, green 184, blue 4 and
// full opacity.
inline constexpr std::string_view GRAY = "^C666666FF";
inline constexpr std::string_view GREEN = "^C64B804FF";
inline constexpr std::string_view BLUE = "^C0EB0EAFF";
inline constexpr std::string_view YELLOW = "^CFFFF00FF";
inline constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
inline constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
inline constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
// The colour of BLUE with alpha AA, which is 170 of 255 or about two thirds opaque.
inline constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
inline constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
inline constexpr std::string_view WHITE = "^CFFFFFFFF";
}  // namespace TextColorTags

}  // namespace holdout::Constants
