/*
 * Holds the scene that a level is built in: the constructor loads the biome and creates the root,
 * and Put adds copies of templates below it. Put reads the prefab config, which must be loaded by
 * then.
 */
#include "levels/Workbench.h"

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/data/Data.h"

namespace Levels {
namespace {

Json LoadBiome(const Json& document) {
    const auto name = document.Get<std::string>("biome", "Meadow");
    Json biome = Resources::LoadJson("Levels/Biomes/" + name);
    if (!biome)
        document.Fail(fmt::format("there is no biome \"{}\"", name));
    return biome;
}

} // namespace

// The biome is loaded first, so an unknown one fails before a root exists that nobody would
// destroy.
Workbench::Workbench(const LevelSource& source)
    : _biome(LoadBiome(source.Document())), _root(GameObject::Create(source.Document().Source())) {
    _root.SetActive(false);
}

GameObject& Workbench::Put(const Json& id, Vector3 position) const {
    // An id that the biome does not rename stands for itself.
    const std::string name = _biome["names"].Get(id.AsText(), id.AsText());
    const LevelPrefabsConfig& prefabs = *Data::Configs().LevelPrefabsConfig;
    if (!prefabs.HasPrefab(name))
        id.Fail(fmt::format("no level template is called \"{}\"", name));
    GameObject& object = Template::Require(prefabs.GetPrefabById(name)).Instantiate(&_root);
    object.SetLocalPosition(position);
    return object;
}

} // namespace Levels
