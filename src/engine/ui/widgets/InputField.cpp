/*
 * Edits a string from the keyboard between a click and the end of the editing. Each Update applies
 * backspace and the typed letters to a copy, hands that to SetText, and then looks for a reason to
 * stop. The label shows _text, plus a cursor that is never part of the text.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"

namespace Engine {
namespace {

// Bytes of the form 10xxxxxx continue a letter in UTF-8, so they are removed up to and including
// the lead byte: "é" loses two bytes.
void RemoveLastLetter(std::string& text) {
    while (!text.empty()) {
        const bool continuesALetter = (text.back() & 0xC0) == 0x80;
        text.pop_back();
        if (!continuesALetter)
            return;
    }
}

} // namespace

void InputField::Load(Fields& fields) {
    Widget::Load(fields);
    fields.Read("text", _text);
    if (!fields.Read("label", _label))
        fields.Fail("\"label\" is missing");
    if (const Json accepts = fields["accepts"])
        Accepts = accepts.AsEnum<ContentType>({"text", "integer", "decimal"});
}

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = text;
    Show();
    // Listeners get the local copy, which stays the same even if one of them calls SetText.
    ValueChanged.Raise(text);
}

void InputField::OnClick() {
    _editing = true;
    Show();
}

void InputField::Update() {
    if (!_editing)
        return;
    std::string text = _text;
    if (Input::KeyWentDown(Key::Backspace))
        RemoveLastLetter(text);
    for (const char letter : Input::TypedText())
        if (MayAppend(text, letter))
            text += letter;
    SetText(text);

    const PointerState& pointer = Input::Pointer();
    const bool pressedElsewhere = pointer.WentDown && Ui::WidgetAt(pointer.Position) != this;
    // Asks for _editing again, because a listener to the change above may have disabled the field.
    if (_editing && (pressedElsewhere || Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Escape))) {
        _editing = false;
        Show();
        EditEnded.Raise(text);
    }
}

bool InputField::MayAppend(const std::string& text, char letter) const {
    // Without the cast, the bytes of letters beyond ASCII would be negative where char is signed,
    // and would be refused.
    if (Accepts == ContentType::Standard)
        return static_cast<unsigned char>(letter) >= ' ';
    if (letter == '.')
        return Accepts == ContentType::DecimalNumber && text.find('.') == std::string::npos;
    // A minus can only come first: "-5" can be typed, "5-" cannot.
    return (letter >= '0' && letter <= '9') || (letter == '-' && text.empty());
}

void InputField::Show() {
    if (_label)
        _label->SetText(_editing ? _text + '|' : _text);
}

} // namespace Engine
