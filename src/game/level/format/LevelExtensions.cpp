/*
 * Implements the entries that describe the level as a whole or hold one value for every object.
 * When saving, GetData copies from the scene into members and Transfer writes them; when loading,
 * Transfer fills the members and ApplyData builds the scene from them. The shared object list ties
 * them together: its order is the only link between an object and its template index or position,
 * and its length tells the later entries how many items to read.
 */
#include "game/level/format/LevelExtensions.h"

#include "engine/scene/Template.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/level/GameLevel.h"

#include <deque>

namespace Quillmere {
namespace {

// Entries without a count of their own take it from the object list, so the object entry must come
// before them in the asset.
void RequireObjectTable(const SharedStorageData& shared) {
    if (!shared.HasObjectTable)
        throw FormatError("The level describes its objects before it has counted them");
}

} // namespace

void ObjectExtension::GetData() {
    SharedData.HasObjectTable = true;
    // Walks the tree level by level. A child with a source is an object and is not searched
    // further; one without is a group whose children are visited later. An inactive child is left
    // out with all that is below it.
    for (std::deque<const GameObject*> groups{SharedData.Root}; !groups.empty(); groups.pop_front()) {
        for (const auto& child : groups.front()->Children()) {
            if (!child->IsActiveSelf())
                continue;
            if (child->Source())
                SharedData.Objects.push_back(child.get());
            else
                groups.push_back(child.get());
        }
    }
}

void ObjectExtension::Transfer(LevelArchive& archive) {
    int count = static_cast<int>(SharedData.Objects.size());
    archive.Whole<std::uint16_t>(count);
    // When reading, this makes empty slots that PrefabExtension::ApplyData fills; when writing,
    // the size is already right.
    SharedData.Objects.resize(count);
    SharedData.HasObjectTable = true;
}

void PrefabExtension::GetData() {
    for (const GameObject* object : SharedData.Objects) {
        const GameObjectLink prefab(object->Source()->Path());
        // A template not seen before gets the index it is about to occupy. Objects copied from A,
        // B, A give the indexes 0, 1, 0 and the table A, B.
        const auto found = std::ranges::find(_basePrefabs, prefab);
        _objectPrefabIndexes.push_back(static_cast<int>(found - _basePrefabs.begin()));
        if (found == _basePrefabs.end())
            _basePrefabs.push_back(prefab);
    }
    SharedData.Prefabs.AddPrefabs(_basePrefabs);
}

// Fills the object slots with new copies placed directly under the root. Every entry that changes
// an object has to be applied after this one.
void PrefabExtension::ApplyData() {
    for (std::size_t i = 0; i < SharedData.Objects.size(); ++i) {
        const GameObjectLink& prefab = _basePrefabs.at(_objectPrefabIndexes.at(i));
        SharedData.Objects[i] = &Template::Require(prefab).Instantiate(SharedData.Root);
    }
}

void PrefabExtension::Transfer(LevelArchive& archive) {
    RequireObjectTable(SharedData);
    archive.List<std::uint16_t>(_basePrefabs, [&](GameObjectLink& prefab) {
        // The asset stores an id text instead of a path. When reading, the id worked out here is
        // overwritten by Text and then turned back into a template.
        std::string id = LevelPrefabsConfig::GetPrefabId(prefab);
        archive.Text(id);
        if (archive.IsReading())
            prefab = SharedData.Prefabs.GetPrefabById(id);
    });
    // The table has to be carried first, because each index is checked against its size.
    archive.Items(_objectPrefabIndexes, SharedData.Objects.size(),
                  [&](int& index) { archive.Index(index, _basePrefabs.size()); });
}

void PositionExtension::GetData() {
    // The groups between the root and an object are not rebuilt on loading, so a position relative
    // to a group would lose the group's offset.
    for (const GameObject* object : SharedData.Objects)
        _datas.push_back(object->Position());
}

void PositionExtension::ApplyData() {
    for (int i = 0; i < std::ssize(_datas); ++i)
        SharedData.Object(i).SetLocalPosition(_datas[i]);
}

void PositionExtension::Transfer(LevelArchive& archive) {
    RequireObjectTable(SharedData);
    archive.Items(_datas, SharedData.Objects.size(), [&](Vector3& position) { archive.Fixed(position); });
}

void GameLevelExtension::GetData() {
    const auto& level = SharedData.Root->RequireComponent<GameLevel>();
    _width = level.Width;
    _height = level.Height;
    _isShapeShifting = level.ShapeshiftingWarriors;
    // A width of 12.5 becomes 125 and is turned back in ApplyData. It is stored in one byte, so
    // 25.5 is the widest that can be saved.
    _cameraWidthTenths = RoundToInt(level.CameraUnitsWidth * 10);
    _version = level.Version;
    _additionalTilesHeightCamera = level.AdditionalTilesHeightCamera;
}

void GameLevelExtension::ApplyData() {
    auto& level = SharedData.Root->AddComponent<GameLevel>();
    level.Width = _width;
    level.Height = _height;
    level.ShapeshiftingWarriors = _isShapeShifting;
    level.CameraUnitsWidth = static_cast<float>(_cameraWidthTenths) * 0.1f;
    level.Version = _version;
    level.AdditionalTilesHeightCamera = _additionalTilesHeightCamera;
}

// The order and the widths of these fields are the layout itself; changing either makes existing
// assets unreadable.
void GameLevelExtension::Transfer(LevelArchive& archive) {
    archive.Whole<std::uint16_t>(_width);
    archive.Whole<std::uint16_t>(_height);
    archive.Flag(_isShapeShifting);
    archive.Byte(_cameraWidthTenths);
    archive.Byte(_version);
    archive.Byte(_additionalTilesHeightCamera);
}

void TutorialExtension::GetData() {
    // Without a list the member stays empty, HasData is false and no entry is written.
    if (const auto* list = SharedData.Root->GetComponent<TutorialsList>())
        _tutorials = list->Tutorials;
}

void TutorialExtension::ApplyData() {
    SharedData.Root->AddComponent<TutorialsList>().Tutorials = _tutorials;
}

void TutorialExtension::Transfer(LevelArchive& archive) {
    archive.List<std::uint8_t>(_tutorials, [&](std::string& id) { archive.Text(id); });
}

} // namespace Quillmere
