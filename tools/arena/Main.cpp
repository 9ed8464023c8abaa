/*
 * Sets up a crowded battle as a load for benchmarks. It writes preferences that choose the level
 * and switch the tutorial off, starts a game session on them, and gives whatever has health so
 * much that it outlasts the fight. Then it asks for as many warriors as the settings allow,
 * placing the first of them on the cells that FrontLine finds, lets the game run briefly, prints
 * how many attacks are under way and quits.
 */
#include "drive/UiQueries.h"
#include "engine/core/Files.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/BattleWorld.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Quillmere;

// The cells before the closed gates from which a warrior reaches something to fight.
std::vector<Vector2Int> FrontLine(World& world) {
    // The order counts, because main hands the cells out from the front: those beside something
    // with health come first, then the row before the gates.
    std::vector<Vector2Int> cells;
    const auto& occupied = world.GetFirst<OccupiedMapComponent>().PositionToEntityMap;
    // In a cell x is the row and y the column. With ClosedGatesRow at 5, rows 2 to 4 qualify. A
    // cell may be listed in the map with no entities left on it, which counts as free, and a cell
    // already collected is turned down, so no two warriors get the same one.
    const auto isFree = [&](Vector2Int cell) {
        const auto found = occupied.find(cell);
        return cell.y >= 0 && cell.y < Data::Battle().Empty.MapColumns && cell.x >= 2 &&
               cell.x < Data::Battle().ClosedGatesRow && (found == occupied.end() || found->second.empty()) &&
               std::ranges::find(cells, cell) == cells.end();
    };
    for (auto [entity, health, place] : world.Filter<HealthComponent, PositionComponent>())
        for (const Vector2Int step : {Vector2Int(-1, 0), Vector2Int(0, -1), Vector2Int(0, 1), Vector2Int(1, 0)})
            if (isFree(place.Position + step))
                cells.push_back(place.Position + step);
    for (int column = 0; column < Data::Battle().Empty.MapColumns; ++column)
        if (const Vector2Int cell(Data::Battle().ClosedGatesRow - 1, column); isFree(cell))
            cells.push_back(cell);
    return cells;
}

} // namespace

// The try block spans the whole function, so the session is already destroyed when the handler
// prints the failure.
int main(int argc, char** argv) try {
    Drive::Options options;
    int level = 1;
    CLI::App program("Saves a game in which the largest army fights enemies who never fall, for scripts/bench.");
    program.add_option("--data-dir", options.Outside.Machine.DataFolder, "An empty folder")->required();
    program.add_option("--level", level, "The level to fight in");
    // Returns from main on a bad argument or --help, before anything is written.
    CLI11_PARSE(program, argc, argv);

    options.Outside.AssetFolders = {Engine::ProgramFolder() / "assets"};
    // Must be written before the session is made, so that the game finds it at its start. The
    // level counts from 1 and its index from 0: level 3 gives 3 and 2.
    Engine::WriteFile(std::filesystem::path(options.Outside.Machine.DataFolder) / "preferences.json",
                      fmt::format(R"({{"Meta.CurrentLevel": {}, "Meta.CurrentLevelIndx": {}, )"
                                  R"("DebugData.DisableTutorial": 1}})",
                                  level, level - 1));
    Drive::Session session(options);
    Drive::WaitUntilReady(session);

    World& world = BattleWorld();
    // At 1e30 ordinary damage is lost in rounding, even in a double. Only what exists now is
    // changed, as the warriors are created afterwards.
    for (auto [entity, health] : world.Filter<HealthComponent>())
        health = {1e30, 1e30};
    // Taken before the first warrior is requested, while these cells are still free.
    const std::vector<Vector2Int> cells = FrontLine(world);
    // Levels run from 1 to 12 and start over: warrior 11 gets level 12, warrior 12 level 1. Once
    // the cells run out, a warrior is requested without one.
    for (int i = 0; i < RemoteConfigWrapper::MaxUnits(); ++i)
        Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, 1 + i % 12,
                                                       i < std::ssize(cells) ? std::optional(cells[i]) : std::nullopt);
    // Gives the game time to carry out the requests and begin the attacks that are counted next.
    session.Wait(1);
    std::cout << world.Count<AttackComponent>() << " of " << RemoteConfigWrapper::MaxUnits() << " warriors fight\n";
    session.Quit();
} catch (const std::exception& failure) {
    std::cerr << "quillmere-arena: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
