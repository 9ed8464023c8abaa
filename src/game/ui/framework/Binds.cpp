/*
 * Connects the binds to the widgets of their elements. Init looks up the needed component once and
 * keeps handles to it and its element; the other methods test a handle before they forward a call.
 * Binds that offer events tie them to the component that raises them. A failed Init leaves the
 * bind empty, which is why callers can use it without a check.
 */
#include "game/ui/framework/Binds.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/framework/UiComponents.h"

#include <memory>

namespace Quillmere {

void IBind::SetActive(bool active) const {
    if (_element)
        _element->SetActive(active);
}

// Needs no component, so it cannot fail and leaves _component empty.
bool GameObjectBind::Init(GameObject& element) {
    _element = element;
    return true;
}

bool ActionBind::Init(GameObject& element) {
    Button* button = element.GetComponent<Button>();
    // Returning before Take leaves both handles empty, so the bind stays harmless.
    if (!button)
        return false;
    // All binds of one button share its action, so that a click sounds once.
    if (!element.GetComponent<ButtonAction>())
        button->Clicked += {&element.AddComponent<ButtonAction>(), &ButtonAction::OnClick};
    // ButtonAction is sure to exist by now, so Take succeeds. It makes the action, not the Button,
    // the bind's component.
    ButtonAction* action = Take<ButtonAction>(element);
    Triggered = {action, action->Triggered};
    return true;
}

std::string_view ActionBind::ButtonId() const {
    return _component ? As<ButtonAction>()->ButtonId : std::string_view();
}

void ActionBind::SetButtonId(std::string_view buttonId) const {
    // The action is shared, so the new id holds for every bind of this button.
    if (_component)
        As<ButtonAction>()->ButtonId = buttonId;
}

void ActionBind::SetSoundEnabled(bool enabled) const {
    if (_component)
        As<ButtonAction>()->SoundEnabled = enabled;
}

void ActionBind::SetInteractable(bool interactable) const {
    if (_element)
        _element->RequireComponent<Button>().Interactable = interactable;
}

bool LabelBind::Init(GameObject& element) {
    return Take<Label>(element);
}

std::string_view LabelBind::Text() const {
    return _component ? As<Label>()->Text() : std::string_view();
}

void LabelBind::SetText(std::string_view text) const {
    if (_component)
        As<Label>()->SetText(text);
}

Color LabelBind::Color() const {
    // The method's name hides the type Color within this class, hence the qualified Engine::Color.
    return _component ? As<Label>()->GetColor() : Engine::Color();
}

void LabelBind::SetColor(Engine::Color color) const {
    if (_component)
        As<Label>()->SetColor(color);
}

bool ImageBind::Init(GameObject& element) {
    return Take<Image>(element);
}

void ImageBind::SetSprite(std::string_view sprite) const {
    if (_component)
        As<Image>()->SetSprite(sprite);
}

void ImageBind::SetColor(Color color) const {
    if (_component)
        As<Image>()->Tint = color;
}

float ImageBind::FillAmount() const {
    return _component ? As<Image>()->FillAmount() : 0;
}

void ImageBind::SetFillAmount(float share) const {
    if (_component)
        As<Image>()->SetFillAmount(share);
}

bool SliderBind::Init(GameObject& element) {
    return Take<Slider>(element);
}

float SliderBind::Value() const {
    return _component ? As<Slider>()->Value() : 0;
}

void SliderBind::SetValue(float value) const {
    if (_component)
        As<Slider>()->SetValue(value);
}

bool CanvasGroupBind::Init(GameObject& element) {
    return Take<CanvasGroup>(element);
}

float CanvasGroupBind::Alpha() const {
    return _component ? As<CanvasGroup>()->Alpha : 0;
}

void CanvasGroupBind::SetAlpha(float alpha) const {
    if (_component)
        As<CanvasGroup>()->Alpha = alpha;
}

bool InputBind::Init(GameObject& element) {
    InputField* field = Take<InputField>(element);
    if (!field)
        return false;
    // Both events are held by the field, so adding or removing a listener does nothing once it is
    // gone.
    Changed = {field, field->ValueChanged};
    Submited = {field, field->EditEnded};
    return true;
}

std::string_view InputBind::Text() const {
    return _component ? As<InputField>()->Text() : std::string_view();
}

void InputBind::SetText(std::string_view text) const {
    if (_component)
        As<InputField>()->SetText(std::string(text));
}

bool LocalisedToggleBind::Init(GameObject& element) {
    Toggle* toggle = Take<Toggle>(element);
    if (!toggle)
        return false;
    // The listeners hear of the change first, and then the knob follows it. The toggle keeps the list alive.
    auto listeners = std::make_shared<Event<bool>>();
    // Listeners join this separate list rather than the toggle's own event, which is what lets the
    // handler below fix the order.
    EventValueChanged = {toggle, *listeners};
    // The handler keeps a copy of the bind, since Panel::Bind returns it by value and a pointer to
    // this one might not last. The copy is made after Take, so it already holds the element.
    toggle->ValueChanged += {toggle, [bind = *this, listeners](bool value) {
                                 listeners->Raise(value);
                                 bind.UpdateAnimator(value, false);
                             }};
    return true;
}

void LocalisedToggleBind::SetValue(bool value, bool force) const {
    if (!_component)
        return;
    if (force)
        As<Toggle>()->SetOnWithoutNotify(value);
    else
        As<Toggle>()->SetOn(value);
    // With force the handler from Init does not run, so the animator hears of the value only here.
    // Otherwise this may repeat what the handler did, which sets the same bool again.
    UpdateAnimator(value, force);
}

void LocalisedToggleBind::UpdateAnimator(bool value, bool force) const {
    // The animator is optional and is looked up on each call, as _component holds the Toggle.
    Animator* animator = _element ? _element->GetComponent<Animator>() : nullptr;
    if (!animator)
        return;
    if (force)
        animator->SetTrigger("force");
    animator->SetBool("value", value);
}

bool AnimatorBind::Init(GameObject& element) {
    return Take<Animator>(element);
}

void AnimatorBind::SetTrigger(std::string_view name) const {
    if (_component)
        As<Animator>()->SetTrigger(name);
}

void AnimatorBind::SetFloat(std::string_view name, float value) const {
    if (_component)
        As<Animator>()->SetFloat(name, value);
}

bool AnimatorBind::IsStateActive(std::string_view state) const {
    // False means either another state or no animator. BasePopup::PlayHideAnimation tests the bind
    // first to tell them apart.
    return _component && As<Animator>()->IsStateActive(state);
}

bool AnimationMarkerBind::Init(GameObject& element) {
    AnimationMarkerTrigger* marker = Take<AnimationMarkerTrigger>(element);
    // Without a marker, Triggered stays unset and takes no listeners.
    if (marker)
        Triggered = {marker, marker->Triggered};
    return marker;
}

bool GameObjectArrayBind::Init(GameObject& element) {
    return Take<GameObjectArray>(element);
}

std::span<const Handle<GameObject>> GameObjectArrayBind::Get() const {
    if (!_component)
        return {};
    // The span views the component's own list, so it must not be kept beyond the component's life
    // or a change to that list.
    return As<GameObjectArray>()->GameObjects;
}

} // namespace Quillmere
