#pragma once

#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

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

// On the canvas of a panel that floats over the field: scales it to the world and turns it towards the camera.
class WorldUIElement final : public Component {
public:
    void Load(Fields& fields) override;
    void Start() override;

private:
    float _canvasUnitsInWorldUnit = 100;
};

} // namespace Quillmere
