/*
 * Reads a playtest script and turns each line into calls on the driver. RunScript fetches a line,
 * and a Command made for that line alone looks up its first word in a table and runs the matching
 * method, which takes its arguments from left to right through Words. Words holds views into the
 * line, so the line must stay unchanged while its command runs. Problems are thrown as they are
 * found, and RunScript adds the line's number and text to what a command throws.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <utility>

#include "engine/system/number_text.h"
#include "playtest/driver.h"

namespace holdout {
namespace {

// The carriage return counts as a blank, so scripts with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::size_t kLongestLine = 4096;

/// The words of one line, taken from left to right.
class Words {
 public:
  // Blanks at the end go first, so AtEnd is true right after the last word. For a line of blanks
  // alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
  explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    SkipBlanks();
  }

  bool AtEnd() const { return rest.empty(); }

  std::string_view Word() {
    if (AtEnd()) throw DriverError("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }

  std::string_view Rest() {
    if (AtEnd()) throw DriverError("an argument is missing");
    // Leaves nothing behind, so the check for leftover words in Command::Run passes.
    return std::exchange(rest, {});
  }

  float Number() {
    const std::string_view word = Word();
    const auto number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) Reject(word, "a number");
    return *number;
  }

  float Seconds() {
    const std::string_view word = Word();
    const auto number = ParseFloat(word);
    if (!number || !std::isfinite(*number) || *number < 0) Reject(word, "a time, 0 s or more");
    return *number;
  }

  bool IsPointLeft() const {
    // Looks ahead on a copy, so no word is used up. "10 20" is a point, but "10 20 30" and "10
    // Play" are not.
    Words copy = *this;
    const auto takeNumber = [&copy] { return !copy.AtEnd() && ParseFloat(copy.Word()); };
    return takeNumber() && takeNumber() && copy.AtEnd();
  }

  Vec2 Point() {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated and x and y could trade places.
    const float x = Number();
    return Vec2(x, Number());
  }

  /// True for `yes` and false for `no`; any other word is refused.
  bool Either(std::string_view yes, std::string_view no) {
    const std::string_view word = Word();
    if (word != yes && word != no) Reject(word, fmt::format("{} or {}", yes, no));
    return word == yes;
  }

  int OptionalPointer() {
    if (AtEnd()) return kMousePointer;
    const std::string_view word = Word();
    if (word == "right") return PointerId(MouseButton::Right);
    const auto finger = ParseInt(word);
    if (!finger || *finger < 0) Reject(word, "a finger");
    return *finger;
  }

  [[noreturn]] static void Reject(std::string_view word, std::string_view expected) {
    throw DriverError(fmt::format("\"{}\" is not {}", word, expected));
  }

 private:
  // With no other character left the search gives npos, which the minimum cuts down to the whole
  // rest.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

  std::string_view rest;
};

class Command {
 public:
  Command(Driver& driver, std::string_view line, std::ostream& output)
      : driver(driver), words(line), output(output) {}

  void Run() {
    static const std::map<std::string_view, void (Command::*)()> kCommands = {
        {"wait", &Command::Wait},   {"until", &Command::Until}, {"click", &Command::Click},
        {"press", &Command::Press}, {"move", &Command::Move},   {"release", &Command::Release},
        {"key", &Command::SetKey},  {"type", &Command::Type},   {"widgets", &Command::Widgets},
        {"print", &Command::Print}, {"skip", &Command::Skip},   {"restart", &Command::Restart},
        {"shot", &Command::Shot},   {"call", &Command::Call},   {"autoplay", &Command::Autoplay},
        {"save", &Command::Save}};
    if (words.AtEnd()) return;
    const std::string_view name = words.Word();
    // A comment has to start the line: after "wait 1", a "#" is refused as a leftover word.
    if (name.starts_with('#')) return;
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) Words::Reject(name, "a command");
    (this->*found->second)();
    // Checked once the command has been carried out, so "wait 2 3" waits two seconds before it
    // fails.
    if (!words.AtEnd()) Words::Reject(words.Rest(), "expected here");
  }

 private:
  void Wait() { driver.Wait(words.Seconds()); }

  void Until() {
    const std::string_view name = words.Word();
    driver.Until(name, words.AtEnd() ? Driver::kDefaultPatience : words.Seconds());
  }

  // Anything but exactly two numbers is taken as a name, which may contain blanks.
  void Click() { words.IsPointLeft() ? driver.Click(words.Point()) : driver.Click(words.Rest()); }

  void Press() {
    const Vec2 point = words.Point();
    driver.Press(point, words.OptionalPointer());
  }

  void Move() {
    const Vec2 point = words.Point();
    driver.Move(point, words.OptionalPointer());
  }

  void Release() { driver.Release(words.OptionalPointer()); }

  void SetKey() {
    const std::string_view name = words.Word();
    const auto key = KeyFromName(name);
    if (!key) Words::Reject(name, "a key");
    driver.SetKey(*key, words.Either("down", "up"));
  }

  void Type() { driver.Type(words.Rest()); }

  void Autoplay() { driver.SetAutoplay(words.Either("on", "off")); }

  void Widgets() {
    for (const auto& [path, box, text, isTappable] : driver.Widgets()) {
      output << fmt::format("{}  {:.0f},{:.0f} {:.0f}x{:.0f}", path, box.x, box.y, box.width,
                            box.height);
      if (!text.empty()) output << "  \"" << text << '"';
      if (isTappable) output << "  tappable";
      output << '\n';
    }
  }

  void Print() {
    for (const std::string& line : driver.Print(words.Word())) output << line << '\n';
  }

  void Call() { driver.Call(words.Word()); }
  void Skip() { driver.SkipHours(words.Number()); }
  void Restart() { driver.Restart(); }
  void Shot() { driver.Shot(std::string(words.Rest())); }

  void Save() {
    const std::string_view object = words.Word();
    driver.Save(object, std::string(words.Rest()));
  }

  Driver& driver;
  Words words;
  std::ostream& output;
};

// A script is typed by hand: a line that goes on and on (a device, a picture) is not one.
bool ReadLine(std::istream& script, std::string& line, int number) {
  line.clear();
  for (int c = script.get(); c != std::char_traits<char>::eof(); c = script.get()) {
    // An empty line still returns true, so it does not end the script. As the line end is tested
    // before the length, a line of exactly 4096 characters passes and the next character is
    // refused.
    if (c == '\n') return true;
    if (line.size() == kLongestLine) {
      throw DriverError(fmt::format("line {} is longer than {} characters", number, kLongestLine));
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts; a stream that ends right after one has no further
  // line.
  return !line.empty();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  std::string line;
  // ReadLine stands outside the try, as its own error already names the line.
  for (int number = 1; ReadLine(script, line, number); ++number) {
    try {
      Command(driver, line, output).Run();
    } catch (const std::exception& error) {
      throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
    // Whoever feeds commands through a pipe can read each answer before sending the next one.
    output.flush();
  }
}

}  // namespace holdout
