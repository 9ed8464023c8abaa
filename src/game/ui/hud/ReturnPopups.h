#pragma once

#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/BasePopup.h"

#include <cstdint>

namespace Quillmere {

// Holds the gold that was earned while the player was away, and pays it as it closes. Until then the amount is stored
// as pending, so that the next start pays it if the game ends first.
class OfflineGoldPopup : public BasePopup {
protected:
    void OnInit() override;
    void Hold(LargeNumber money);
    void Pay() const;

    LargeNumber _money;
};

// Greets the returning player, who takes his gold or doubles it with an ad.
class ReturnPopup final : public OfflineGoldPopup {
public:
    // The time away is in milliseconds.
    void Setup(LargeNumber earn, std::int64_t time);

private:
    void OnInit() override;
    void CloseButtonOnTriggered() override;
    void OnAdsFinished(bool rewarded);

    bool _x2PopupShown = false;
};

// Shows the doubled gold.
class ReturnX2Popup final : public OfflineGoldPopup {
public:
    void Setup(LargeNumber price);

private:
    void CloseButtonOnTriggered() override;
};

} // namespace Quillmere
