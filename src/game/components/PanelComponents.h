#pragma once

#include "game/components/SceneHandles.h"

// The panels that float over field objects. An object is set up with an empty handle, and the system in charge of
// that kind of panel fills it.
namespace Quillmere {

class BafferUi;
class BuildingUI;
class CageUi;
class DebugUi;
class DestroyableObjectUI;
class GatesUI;
class LockedBuildingUi;
class WarriorUI;

// Where the object's panel goes, in tiles.
struct UiOffsetComponent {
    Vector2 Offset{0};
};

struct WarriorUIComponent {
    Handle<Quillmere::WarriorUI> WarriorUI;
};

// Make the unit's panel now, without waiting for a flight to end.
struct InstantWarriorUiCreationComponent {};

struct BafferUiComponent {
    Handle<Quillmere::BafferUi> BafferUi;
};

struct BuildingUIComponent {
    Handle<BuildingUI> OwnedBuildingUi;
    Handle<Quillmere::LockedBuildingUi> LockedBuildingUi;
};

struct CageUiComponent {
    Handle<Quillmere::CageUi> CageUi;
};

// Added when the gates fall, and only once: they get no second panel after the first has gone.
struct GatesUIComponent {
    Handle<GatesUI> UI;
};

// The health bar.
struct DestroyableUiComponent {
    Handle<DestroyableObjectUI> Ui;
    Vector2Int UiOffset{0};
    Vector3 ZeroLocalPosition{0};
};

struct DebugUiComponent {
    Handle<DebugUi> Ui;
};

} // namespace Quillmere
