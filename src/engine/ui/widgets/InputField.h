#pragma once

#include "engine/ui/widgets/Widget.h"

#include <string>

namespace Engine {

class Label;

// One line of text that the player types. A click starts the editing; Enter, Escape or a press elsewhere ends it.
class InputField final : public Widget {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    InputField() : Widget(1) {}

    // Limits what can be typed, not what can be set.
    ContentType Accepts = ContentType::Standard;
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return _text; }
    // Raises ValueChanged if that changes it.
    void SetText(std::string text);
    bool IsEditing() const { return _editing; }

    void Load(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnDisable() override { _editing = false; }
    void Update() override;

private:
    void OnClick() override;
    bool MayAppend(const std::string& text, char letter) const;
    void Show();

    std::string _text;
    bool _editing = false;
    Handle<Label> _label;
};

} // namespace Engine
