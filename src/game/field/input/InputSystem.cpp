/*
 * Callbacks hooked up in Init turn a gesture into short-lived entities: a TileTouchComponent when
 * it begins and ends, and a DragTouchComponent for each located move and for the end. Locate casts
 * a ray from the screen point and picks the cell, falling back on _lastTouch when a held pointer
 * gives no clear answer. InputCleanupSystem removes these entities, so the systems that read them
 * have to run before it.
 */
#include "game/field/input/InputSystem.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Ui.h"
#include "game/components/TutorialComponents.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/field/input/InputService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/TouchService.h"

#include <array>

namespace Quillmere {
namespace {

constexpr float ClickTime = 0.15f;
// In world units, like TileUnitsSize, and not a share of the tile.
constexpr float BorderWidth = 0.05f;
constexpr float RayLength = 100;
constexpr float DownRayLength = 5;

TileTouchComponent AsTileTouch(const DragTouchComponent& touch, bool started, bool isClick) {
    return {touch.TilePosition,
            touch.WorldPosFirstCollision,
            touch.WorldPosLastCollision,
            touch.ScreenPosition,
            started,
            isClick};
}

} // namespace

void InputSystem::Init(World& world) {
    _world = world;
    TouchService& touch = Service::Touch();
    touch.OnTouchBegin += {this, &InputSystem::OnTouchBegin};
    touch.OnTouch += {this, &InputSystem::OnTouch};
    touch.OnTouchHoldEnd += {this, &InputSystem::OnTouchEnd};
    Service::GlobalEvent().AddListener<ApplicationPauseChangedEvent>({this, &InputSystem::OnApplicationPauseChanged});
}

void InputSystem::OnTouchBegin(Vector2 screenPosition) {
    // A begin that is turned down here does not set _touchBegin, so the moves and the end of that
    // gesture are ignored as well.
    if (Ui::IsOverUi(screenPosition) || _world->Any<TutorialDisableFieldInputComponent>())
        return;
    const auto touch = Locate(screenPosition, false);
    if (!touch)
        return;
    _world->Create(AsTileTouch(*touch, true, false));
    _touchBegin = true;
    _touchBeginFieldPos = touch->TilePosition;
    _touchBeginTime = Time::SinceSceneLoad();
    _lastTouch = *touch;
}

void InputSystem::OnTouch(Vector2 screenPosition) {
    // A ray that misses creates no event and leaves _lastTouch at the last good point.
    if (const auto touch = _touchBegin ? Locate(screenPosition, true) : std::nullopt)
        _world->Create(_lastTouch = *touch);
}

void InputSystem::OnTouchEnd(Vector2 screenPosition) {
    // Clearing the flag lets a gesture end once: after a pause has ended it, the touch service's
    // own end finds nothing to do.
    if (!std::exchange(_touchBegin, false))
        return;
    const DragTouchComponent touch = Locate(screenPosition, true).value_or(_lastTouch);
    // A click needs both the same cell and a short hold: a release after 0.12 on the first cell is
    // one, after 0.2 it is not.
    const bool isClick =
        touch.TilePosition == _touchBeginFieldPos && Time::SinceSceneLoad() - _touchBeginTime <= ClickTime;
    _world->Create(touch);
    _world->Create(AsTileTouch(touch, false, isClick));
}

void InputSystem::OnApplicationPauseChanged(const ApplicationPauseChangedEvent& event) {
    if (event.Paused)
        OnTouchEnd(_lastTouch.ScreenPosition);
}

std::optional<DragTouchComponent> InputSystem::Locate(Vector2 screenPosition, bool isHeld) const {
    const Vector3 onScreen(screenPosition, 0);
    // The last cell and world points are kept, and the screen point alone follows the pointer.
    if (isHeld && Service::InputService().IsOutOfScreenPosition(screenPosition)) {
        Log::Info("Out of screen coords");
        return DragTouchComponent{_lastTouch.TilePosition, _lastTouch.WorldPosFirstCollision,
                                  _lastTouch.WorldPosLastCollision, onScreen};
    }

    std::array<RaycastHit, 10> buffer;
    const auto hits = RaycastAll(Data::Battle().Empty.MainCamera->ScreenPointToRay(screenPosition), buffer, RayLength);
    if (hits.empty())
        return std::nullopt;
    // The hits are read as ordered from near to far. A single hit is taken as the field itself.
    const Vector3 farthest = hits.back().Point;
    if (hits.size() == 1)
        return DragTouchComponent{GetFieldPointFromRaycastPoint(farthest, isHeld), farthest, farthest, onScreen};

    // The pointer is on something that stands on the field: its cell is the one below the touched point.
    const auto ground = Raycast({hits.front().Point, {0, -1, 0}}, DownRayLength, LayerMasks::Level);
    if (!ground)
        return std::nullopt;
    // A fresh touch takes the ground below the touched point, so it picks the cell of the unit
    // that was hit. A held one takes the midpoint towards the farthest hit: with z at 2 and 4 it
    // uses 3.
    const Vector3 fieldPoint = isHeld ? Lerp(ground->Point, farthest, 0.5f) : ground->Point;
    return DragTouchComponent{GetFieldPointFromRaycastPoint(fieldPoint, isHeld), ground->Point, farthest, onScreen};
}

Vector2Int InputSystem::GetFieldPointFromRaycastPoint(Vector3 point, bool checkBorder) const {
    const float tile = Data::Configs().SceneConfig->TileUnitsSize;
    const EmptyBattle& battle = Data::Battle().Empty;
    // Rows run along z and columns along x. A point off the map is clamped to the nearest edge
    // cell.
    const Vector2Int cell(std::clamp(Saturate(point.z / tile), 0, battle.MapRows - 1),
                          std::clamp(Saturate(point.x / tile), 0, battle.MapColumns - 1));
    const Vector2 inside = Vector2(point.z, point.x) - Vector2(cell) * tile;
    // With a tile of 2, the point z 4.03, x 2.5 lies in cell (2,1), 0.03 from its edge: a fresh
    // touch gets that cell, a held one keeps its last. Off the map the distance is negative, so a
    // held pointer keeps its last cell there too.
    const float toEdge = std::min({inside.x, inside.y, tile - inside.x, tile - inside.y});
    return checkBorder && toEdge < BorderWidth ? _lastTouch.TilePosition : cell;
}

void InputCleanupSystem::Run(World& world) {
    world.DestroyAll<TileTouchComponent>();
    world.DestroyAll<DragTouchComponent>();
    // These two are flags on units, so the component goes and the unit stays.
    world.RemoveAll<DragJustStartedComponent>();
    world.RemoveAll<JustPlacedOnFieldComponent>();
}

} // namespace Quillmere
