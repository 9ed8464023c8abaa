#include "game/ui/framework/UiComponents.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/ui/graphics/Label.h"
#include "game/audio/AudioManager.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/ui/framework/Panel.h"

namespace Quillmere {

bool ButtonAction::AcceptsClicks() const {
    const Panel* panel = Object().GetComponentInParent<Panel>();
    return !(panel && panel->IsClosing()) && Data::Battle().UiButtons.Allows(ButtonId);
}

void ButtonAction::OnClick() {
    if (!AcceptsClicks())
        return;
    if (SoundEnabled)
        Service::AudioManager().Play(Sounds::ButtonClick);
    Triggered.Raise();
}

void AnimationMarkerTrigger::OnClipEvent(const ClipEvent& event) {
    if (event.Name == "Trigger")
        Trigger();
    else if (event.Name == "TriggerWithId")
        TriggerWithId(event.Text);
}

void GameObjectArray::Load(Fields& fields) {
    fields.Shorthand("_gameObjects");
    fields.Read("_gameObjects", GameObjects);
}

void LocaleComponent::Load(Fields& fields) {
    fields.Shorthand("_id");
    fields.Read("_id", _id);
}

void LocaleComponent::Localise() {
    Label* label = Object().GetComponent<Label>();
    if (!label || _id.empty())
        return;
    if (const std::string text = Locale::GetLocalisedString(_id); !text.empty())
        label->SetText(text);
}

void WorldUIElement::Load(Fields& fields) {
    fields.Shorthand("_canvasUnitsInWorldUnit");
    fields.Read("_canvasUnitsInWorldUnit", _canvasUnitsInWorldUnit);
    if (_canvasUnitsInWorldUnit <= 0)
        fields.Fail("_canvasUnitsInWorldUnit must be above 0");
}

void WorldUIElement::Start() {
    RectTransform::Of(Object()).SetSize(Screen::Size());
    Object().SetLocalScale(Vector3(1 / _canvasUnitsInWorldUnit));
    Object().SetRotation(Euler(Data::Configs().SceneConfig->CameraRotation));
    Object().SetLayerRecursively(Layer::Ui3D);
}

} // namespace Quillmere
