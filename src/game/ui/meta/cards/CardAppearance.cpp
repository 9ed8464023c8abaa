/*
 * Fills a card's face from its configuration and from a CardProgress made afresh at each call.
 * CardFace holds the shared steps, and the derived faces choose which level and which counts go
 * into them. The faces keep no progress of their own, so a change in the player's data shows only
 * when a face is set up again.
 */
#include "game/ui/meta/cards/CardAppearance.h"

#include "game/config/BuildingConfig.h"
#include "game/data/Data.h"
#include "game/ui/meta/cards/CardProgress.h"

namespace Quillmere {

void CardFace::ShowLevel(const CardInfo& card, int level) const {
    Localise("TextHeader", card.Title);
    Localise("TextDescription", card.EffectDescription, card.GetFormattedValue(level), card.CurrencyIcon);
    Bind<LabelBind>("TextLevel").SetText(fmt::to_string(level));
    Bind<ImageBind>("BuildingIcon").SetSprite(card.IconPath());
}

void CardFace::ShowCopies(int copies, int needed, bool upgradable) const {
    Bind<LabelBind>("CardsText").SetText(fmt::format("{}/{}", copies, needed));
    Bind<ImageBind>("ProgressSlider").SetFillAmount(Share(copies, needed));
    Bind<GameObjectBind>("UpdateArrow").SetActive(upgradable);
    Bind<GameObjectBind>("Cards").SetActive(!upgradable);
}

// ShowLevel fills "BuildingIcon" and this fills "Icon"; one of the two roots is then left active.
void CardFace::ShowIconByKind(const CardInfo& card) const {
    const bool isBuilding = Data::Configs().BuildingConfig->IsBuilding(card.Id);
    Bind<ImageBind>("Icon").SetSprite(card.IconPath());
    Bind<GameObjectBind>("BuildingIconRoot").SetActive(isBuilding);
    Bind<GameObjectBind>("IconRoot").SetActive(!isBuilding);
}

void CardAppearance::OnInit() {
    Localise("TextLevel2", "UI.Cards.Level");
}

void CardAppearance::SetupCard(const CardInfo& card) {
    const CardProgress progress(card);
    ShowLevel(card, progress.Level);
    ShowCopies(progress.Copies, progress.CostCards, progress.IsUpgradable());
    Bind<GameObjectBind>("LockedState").SetActive(!card.IsOwned());
    Bind<GameObjectBind>("ProgressState").SetActive(card.IsOwned());
    // The order matters: a card that isn't opened names the level it needs, even though it isn't
    // owned either. Only an opened card can be reported as not found.
    if (!card.IsOpened()) {
        Localise("LockedText", "UI.Cards.UnlockedAtLevel", card.OpenLevel);
    } else if (!card.IsOwned()) {
        Bind<GameObjectBind>("LockedIcon").SetActive(false);
        Localise("LockedText", "UI.Cards.NotFound");
    }
}

void RewardCardAppearance::SetupCard(const CardInfo& card) {
    CardAppearance::SetupCard(card);
    ShowIconByKind(card);
}

// Expects the raise to be done already and works back from it. If a card went from level 2 to 3
// for 10 copies and 4 are left, this shows level 2 and 14/10.
void UpgradeCardAppearance::ShowPreviousState(const CardInfo& card) const {
    const CardProgress progress(card);
    const int spent = card.GetLevelDataForLevel(progress.Level).CostCards;
    ShowLevel(card, progress.Level - 1);
    ShowIconByKind(card);
    ShowCopies(progress.Copies + spent, spent, true);
}

// Leaves the icon as ShowPreviousState set it. The arrow stays off even if the next level could be
// paid for too.
void UpgradeCardAppearance::ShowCurrentState(const CardInfo& card) const {
    const CardProgress progress(card);
    ShowLevel(card, progress.Level);
    ShowCopies(progress.Copies, progress.CostCards, false);
}

} // namespace Quillmere
