#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

struct RewardData;

// Sums up what a chest holds: its hammers, and its cards by rarity. Its template is
// "Prefabs/Panels/Chests/ChestContents".
class ChestRewardAppearance final : public ISubpanelController {
public:
    void Setup(const RewardData& rewardData) const;

private:
    void OnInit() override;
};

} // namespace Quillmere
