/*
 * Finds content files in the configured folders and turns them into parsed nodes, described
 * objects and cached assets. Each lookup goes through FindOnDisk, where the first folder that has
 * a file wins. ReadJson parses a file once and lays the variants over it, WithBases adds what it
 * inherits, and LoadDescribed builds an object from the result. The caches live in a Store held as
 * application state, so an Application must be running. LoadEverything loads all that can be
 * listed and gathers the errors instead of stopping at the first.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/application.h"
#include "engine/content/template_builder.h"
#include "engine/content/value_type.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxBases = 16;

/// A relative folder is looked for beside the program, then further and further up.
fs::path Locate(const fs::path& folder) {
  std::error_code ignored;
  if (folder.is_absolute()) return folder;
  // For a program at /opt/game/bin/app and the folder "content", this tries /opt/game/bin/content,
  // /opt/game/content, /opt/content and /content. If the link can't be read, `at` is empty, the
  // loop is skipped and the working directory decides.
  fs::path at = fs::read_symlink("/proc/self/exe", ignored);
  while (at.has_relative_path()) {
    at = at.parent_path();
    if (fs::is_directory(at / folder, ignored)) return at / folder;
  }
  return fs::absolute(folder, ignored);
}

// The maps and the set keep their elements in place as they grow. Callers rely on that: they hold
// references to nodes and entries, and pointers to origins, while further files load.
struct Store {
  Store() {
    for (const std::string& folder : Application::Current().Config().contentFolders) {
      folders.push_back(Locate(folder));
    }
  }

  std::vector<fs::path> folders;
  std::set<std::string> origins;
  std::map<std::string, DataNode, std::less<>> json;
  std::map<std::string, Content::AnyObject> described;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};

bool StaysInside(const fs::path& file) {
  // Refuses any ".." component, even in "a/../b", which would end up inside; dots within a name,
  // as in "a..b", are fine.
  return !file.is_absolute() && std::ranges::find(file, "..") == file.end();
}

std::optional<fs::path> FindOnDisk(const fs::path& file) {
  if (!StaysInside(file)) return std::nullopt;
  std::error_code ignored;
  for (const fs::path& folder : AppState<Store>().folders) {
    if (fs::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

/// What messages call a file: a file of another folder than the game's own (the last) by the path
/// where it was read, so that nobody looks for a fault in the shipped file it stands in for.
std::string NameOf(std::string_view file) {
  const std::vector<fs::path>& folders = AppState<Store>().folders;
  const std::optional<fs::path> path = FindOnDisk(file);
  if (!path || folders.empty() || *path == folders.back() / file) {
    return fmt::format("content/{}", file);
  }
  return path->string();
}

DataNode ParseFile(std::string_view file) {
  const std::string text = Content::ReadFile(file);
  // Inserting a name that is already there gives back the existing string, so the node gets a
  // pointer that outlives this call.
  const std::string& origin = *AppState<Store>().origins.insert(NameOf(file)).first;
  DataNode node;
  Loader(origin).Attempt(nullptr, [&] { node = DataNode::Parse(text); });
  node.SetOrigin(&origin);
  return node;
}

DataNode WithBases(std::string_view folder, std::string_view path, int depth = 0) {
  const DataNode& written = Content::ReadJson(fmt::format("{}/{}.json", folder, path));
  const DataNode* base = written.Find("base");
  if (base == nullptr) return written;

  const Loader loader(*written.Origin());
  // Cycles are found by depth alone: a file reached at depth 17 that still names a base fails, so
  // a very long honest chain fails as well.
  if (depth > kMaxBases) loader.Fail("it is based on itself");
  DataNode merged;
  loader.Attempt(base, [&] { merged = WithBases(folder, base->AsString(), depth + 1); });
  // The file's own fields go over those of its base: {a: 1} on a base of {a: 0, b: 2} gives {a: 1,
  // b: 2}. The merge also brings in "base" itself, which is why it is removed afterwards.
  merged.Merge(written);
  merged.Remove("base");
  return merged;
}

/// A settings file is of the class that it names, or that it is named after.
void LoadSettingsFile(const std::string& path) {
  const DataNode node = WithBases("settings", path);
  // The path is tried as a type name first, and "type" counts only if that finds nothing. A file
  // with neither is not loaded, but it has been parsed with its bases by now, so faults there
  // still surface.
  const TypeInfo* type = TypeRegistry::Current().Find(path);
  if (const DataNode* name = node.Find("type"); type == nullptr && name && name->IsString()) {
    type = TypeRegistry::Current().Find(name->AsString());
  }
  if (type != nullptr) Content::LoadDescribed(*type, "settings", path);
}

float ParseFactor(std::string_view text, std::string_view whole) {
  float factor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
  // The number must take up the whole text, so "0.5x" fails. `whole` is there only for the
  // message.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ContentError(fmt::format("no colour \"{}\"", whole));
  }
  return factor;
}

}  // namespace

bool Content::Exists(std::string_view file) { return FindOnDisk(file).has_value(); }

std::string Content::DiskPath(std::string_view file) {
  if (!StaysInside(file)) throw ContentError(fmt::format("\"{}\" is outside the content", file));
  const std::vector<fs::path>& folders = AppState<Store>().folders;
  // A file that doesn't exist yet gets the place it would have in the last folder.
  return FindOnDisk(file).value_or(folders.empty() ? fs::path(file) : folders.back() / file);
}

std::string Content::ReadFile(std::string_view file) {
  const std::optional<fs::path> path = FindOnDisk(file);
  if (!path) throw ContentError(fmt::format("there is no content/{}", file));
  std::ifstream stream(*path, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("content/{} cannot be read", file));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

const DataNode& Content::ReadJson(std::string_view file) {
  auto& parsed = AppState<Store>().json;
  if (const auto known = parsed.find(file); known != parsed.end()) return known->second;

  DataNode node = ParseFile(file);
  // Variants apply in the order of the configuration, so a later one wins over an earlier one.
  // Each overlay is looked up on its own and may come from a different folder than the base file,
  // which must exist in any case.
  for (const std::string& variant : Application::Current().Config().contentVariants) {
    const std::string overlay = fs::path(file).replace_extension(variant + ".json");
    if (Exists(overlay)) node.Merge(ParseFile(overlay));
  }
  return parsed.emplace(file, std::move(node)).first->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view subfolder) {
  std::set<std::string> paths;
  if (!StaysInside(fs::path(folder) / subfolder)) return {};
  std::error_code ignored;
  for (const fs::path& root : AppState<Store>().folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder / subfolder, ignored)) {
      // Taking off one extension leaves "ui/gem" of "ui/gem.json", but "input.keyboard" of
      // "input.keyboard.json"; what still has an extension counts as a variant and is left out.
      // Paths are relative to `folder` even when a subfolder is given.
      const fs::path path = entry.path().lexically_relative(root / folder).replace_extension();
      const bool isVariant = path.has_extension();
      if (entry.is_regular_file(ignored) && !isVariant) paths.insert(path);
    }
  }
  // The set has sorted the paths and dropped those found in more than one folder.
  return {paths.begin(), paths.end()};
}

bool Content::HasAsset(std::string_view folder, std::string_view path) {
  constexpr std::string_view kExtensions[] = {"json", "svg", "png", "jpg", "glsl", "txt", "csv"};
  return std::ranges::any_of(kExtensions, [&](std::string_view extension) {
    return Exists(fmt::format("{}/{}.{}", folder, path, extension));
  });
}

Color Content::ParseColor(std::string_view text) {
  // The slash is split off before the star, so "#804020*0.5/0.3" first halves the colour and then
  // sets its alpha to 0.3.
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    return ParseColor(text.substr(0, slash)).WithAlpha(ParseFactor(text.substr(slash + 1), text));
  }
  if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
    const Color color = ParseColor(text.substr(0, star));
    const float shade = ParseFactor(text.substr(star + 1), text);
    // Up to 1 the shade darkens; above 1 the excess moves the colour towards white, so 1.25 goes a
    // quarter of the way. Neither changes the alpha, which is put back at the end.
    return (shade <= 1 ? color * shade : Lerp(color, kWhite, shade - 1)).WithAlpha(color.a);
  }
  // Palette names go before plain hex, and a leading '#' skips the palette. A palette entry is
  // itself read as hex, so it can't name another entry or carry a factor.
  const DataNode* named =
      text.starts_with('#') ? nullptr : ReadJson("settings/palette.json").Find(text);
  if (const auto color = Color::FromHex(named != nullptr ? named->AsString() : text)) return *color;
  throw ContentError(fmt::format("no colour \"{}\"", text));
}

Content::AnyObject Content::LoadDescribed(const TypeInfo& type, std::string_view folder,
                                          std::string_view path) {
  auto& described = AppState<Store>().described;
  const std::string file = fmt::format("content/{}/{}.json", folder, path);
  if (const auto known = described.find(file); known != described.end()) return known->second;

  const DataNode node = WithBases(folder, path);
  Loader loader(file);
  // Known before it is read, for whatever refers back to it.
  const AnyObject asset = described[file] = loader.Create(type, node);
  try {
    loader.DeclareIds(node);
    loader.ReadInto(asset, node);
    loader.Finish();
  } catch (...) {
    // Without this, the next request would be given the half-read object from the cache instead of
    // the error.
    described.erase(file);
    throw;
  }
  return asset;
}

std::vector<std::string> Content::LoadEverything() {
  // A set, so that a fault met through several files with the same message is reported once.
  std::set<std::string> errors;
  const auto loadAll = [&](std::string_view folder, const auto& load) {
    for (const std::string& path : List(folder)) {
      try {
        // Anything other than a ContentError is not caught here and ends the whole run of loading.
        Loader(fmt::format("content/{}/{}", folder, path)).Attempt(nullptr, [&] { load(path); });
      } catch (const ContentError& error) {
        errors.insert(error.what());
      }
    }
  };
  for (const TypeRegistry::AssetKind& kind : TypeRegistry::Current().AssetKinds()) {
    loadAll(kind.folder, kind.load);
  }
  loadAll("settings", LoadSettingsFile);
  loadAll("templates", [](std::string_view path) { Template(path); });
  loadAll("scenes", SceneTemplate);
  return {errors.begin(), errors.end()};
}

// Searches both caches from end to end by address, and gives nothing for an object that neither
// holds.
std::optional<std::string> Content::PathOf(const void* asset) {
  if (asset == nullptr) return std::nullopt;
  const Store& store = AppState<Store>();
  for (const auto& [key, loaded] : store.assets) {
    if (loaded.get() == asset) return key.second;
  }
  for (const auto& [file, loaded] : store.described) {
    if (loaded.object.get() != asset) continue;
    // "content/settings/ui/gem.json" gives "ui/gem".
    const std::size_t start = file.find('/', file.find('/') + 1) + 1;
    return file.substr(start, file.size() - start - std::string_view(".json").size());
  }
  return std::nullopt;
}

std::shared_ptr<void>& Content::CacheEntry(const std::type_info& type, std::string_view path) {
  // The first request creates an empty entry for the caller to fill. The type is part of the key,
  // so one path can hold a separate asset for each type.
  return AppState<Store>().assets[{type, std::string(path)}];
}

void Content::ThrowMissingComponent(std::string_view path, const std::type_info& type) {
  throw ContentError(fmt::format("content/templates/{}.json has no {}", path, TypeName(type)));
}

void Content::ThrowWrongType(const TypeInfo& found, const std::type_info& wanted) {
  throw ContentError(fmt::format("{} is no {}", found.name, TypeName(wanted)));
}

}  // namespace holdout
