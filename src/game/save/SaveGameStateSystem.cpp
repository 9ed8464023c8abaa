#include "game/save/SaveGameStateSystem.h"

#include "engine/storage/Storage.h"
#include "game/components/UnitComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/save/RootExtension.h"

namespace Quillmere {

void SaveGameStateSystem::PreInit(World& world) {
    _world = world;
    Storage& storage = Storage::Current();
    storage.Flushing += {this, &SaveGameStateSystem::SaveOnLeaving};
    storage.HoldPreferencesWhile(this, [] { return Data::Battle().Empty.NeedSave && !Data::Debug().DisableSave; });
}

void SaveGameStateSystem::Run(World& world) {
    _caughtUp = true;
    // A unit that has been paid for is in no save until the next frame has made it.
    _waitedForUnit = !_waitedForUnit && world.Any<CreateUnitRequestComponent>();
    if (_waitedForUnit)
        return;
    if (!std::exchange(Data::Battle().Empty.NeedSave, false)) {
        _saveTimer += Time::UnscaledDelta();
        if (_saveTimer <= RemoteConfigWrapper::AutosavePeriod())
            return;
    }
    _saveTimer = 0;
    Save();
}

void SaveGameStateSystem::Destroy(World&) {
    Expire();
    Storage::Current().DeleteSave();
}

// A frame that held its save back for a unit has taken the box or the price already, and only the next frame makes the
// unit. Written now, the save would hold neither; left alone, it stays with its preferences at the frame before, as a
// crash would leave them.
void SaveGameStateSystem::SaveOnLeaving() {
    if (std::exchange(_caughtUp, false) && !_waitedForUnit)
        Save();
}

void SaveGameStateSystem::Save() {
    if (!Data::Debug().DisableSave)
        Storage::Current().WriteSave(RootExtension::WriteData(*_world));
}

} // namespace Quillmere
