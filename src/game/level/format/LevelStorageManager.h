#pragma once

#include "game/level/format/StorageExtension.h"

#include <memory>
#include <vector>

namespace Quillmere {

// Reads and writes the binary form of a level: a count, then that many entries, each the index of an extension and
// that extension's payload. A manager serves once: LoadData and ApplyData, or GetData and SaveData.
class LevelStorageManager {
public:
    explicit LevelStorageManager(LevelPrefabsConfig& prefabsConfig);
    LevelStorageManager(const LevelStorageManager&) = delete;
    LevelStorageManager& operator=(const LevelStorageManager&) = delete;

    // Throws a FormatError on a malformed asset; the entries before the fault are kept.
    void LoadData(BinaryReader& reader);
    // Makes the level's objects below `root`. What cannot be applied is logged and left out.
    void ApplyData(GameObject& root);

    void GetData(GameObject& root);
    // Throws a FormatError on a value beyond the format's limits.
    void SaveData(BinaryWriter& writer);

private:
    SharedStorageData _sharedData;
    std::vector<std::unique_ptr<BaseStorageExtension>> _extensions;
    std::vector<BaseStorageExtension*> _activeExtensions;
};

} // namespace Quillmere
