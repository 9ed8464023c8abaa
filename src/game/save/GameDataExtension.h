#pragma once

#include "game/save/RootExtension.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

// The section with the battle's own figures: its gold and counters, the camera's place and the time of the save.
class GameDataExtension : public ISaveLoadExtension {
public:
    static void WriteData(World& world, BinaryWriter& writer);
    void ReadData(BinaryReader& reader) override;
    void ApplyData(World& world) const override;

private:
    std::string _gameVersion;
    std::int64_t _saveTimestamp = 0;
    LargeNumber _moneyCount;
    int _warriorsBought = 0;
    float _cameraPosition = 0;
    int _chestCount = 0;
    int _boxCount = 0;
    std::int64_t _gatesTimeStamp = -1;
    int _closedGatesRow = 0;
};

// The section with the perks won in this battle.
class PerkContainerExtension : public ISaveLoadExtension {
public:
    static void WriteData(World& world, BinaryWriter& writer);
    void ReadData(BinaryReader& reader) override;
    void ApplyData(World& world) const override;

private:
    std::vector<std::string> _activePerks;
};

} // namespace Quillmere
