#pragma once

#include "engine/core/Roster.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

#include <optional>
#include <string>
#include <vector>

// The small components that panels are put together with.
namespace Quillmere {

// The game's side of a button, which an ActionBind adds to it: its id, its sound, and the rule of which clicks count.
class ButtonAction final : public Component {
public:
    std::string ButtonId;
    bool SoundEnabled = false;
    Event<> Triggered;

    // False while a tutorial's lock does not let the id through, and in a popup that is closing.
    bool AcceptsClicks() const;
    void OnClick();
};

// Passes the events "Trigger" and "TriggerWithId" of its object's animation clips on to code.
class AnimationMarkerTrigger final : public Component, public ClipListener {
public:
    Event<> Triggered;
    Event<const std::string&> TriggeredWithId;

    void Trigger() const { Triggered.Raise(); }
    void TriggerWithId(const std::string& id) const { TriggeredWithId.Raise(id); }

    void OnClipEvent(const ClipEvent& event) override;
};

// A list of objects that a template names, for a controller that treats them alike.
class GameObjectArray final : public Component {
public:
    std::vector<Handle<GameObject>> GameObjects;

    void Load(Fields& fields) override;
};

// Gives the label on its object the text of a key, whenever it is switched on.
class LocaleComponent final : public Component {
public:
    void Localise();

    void Load(Fields& fields) override;
    void OnEnable() override { Localise(); }

private:
    std::string _id;
};

// Marks a screen element whose top edge the panels over the field keep above where the safe area has lifted it, as a
// bar along the bottom of the screen.
class WorldPanelsFloor final : public Component {
public:
    // In pixels from the bottom: the highest top edge of the floors shown, if any.
    static std::optional<float> Highest();

    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

private:
    Roster<WorldPanelsFloor>::Seat _seat;
};

// On the canvas of a panel that floats over the field: scales it to the world and turns it towards the camera. Where
// the safe area lifts the screen's bottom bar above the screen's edge, a panel that the bar would cover rises with it,
// by as much as it would lie under the bar's top and never by more than the lift; so nothing moves on a screen without
// such a lift, and panels still scroll with their objects.
class WorldUIElement final : public Component {
public:
    void Load(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    // By how much it must stand above the place it was given, in its own units.
    float Rise(float lift, float floor) const;

    float _canvasUnitsInWorldUnit = 100;
    // Where it was given a place, and where the rise put it.
    Vector3 _placed{0};
    Vector3 _risen{0};
};

} // namespace Quillmere
