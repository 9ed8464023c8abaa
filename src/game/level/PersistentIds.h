#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

#include <string>
#include <string_view>

namespace Quillmere {

// How each kind of saved object's id begins.
namespace PersistentIdPrefix {
inline constexpr std::string_view Building = "building_";
inline constexpr std::string_view FreeBox = "free_box_";
inline constexpr std::string_view Enemy = "enemy_";
inline constexpr std::string_view Gates = "gates_";
inline constexpr std::string_view Cage = "cage_";
inline constexpr std::string_view Warrior = "warrior_";
inline constexpr std::string_view Baffer = "baffer_";
inline constexpr std::string_view Bomb = "bomb_";
inline constexpr std::string_view PortalBox = "box_";
inline constexpr std::string_view TentBox = "sbox_";
inline constexpr std::string_view Coins = "coins_";
inline constexpr std::string_view Hammer = "hammer_";
inline constexpr std::string_view Crystal = "crystal_";
inline constexpr std::string_view Chest = "chest_";
} // namespace PersistentIdPrefix

// Forms the names under which the battle save knows objects. Two objects with one name would come back as one, and the
// counters start again with the application while restored objects keep their names, so a name that an entity of the
// world already has is passed over.
class PersistentIds {
public:
    // "enemy_14_2"
    static std::string ForCell(std::string_view prefix, Vector2Int cell);
    // "warrior_1800000000_0", or with a kind "bomb_dynamite_1800000000_0": the UTC second, and a count within that
    // second for each prefix.
    static std::string ForUnit(World& world, std::string_view prefix, std::string_view kind = {});
    // "box_7"
    static std::string ForPortalBox(World& world);

private:
    struct Counter {
        int Second = 0;
        int Count = 0;
    };

    OrderedMap<std::string, Counter> _unitCounters;
    int _portalBoxCount = 0;
};

} // namespace Quillmere
