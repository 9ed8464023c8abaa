#pragma once

#include "game/services/Prelude.h"
#include "game/ui/framework/BasePopup.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"
#include "game/ui/hud/PriceButtons.h"

namespace Quillmere {

class AdsPriceButton;

// The main screen's button that shows whether income is doubled and for how long, and opens the booster's popup.
class DoubleIncomeButtonSubpanel final : public ISubpanelController {
private:
    void OnInit() override;
    void Refresh() const;

    GameObjectBind _disabledState;
    GameObjectBind _activeState;
    LabelBind _timerText;
};

// Explains the booster, and offers an ad for as long as that can extend it.
class DoubleIncomePopup final : public BasePopup {
private:
    void OnInit() override;
    void Refresh() const;
    void OnAdsFinished(bool rewarded) const;

    LocalisedLabelBind _descriptionText;
    LabelBind _progressTimeText;
    ImageBind _progressFill;
    GameObjectBind _maxedButtonState;
    Handle<AdsPriceButton> _adsPriceButton;
};

} // namespace Quillmere
