/*
 * Teaches two uses of towers through lessons of one step each. The tower lesson looks for the
 * closest pair of warrior and owned tower, and runs the same search twice: once to decide whether
 * it can start, and again to choose what to show. Its step narrows the field while it lasts and
 * widens it on release. The mage lesson waits for its timer and for a mage, then points at a
 * tower. Each lesson has its own finishing test, apart from its step, which can also end itself
 * when it has nothing left to show.
 */
#include "game/tutorial/lessons/TowerTutorials.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/tutorial/lessons/LessonStep.h"

#include <limits>

namespace Quillmere {
namespace {

using FieldCells::CellOf;

constexpr float MageTutorialStartTime = 5;
// The camera stands still on the tower, and a warrior further away than this might be off the screen.
constexpr int MostRowsFromTower = 3;

// Keeps the lowest-scoring of the candidates that it is offered, and the first of equals.
template <class T>
struct Lowest {
    void Offer(T candidate, float score) {
        if (score >= Score)
            return;
        Found = candidate;
        Score = score;
    }

    // Stays value-initialised when nothing was offered; the callers read that as an empty entity.
    T Found{};
    float Score = std::numeric_limits<float>::max();
};

// The integer difference is converted first because glm::length takes floating-point vectors. From
// (2, 3) to (5, 7) it gives 5.
float Distance(Vector2Int a, Vector2Int b) {
    return glm::length(Vector2(a - b));
}

struct Climb {
    Entity Warrior;
    Entity Tower;
};

// A unit without AttackerComponent blocks the tower. Attackers standing there do not, nor do
// occupants that are no units.
bool CanTakeWarrior(World& world, Vector2Int tower) {
    return Places::IsOpen(tower) && std::ranges::none_of(Places::OccupantsOf(world, tower), [&](Entity occupant) {
               return world.Has<UnitTypeComponent>(occupant) && !world.Has<AttackerComponent>(occupant);
           });
}

// The warrior and the captured tower that are nearest to each other; no entities when no drag could be shown.
Climb SelectTowerAndWarrior(World& world) {
    Lowest<Climb> shortest;
    for (auto [tower, building, top] : world.Filter<TowerComponent, BuildingComponent, PositionComponent>()) {
        if (!building.Owned || !CanTakeWarrior(world, top.Position))
            continue;
        for (const Entity warrior : world.Filter<AttackerComponent, DraggableComponent>().Entities()) {
            const Vector2Int cell = CellOf(world, warrior);
            // Only the distance along x is limited, while the score uses both axes. With the tower
            // at x 10, warriors at x 7 to 13 qualify.
            if (std::abs(cell.x - top.Position.x) <= MostRowsFromTower && Places::IsOpen(cell))
                shortest.Offer({warrior, tower}, Distance(cell, top.Position));
        }
    }
    return shortest.Found;
}

// The x coordinate itself is the score, so of mages at x 6, 4 and 9 the one at 4 is foremost.
// Towers are then measured from that cell, whether they are owned or not.
Entity TowerNearestToForemostMage(World& world) {
    Lowest<Vector2Int> foremost;
    for (auto [entity, mage, place] : world.Filter<EnemyMageComponent, PositionComponent>())
        foremost.Offer(place.Position, static_cast<float>(place.Position.x));
    Lowest<Entity> nearest;
    for (auto [tower, place] : world.Filter<TowerComponent, PositionComponent>())
        nearest.Offer(tower, Distance(place.Position, foremost.Found));
    return nearest.Found;
}

class TowerTutorialInitialStep final : public LessonStep {
public:
    TowerTutorialInitialStep() : LessonStep("170:Tower_Tutorial") {}

private:
    void Show(World& world) override {
        // CanStart keeps only a yes or no from this search, so the pair is looked up again here.
        const auto [warrior, tower] = SelectTowerAndWarrior(world);
        const Vector2Int from = CellOf(world, warrior);
        const Vector2Int to = CellOf(world, tower);
        _warrior = warrior;
        NarrowField(world, {from, to}, warrior);
        // The cells are copied into the callback, so it does not depend on the locals of Show.
        CenterCamera(to).Call([=] {
            Service::TutorialService().StartFingerMoveAnimation(FieldCells::CentreOf(from), FieldCells::CentreOf(to),
                                                                Data::Configs().GameConfig->FingerOffsetTowerTutorial);
            ShowMessage("UI.Tutorial.Text.Step11", TutorialMessagePlace::Top);
        });
    }

    // Without the warrior there is nothing left to drag, so its death ends the step. The
    // successful drag is noticed by TowerTutorial::CanFinish instead.
    void Update(World& world) override {
        if (!world.IsAlive(_warrior))
            MarkDone();
    }

    void Release(World& world) override { WidenField(world); }

    Entity _warrior;
};

class MageTutorialInitialStep final : public LessonStep {
public:
    MageTutorialInitialStep() : LessonStep("180:Mage_Tutorial") {}

private:
    void Show(World& world) override {
        const Entity tower = TowerNearestToForemostMage(world);
        if (!tower)
            return MarkDone();
        Service::TutorialService().PointAtCell(CellOf(world, tower),
                                               Data::Configs().GameConfig->FingerOffsetMageTutorialTower);
        ShowMessage("UI.Tutorial.Text.Step12", TutorialMessagePlace::Top);
    }
};

} // namespace

TowerTutorial::TowerTutorial() : BaseTutorial(TutorialIds::Tower) {
    AddStep<TowerTutorialInitialStep>();
}

bool TowerTutorial::CanStart(World& world) {
    // The order matters for cost: the search through all pairs runs only once both earlier
    // tutorials are completed.
    return IsCompleted(TutorialIds::LibraryUpgrade) && IsCompleted(TutorialIds::AutomateBuilding) &&
           SelectTowerAndWarrior(world).Warrior;
}

// Accepts an attacker on the cell of any tower, not just the pair that the finger showed.
bool TowerTutorial::CanFinish(World& world) {
    for (const Entity tower : world.Filter<TowerComponent>())
        for (const Entity warrior : world.Filter<AttackerComponent>().Entities())
            if (CellOf(world, warrior) == CellOf(world, tower))
                return true;
    return false;
}

MageTutorial::MageTutorial() : BaseTutorial(TutorialIds::Mage) {
    AddStep<MageTutorialInitialStep>();
}

bool MageTutorial::CanStart(World& world) {
    // Time is added only when this is called, and before the test: 4.9 seconds and a delta of 0.2
    // pass at once if a mage is there. A mage that appears later finds the time already served.
    _timeSinceStart += Time::Delta();
    return _timeSinceStart >= MageTutorialStartTime && world.Any<EnemyMageComponent>();
}

bool MageTutorial::CanFinish(World& world) {
    return IsFieldTouched(world);
}

} // namespace Quillmere
