#pragma once

#include "game/config/ObjectLink.h"
#include "game/level/format/StorageExtension.h"

// The entries of a level asset that concern the level as a whole, or every one of its objects.
namespace Quillmere {

// How many objects there are. The level's objects are the active copies of templates below its root.
class ObjectExtension final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;
    void GetData() override;
    void ApplyData() override {}
    void Transfer(LevelArchive& archive) override;
};

// Which template each object is a copy of.
class PrefabExtension final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;
    void GetData() override;
    void ApplyData() override;
    void Transfer(LevelArchive& archive) override;

private:
    std::vector<GameObjectLink> _basePrefabs;
    std::vector<int> _objectPrefabIndexes;
};

class PositionExtension final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;
    void GetData() override;
    void ApplyData() override;
    void Transfer(LevelArchive& archive) override;

private:
    std::vector<Vector3> _datas;
};

class GameLevelExtension final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;
    void GetData() override;
    void ApplyData() override;
    void Transfer(LevelArchive& archive) override;

private:
    int _width = 0;
    int _height = 0;
    bool _isShapeShifting = false;
    int _cameraWidthTenths = 0;
    int _version = 0;
    int _additionalTilesHeightCamera = 0;
};

class TutorialExtension final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;
    void GetData() override;
    void ApplyData() override;
    void Transfer(LevelArchive& archive) override;
    bool HasData() const override { return !_tutorials.empty(); }

private:
    std::vector<std::string> _tutorials;
};

} // namespace Quillmere
