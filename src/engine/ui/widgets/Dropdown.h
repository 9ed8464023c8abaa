#pragma once

#include "engine/ui/widgets/Widget.h"

#include <string>
#include <vector>

namespace Engine {

class Label;
class Template;

// Shows the chosen one of a list of texts. A click opens the list in front of the whole canvas, from a template whose
// own button closes it and whose object "Option", a button with a label, is copied for each text.
class Dropdown final : public Widget {
public:
    Dropdown() : Widget(PressedScale) {}

    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    // Chooses the first of them, without a word.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    // Keeps to the options there are, and raises ValueChanged if that changes the choice.
    void SetValue(int index);

    void Load(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Close(); }

private:
    void OnClick() override;
    void AddOption(const GameObject& sample, int index);
    void Close();
    void Show();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _label;
    const Template* _listTemplate = nullptr;
    Handle<GameObject> _list;
};

} // namespace Engine
