#pragma once

#include "game/services/Prelude.h"
#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

// Music, sounds, the frame rate, support and consent. Its buttons keep working under a tutorial's lock.
class SettingsPopup final : public BasePopup {
private:
    void OnInit() override;
    void OnDeInit() override;

    void BindToggle(const std::string& element, std::string_view textKey, bool value, void (*apply)(bool));
    void BindAction(const std::string& element, std::string_view buttonId, std::string_view textKey, void (*act)());
};

} // namespace Quillmere
