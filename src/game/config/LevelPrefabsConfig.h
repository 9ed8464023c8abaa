#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// Every template that a level file may name. A template's id is its file name, so file names must differ.
struct LevelPrefabsConfig {
    // In the asset, a path that ends with "/" stands for all the templates below that folder.
    std::vector<GameObjectLink> Prefabs;
    GameObjectLink BuildingTowerPrefab;
    RECORD_FIELDS(Prefabs, BuildingTowerPrefab)

    // Indexes the templates by id. Of two with one id the first is kept, and the other logged.
    void Init();
    static std::string GetPrefabId(const GameObjectLink& prefab) { return prefab.GetName(); }
    bool HasPrefab(std::string_view prefabId) const { return _prefabsDictionary.Contains(prefabId); }
    // An unknown id is logged and gets the first template.
    const GameObjectLink& GetPrefabById(std::string_view prefabId) const;
    // Appends those that were not listed before the call.
    void AddPrefabs(std::span<const GameObjectLink> prefabs);

private:
    OrderedMap<std::string, GameObjectLink> _prefabsDictionary;
};

void FromJson(const Json& json, LevelPrefabsConfig& config);

} // namespace Quillmere
