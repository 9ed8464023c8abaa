/*
 * Builds a small level with chosen tutorials, plays it by following them, and tells how far they
 * got and what they left behind. A test calls `Enter` first, which starts the battle and remembers
 * the tutorials for `HasLearntAll`. `PlayUntil` then moves the game on until a condition holds,
 * often one made of the queries below it. `Steps` gathers its list from the recorded calls a bit
 * at a time, and `HasReached` and the error of `PlayUntil` both go through it.
 */
#pragma once

#include "drive/Pupil.h"
#include "drive/UiQueries.h"
#include "drive/autoplay/AutoPlayer.h"
#include "game/components/TutorialComponents.h"
#include "game/tutorial/BaseTutorial.h"
#include "support/CombatTest.h"

namespace Testing {

// For scenarios of the later levels' tutorials, on a small level of their own.
class LessonTest : public CombatTest {
protected:
    using Texts = std::vector<std::string>;

    struct Recruit {
        int Level;
        Engine::Vector2Int Cell;
    };

    // Only the tutorials and the rows have to be given. `Gates` is the letter put in the third
    // column of the top row: "G" for usual gates, "F" for the boss's.
    struct Classroom {
        Texts Tutorials;
        // Rows 8 down to 3 of a field of seven columns, under the gates of row 9.
        Texts Rows;
        std::vector<Recruit> Warriors = {};
        Texts AlreadyCompleted = {};
        std::string_view Gates = "G";
    };

    // The order matters: the asset and the level have to be in place before `StartBattle` launches
    // the game, while completed tutorials and warriors need the running game's data and world.
    void Enter(const Classroom& room) {
        // Replaces the list of two levels that the constructor of `CombatTest` has set for the
        // same file, as this level may hold a market as well.
        SetAsset("Configs/Balance/levels_config.json",
                 R"({"LevelList": [{"LevelPrefab": "Level_1", "BuildingsList": ["house", "market"]}]})");
        // Doubled braces stand for single ones in the format. The joins put the inner quotes
        // between the entries, so the tutorials a and b become "a", "b". Six rows make a map of
        // ten: the gates in row 9, and the three fixed rows as 2, 1 and 0.
        StartBattle(fmt::format(R"({{"biome": "Meadow", "tutorials": ["{}"],
            "legend": {{"H": {{"object": "House", "fixedChest": "house_chest"}},
                        "X": {{"object": "Market", "chest": "wooden"}},
                        "M": {{"object": "Mage", "level": 12}},
                        "G": {{"object": "Gates", "level": 16, "chest": "wooden"}},
                        "F": {{"object": "GatesBoss", "level": 16, "chest": "wooden"}}}},
            "map": ["+ + {} + + + +", "{}", ". . . . . . .", "+ + . . . . .", "T + . . . . ."]}})",
                                fmt::join(room.Tutorials, "\", \""), room.Gates, fmt::join(room.Rows, "\", \"")));
        for (const std::string& id : room.AlreadyCompleted)
            Quillmere::Data::Meta().CompletedTutorials.Add(id);
        for (const Recruit& warrior : room.Warriors)
            Place(warrior.Level, warrior.Cell);
        _tutorials = room.Tutorials;
    }

    // Obeys the tutorials, and plays freely in between. Throws when five minutes of that do not meet the condition.
    void PlayUntil(const std::function<bool()>& condition,
                   std::source_location where = std::source_location::current()) {
        Drive::Pupil pupil(Game());
        Drive::AutoPlayer player(Game());
        // The condition is checked before each move, so nothing is played when it holds already,
        // and it is checked once more after the 600th move before this gives up.
        for (int move = 0; !condition(); ++move) {
            if (move == 600)
                throw std::runtime_error(fmt::format("Stuck in line {} on [{}] after [{}]", where.line(),
                                                     fmt::join(Drive::ShownScreens(), ", "), fmt::join(Steps(), ", ")));
            if (!pupil.Obey())
                player.Step();
        }
    }

    // Also true when the room had no tutorials, or before `Enter`.
    bool HasLearntAll() const { return std::ranges::all_of(_tutorials, Quillmere::BaseTutorial::IsCompleted); }

    // The names of the steps that have been reported so far.
    const Texts& Steps() {
        // Each call adds to `_steps`, which relies on the recorder handing out a call only once.
        // Calls of other names are taken along and dropped, so a test that wants those must take
        // them before it asks for steps. The step's name is the second argument.
        for (const Publisher::SdkCall& call : Game().Recorded().TakeCalls())
            if (call.Name == "trackTutorialStep")
                _steps.push_back(Engine::Json::Parse(call.Arguments, call.Name).Items()[1].As<std::string>());
        return _steps;
    }
    bool HasReached(std::string_view step) { return std::ranges::count(Steps(), step) > 0; }

    // Whatever a tutorial still withholds from the player, or still shows.
    static Texts Leftovers() {
        using namespace Quillmere;
        World& world = BattleWorld();
        // Each name is what a failed test shows for its check, in this order. An empty result
        // means that nothing is held back. "warriors" stands for an attacker that cannot be
        // dragged.
        const std::pair<const char*, bool> checks[] = {
            {"buttons", Data::Battle().UiButtons.UiButtonsDisabled},
            {"library", Data::Battle().UiButtons.LibraryButtonDisabled},
            {"field", world.Any<TutorialDisableFieldInputComponent>()},
            {"camera", world.Any<TutorialDisableCameraDragComponent>()},
            {"loot", world.Any<TutorialDisableLootCollectionComponent>()},
            {"cells", world.Any<TutorialBlockTileComponent>()},
            {"warriors", world.Any<AttackerComponent>(Without<DraggableComponent>)},
            {"corpse", world.Any<TutorialPreventDestroyAfterDeathComponent>()},
            {"finger", !Drive::ShownFingers().empty()},
            {"message", IsShown("TutorialMessage")},
        };
        Texts left;
        for (const auto& [name, isLeft] : checks)
            if (isLeft)
                left.emplace_back(name);
        return left;
    }

    static bool IsShown(std::string_view panel) { return std::ranges::count(Drive::ShownScreens(), panel) > 0; }

private:
    Texts _tutorials;
    Texts _steps;
};

} // namespace Testing
