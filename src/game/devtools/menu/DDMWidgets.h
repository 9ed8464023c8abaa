#pragma once

#include "engine/ui/widgets/InputField.h"
#include "game/devtools/menu/DDMContext.h"

#include <functional>

namespace Engine {
class Button;
class Dropdown;
class Label;
class Toggle;
} // namespace Engine

// What the developer menu is built from. Each is the component on top of its template in DebugItemsConfig, and its
// `Create` adds one to a page. The first values are set before anything listens, so they call nobody back.
namespace Quillmere {

template <class... Args>
using DDMAction = std::function<void(Args...)>;

void RegisterDDMWidgets();

// The frame of one page. Without a back action it has no back button.
class DDMPage final : public Component {
public:
    static DDMPage& Create(const DebugItemsConfig& config, GameObject& parent, std::string_view label,
                           DDMAction<> backAction, DDMAction<> closeAction);

    GameObject& ContentParent() const { return *_contentParent; }
    void Load(Fields& fields) override;

private:
    Handle<Button> _backButton;
    Handle<Button> _closeButton;
    Handle<Label> _header;
    Handle<GameObject> _contentParent;
};

// One row of a page: a label, and whichever of the other elements its template names.
class DDMControl : public Component {
public:
    using ContentType = InputField::ContentType;
    using Options = std::vector<std::string>;

    void Load(Fields& fields) override;

protected:
    template <class Control>
    static Control& Add(const DDMContext& context, std::string_view templatePath, std::string_view label);

    void SetUpButton(DDMAction<> onClick);
    void SetUpToggle(Toggle& toggle, bool initValue, DDMAction<bool> onChange);
    void SetUpInput(ContentType contentType, std::string initText);
    void SetUpDropdown(Options options, int initIndex, DDMAction<int> onChange);
    // The action is left out when there are no options.
    void SetUpChoiceButton(Options options, DDMAction<const std::string&> onClick);

    Handle<Label> _label;
    Handle<Button> _button;
    Handle<Label> _buttonLabel;
    Handle<Toggle> _toggle;
    Handle<Toggle> _toggleSave;
    Handle<InputField> _input;
    Handle<Dropdown> _dropdown;
};

class DDMLabel final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view text);
};

class DDMButton final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, DDMAction<> onClick);
};

class DDMSubmenu final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, DDMAction<> action);
};

class DDMCheckbox final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, bool initValue, DDMAction<bool> onChange);
};

class DDMCheckboxSave final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, bool initValue, DDMAction<bool> onChange,
                       bool initSave, DDMAction<bool> onSave);
};

// Reports every change of its text.
class DDMInput final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, ContentType contentType, std::string initText,
                       DDMAction<const std::string&> onChange);
};

// Reports its text when its button is clicked.
class DDMInputButton final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, std::string_view buttonLabel,
                       ContentType contentType, std::string initText, DDMAction<const std::string&> onClick);
};

class DDMDropdown final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, Options options, int initIndex,
                       DDMAction<int> onChange);
};

class DDMDropdownSave final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, Options options, int initIndex,
                       DDMAction<int> onChange, bool initSave, DDMAction<bool> onSave);
};

// Reports the chosen option when its button is clicked.
class DDMDropdownButton final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, Options options,
                       DDMAction<const std::string&> onClick);
};

// Reports the typed text, then the chosen option, when its button is clicked.
class DDMDropdownInput final : public DDMControl {
public:
    static void Create(const DDMContext& context, std::string_view label, Options options,
                       DDMAction<const std::string&, const std::string&> onClick);
};

} // namespace Quillmere
