#pragma once

#include "engine/core/Context.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// The game's content, found by path. A "file" is a path with its extension ("Icons/coin.svg"); JSON assets are named
// without it ("Configs/GameConfig"). No path leads outside the asset folders: such a path simply names nothing.
class Resources {
public:
    // A folder that is mounted later hides the files of the earlier ones.
    static void Mount(std::filesystem::path folder);
    // Puts a file in front of all folders, or hides it when there is no content. Do so before it is first loaded.
    static void Override(std::string file, std::optional<std::string> content);

    static bool Exists(std::string_view file);
    static std::optional<std::string> ReadFile(std::string_view file);
    // All files below a folder that end in `extension`, as sorted paths without it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Parsed once. Absent when there is no such asset; throws a ContentError when it is malformed.
    static Json LoadJson(std::string_view path);

    // The JSON asset read into a T, which lives as long as the application. Null when there is no such asset.
    template <class T>
    static const T* Load(std::string_view path) {
        auto& loaded = Context::Get<Loaded<T>>().ByPath;
        if (const auto found = loaded.find(path); found != loaded.end())
            return found->second.get();
        const Json json = LoadJson(path);
        if (!json)
            return nullptr;
        auto asset = std::make_unique<T>();
        FromJson(json, *asset);
        return loaded.emplace(path, std::move(asset)).first->second.get();
    }

    // Loads a JSON asset between two frames. A malformed one is logged, and arrives absent like a missing one.
    static void LoadAsync(std::string path, Delegate<const Json&> loaded);
    // The runtime calls it before each frame.
    static void CompleteAsyncLoads();

private:
    template <class T>
    using ByText = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
    template <class T>
    struct Loaded {
        ByText<std::unique_ptr<T>> ByPath;
    };

    static Resources& Self() { return Context::Get<Resources>(); }
    std::optional<std::filesystem::path> Locate(std::string_view file) const;

    std::vector<std::filesystem::path> _folders;
    ByText<std::optional<std::string>> _overrides;
    ByText<Json> _documents;
    std::vector<std::pair<std::string, Delegate<const Json&>>> _requests;
};

} // namespace Engine
