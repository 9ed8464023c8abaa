/*
 * Button greys what it paints while it cannot be used, and Toggle mirrors its state in two
 * optional objects.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/paint/Brush.h"

namespace Engine {

void Button::BeforePaint(Brush& brush) const {
    Widget::BeforePaint(brush);
    brush.Current.Grey |= !Interactable;
}

void Toggle::Load(Fields& fields) {
    Widget::Load(fields);
    fields.Read("whileOn", _whileOn);
    fields.Read("whileOff", _whileOff);
    // Comes after both handles are read, so that the objects match the loaded state.
    SetOnWithoutNotify(fields.Get("on", false));
}

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    // The state changes first, so listeners already see the new one.
    SetOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whileOn)
        _whileOn->SetActive(on);
    if (_whileOff)
        _whileOff->SetActive(!on);
}

} // namespace Engine
