/*
 * Turns finger movement into movement of the camera rig along z. Init works out how far the rig
 * may go and where it starts; the limits are kept in the Context, where dragging and centring read
 * them. In Run a touch opens or closes a swipe, and the drags in between go to MoveCamera. A quick
 * release registers a timer listener that feeds MoveCamera with imagined finger positions, so the
 * glide obeys the same limits as the finger.
 */
#include "game/field/camera/DragCameraSystem.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/field/input/InputService.h"
#include "game/services/Timer.h"

namespace Quillmere {
namespace {

// In viewport lengths a second.
constexpr float DecelerationThreshold = 0.6f;
// In pixels a second, every second.
constexpr float Deceleration = 7000;
constexpr float CameraMinRowOffset = -2;
constexpr float CameraMaxRowOffset = 10;
constexpr float RayLength = 100;

constexpr float BottomEdge = 0;
constexpr float Middle = 0.5f;
constexpr float TopEdge = 1;

// For the rig's z. On a short field they can be the wrong way round.
struct CameraLimits {
    float Min = 0;
    float Max = 0;

    // Expects Min to be at most Max: with 5 and 3, a z of 4 gives 5 and a z of 6 gives 3.
    // MoveCamera compares the two before it calls this.
    float Clamp(float z) const { return z < Min ? Min : std::min(z, Max); }
};

GameObject& Rig() {
    return *Data::Battle().Empty.CameraContainer;
}

Ray RayThrough(Vector2 screenPosition) {
    return Data::Battle().Empty.MainCamera->ScreenPointToRay(screenPosition);
}

// The z at which a rig of that height shows the row at that height of the viewport.
float RigPositionFor(float row, float viewportY, float rigHeight) {
    const Vector3 direction = RayThrough(Screen::Size() * Vector2(0.5f, viewportY)).Direction;
    // At mid-width the ray has no sideways part if the camera looks along the rows, so the length
    // is its fall. With direction (0, -0.8, 0.6) and height 10 the ray runs 12.5 and lands 7.5
    // ahead, so the rig must stand 7.5 short of the row.
    const float groundOffset = rigHeight / glm::length(Vector2(direction)) * -direction.z;
    return row * Data::Configs().SceneConfig->TileUnitsSize + groundOffset;
}

void SetupCameraLimits(World& world) {
    int lastGatesRow = 0;
    for (auto [entity, gates, place] : world.Filter<GatesComponent, PositionComponent>())
        lastGatesRow = std::max(lastGatesRow, place.Position.x);
    const float topRow = static_cast<float>(lastGatesRow + Data::Battle().CameraHeightTilesOffset) + CameraMaxRowOffset;
    const float height = Rig().Position().y;
    const CameraLimits limits{RigPositionFor(CameraMinRowOffset, BottomEdge, height),
                              RigPositionFor(topRow, TopEdge, height)};
    Log::Info("Camera pos min: {}", limits.Min);
    Log::Info("camera pos max: {}", limits.Max);
    Context::Get<CameraLimits>() = limits;
}

void SetupCameraInitialPos(World& world) {
    const GameConfig& config = *Data::Configs().GameConfig;
    const Vector2 aspects = config.CameraAspectRationRange;
    // This is height over width, so the value grows as the screen gets narrower: in a range of 1.5
    // to 2, a screen of 1.75 lies half way and gets the middle of the two heights.
    const float wideness = Share(Screen::Size().y / Screen::Size().x - aspects.x, aspects.y - aspects.x);
    const float height = Lerp(config.CameraHeightRange.x, config.CameraHeightRange.y, wideness);

    const auto* tent = world.TryGet<PositionComponent>(world.First<TentComponent>());
    const float tentRow = tent ? static_cast<float>(tent->Position.x) : 0;
    const auto* loaded = world.TryGetFirst<GameLoadedComponent>();
    const float z = loaded ? loaded->CameraPosition : RigPositionFor(tentRow + CameraMinRowOffset, BottomEdge, height);
    Rig().SetPosition({Rig().Position().x, height, z});
}

} // namespace

float DragCameraSystem::GetCameraPositionToCenterOnPos(Vector2Int fieldPos) {
    return Context::Get<CameraLimits>().Clamp(
        RigPositionFor(static_cast<float>(fieldPos.x), Middle, Rig().Position().y));
}

void DragCameraSystem::Init(World& world) {
    SetupCameraLimits(world);
    SetupCameraInitialPos(world);
}

void DragCameraSystem::Run(World& world) {
    if (world.Any<TutorialDisableCameraDragComponent>()) {
        // The lock leaves a swipe as it is, but a release under it still ends the swipe, without a glide: left open,
        // it would scroll the field under the next unit picked up. A glide goes on, as it runs on the timer.
        if (world.Filter<TileTouchComponent>().Any([](const TileTouchComponent& touch) { return !touch.TouchStarted; }))
            _dragStarted = false;
        return;
    }
    // Begin and end come before the drag, so a swipe opened in this frame has its starting point
    // before MoveCamera measures from it.
    if (const auto* touch = world.TryGetFirst<TileTouchComponent>()) {
        if (touch->TouchStarted)
            HandleTouchBegin(world, *touch);
        else
            HandleTouchEnd(touch->ScreenPosition);
    }
    if (const auto* touch = world.TryGetFirst<DragTouchComponent>(); touch && _dragStarted)
        MoveCamera(touch->ScreenPosition);
}

void DragCameraSystem::HandleTouchBegin(World& world, const TileTouchComponent& touch) {
    const auto occupants = world.GetFirst<OccupiedMapComponent>().OccupantsOf(touch.TilePosition);
    // A touch on a draggable occupant opens no swipe, and a glide under way goes on.
    if (std::ranges::any_of(occupants, [&](Entity occupant) { return world.Has<DraggableComponent>(occupant); }))
        return;
    _dragStarted = true;
    _lastScreenPos = touch.ScreenPosition;
    _dragStartedPosition = _lastScreenPos / Screen::Size();
    _dragStartedTime = Time::SinceSceneLoad();
    StopGlide();
}

void DragCameraSystem::HandleTouchEnd(Vector2 screenPosition) {
    if (!std::exchange(_dragStarted, false))
        return;
    const Vector2 swipe = screenPosition / Screen::Size() - _dragStartedPosition;
    const float seconds = Time::SinceSceneLoad() - _dragStartedTime;
    const float speed = seconds > 0 ? glm::length(swipe) / seconds : 0;
    if (speed <= DecelerationThreshold)
        return;
    // A swipe of 0.3 in 0.25 seconds has speed 1.2; on a screen 2000 pixels high that is 2400
    // pixels a second, used up in about a third of a second.
    _currentDragSpeed = speed * Screen::Size().y;
    _dragDirection = Normalized({0, swipe.y, 0});
    Service::Timer().AddUpdateListener({this, &DragCameraSystem::OnDecelerationUpdate});
}

void DragCameraSystem::OnDecelerationUpdate() {
    _currentDragSpeed -= Deceleration * Time::Delta();
    if (_currentDragSpeed <= 0)
        return StopGlide();
    MoveCamera(_lastScreenPos + _dragDirection * _currentDragSpeed * Time::Delta());
}

void DragCameraSystem::StopGlide() {
    Service::Timer().RemoveUpdateListener({this, &DragCameraSystem::OnDecelerationUpdate});
}

void DragCameraSystem::MoveCamera(Vector2 screenPosition) {
    // Stored before the early returns: a finger that comes back onto the screen then costs one
    // skipped step and no jump.
    const Vector2 last = std::exchange(_lastScreenPos, screenPosition);
    const InputService& input = Service::InputService();
    if (input.IsOutOfScreenPosition(screenPosition) || input.IsOutOfScreenPosition(last))
        return Log::Info("Out of screen coords");
    const CameraLimits& limits = Context::Get<CameraLimits>();
    if (limits.Min > limits.Max)
        return;
    const auto from = Raycast(RayThrough(last), RayLength, LayerMasks::Level);
    const auto to = Raycast(RayThrough(screenPosition), RayLength, LayerMasks::Level);
    if (!from || !to)
        return;
    const Vector3 position = Rig().Position();
    // Both rays are cast from the same camera pose, so the difference is how far the finger went
    // over the ground. If it went from z 5 to 6, a rig at 10 goes to 9, which brings the touched
    // ground back under the finger.
    Rig().SetPosition({position.x, position.y, limits.Clamp(position.z - (to->Point.z - from->Point.z))});
}

} // namespace Quillmere
