/*
 * Keeps a list of texts with one chosen index, and builds its popup anew at each click. OnClick
 * instantiates the template under the canvas and fills it with a copy of the sample for each text;
 * a click on a copy closes the popup and goes through SetValue, which updates the label and raises
 * the event. _list refers to the open popup, which Close destroys.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"

namespace Engine {

void Dropdown::Load(Fields& fields) {
    Widget::Load(fields);
    fields.Read("options", _options);
    fields.Read("label", _label);
    const Json list = fields.Require("list");
    _listTemplate = list.As<const Template*>();
    const GameObject* sample = _listTemplate->Prototype().FindDescendant("Option");
    // Checked at load, because OnClick and AddOption use the object and its label without asking.
    if (!sample || !sample->GetComponentInChildren<Label>())
        list.Fail("the list needs an object \"Option\" with a label");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list hold indices into the old texts, so it has to go first.
    Close();
    _options = std::move(options);
    _value = 0;
    Show();
}

void Dropdown::SetValue(int index) {
    // Without options the upper limit is -1, and the outer max turns that into 0.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, index) == index)
        return;
    Show();
    ValueChanged.Raise(index);
}

void Dropdown::OnClick() {
    Close();
    _list = _listTemplate->Instantiate(&Object().GetComponentInParent<Canvas>()->Object());
    _list->RequireComponent<Button>().Clicked += {this, &Dropdown::Close};
    GameObject& sample = *_list->FindDescendant("Option");
    for (int i = 0; i < static_cast<int>(_options.size()); ++i)
        AddOption(sample, i);
    // Goes last, since the copies are made from it.
    sample.Destroy();
}

void Dropdown::AddOption(const GameObject& sample, int index) {
    GameObject& option = Template::Duplicate(sample, sample.Parent());
    option.GetComponentInChildren<Label>()->SetText(_options[index]);
    option.RequireComponent<Button>().Clicked += {this, [this, index] {
                                                      Close();
                                                      SetValue(index);
                                                  }};
}

void Dropdown::Close() {
    Engine::Destroy(_list);
}

void Dropdown::Show() {
    if (_label)
        _label->SetText(_options.empty() ? std::string() : _options[_value]);
}

} // namespace Engine
