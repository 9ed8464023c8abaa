#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Locale.h"
#include "game/services/Prelude.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Controllers reach the elements of their panel through binds: small values that look up the widget they need once. A
// bind that is unset, has failed, or whose element is gone does nothing and reads as zero or empty.
namespace Quillmere {

// An event of a bound element, for `bind.Triggered += {this, &Popup::OnClaim}`.
template <class... Args>
class BoundEvent {
public:
    BoundEvent() = default;
    BoundEvent(Lifetime holder, Event<Args...>& event) : _holder(std::move(holder)), _event(&event) {}

    void operator+=(Delegate<Args...> listener) const {
        if (_holder.IsAlive())
            *_event += std::move(listener);
    }
    void operator-=(const Delegate<Args...>& listener) const {
        if (_holder.IsAlive())
            *_event -= listener;
    }

private:
    Lifetime _holder;
    Event<Args...>* _event = nullptr;
};

// What all binds share: each also stands for its element as an object. Each has a `bool Init(GameObject& element)`,
// which tells whether the element carries what the bind needs.
class IBind {
public:
    const Handle<GameObject>& Object() const { return _element; }
    explicit operator bool() const { return static_cast<bool>(_element); }

    bool IsActive() const { return _element && _element->IsActiveSelf(); }
    void SetActive(bool active) const;

protected:
    template <class T>
    T* Take(GameObject& element) {
        T* component = element.GetComponent<T>();
        _element = component ? &element : nullptr;
        _component = component;
        return component;
    }
    template <class T>
    T* As() const {
        return static_cast<T*>(_component.Get());
    }

    Handle<GameObject> _element;
    Handle<Component> _component;
};

class GameObjectBind : public IBind {
public:
    bool Init(GameObject& element);
};

// A button. Clicks are dropped while a tutorial's lock does not let its id through, and in a popup that is closing.
class ActionBind : public IBind {
public:
    BoundEvent<> Triggered;

    bool Init(GameObject& element);
    std::string_view ButtonId() const;
    void SetButtonId(std::string_view buttonId) const;
    void SetSoundEnabled(bool enabled) const;
    // A button that is not interactable takes no clicks.
    void SetInteractable(bool interactable) const;
};

class LabelBind : public IBind {
public:
    bool Init(GameObject& element);
    std::string_view Text() const;
    // Costs next to nothing when the text is the same as before.
    void SetText(std::string_view text) const;
    Engine::Color Color() const;
    void SetColor(Engine::Color color) const;
    float Alpha() const { return _component ? Color().A : 0; }
    void SetAlpha(float alpha) const { SetColor(Color().WithAlpha(alpha)); }
};

class LocalisedLabelBind : public LabelBind {
public:
    // Takes up to five texts or numbers for the placeholders.
    template <class... Value>
    void SetLocalisation(std::string_view key, const Value&... values) const {
        SetText(Locale::GetLocalisedString(key, values...));
    }
};

class ImageBind : public IBind {
public:
    bool Init(GameObject& element);
    // The path of an SVG picture or of a model's template.
    void SetSprite(std::string_view sprite) const;
    // Tints the picture.
    void SetColor(Color color) const;
    float FillAmount() const;
    void SetFillAmount(float share) const;
};

class SliderBind : public IBind {
public:
    bool Init(GameObject& element);
    float Value() const;
    void SetValue(float value) const;
};

class CanvasGroupBind : public IBind {
public:
    bool Init(GameObject& element);
    float Alpha() const;
    void SetAlpha(float alpha) const;
};

class InputBind : public IBind {
public:
    // On every edit, and when the editing ends.
    BoundEvent<const std::string&> Changed;
    BoundEvent<const std::string&> Submited;

    bool Init(GameObject& element);
    std::string_view Text() const;
    void SetText(std::string_view text) const;
};

// A switch. If its element has an animator, that follows through the bool "value", and skips the movement on the
// trigger "force".
class LocalisedToggleBind : public IBind {
public:
    BoundEvent<bool> EventValueChanged;

    bool Init(GameObject& element);
    // With `force`, nobody is told of the change.
    void SetValue(bool value, bool force) const;
    void UpdateAnimator(bool value, bool force) const;
};

class AnimatorBind : public IBind {
public:
    bool Init(GameObject& element);
    void SetTrigger(std::string_view name) const;
    void SetFloat(std::string_view name, float value) const;
    bool IsStateActive(std::string_view state) const;
};

// Hears the "Trigger" events of the element's animation clips.
class AnimationMarkerBind : public IBind {
public:
    BoundEvent<> Triggered;

    bool Init(GameObject& element);
};

class GameObjectArrayBind : public IBind {
public:
    bool Init(GameObject& element);
    std::span<const Handle<GameObject>> Get() const;

    // One for each object; empty where an object has no T.
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> components;
        for (const Handle<GameObject>& object : Get())
            components.emplace_back(object ? object->GetComponent<T>() : nullptr);
        return components;
    }
};

} // namespace Quillmere
