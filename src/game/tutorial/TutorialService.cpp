/*
 * Creates the pointing fingers and sets the locks that hold a player back during a tutorial.
 * Fingers are placed in canvas units, and their field or UI targets are converted again whenever
 * the position is asked for. Locks are marker entities or components in the battle's world: a lock
 * is on while at least one marker exists, and a release destroys all of its kind.
 */
#include "game/tutorial/TutorialService.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/components/FieldComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

TutorialFinger& TutorialService::CreateFinger(GameObject& parent) {
    GameObject& object = Template::Require(Data::Configs().GameConfig->TutorialFingerPrefab).Instantiate(&parent);
    // The list keeps handles and does not own the fingers, so one that is destroyed along with its
    // parent leaves an empty handle behind.
    return *_tutorialFingers.emplace_back(object.RequireComponent<TutorialFinger>());
}

TutorialFinger& TutorialService::InstantiateFinger(GameObject& parent, TutorialFingerType fingerType) {
    TutorialFinger& finger = CreateFinger(parent);
    finger.ShowClick(fingerType);
    return finger;
}

TutorialFinger& TutorialService::InstantiateFinger(GameObject& anchor, bool canvasUi, TutorialFingerType fingerType) {
    // An element shown in this same frame may not have been laid out yet, and its centre would
    // then be read from an old position.
    Ui::ForceLayout();
    TutorialFinger& finger = InstantiateFinger(Service::UiManager().RootTransform(), fingerType);
    // The anchor is passed along as well as captured by reference, since the function must not be
    // called once the anchor is gone.
    finger.Follow(anchor, [&anchor, canvasUi] {
        return GetCanvasPositionFromWorldPosition(RectTransform::Of(anchor).WorldCenter(), canvasUi);
    });
    return finger;
}

TutorialFinger& TutorialService::PointAtCell(Vector2Int cell, Vector2 offset) {
    TutorialFinger& finger = InstantiateFinger(Service::UiManager().RootTransform(), TutorialFingerType::Top);
    finger.Follow(this, [=] { return GetCanvasPositionFromWorldPosition(FieldCells::CentreOf(cell), false) + offset; });
    return finger;
}

Tween TutorialService::StartFingerMoveAnimation(Vector3 worldPositionFrom, Vector3 worldPositionTo, Vector2 offset) {
    TutorialFinger& finger = CreateFinger(Service::UiManager().RootTransform());
    finger.ShowSwipe(TutorialFingerType::Top);
    // Both ends are converted on each call, so the swipe stays on its cells while the camera
    // moves. A share of 0.25 puts the finger a quarter of the way from start to end, plus the
    // offset.
    const auto place = [=, &finger](float share) {
        const Vector2 from = GetCanvasPositionFromWorldPosition(worldPositionFrom, false);
        const Vector2 to = GetCanvasPositionFromWorldPosition(worldPositionTo, false);
        finger.Place(glm::mix(from, to, std::clamp(share, 0.0f, 1.0f)) + offset);
    };
    // Places the finger before the tween's first step, so it does not appear for a moment wherever
    // its template puts it.
    place(0);
    return Tween::Start(finger).Value(0, 1, Data::Configs().GameConfig->TutorialSwipeTime, place).Loop();
}

void TutorialService::DestroyFinger() {
    // The member list is emptied before the first `Hide`, so the loop works on a list of its own
    // and calling this twice does no harm.
    for (const Handle<TutorialFinger>& finger : std::exchange(_tutorialFingers, {}))
        if (finger)
            finger->Hide();
}

Vector2 TutorialService::GetCanvasPositionFromWorldPosition(Vector3 centerWorld, bool canvasUi) {
    GameObject& root = Service::UiManager().RootTransform();
    // A point of the canvas only needs a change of coordinates; the battle camera plays no part in
    // it.
    if (canvasUi)
        return root.InverseTransformPoint(centerWorld);
    const Vector2 viewport = Data::Battle().Empty.MainCamera->WorldToViewportPoint(centerWorld);
    // Viewport coordinates run from 0 to 1, so taking off a half moves the origin to the middle.
    // On a canvas of 1000 by 2000, the viewport point (0.75, 0.5) becomes (250, 0).
    return (viewport - 0.5f) * RectTransform::Of(root).Size();
}

void TutorialService::BlockFieldTiles(World& world, const std::vector<Vector2Int>& excludedPositions) const {
    // Every other cell is blocked anew, so no old marker has to stay.
    UnblockField(world);
    const EmptyBattle& battle = Data::Battle().Empty;
    for (int row = 0; row < battle.MapRows; ++row)
        for (int column = 0; column < battle.MapColumns; ++column)
            if (const Vector2Int cell(row, column); std::ranges::count(excludedPositions, cell) == 0) {
                // A cell holds its row in x and its column in y. A field of 3 rows and 4 columns
                // with one excluded cell gets 11 markers.
                world.Create(PositionComponent{cell}, TutorialBlockTileComponent{});
                Log::Info("Block position: ({}, {})", cell.x, cell.y);
            }
}

void TutorialService::UnblockField(World& world) const {
    world.DestroyAll<TutorialBlockTileComponent>();
}

void TutorialService::DisableFieldInput() const {
    // Each call adds another marker, so code that runs in every frame should ask
    // `IsFieldInputDisabled` first.
    BattleWorld().Create(TutorialDisableFieldInputComponent{});
}

void TutorialService::EnableFieldInput() const {
    BattleWorld().DestroyAll<TutorialDisableFieldInputComponent>();
}

bool TutorialService::IsFieldInputDisabled() const {
    return BattleWorld().Any<TutorialDisableFieldInputComponent>();
}

void TutorialService::DisableCameraDrag() const {
    BattleWorld().Create(TutorialDisableCameraDragComponent{});
}

void TutorialService::EnableCameraDrag() const {
    BattleWorld().DestroyAll<TutorialDisableCameraDragComponent>();
}

void TutorialService::EnableLootCollection(bool enabled) const {
    if (enabled)
        BattleWorld().DestroyAll<TutorialDisableLootCollectionComponent>();
    else
        BattleWorld().Create(TutorialDisableLootCollectionComponent{});
}

} // namespace Quillmere
