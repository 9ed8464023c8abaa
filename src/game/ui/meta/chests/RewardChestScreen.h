#pragma once

#include "engine/animation/Tween.h"
#include "game/economy/rewards/RewardData.h"
#include "game/ui/framework/FullScreenPanelController.h"

#include <vector>

namespace Quillmere {

class RewardChestCard;

// The screen on which a chest opens and its contents fly out, card by card. It only shows: granting the reward is the
// caller's business.
//
//     Service::UiManager().Show<RewardChestScreen>(Panels::RewardScreen)->Setup(reward, false, "", false);
class RewardChestScreen final : public FullScreenPanelController {
public:
    static constexpr char ChestAnimationOpenId[] = "Open";
    static constexpr char ChestAnimationFinishId[] = "Finish";

    // A chest that comes while another is on the screen waits its turn. With a placement, closing the screen asks for
    // an interstitial; `isGates` is for the last gates of a level.
    void Setup(RewardData rewardData, bool isGates, std::string_view placement, bool skipSoftInterstitialBlock);

private:
    struct Opening {
        RewardData Reward;
        bool IsGates = false;
        std::string Placement;
        bool SkipSoftInterstitialBlock = false;
    };

    void OnInit() override;
    void OnDeInit() override;
    void CreateChest(std::string_view visualId);
    void OnChestMarker(const std::string& id);
    Routine ShowCards(RewardData reward);
    RewardChestCard* AddCard();
    Routine FlyCard(RewardChestCard& card);
    void OnSkip();
    void OnClose();

    // The first is the one on the screen.
    std::vector<Opening> _openings;
    ActionBind _closeButton;
    ActionBind _skipButton;
    GameObjectBind _skipText;
    GameObjectBind _textRoot;
    Handle<GameObject> _middlePoint;
    AnimatorBind _chest;
    std::vector<Handle<GameObject>> _slots;
    std::size_t _filledSlots = 0;
    Tween _currentFlyCard;
    float _flySpeed = 0.9f;
};

} // namespace Quillmere
