/*
 * Leads the player through the opening of a battle: buy a warrior, drag him next to the enemy,
 * collect the gold, buy a second warrior, merge the two. The tutorial classes at the end read the
 * world's entities to decide when a lesson may start, is finished or is overtaken, while the step
 * classes above lock controls, show texts and move the finger. They share state through marker
 * components in the world and through Data::Battle(). Some of it outlives its step on purpose: the
 * drag lock left by the move is lifted by the merge, and the blocked cells are freed by the second
 * purchase.
 */
#include "game/tutorial/first/FirstBattleTutorials.h"

#include "engine/ui/graphics/Label.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/hud/MainScreen.h"

namespace Quillmere {
namespace {

using enum TutorialMessagePlace;
using FieldCells::CellOf;

int WarriorCount(World& world) {
    return world.Count<AttackerComponent>();
}

// Judged for the whole field and not for one warrior: a single temporarily blocked tile anywhere
// makes this false.
bool HasLanded(World& world) {
    return !world.Any<TemporaryBlockedTileComponent>();
}

// An exact balance is enough: at a cost of 50, 50 coins pass and 49 do not.
bool CanPayWarrior() {
    return Data::Battle().Empty.MoneyCount.Value() >= Data::Battle().Empty.WarriorCost;
}

// Rewards that sit on a building or on gates are left out, so that only loose gold starts, guides
// and finishes the collecting lesson.
auto GoldOnField(World& world) {
    return world.Filter<FieldRewardComponent, GoldRewardComponent>(Without<BuildingComponent, GatesComponent>);
}

// The first gold can be snatched in the very frame in which it falls, before it is made worth a warrior. The one
// warrior, who may not be dragged yet, then has no way to earn the rest.
bool HasSnatchedFirstGold(World& world) {
    const auto isFirstEnemy = [](const PositionComponent& at) {
        return at.Position == MoveUnitTutorial::EnemyPosition;
    };
    // Three signs are needed together: a drag lock, no gold on the field, and no enemy on the
    // lesson's cell. While that enemy still stands there, an empty field only means that the gold
    // has yet to fall.
    return world.Any<TutorialDisableUnitDragComponent>() && GoldOnField(world).IsEmpty() &&
           !world.Filter<EnemyComponent, PositionComponent>().Any(isFirstEnemy);
}

void ShowSwipe(Vector2Int from, Vector2Int to) {
    Service::TutorialService().StartFingerMoveAnimation(FieldCells::CentreOf(from), FieldCells::CentreOf(to), {0, 0});
}

// The two steps that ask for a purchase.
class PressBuyButtonStep : public TutorialSequenceStep {
protected:
    using TutorialSequenceStep::TutorialSequenceStep;

    // Raises the balance to the price and never lowers it: at a cost of 50, 30 coins become 50,
    // while 70 stay 70.
    static void GivePrice() {
        if (!CanPayWarrior())
            Data::Battle().Empty.MoneyCount.Set(Data::Battle().Empty.WarriorCost);
    }

    // The general lock comes first and the one exception after it. The finger needs the button's
    // own box, so without a shown main screen the message appears alone.
    static void AskForPurchase(std::string_view textKey) {
        LockButtons();
        AllowButton("MainScreen_Warrior");
        ShowMessage(textKey, Center);
        if (const Handle<MainScreen> screen = MainScreen::Shown()) {
            screen->WarriorButton().ForceUpdate();
            Service::TutorialService().InstantiateFinger(screen->WarriorButton().TutorialBox(), true,
                                                         TutorialFingerType::Top);
        }
    }

    void Release(World&) override { UnlockButtons(); }
};

class BuyUnitTutorialInitialStep final : public PressBuyButtonStep {
public:
    BuyUnitTutorialInitialStep() : PressBuyButtonStep("010:Buy_First_Warrior") {}

private:
    // These stops outlast the step, as Release only unlocks the buttons. A tent gets its mark only
    // if it is in the world by now.
    void Apply(World& world) override {
        for (const Entity tent : world.Filter<TentComponent>())
            world.Add<TutorialDisableProduceComponent>(tent);
        world.Create(TutorialDisablePortalComponent{});
        Service::TutorialService().DisableCameraDrag();
        Data::Battle().UiButtons.LibraryButtonDisabled = true;
    }

    void Show(World& world) override {
        // A crash right after the purchase brings the player here with a warrior, who must not be paid for twice.
        if (WarriorCount(world) == 0)
            GivePrice();
        AskForPurchase("UI.Tutorial.Text.Step1");
    }
};

class MoveUnitTutorialInitialStep final : public TutorialSequenceStep {
public:
    MoveUnitTutorialInitialStep() : TutorialSequenceStep("020:Drag_Warrior") {}

private:
    void Apply(World&) override { Log::Info("MoveUnitTutorialInitialStep"); }

    void Show(World& world) override {
        constexpr Vector2Int Target = MoveUnitTutorial::TargetPosition;
        const Entity warrior = world.First<AttackerComponent>();
        LockButtons();
        // Without a warrior, which the start condition rules out, nobody is led, but the way is shown all the same.
        std::vector<Vector2Int> open{Target, MoveUnitTutorial::EnemyPosition};
        // For a warrior on {3, 4} the list becomes {5, 4}, {3, 4}, {6, 4}: the target, his own
        // cell and the enemy's.
        if (warrior)
            open.insert(open.begin() + 1, CellOf(world, warrior));
        else
            Log::Error("No entities found");
        Service::TutorialService().BlockFieldTiles(world, open);
        world.Create(TutorialDisableFieldHighlightsComponent{});
        ShowMessage("UI.Tutorial.Text.Step2", Top);
        if (warrior)
            ShowSwipe(CellOf(world, warrior), Target);
        // Release finds this entity again by its highlight type alone, so the type must stay the
        // same in both places.
        world.Create(HighlightTileComponent{HighlightType::TutorialHighlight, {}}, PositionComponent{Target});
    }

    void Release(World& world) override {
        UnlockButtons();
        // The merge step's Apply is what clears this lock. Created after the merge is completed,
        // it would have nothing here to lift it, and units could no longer be dragged.
        if (!BaseTutorial::IsCompleted(TutorialIds::Merge))
            world.Create(TutorialDisableUnitDragComponent{});
        world.DestroyAll<TutorialDisableFieldHighlightsComponent>();
        // The tutorial's own highlights only get a DestroyedComponent and are not destroyed on the
        // spot. Highlights of other types are left alone.
        for (auto [entity, mark] : world.Filter<HighlightTileComponent>())
            if (mark.HighlightType == HighlightType::TutorialHighlight)
                world.Add<DestroyedComponent>(entity);
    }
};

class CollectGoldTutorialStep final : public TutorialSequenceStep {
public:
    CollectGoldTutorialStep() : TutorialSequenceStep("030:Gold_Collect") {}

private:
    void Show(World& world) override {
        LockButtons();
        // Kept in a field so that Release can take back exactly this lock. If the merge is still
        // to come, the lock stays, and the merge step removes it with the others.
        _dragLock = world.Create(TutorialDisableUnitDragComponent{});
        // Each piece that lies here now gets the full price of a warrior; gold that falls later in
        // this step keeps its own amount. A piece without a label is revalued all the same.
        for (auto [entity, reward, gold] : GoldOnField(world)) {
            gold.Amount = Data::Battle().Empty.WarriorCost;
            if (auto* label = world.Get<GameObjectComponent>(entity).GameObject->GetComponentInChildren<Label>())
                label->SetText(gold.Amount.ToString());
        }
        ShowMessage("UI.Tutorial.Text.Step3", Top);
        PointAtLastGold(world);
    }

    // When the piece pointed at has been collected, the finger moves on to another one that is
    // still there.
    void Update(World& world) override {
        if (!world.Has<FieldRewardComponent>(_shownGold))
            PointAtLastGold(world);
    }

    void Release(World& world) override {
        UnlockButtons();
        // After snatched gold this step comes later than the merge, which would have given the dragging back.
        if (BaseTutorial::IsCompleted(TutorialIds::Merge))
            world.Destroy(_dragLock);
    }

    // The loop runs to the end, so the last piece found wins. With no gold left, _shownGold keeps
    // its former value, and a new finger appears only if that entity still has a position. The old
    // finger is removed first, so that pointing again does not leave two.
    void PointAtLastGold(World& world) {
        for (const Entity gold : GoldOnField(world).Entities())
            _shownGold = gold;
        TutorialService& service = Service::TutorialService();
        service.DestroyFinger();
        if (const auto* place = world.TryGet<PositionComponent>(_shownGold))
            service.PointAtCell(place->Position, Data::Configs().GameConfig->FingerOffsetCoinsTutorial);
    }

    Entity _dragLock;
    Entity _shownGold;
};

class BuySecondUnitWaitCoinsAnimationStep final : public TutorialSequenceStep {
    // This step has no Release of its own: the buttons stay locked into the purchase step, which
    // opens the one it needs and unlocks the rest in its Release.
    void Show(World&) override { LockButtons(); }
    void Update(World&) override { _timer += Time::Delta(); }

    bool CanGoToNextStep(World&) override {
        const GameConfig& config = *Data::Configs().GameConfig;
        // The last coin sets off after one delay fewer than there are coins, and then needs its
        // whole flight. With 5 coins, a delay of 0.1 and a flight of 1 second, the wait is 1 + 0.1
        // * 4 = 1.4 seconds.
        return _timer >= config.FlyingMoneyTotalDuration +
                             config.FlyingMoneySpawnDelay * static_cast<float>(config.FlyingMoneyCoinsCount - 1);
    }

    float _timer = 0;
};

class BuySecondUnitTutorialStep final : public PressBuyButtonStep {
public:
    BuySecondUnitTutorialStep() : PressBuyButtonStep("040:Buy_Second_Warrior") {}

private:
    // Frees the cells that the move lesson blocked, which that lesson's own Release leaves as they
    // are.
    void Apply(World& world) override { Service::TutorialService().UnblockField(world); }
    void Show(World&) override {
        // Matters when the lesson began through HasSnatchedFirstGold, where the player may be
        // short of the price.
        GivePrice();
        AskForPurchase("UI.Tutorial.Text.Step4");
    }
};

class MergeTutorialStep final : public TutorialSequenceStep {
public:
    MergeTutorialStep() : TutorialSequenceStep("050:Merge_Warrior") {}

private:
    // Clears every drag lock at once, whether the move lesson or the collecting lesson made it.
    // Without this the pair could not be dragged together.
    void Apply(World& world) override { world.DestroyAll<TutorialDisableUnitDragComponent>(); }

    void Show(World& world) override {
        // Both at() calls need two warriors and throw otherwise; CanStart asks for exactly two.
        const std::vector<Entity> pair = world.Filter<AttackerComponent>().ToVector();
        Entity mover = pair.at(0);
        Entity target = pair.at(1);
        // Makes the swipe run towards the larger x: with warriors at x 5 and x 3, the one at 3
        // becomes the mover. In the same column they keep the order of the filter.
        if (CellOf(world, mover).x > CellOf(world, target).x)
            std::swap(mover, target);

        LockButtons();
        world.Create(TutorialDisableFieldHighlightsComponent{});
        // Only the mover may be picked up, so the player has to follow the direction that the
        // finger shows.
        world.Remove<DraggableComponent>(target);
        Service::TutorialService().BlockFieldTiles(world, {CellOf(world, mover), CellOf(world, target)});
        ShowMessage("UI.Tutorial.Text.Step5", Top);
        ShowSwipe(CellOf(world, mover), CellOf(world, target));
    }

    void Release(World& world) override {
        UnlockButtons();
        // Every warrior left is made draggable, because the one that remains may be the target,
        // from which Show took the component.
        for (const Entity warrior : world.Filter<AttackerComponent>().Entities())
            world.Add<DraggableComponent>(warrior);
        world.DestroyAll<TutorialDisableFieldHighlightsComponent>();
        Service::TutorialService().UnblockField(world);
    }
};

} // namespace

BuyUnitTutorial::BuyUnitTutorial() : BaseTutorial(TutorialIds::BuyUnit) {
    AddStep<BuyUnitTutorialInitialStep>();
}

// The first two lessons of the game say in the log that they are set up.
void BuyUnitTutorial::OnSetup() {
    Log::Info("{} Setup", Id());
}

bool BuyUnitTutorial::CanFinish(World& world) {
    return WarriorCount(world) > 0;
}

MoveUnitTutorial::MoveUnitTutorial() : BaseTutorial(TutorialIds::MoveUnit) {
    AddStep<MoveUnitTutorialInitialStep>();
}

void MoveUnitTutorial::OnSetup() {
    Log::Info("{} Setup", Id());
}

// The step leads the first warrior it finds, so there must be just one, and he must have landed
// before his cell is read.
bool MoveUnitTutorial::CanStart(World& world) {
    return WarriorCount(world) == 1 && HasLanded(world);
}

// Not while he is in the hand again: he could be put down out of the enemy's reach, and never be dragged back.
bool MoveUnitTutorial::CanFinish(World& world) {
    return world.Filter<AttackerComponent, PositionComponent>(Without<DragStartComponent, DragEndComponent>)
        .Any([](const AttackerComponent&, const PositionComponent& place) { return place.Position == TargetPosition; });
}

// Its blocked cells would stay for good once the tutorials that free them are over.
bool MoveUnitTutorial::IsOvertaken(World&) {
    return IsCompleted(TutorialIds::Merge);
}

CollectGoldTutorial::CollectGoldTutorial() : BaseTutorial(TutorialIds::CollectGold) {
    AddStep<CollectGoldTutorialStep>();
}

bool CollectGoldTutorial::CanStart(World& world) {
    return !GoldOnField(world).IsEmpty();
}

// The exact opposite of CanStart: the lesson lasts as long as any loose gold lies on the field,
// including gold that falls meanwhile.
bool CollectGoldTutorial::CanFinish(World& world) {
    return GoldOnField(world).IsEmpty();
}

BuySecondUnitTutorial::BuySecondUnitTutorial() : BaseTutorial(TutorialIds::BuySecondUnit) {
    AddStep<BuySecondUnitWaitCoinsAnimationStep>();
    AddStep<BuySecondUnitTutorialStep>();
}

bool BuySecondUnitTutorial::CanStart(World& world) {
    // The usual way in is the money from the revalued gold. The other way lets a player in who
    // took the gold too early and cannot earn more.
    return WarriorCount(world) == 1 && (CanPayWarrior() || HasSnatchedFirstGold(world));
}

bool BuySecondUnitTutorial::CanFinish(World& world) {
    return WarriorCount(world) >= 2;
}

MergeTutorial::MergeTutorial() : BaseTutorial(TutorialIds::Merge) {
    AddStep<MergeTutorialStep>();
}

// Exactly two, since the step treats the first two warriors as the pair. Three are a case for
// IsOvertaken.
bool MergeTutorial::CanStart(World& world) {
    return WarriorCount(world) == 2 && HasLanded(world);
}

bool MergeTutorial::CanFinish(World& world) {
    // The count is tested first, so the level is only read when there is a warrior to read it
    // from. Two warriors of level 1 that become one of level 2 pass; a lone warrior of level 1
    // does not.
    return WarriorCount(world) == 1 && world.Get<LevelComponent>(world.First<AttackerComponent>()).Level == 2;
}

// With a third warrior or a merged one, the pair that it waits for never comes.
bool MergeTutorial::IsOvertaken(World& world) {
    // The first parameter is generic because the same test serves both filters below, over
    // warriors and over requests.
    const auto isMerged = [](const auto&, const LevelComponent& level) { return level.Level > 1; };
    // At the set-up of a battle, the saved warriors are still requests.
    return WarriorCount(world) > 2 || world.Filter<AttackerComponent, LevelComponent>().Any(isMerged) ||
           world.Filter<CreateUnitRequestComponent, LevelComponent>().Any(isMerged);
}

} // namespace Quillmere
