/*
 * Wraps a CLI11 parser so that a program binds options to its own variables and then hands its
 * body to Run. The constructor registers the shared options against the caller's GameOptions, and
 * the Add calls bind more variables by reference, so these must outlive the parse and be added
 * before Run. Run parses first, starts the body only if that succeeds, and turns the outcome into
 * an exit code.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <CLI/Validators.hpp>

#include "engine/system/number_text.h"

namespace holdout {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// Sets both sides or neither: "1280x720" splits at the first x into 1280 and 720, while "1280" has
// no height and "63x720" falls below the shortest side, so both are refused.
void ReadSize(std::string_view text, GameOptions& options) {
  const size_t cross = text.find('x');
  const auto width = ParseInt(text.substr(0, cross));
  const auto height = cross == text.npos ? std::nullopt : ParseInt(text.substr(cross + 1));
  if (!width || !height || std::min(*width, *height) < kShortestSide ||
      std::max(*width, *height) > kLongestSide) {
    // CLI11 derives this from ParseError, so Run reports it as bad usage.
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}",
                                                     kShortestSide, kLongestSide));
  }
  options.width = *width;
  options.height = *height;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description,
                         GameOptions& options)
    : parser(std::make_unique<CLI::App>(description, program)) {
  parser
      ->add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ReadSize(text, options); },
          "Size of the picture (1280x720)")
      ->option_text("WxH");
  parser->add_option("--controls", options.controls, "On-screen sticks, or keyboard and mouse")
      ->check(CLI::IsMember({"touch", "keyboard"}))
      ->option_text("touch|keyboard");
  parser->add_option("--data-dir", options.dataFolder, "Where progress is kept")
      ->option_text("DIR");
  AddFlag("--debug", options.debug, "The debug log and overlays");
}

// Defined here because the header only forward-declares CLI::App, and unique_ptr needs the
// complete type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
  parser->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help) {
  parser->add_option(name, value, help);
}

void CommandLine::AddOption(const std::string& name, std::uint64_t& value,
                            const std::string& help) {
  // Otherwise -1 would be read as the largest number there is, and a longer number cut short.
  const CLI::Validator wholeNumber(
      [](const std::string& text) {
        std::uint64_t number = 0;
        // An unsigned from_chars takes no minus sign and stops at the first character that is no
        // digit. Comparing `end` with the end of the text therefore refuses "12a", and
        // 18446744073709551616 fails with an out-of-range error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size()
                   ? std::string()
                   : fmt::format("expected a whole number from 0 to {}",
                                 std::numeric_limits<std::uint64_t>::max());
      },
      "");
  parser->add_option(name, value, help)->check(wholeNumber);
}

void CommandLine::AddVersion(const std::string& version) {
  parser->set_version_flag("--version", version);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
  try {
    parser->parse(argc, argv);
    // Called inside the try, so that an exception from the program itself also ends as one line
    // and an exit code.
    return program();
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as Success, which derives from ParseError and so must be
    // caught before it. The parser prints the text and gives 0.
    return parser->exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
    return kFailed;
  }
}

}  // namespace holdout
