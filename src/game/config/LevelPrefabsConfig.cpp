/*
 * Collects the templates that levels may name and finds them by id. Reading the asset expands
 * folders into single links, AddPrefabs may append more, and Init then builds the index that the
 * lookups use. Templates appended after Init are not found by id until it runs again.
 */
#include "game/config/LevelPrefabsConfig.h"

#include "engine/core/Resources.h"
#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

namespace {

std::vector<GameObjectLink> WithFoldersListed(const std::vector<GameObjectLink>& links) {
    std::vector<GameObjectLink> templates;
    const auto add = [&](GameObjectLink link) {
        // A template listed both by itself and through its folder is kept once, at its first
        // place.
        if (std::ranges::find(templates, link) == templates.end())
            templates.push_back(std::move(link));
    };
    for (const GameObjectLink& link : links) {
        if (!link.Path().ends_with('/'))
            add(link);
        else
            for (const std::string& path : Resources::List(link.Path(), ".json"))
                add(GameObjectLink(path));
    }
    return templates;
}

} // namespace

void LevelPrefabsConfig::Init() {
    // Cleared first, so that a repeated Init does not report its own earlier entries as
    // duplicates.
    _prefabsDictionary.Clear();
    for (const GameObjectLink& prefab : Prefabs) {
        const std::string id = GetPrefabId(prefab);
        if (HasPrefab(id))
            Log::Error("Two templates of LevelPrefabsConfig have the id {}", id);
        else
            _prefabsDictionary[id] = prefab;
    }
}

const GameObjectLink& LevelPrefabsConfig::GetPrefabById(std::string_view prefabId) const {
    if (const GameObjectLink* prefab = _prefabsDictionary.Find(prefabId))
        return *prefab;
    Log::Error("Prefab not found in LevelPrefabsConfig: {}", prefabId);
    // Before Init the index is empty, so each id ends up here.
    return Prefabs.empty() ? Tables::Blank<GameObjectLink>() : Prefabs.front();
}

void LevelPrefabsConfig::AddPrefabs(std::span<const GameObjectLink> prefabs) {
    std::vector<GameObjectLink> added;
    // Compares with the old list only: a new link given twice in one call is appended twice, and
    // Init reports the second.
    for (const GameObjectLink& prefab : prefabs)
        if (std::ranges::find(Prefabs, prefab) == Prefabs.end())
            added.push_back(prefab);
    Prefabs.insert(Prefabs.end(), added.begin(), added.end());
}

void FromJson(const Json& json, LevelPrefabsConfig& config) {
    ReadAsset(json, config);
    // Replaces the folder paths, so that the other methods see only single templates.
    config.Prefabs = WithFoldersListed(config.Prefabs);
}

} // namespace Quillmere
