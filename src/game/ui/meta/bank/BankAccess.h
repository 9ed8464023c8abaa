#pragma once

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"

// What other screens need to know of the bank.
namespace Quillmere {

inline bool IsBankEnabled() {
    return Data::Meta().CurrentLevel.Value() >= RemoteConfigWrapper::UnlockLevelBank();
}

// Makes a screen or a popup give way when the bank opens, or is asked for again while it stands beneath.
inline void HideWhenBankOpens(IPanelController& panel) {
    Service::GlobalEvent().AddListener<BankScreenShownEvent>(
        {&panel, [id = panel.Id()](const BankScreenShownEvent&) { Service::UiManager().Hide(id); }});
    Service::GlobalEvent().AddListener<BankScreenRequestedEvent>(
        {&panel, [id = panel.Id()](const BankScreenRequestedEvent&) { Service::UiManager().Hide(id); }});
}

} // namespace Quillmere
