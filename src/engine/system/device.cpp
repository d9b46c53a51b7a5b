#include "engine/system/device.h"

#include <SDL.h>

#include <fstream>

#include "engine/application.h"
#include "engine/system/guid.h"
#include "engine/system/log.h"
#include "engine/system/number_text.h"
#include "engine/system/storage/files.h"

namespace holdout {

int Device::ProcessorCount() { return SDL_GetCPUCount(); }

int Device::ProcessorFrequency() {
  std::ifstream limit("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (int kilohertz = 0; limit >> kilohertz) return kilohertz / 1000;

  std::ifstream processors("/proc/cpuinfo");
  for (std::string line; std::getline(processors, line);) {
    if (!line.starts_with("cpu MHz")) continue;
    return static_cast<int>(ParseFloat(line.substr(line.find(':') + 1)).value_or(0));
  }
  return 0;
}

int Device::SystemMemorySize() { return SDL_GetSystemRAM(); }

std::string Device::OperatingSystem() { return SDL_GetPlatform(); }

std::string Device::Language() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  const std::string language = locales && locales->language ? locales->language : "";
  SDL_free(locales);
  return language.size() == 2 ? language : "en";
}

std::string Device::UniqueIdentifier() {
  const auto path = Files::DataFolder() / "device-id";
  // An identifier is a few dozen letters; anything far longer, or no plain file, is not ours.
  constexpr std::size_t kLongestIdentifier = 256;
  std::error_code error;
  if (auto stored = Files::Read(path, error, kLongestIdentifier); stored && !stored->empty()) {
    return *stored;
  }
  std::string identifier = NewGuid();
  Files::Write(path, identifier);
  return identifier;
}

bool Device::OpenUrl(std::string_view url) {
  // The query may carry a token, which has no place in a log.
  const std::string_view page = url.substr(0, url.find('?'));
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Warning("Not opening \"{}\": it is no web address", page);
    return false;
  }
  if (!Application::Current().Config().hasWindow) {
    Log::Info("Would open {}", page);
    return true;
  }
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  Log::Warning("Cannot open {}: {}", page, SDL_GetError());
  return false;
}

}  // namespace holdout
