/*
 * Starts and ends the controllers that a panel owns. Init hands a controller to its panel before
 * it runs BeforeInit and OnInit, so both can already reach the panel. DeInit runs OnDeInit, ends
 * the sub-panels, runs AfterDeInit and only then takes the controller out of the panel.
 */
#include "game/ui/framework/PanelController.h"

#include "game/ui/framework/UiManager.h"
#include "game/ui/framework/UiUtils.h"

namespace Quillmere {

void PanelController::Init(std::unique_ptr<PanelController> controller, Quillmere::Panel& panel, std::string_view id) {
    if (panel.IsExpired())
        return;
    PanelController& self = *panel._controllers.emplace_back(std::move(controller));
    self._panel = &panel;
    self._id = id;
    // A panel whose set-up fails is kept, so that it can still be closed.
    Guarded(panel.Object().Name(), [&] {
        self.BeforeInit();
        self.OnInit();
    });
}

void PanelController::DeInit() {
    if (std::exchange(_ending, true))
        return;
    Guarded(Object().Name(), [this] { OnDeInit(); });
    for (const auto& subpanel : std::exchange(_subpanels, {}))
        if (subpanel)
            subpanel->DeInit();
    Guarded(Object().Name(), [this] { AfterDeInit(); });

    auto& controllers = _panel->_controllers;
    // Looked up only now, as the hooks above may have changed the list.
    const auto self = std::ranges::find(controllers, this, &std::unique_ptr<PanelController>::get);
    // Moved out first, so that erasing the slot does not delete the controller while this method
    // still needs `_id`.
    Retire(std::move(*self));
    controllers.erase(self);
    if (!_id.empty())
        Object().Destroy();
}

GameObject* PanelController::InstantiateSubpanel(std::string_view subpanelId, GameObject* parent) {
    return parent ? UiManager::InstantiateSubpanel(subpanelId, *parent) : nullptr;
}

ActionBind PanelController::BindButton(std::string_view element, std::string_view buttonId) const {
    return UiUtils::CreateActionBind(*_panel, element, buttonId, true);
}

} // namespace Quillmere
