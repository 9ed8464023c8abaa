/*
 * Carries the figures that belong to the battle as a whole, and its perks, between the shared
 * battle data and the save. Reading only fills the members; the battle changes when `ApplyData`
 * runs.
 */
#include "game/save/GameDataExtension.h"

#include "engine/ecs/World.h"
#include "engine/input/Platform.h"
#include "engine/scene/GameObject.h"
#include "game/components/SessionComponents.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/save/SaveFields.h"
#include "game/services/TimestampService.h"

namespace Quillmere {

void GameDataExtension::WriteData(World&, BinaryWriter& writer) {
    const EmptyBattle& battle = Data::Battle().Empty;
    // Without a camera container, 0 is saved as its place.
    const float cameraPosition = battle.CameraContainer ? battle.CameraContainer->Position().z : 0;
    // No names or tags go with the values, so their order and types must match `ReadData` one for
    // one.
    SaveFields::WriteAll(writer, Platform::Current().Version, Service::Timestamp().GetUtcMilliseconds(),
                         battle.MoneyCount.Value(), battle.WarriorsBought.Value(), cameraPosition, battle.ChestCount,
                         battle.BoxCount, battle.GateDuration, Data::Battle().ClosedGatesRow);
}

void GameDataExtension::ReadData(BinaryReader& reader) {
    SaveFields::ReadAll(reader, _gameVersion, _saveTimestamp, _moneyCount, _warriorsBought, _cameraPosition,
                        _chestCount, _boxCount, _gatesTimeStamp, _closedGatesRow);
}

void GameDataExtension::ApplyData(World& world) const {
    // Time and camera place are not applied here but handed on in a new entity.
    world.Create(GameLoadedComponent{_saveTimestamp, _cameraPosition});
    EmptyBattle& battle = Data::Battle().Empty;
    battle.MoneyCount.Set(_moneyCount);
    battle.WarriorsBought.Set(_warriorsBought);
    // The cost is not in the save. It is asked for again once the number of warriors bought is
    // back in place.
    battle.WarriorCost = Data::Configs().WarriorShopConfig->CurrentWarriorCost();
    battle.ChestCount = _chestCount;
    battle.BoxCount = _boxCount;
    battle.GateDuration = _gatesTimeStamp;
    Data::Battle().ClosedGatesRow = _closedGatesRow;
}

void PerkContainerExtension::WriteData(World&, BinaryWriter& writer) {
    SaveFields::Write(writer, Data::Battle().PerkContainer.ActivePerks());
}

void PerkContainerExtension::ReadData(BinaryReader& reader) {
    SaveFields::Read(reader, _activePerks);
}

// Adds to the perks that are already there and clears none, so it should run once on a fresh
// battle.
void PerkContainerExtension::ApplyData(World&) const {
    for (const std::string& id : _activePerks)
        Data::Battle().PerkContainer.AddPerk(id);
}

} // namespace Quillmere
