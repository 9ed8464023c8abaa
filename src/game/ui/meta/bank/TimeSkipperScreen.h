#pragma once

#include "engine/animation/Tween.h"
#include "game/config/BankConfig.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// Counts up the time and the gold of a skip that has been bought, activates it, and leaves by itself. If it is cut
// short, the skip stays pending, and the next return to the game grants it.
class TimeSkipperScreen final : public IPanelController {
public:
    void Setup(const BankTimeSkipper& data);

private:
    void OnInit() override;
    // Each adds its steps to the sequence.
    void AddEntrance() const;
    void AddCount(const BankTimeSkipper& data) const;
    void AddPayout() const;
    void FlyGold() const;

    LabelBind _timeHeader;
    LabelBind _rewardText;
    Handle<GameObject> _rewardRoot;
    Tween _sequence;
};

} // namespace Quillmere
