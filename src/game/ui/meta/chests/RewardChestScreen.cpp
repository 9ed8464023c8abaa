/*
 * Opens chests one at a time and deals out what they hold. Setup queues an opening and, if it is
 * the first, prepares the slots and creates the chest, whose animation markers then play the creak
 * and start ShowCards. That routine flies out gold, hammers and cards in turn and finally offers
 * the close button. Openings that arrive in the meantime wait in _openings until OnClose passes
 * them to the panel it shows next. The front opening is the one on display throughout, and OnClose
 * and OnDeInit both read it.
 */
#include "game/ui/meta/chests/RewardChestScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/audio/AudioManager.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraService.h"
#include "game/ui/framework/UiComponents.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/chests/RewardChestCard.h"

namespace Quillmere {
namespace {

// An unknown id would otherwise be counted as a part and take a slot, and then throw in
// RequireCard when its card is set up.
RewardData WithoutUnknownCards(RewardData reward) {
    OrderedMap<std::string, int> known;
    for (const auto& [id, count] : reward.Cards)
        if (Data::Configs().CardsConfig->GetCardInfoById(id))
            known[id] = count;
    reward.Cards = std::move(known);
    return reward;
}

// Gold and hammers take one slot each if there are any, and so does each card id, however many
// copies it has: 500 gold, no hammers and three ids make 4.
std::size_t CountParts(const RewardData& reward) {
    return (reward.Soft > LargeNumber(0)) + (reward.Hammer > LargeNumber(0)) + reward.Cards.size();
}

} // namespace

void RewardChestScreen::OnInit() {
    _closeButton = BindButton("CloseButton", "RewardChest_Close", &RewardChestScreen::OnClose);
    _skipButton = BindButton("SkipButton", "RewardChest_SkipButton", &RewardChestScreen::OnSkip);
    for (const ActionBind* button : {&_closeButton, &_skipButton}) {
        button->SetSoundEnabled(false);
        // Skipping is offered once the cards start to fly, and closing once they have been dealt.
        button->SetActive(false);
    }
    _textRoot = Bind("TextRoot");
    _textRoot.SetActive(false);
    _skipText = Bind("TextSkip");
    _skipText.SetActive(false);
    _middlePoint = Element("MiddlePoint");
    Localise("HeaderText", "UI.OpenChest.Title");
    Localise("ContinueText", "UI.OpenChest.Button");
    Localise("TextSkip", "UI.OpenChest.SkipButton");
    for (const auto& slot : Element("CardsRoot")->Children())
        _slots.emplace_back(slot.get());
    Service::GlobalEvent().Dispatch(ChestScreenShown{});
}

void RewardChestScreen::OnDeInit() {
    // The list is empty if the panel goes away before any Setup.
    if (!_openings.empty() && _openings.front().IsGates)
        Service::GlobalEvent().Dispatch(GatesRewardPopupClosed{true});
}

void RewardChestScreen::Setup(RewardData rewardData, bool isGates, std::string_view placement,
                              bool skipSoftInterstitialBlock) {
    _openings.push_back(
        {WithoutUnknownCards(std::move(rewardData)), isGates, std::string(placement), skipSoftInterstitialBlock});
    // A chest is already on display, so this one waits for OnClose.
    if (_openings.size() > 1)
        return;
    const RewardData& reward = _openings.front().Reward;
    // Without the slots that stay empty, the cards come to lie in the middle.
    for (std::size_t slot = CountParts(reward); slot < _slots.size(); ++slot)
        _slots[slot]->SetActive(false);
    CreateChest(reward.ChestVisualId);
}

void RewardChestScreen::CreateChest(std::string_view visualId) {
    const ChestVisualData& visual = Data::Configs().ChestVisualConfig->GetVisual(visualId);
    GameObject& chest = Template::Require(visual.ChestPrefab).Instantiate(Element("ChestParent").Get());
    chest.SetLocalPosition(visual.UiChestOffset);
    chest.SetLocalRotation(Euler(visual.UiChestRotation));
    chest.SetLocalScale(visual.UiChestScale);
    chest.SetLayerRecursively(Layer::Ui);
    // Connected before the trigger below starts the animation, so that no marker is missed.
    chest.RequireComponent<AnimationMarkerTrigger>().TriggeredWithId += {this, &RewardChestScreen::OnChestMarker};
    _chest.Init(chest);
    _chest.SetTrigger("RewardScr");
}

// The creak belongs to the lid's opening; the cards wait for the later marker. Other ids are
// ignored.
void RewardChestScreen::OnChestMarker(const std::string& id) {
    if (id == ChestAnimationOpenId)
        Service::AudioManager().Play(Sounds::ChestCreak);
    else if (id == ChestAnimationFinishId)
        StartRoutine(this, ShowCards(_openings.front().Reward));
}

// Takes the reward by value: the routine lives on across its waits, and a Setup in the meantime
// can move the elements of _openings, which would leave a reference dangling.
Routine RewardChestScreen::ShowCards(RewardData reward) {
    _skipButton.SetActive(true);
    _skipText.SetActive(true);

    const std::pair<ChestResource, LargeNumber> resources[] = {{ChestResource::Gold, reward.Soft},
                                                               {ChestResource::Hammers, reward.Hammer}};
    for (const auto& [resource, amount] : resources) {
        // The amount is tested first, so a resource that is absent uses up no slot, in keeping
        // with CountParts.
        if (RewardChestCard* card = amount > LargeNumber(0) ? AddCard() : nullptr) {
            card->SetupResource(resource, amount);
            co_await FlyCard(*card);
        }
    }
    std::size_t cardsLeft = reward.Cards.size();
    for (const auto& [id, count] : reward.Cards) {
        RewardChestCard* card = AddCard();
        // The chest hides as the last card leaves it, not after that card has landed. With three
        // cards the count runs 2, 1, 0 and the third sets the trigger; running out of slots sets
        // it early and ends the dealing.
        if (--cardsLeft == 0 || !card)
            _chest.SetTrigger("Hide");
        if (!card)
            break;
        card->SetupCard(id, count);
        // Waits for the first leg only, so the next card sets off while this one is on its way to
        // its slot.
        co_await FlyCard(*card);
    }

    _skipButton.SetActive(false);
    _skipText.SetActive(false);
    _closeButton.SetActive(true);
    _textRoot.SetActive(true);
}

// Null when every slot is taken.
RewardChestCard* RewardChestScreen::AddCard() {
    if (_filledSlots == _slots.size())
        return nullptr;
    return CreateSubpanel<RewardChestCard>(Subpanels::ChestRewardCard, _slots[_filledSlots++]).Get();
}

Routine RewardChestScreen::FlyCard(RewardChestCard& card) {
    // The tween is kept so that OnSkip can reach the flight in progress, and _flySpeed carries a
    // skip over to the cards that follow.
    _currentFlyCard = card.Fly(_chest.Object()->Position(), _middlePoint->Position()).Speed(_flySpeed);
    Service::AudioManager().Play(Sounds::ChestCard);
    return _currentFlyCard.Finished();
}

// Speeds the dealing up but drops nothing: the card in the air and the later ones still fly, at
// SkipSpeed.
void RewardChestScreen::OnSkip() {
    _flySpeed = Data::Configs().GameConfig->SkipSpeed;
    _currentFlyCard.Speed(_flySpeed);
    _skipButton.SetActive(false);
    _skipText.SetActive(false);
}

// The button becomes active only at the end of ShowCards, so there is a front opening to read.
void RewardChestScreen::OnClose() {
    // An empty placement means that no interstitial is requested for this opening.
    if (const Opening& shown = _openings.front(); !shown.Placement.empty())
        Service::LumoraService().CreateDelayedInterstitialRequest(shown.Placement, shown.SkipSoftInterstitialBlock);
    UiManager& ui = Service::UiManager();
    ui.Hide(Panels::RewardScreen);
    // Skips the opening just shown, which stays in the list for OnDeInit. With three queued,
    // closing the first passes on two, and the next close passes on the last.
    for (const Opening& next : std::span(_openings).subspan(1))
        ui.Show<RewardChestScreen>(Panels::RewardScreen)
            ->Setup(next.Reward, next.IsGates, next.Placement, next.SkipSoftInterstitialBlock);
}

} // namespace Quillmere
