/*
 * Walks the player through the first upgrade of one card in four steps: hold the library button
 * back, open the library, pick the card, upgrade it. Steps move on when the expected screen or
 * popup appears, or mark themselves done when what they point at is gone. The second step locks
 * buttons and field, and the lock stays through the third until the last step releases it, so each
 * step between only has to allow its own button.
 */
#include "game/tutorial/lessons/LibraryUpgradeTutorial.h"

#include "game/components/BuildingComponents.h"
#include "game/data/Data.h"
#include "game/tutorial/lessons/LessonStep.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/library/CardPopups.h"
#include "game/ui/meta/library/LibraryScreen.h"

namespace Quillmere {
namespace {

constexpr std::string_view CardId = "tent";

Handle<LibraryScreen> ShownLibrary() {
    return Service::UiManager().TryGet<LibraryScreen>(Panels::UpgradeBuildingsScreen);
}

Handle<LibraryUpdateCardPopup> ShownCardPopup() {
    return Service::UiManager().TryGet<LibraryUpdateCardPopup>(Panels::LibraryUpdateCardPopup);
}

// Tops up only what is missing. If the upgrade costs 10 copies and the player has 4, 6 are added.
// Hammers are set to the cost and not added to: 30 of 50 becomes 50, and a sufficient stock is
// left alone.
void MakeUpgradeAffordable() {
    Meta& meta = Data::Meta();
    // Comes before the progress is read, so that the costs and copies below are those of an
    // unlocked card.
    if (!meta.Cards.IsCardUnlocked(CardId))
        meta.Cards.UnlockCard(CardId);
    const CardProgress progress(RequireCard(CardId));
    if (!progress.HasCopies())
        meta.Cards.AddCards(CardId, progress.CostCards - progress.Copies);
    if (!progress.HasHammers())
        meta.HammersCount.Set(LargeNumber(progress.CostHammers));
}

class LibraryUpgradeTutorialInitialStep final : public LessonStep {
public:
    LibraryUpgradeTutorialInitialStep() : LessonStep("110:Library_Step_First") {}

private:
    // Stays in force until the next step's Apply clears the flag.
    void Apply(World&) override { Data::Battle().UiButtons.LibraryButtonDisabled = true; }

    // Looks at the first owned building that is neither tent nor tower, and waits until it has a
    // production panel and nothing else occupies the player.
    bool CanGoToNextStep(World& world) override {
        const Entity captured = world.Filter<BuildingComponent>(Without<TentComponent, TowerComponent>)
                                    .Find([](const BuildingComponent& building) { return building.Owned; });
        return ProductionPanelOf(world, captured) && BaseTutorial::IsPlayerFree(world);
    }
};

class LibraryUpgradeTutorialOpenLibraryStep final : public LessonStep {
public:
    LibraryUpgradeTutorialOpenLibraryStep() : LessonStep("120:Library_Step_Second") {}

private:
    void Apply(World&) override { Data::Battle().UiButtons.LibraryButtonDisabled = false; }

    void Show(World&) override {
        LockEverything();
        AllowButton("MainScreen_Library");
        // The gifts are handed out before the player can reach the card, so the upgrade is already
        // payable when its popup opens.
        MakeUpgradeAffordable();
        PointOnScreen(MainScreen::Shown()->LibraryTutorialBox(), TutorialFingerType::Top);
        ShowMessage("Tutorial.Library.Step1", TutorialMessagePlace::Center);
    }

    bool CanGoToNextStep(World&) override { return static_cast<bool>(ShownLibrary()); }
};

class LibraryUpgradeTutorialClickCardStep final : public LessonStep {
public:
    LibraryUpgradeTutorialClickCardStep() : LessonStep("130:Library_Step_Third") {}

private:
    // The card is looked up again in every update, so closing the library ends the step even after
    // the finger is shown. The exchange lets the part below it run once: the first pass gets true
    // and leaves false behind.
    void Update(World&) override {
        const auto library = ShownLibrary();
        GameObject* card = library ? library->GetCardTutorialBox(CardId) : nullptr;
        if (!card)
            return MarkDone();
        if (!std::exchange(_shouldShowMessageAndFinger, false))
            return;
        AllowButton(fmt::format("LibraryCard_{}", CardId));
        ShowMessage("Tutorial.Library.Step2", TutorialMessagePlace::Center);
        // Keeps the card from moving away from under the finger. Release turns scrolling on again
        // if the library is still there.
        library->SetScrollEnabled(false);
        PointOnScreen(*card, TutorialFingerType::Top);
    }

    bool CanGoToNextStep(World&) override {
        const auto popup = ShownCardPopup();
        return popup && popup->IsShown();
    }

    void Release(World&) override {
        if (const auto library = ShownLibrary())
            library->SetScrollEnabled(true);
    }

    bool _shouldShowMessageAndFinger = true;
};

class LibraryUpgradeTutorialUpgradeCardStep final : public LessonStep {
public:
    LibraryUpgradeTutorialUpgradeCardStep() : LessonStep("135:Library_Step_Fourth") {}

private:
    void Show(World&) override {
        AllowButton("LibraryUpdateCardPopup_UpgradeButton");
        if (const auto popup = ShownCardPopup())
            PointOnScreen(*popup->TutorialBox(), TutorialFingerType::Bottom);
    }

    // The end of the popup ends the step, whether or not the upgrade was bought; CanFinish judges
    // that by the card's level.
    void Update(World&) override {
        if (!ShownCardPopup())
            MarkDone();
    }

    // Lifts the lock that the library-opening step took.
    void Release(World&) override { UnlockEverything(); }
};

} // namespace

LibraryUpgradeTutorial::LibraryUpgradeTutorial() : BaseTutorial(TutorialIds::LibraryUpgrade) {
    AddStep<LibraryUpgradeTutorialInitialStep>();
    AddStep<LibraryUpgradeTutorialOpenLibraryStep>();
    AddStep<LibraryUpgradeTutorialClickCardStep>();
    AddStep<LibraryUpgradeTutorialUpgradeCardStep>();
}

// Level 1 is the one value that leaves the lesson open, so a single upgrade to 2 finishes it.
bool LibraryUpgradeTutorial::CanFinish(World&) {
    return Data::Meta().Cards.GetCardLevel(CardId).Value() != 1;
}

} // namespace Quillmere
