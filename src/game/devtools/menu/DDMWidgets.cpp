/*
 * Builds the menu's pages and rows by instantiating the templates named in the config and wiring
 * up the elements they carry. A row's `Create` goes through `Add`, which makes the row and sets
 * its label, and then through the `SetUp` helpers, which fill in the first value and subscribe the
 * action. The elements a row uses must be named by its template, so a template and its `Create`
 * have to change together.
 */
#include "game/devtools/menu/DDMWidgets.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "game/config/DebugItemsConfig.h"

namespace Quillmere {

// DDMControl is not in the list because it is only the base: rows are always created as one of the
// derived types.
void RegisterDDMWidgets() {
    ComponentTypes::Add<DDMPage>("DDMPage");
    ComponentTypes::Add<DDMLabel>("DDMLabel");
    ComponentTypes::Add<DDMButton>("DDMButton");
    ComponentTypes::Add<DDMSubmenu>("DDMSubmenu");
    ComponentTypes::Add<DDMCheckbox>("DDMCheckbox");
    ComponentTypes::Add<DDMCheckboxSave>("DDMCheckboxSave");
    ComponentTypes::Add<DDMInput>("DDMInput");
    ComponentTypes::Add<DDMInputButton>("DDMInputButton");
    ComponentTypes::Add<DDMDropdown>("DDMDropdown");
    ComponentTypes::Add<DDMDropdownSave>("DDMDropdownSave");
    ComponentTypes::Add<DDMDropdownButton>("DDMDropdownButton");
    ComponentTypes::Add<DDMDropdownInput>("DDMDropdownInput");
}

DDMPage& DDMPage::Create(const DebugItemsConfig& config, GameObject& parent, std::string_view label,
                         DDMAction<> backAction, DDMAction<> closeAction) {
    auto& page = Template::Require(config.Page).Instantiate(&parent).RequireComponent<DDMPage>();
    page._header->SetText(label);
    // An empty std::function converts to false, and DDMMain passes nullptr for the root page, so
    // that page hides the button. The test has to come before the next line moves the action away.
    page._backButton->Object().SetActive(static_cast<bool>(backAction));
    page._backButton->Clicked += {page, std::move(backAction)};
    page._closeButton->Clicked += {page, std::move(closeAction)};
    return page;
}

void DDMPage::Load(Fields& fields) {
    fields.Read("_backButton", _backButton);
    fields.Read("_closeButton", _closeButton);
    fields.Read("_header", _header);
    fields.Read("_contentParent", _contentParent);
}

// One loader serves all the rows, so the field names are shared between their templates. A row's
// `Create` may touch only the elements that its own template fills.
void DDMControl::Load(Fields& fields) {
    fields.Read("_label", _label);
    fields.Read("_button", _button);
    fields.Read("_buttonLabel", _buttonLabel);
    fields.Read("_toggle", _toggle);
    fields.Read("_toggleSave", _toggleSave);
    fields.Read("_input", _input);
    fields.Read("_dropdown", _dropdown);
}

// Returns the row as its own type, so that a static `Create` can go on to set up its protected
// elements. The definition can stay out of the header because only the rows in this file
// instantiate it.
template <class Control>
Control& DDMControl::Add(const DDMContext& context, std::string_view templatePath, std::string_view label) {
    auto& control = Template::Require(templatePath).Instantiate(&context.Parent).RequireComponent<Control>();
    control._label->SetText(label);
    return control;
}

void DDMControl::SetUpButton(DDMAction<> onClick) {
    _button->Clicked += {this, std::move(onClick)};
}

// The toggle is a parameter because a row may have two of them, and because the save mark is not
// the same element in every row.
void DDMControl::SetUpToggle(Toggle& toggle, bool initValue, DDMAction<bool> onChange) {
    toggle.SetOn(initValue);
    toggle.ValueChanged += {this, std::move(onChange)};
}

// Subscribes nothing: DDMInput then listens to each change, while DDMInputButton reads the text on
// a click.
void DDMControl::SetUpInput(ContentType contentType, std::string initText) {
    _input->SetText(std::move(initText));
    _input->Accepts = contentType;
}

void DDMControl::SetUpDropdown(Options options, int initIndex, DDMAction<int> onChange) {
    // The options go in before the index that points into them. The index is not checked here, so
    // the caller has to keep it within the list.
    _dropdown->SetOptions(std::move(options));
    _dropdown->SetValue(initIndex);
    _dropdown->ValueChanged += {this, std::move(onChange)};
}

void DDMControl::SetUpChoiceButton(Options options, DDMAction<const std::string&> onClick) {
    _dropdown->SetOptions(std::move(options));
    // With no options there is nothing to index, so the button gets no listener and a click does
    // nothing. Otherwise the choice is read at the click, not now: with the options "a" and "b"
    // and a value of 1, the action gets "b".
    if (!_dropdown->Options().empty())
        SetUpButton([this, onClick] { onClick(_dropdown->Options()[_dropdown->Value()]); });
}

void DDMLabel::Create(const DDMContext& context, std::string_view text) {
    Add<DDMLabel>(context, context.Config.Label, text);
}

void DDMButton::Create(const DDMContext& context, std::string_view label, DDMAction<> onClick) {
    Add<DDMButton>(context, context.Config.Button, label).SetUpButton(std::move(onClick));
}

// Differs from DDMButton only in its template and in the mark before its label: "Cards" is shown
// as "> Cards".
void DDMSubmenu::Create(const DDMContext& context, std::string_view label, DDMAction<> action) {
    Add<DDMSubmenu>(context, context.Config.Submenu, fmt::format("> {}", label)).SetUpButton(std::move(action));
}

void DDMCheckbox::Create(const DDMContext& context, std::string_view label, bool initValue, DDMAction<bool> onChange) {
    auto& row = Add<DDMCheckbox>(context, context.Config.Checkbox, label);
    row.SetUpToggle(*row._toggle, initValue, std::move(onChange));
}

// The two toggles report separately, so changing the value does not call `onSave`, nor the other
// way round.
void DDMCheckboxSave::Create(const DDMContext& context, std::string_view label, bool initValue,
                             DDMAction<bool> onChange, bool initSave, DDMAction<bool> onSave) {
    auto& row = Add<DDMCheckboxSave>(context, context.Config.CheckboxSave, label);
    row.SetUpToggle(*row._toggle, initValue, std::move(onChange));
    row.SetUpToggle(*row._toggleSave, initSave, std::move(onSave));
}

void DDMInput::Create(const DDMContext& context, std::string_view label, ContentType contentType, std::string initText,
                      DDMAction<const std::string&> onChange) {
    auto& row = Add<DDMInput>(context, context.Config.Input, label);
    row.SetUpInput(contentType, std::move(initText));
    // The action also gets half-typed text, so it must cope with what is not a valid value yet, as
    // SetTimeScale does by ignoring it.
    row._input->ValueChanged += {row, std::move(onChange)};
}

void DDMInputButton::Create(const DDMContext& context, std::string_view label, std::string_view buttonLabel,
                            ContentType contentType, std::string initText, DDMAction<const std::string&> onClick) {
    auto& row = Add<DDMInputButton>(context, context.Config.InputButton, label);
    row._buttonLabel->SetText(buttonLabel);
    row.SetUpInput(contentType, std::move(initText));
    // The text is read at the click, so an untouched field reports `initText`. The action is
    // copied into the lambda, as it has to outlive this call.
    row.SetUpButton([&row, onClick] { onClick(row._input->Text()); });
}

void DDMDropdown::Create(const DDMContext& context, std::string_view label, Options options, int initIndex,
                         DDMAction<int> onChange) {
    auto& row = Add<DDMDropdown>(context, context.Config.Dropdown, label);
    row.SetUpDropdown(std::move(options), initIndex, std::move(onChange));
}

void DDMDropdownSave::Create(const DDMContext& context, std::string_view label, Options options, int initIndex,
                             DDMAction<int> onChange, bool initSave, DDMAction<bool> onSave) {
    auto& row = Add<DDMDropdownSave>(context, context.Config.DropdownSave, label);
    row.SetUpDropdown(std::move(options), initIndex, std::move(onChange));
    // The save mark is `_toggle` here, not `_toggleSave` as in DDMCheckboxSave, and the template
    // has to name it so.
    row.SetUpToggle(*row._toggle, initSave, std::move(onSave));
}

void DDMDropdownButton::Create(const DDMContext& context, std::string_view label, Options options,
                               DDMAction<const std::string&> onClick) {
    auto& row = Add<DDMDropdownButton>(context, context.Config.DropdownButton, label);
    row.SetUpChoiceButton(std::move(options), std::move(onClick));
}

void DDMDropdownInput::Create(const DDMContext& context, std::string_view label, Options options,
                              DDMAction<const std::string&, const std::string&> onClick) {
    auto& row = Add<DDMDropdownInput>(context, context.Config.DropdownInput, label);
    // The inner lambda receives the choice and adds the text in front of it: "5" typed and "b"
    // chosen arrive as ("5", "b"). Without options a click reports nothing, whatever is typed.
    row.SetUpChoiceButton(std::move(options),
                          [&row, onClick](const std::string& choice) { onClick(row._input->Text(), choice); });
}

} // namespace Quillmere
