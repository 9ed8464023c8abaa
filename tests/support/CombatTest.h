#pragma once

#include "game/components/CombatComponents.h"
#include "game/components/UnitComponents.h"
#include "game/economy/rewards/RewardData.h"
#include "support/BattleTest.h"

#include <source_location>

namespace Testing {

// For scenarios of fights and their spoils, which name things by their cells, since those outlast a restart.
class CombatTest : public BattleTest {
protected:
    // Two levels, each of which may have one house.
    CombatTest() {
        SetAsset("Configs/Balance/levels_config.json", R"({"LevelList": [
            {"LevelPrefab": "Level_1", "BuildingsList": ["house"]},
            {"LevelPrefab": "Level_2", "BuildingsList": ["house"]}]})");
    }

    // No entity when nothing with that component has its origin on the cell.
    template <class T>
    static Engine::Entity On(Engine::Vector2Int cell) {
        Engine::World& world = Quillmere::BattleWorld();
        return world.Filter<T, Quillmere::PositionComponent>().Entities().Find(
            [&](Engine::Entity entity) { return world.Get<Quillmere::PositionComponent>(entity).Position == cell; });
    }

    static Quillmere::LargeNumber& HealthOn(Engine::Vector2Int cell) {
        return Quillmere::BattleWorld()
            .Get<Quillmere::HealthComponent>(On<Quillmere::HealthComponent>(cell))
            .CurrentHealth;
    }

    static int CopiesIn(const Quillmere::RewardData& chest) {
        int copies = 0;
        for (const auto& [id, count] : chest.Cards)
            copies += count;
        return copies;
    }

    void PlaceBomb(int level, Engine::Vector2Int cell) {
        Quillmere::BattleWorld().Create(Quillmere::CreateUnitRequestComponent{},
                                        Quillmere::DynamiteRewardComponent{level, "dynamite"},
                                        Quillmere::PositionComponent{cell});
        Game().Frames(2);
    }

    // Plays until the condition holds. Throws when it does not within twenty seconds of the game.
    void Await(const std::function<bool()>& condition, std::source_location where = std::source_location::current()) {
        if (!Game().WaitUntil(condition, 20))
            throw std::runtime_error(fmt::format("Waited in vain in line {}", where.line()));
    }
};

} // namespace Testing
