/*
 * Handles button clicks, clip events, localised labels and the placing of panels over the field. A
 * click has to pass AcceptsClicks before the sound and the Triggered event. For the field panels,
 * enabled WorldPanelsFloor components join a shared roster, from which Highest takes the top edge
 * to clear; WorldUIElement compares its panel's lowest visible edge with that and moves the panel
 * up.
 */
#include "game/ui/framework/UiComponents.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "game/audio/AudioManager.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/ui/framework/AdjustToSafeArea.h"
#include "game/ui/framework/Panel.h"

namespace Quillmere {

bool ButtonAction::AcceptsClicks() const {
    // A button outside any Panel has only the lock to pass.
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

namespace {

// Lowers the bottom to the lowest screen edge of what lies below the object, leaving out what is switched off or faded
// away.
void FindBottom(const CanvasView& view, const GameObject& object, std::optional<float>& bottom) {
    // The recursion shares `bottom`, so it ends as the minimum over the whole visible tree and
    // stays unset when nothing counts. A skipped object takes its children with it.
    for (const auto& child : object.Children()) {
        const auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        const auto* group = rect ? child->GetComponent<CanvasGroup>() : nullptr;
        if (!rect || (group && group->Alpha <= 0))
            continue;
        const float edge = view.Place(*child).ScreenBounds(rect->LocalRect()).Min.y;
        bottom = std::min(bottom.value_or(edge), edge);
        FindBottom(view, *child, bottom);
    }
}

} // namespace

void LocaleComponent::Load(Fields& fields) {
    fields.Shorthand("_id");
    fields.Read("_id", _id);
}

void LocaleComponent::Localise() {
    Label* label = Object().GetComponent<Label>();
    if (!label || _id.empty())
        return;
    // A key without a text leaves the label's present text in place.
    if (const std::string text = Locale::GetLocalisedString(_id); !text.empty())
        label->SetText(text);
}

std::optional<float> WorldPanelsFloor::Highest() {
    std::optional<float> highest;
    Context::Get<Roster<WorldPanelsFloor>>().ForEach([&](const WorldPanelsFloor& floor) {
        if (const std::optional<Rect> shown = Ui::ScreenRect(floor.Object()))
            highest = std::max(highest.value_or(shown->Max.y), shown->Max.y);
    });
    return highest;
}

void WorldPanelsFloor::OnEnable() {
    Context::Get<Roster<WorldPanelsFloor>>().Join(*this, _seat);
}

void WorldUIElement::Load(Fields& fields) {
    fields.Shorthand("_canvasUnitsInWorldUnit");
    fields.Read("_canvasUnitsInWorldUnit", _canvasUnitsInWorldUnit);
    // Start divides by this value: the default of 100 gives a scale of 0.01.
    if (_canvasUnitsInWorldUnit <= 0)
        fields.Fail("_canvasUnitsInWorldUnit must be above 0");
}

void WorldUIElement::Start() {
    RectTransform::Of(Object()).SetSize(Screen::Size());
    Object().SetLocalScale(Vector3(1 / _canvasUnitsInWorldUnit));
    Object().SetRotation(Euler(Data::Configs().SceneConfig->CameraRotation));
    Object().SetLayerRecursively(Layer::Ui3D);
}

void WorldUIElement::LateUpdate() {
    GameObject& panel = Object();
    // Whatever places the panel may have placed it anew since the last frame; the rise starts from there.
    if (_risen != _placed && panel.LocalPosition() == _risen)
        panel.SetLocalPosition(_placed);
    // The position is now without last frame's rise, so Rise measures from the given place and the
    // rises do not add up.
    _placed = panel.LocalPosition();
    const float lift = AdjustToSafeArea::SafeArea().Min.y;
    const std::optional<float> floor = lift > 0 ? WorldPanelsFloor::Highest() : std::nullopt;
    const float rise = floor ? Rise(lift, *floor) : 0;
    // The rise is in the panel's own units, so the scale turns it into the parent's and the
    // rotation points it along the tilted panel's up: 60 units at a scale of 0.01 move it by 0.6.
    // Without a rise `_risen` equals `_placed`, and the next frame has nothing to take back.
    _risen = _placed + panel.LocalRotation() * Vector3(0, panel.LocalScale().y * rise, 0);
    if (rise > 0)
        panel.SetLocalPosition(_risen);
}

float WorldUIElement::Rise(float lift, float floor) const {
    const GameObject& panel = Object();
    const std::optional<CanvasView> view = panel.RequireComponent<Canvas>().View();
    if (!view)
        return 0;
    std::optional<float> bottom;
    FindBottom(*view, panel, bottom);
    const float pixelsPerUnit = view->Place(panel).Up.y;
    if (!bottom || *bottom >= floor || pixelsPerUnit <= 0)
        return 0;
    // With the floor at 180, the bottom at 150 and a lift of 40, the overlap of 30 pixels counts;
    // at 0.5 pixels per unit that makes 60 units. A bottom at 100 would overlap by 80 pixels,
    // which the lift cuts to 40, or 80 units.
    return std::min(floor - *bottom, lift) / pixelsPerUnit;
}

} // namespace Quillmere
