/*
 * Finds content by relative path, first in a table of overrides and then in the mounted folders
 * from front to back. Reading and existence checks share that order, and JSON loading builds on
 * the reading and keeps each parsed document. A kept document is not looked up again, so a later
 * mount or override does not change it.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"

#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos)
        return false;
    const std::vector<std::string> steps = Split(path, '/');
    // Whole steps are compared: "a/../b" is refused, while "a..b" passes.
    return std::ranges::find(steps, "..") == steps.end();
}

} // namespace

void Resources::Mount(fs::path folder) {
    Self()._folders.insert(Self()._folders.begin(), std::move(folder));
}

void Resources::Override(std::string file, std::optional<std::string> content) {
    Self()._overrides[std::move(file)] = std::move(content);
}

std::optional<fs::path> Resources::Locate(std::string_view file) const {
    if (!StaysInside(file))
        return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : _folders)
        if (fs::is_regular_file(folder / file, ignored))
            return folder / file;
    return std::nullopt;
}

bool Resources::Exists(std::string_view file) {
    const auto found = Self()._overrides.find(file);
    // An override without content is found but holds no value, so the file counts as missing even
    // if a folder has it.
    return found != Self()._overrides.end() ? found->second.has_value() : Self().Locate(file).has_value();
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
    if (const auto found = Self()._overrides.find(file); found != Self()._overrides.end())
        return found->second;
    const auto path = Self().Locate(file);
    return path ? Engine::ReadFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // The set sorts the paths and merges a file that several folders contain.
    std::set<std::string> files;
    std::error_code ignored;
    for (const fs::path& root : Self()._folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            files.insert(entry.path().lexically_relative(root).generic_string());
    // The closing slash keeps "Icons" from also matching "IconsOld/a.svg".
    const std::string prefix = (fs::path(folder) / "").generic_string();
    for (const auto& [file, content] : Self()._overrides)
        if (file.starts_with(prefix))
            files.insert(file);

    std::vector<std::string> paths;
    for (const std::string& file : files)
        if (file.ends_with(extension) && Exists(file))
            paths.push_back(file.substr(0, file.size() - extension.size()));
    return paths;
}

Json Resources::LoadJson(std::string_view path) {
    auto& documents = Self()._documents;
    if (const auto found = documents.find(path); found != documents.end())
        return found->second;
    const std::string file = std::string(path) + ".json";
    const auto text = ReadFile(file);
    // Only a successful parse is kept, so a missing or malformed asset is tried again at the next
    // load.
    return text ? documents.emplace(path, Json::Parse(*text, file)).first->second : Json();
}

void Resources::LoadAsync(std::string path, Delegate<const Json&> loaded) {
    Self()._requests.emplace_back(std::move(path), std::move(loaded));
}

void Resources::CompleteAsyncLoads() {
    // The queue is emptied first, so a callback may call LoadAsync; its request waits for the next
    // call.
    for (const auto& request : std::exchange(Self()._requests, {})) {
        Json asset;
        Guarded("loading an asset", [&] { asset = LoadJson(request.first); });
        request.second(asset);
    }
}

} // namespace Engine
