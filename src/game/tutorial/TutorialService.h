#pragma once

#include "engine/animation/Tween.h"
#include "engine/ecs/World.h"
#include "game/services/Service.h"
#include "game/tutorial/guides/TutorialFinger.h"

#include <vector>

namespace Quillmere {

// The tools with which a tutorial guides the player and holds them back. A finger keeps to its target when the camera
// or the target moves. Locks are not counted: one release ends them all, whoever asked for them.
class TutorialService final : public IService {
public:
    // Forgets the fingers of the scene that was left.
    void Reset() { _tutorialFingers.clear(); }

    // A tapping finger that the caller places.
    TutorialFinger& InstantiateFinger(GameObject& parent, TutorialFingerType fingerType);
    // A tapping finger on a UI element: of a screen or popup (`canvasUi`), or of a panel over the field.
    TutorialFinger& InstantiateFinger(GameObject& anchor, bool canvasUi, TutorialFingerType fingerType);
    // A tapping finger on the middle of a cell, shifted by canvas units.
    TutorialFinger& PointAtCell(Vector2Int cell, Vector2 offset);
    // A finger that swipes between two points of the field, again and again. The tween ends with the finger.
    Tween StartFingerMoveAnimation(Vector3 worldPositionFrom, Vector3 worldPositionTo, Vector2 offset);
    void DestroyFinger();

    // From the middle of the screen, in canvas units.
    static Vector2 GetCanvasPositionFromWorldPosition(Vector3 centerWorld, bool canvasUi);

    void BlockFieldTiles(World& world, const std::vector<Vector2Int>& excludedPositions) const;
    void UnblockField(World& world) const;

    void DisableFieldInput() const;
    void EnableFieldInput() const;
    bool IsFieldInputDisabled() const;
    void DisableCameraDrag() const;
    void EnableCameraDrag() const;
    void EnableLootCollection(bool enabled) const;

private:
    TutorialFinger& CreateFinger(GameObject& parent);

    std::vector<Handle<TutorialFinger>> _tutorialFingers;
};

} // namespace Quillmere
