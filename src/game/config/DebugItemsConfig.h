/*
 * Holds the links to the developer menu's templates as plain fields, filled from a JSON asset by
 * the FromJson declared below.
 */
#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// The templates that the developer menu is built from.
struct DebugItemsConfig {
    GameObjectLink Main;
    GameObjectLink Page;
    GameObjectLink Submenu;
    GameObjectLink Label;
    GameObjectLink Checkbox;
    GameObjectLink Input;
    GameObjectLink Dropdown;
    GameObjectLink DropdownSave;
    GameObjectLink Button;
    GameObjectLink InputButton;
    GameObjectLink CheckboxSave;
    GameObjectLink DropdownInput;
    GameObjectLink DropdownButton;
    // Names again the fields declared above, so a link that is added or renamed has to change in
    // both places.
    RECORD_FIELDS(Main, Page, Submenu, Label, Checkbox, Input, Dropdown, DropdownSave, Button, InputButton,
                  CheckboxSave, DropdownInput, DropdownButton)
};

void FromJson(const Json& json, DebugItemsConfig& config);

} // namespace Quillmere
