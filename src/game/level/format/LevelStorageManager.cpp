/*
 * Moves a level between a scene tree, a fixed list of extensions and a binary stream. LoadData
 * reads entries in file order and remembers their extensions as active, and ApplyData lets only
 * those act on the root. In the other direction GetData has every extension read the scene, and
 * SaveData writes those that report data. The extensions hand results to one another through the
 * shared data, so the order counts: the object list comes first, then the templates, then what is
 * said about single objects.
 */
#include "game/level/format/LevelStorageManager.h"

#include "game/level/format/LevelExtensions.h"
#include "game/level/format/PoseExtensions.h"
#include "game/level/format/TileExtensions.h"

namespace Quillmere {
namespace {

// Makes one extension of each type, in the order of the type arguments. All of them work on the
// same shared data, which must exist before them and outlive them; in the class it is therefore
// declared ahead of the list.
template <class... Extensions>
std::vector<std::unique_ptr<BaseStorageExtension>> MakeAll(SharedStorageData& sharedData) {
    std::vector<std::unique_ptr<BaseStorageExtension>> extensions;
    (extensions.push_back(std::make_unique<Extensions>(sharedData)), ...);
    return extensions;
}

} // namespace

// An extension's place in this list is its index in the assets.
LevelStorageManager::LevelStorageManager(LevelPrefabsConfig& prefabsConfig)
    : _sharedData{prefabsConfig}, _extensions(MakeAll<ObjectExtension,                             // 0
                                                      PrefabExtension,                             // 1
                                                      PositionExtension,                           // 2
                                                      PerObject<RotationExtension>,                // 3
                                                      PerObject<ScaleExtension>,                   // 4
                                                      GameLevelExtension,                          // 5
                                                      TutorialExtension,                           // 6
                                                      PerObject<DisableGroundUpExtension>,         // 7
                                                      PerObject<AddLevelTileExtension>,            // 8
                                                      PerObject<RemoveLevelTileExtension>,         // 9
                                                      PerObject<ChangeLevelTileExtension>,         // 10
                                                      PerObject<EnemyHealthExtension>,             // 11
                                                      PerObject<EnemyIdExtension>,                 // 12
                                                      PerObject<ChestRewardExtension>,             // 13
                                                      PerObject<RemoveChestRewardExtension>,       // 14
                                                      PerObject<EnemyMageExtension>,               // 15
                                                      PerObject<BuildingExtension>,                // 16
                                                      PerObject<BuildingContentColliderExtension>, // 17
                                                      PerObject<BuildingTowerExtension>,           // 18
                                                      PerObject<GatesExtension>,                   // 19
                                                      PerObject<ClearOnStageExtension>,            // 20
                                                      PerObject<ContentExtension>,                 // 21
                                                      PerObject<PlantExtension>,                   // 22
                                                      PerObject<CageHealthExtension>               // 23
                                                      >(_sharedData)) {}

void LevelStorageManager::LoadData(BinaryReader& reader) {
    LevelArchive archive(reader);
    // An entry carries no length, so an unknown one could not be stepped over. Each Transfer has
    // to consume exactly its own payload, or the next index would be read from the wrong place.
    for (int entriesLeft = reader.Read<std::uint16_t>(); entriesLeft > 0; --entriesLeft) {
        int index = 0;
        // Throws for an index outside the list, so the subscript below stays within bounds.
        archive.Index(index, _extensions.size());
        _extensions[index]->Transfer(archive);
        // Reached only when the payload was read in full: if Transfer throws, this entry is not
        // applied later, while those before it remain active.
        _activeExtensions.push_back(_extensions[index].get());
    }
}

void LevelStorageManager::ApplyData(GameObject& root) {
    // The root must be set before the loop, since the extensions reach the scene through the
    // shared data.
    _sharedData.Root = &root;
    // Entries are applied in the order in which the asset holds them. Each is guarded on its own,
    // so a failure in one does not keep the following ones from being applied.
    for (BaseStorageExtension* extension : _activeExtensions)
        Guarded(root.Name(), [&] { extension->ApplyData(); });
}

void LevelStorageManager::GetData(GameObject& root) {
    _sharedData.Root = &root;
    // List order matters here: the first extension collects the objects that the following ones
    // walk through. Nothing is guarded, so an exception goes to the caller.
    for (const auto& extension : _extensions)
        extension->GetData();
}

void LevelStorageManager::SaveData(BinaryWriter& writer) {
    // The indexes are gathered first because their number precedes the entries. If only 0, 1, 2
    // and 5 have data, the stream starts with 4, followed by index 0 and its payload, index 1 and
    // its payload, and so on.
    std::vector<int> written;
    for (int index = 0; index < std::ssize(_extensions); ++index)
        if (_extensions[index]->HasData())
            written.push_back(index);

    LevelArchive archive(writer);
    // Both the index and the payload are written inside the item callback, which is how they come
    // to alternate.
    archive.List<std::uint16_t>(written, [&](int& index) {
        archive.Index(index, _extensions.size());
        _extensions[index]->Transfer(archive);
    });
}

} // namespace Quillmere
