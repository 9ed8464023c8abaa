#pragma once

#include "drive/autoplay/Hand.h"
#include "engine/ecs/World.h"

#include <vector>

namespace Drive {

// The automatic player's part on the field: it picks up loot, merges warriors, sends them where they do the most good
// and throws bombs. Each deed is one move at most, and tells whether there was one to make.
class Army {
public:
    explicit Army(Hand& hand) : _hand(hand) {}

    bool CollectLoot();
    bool Merge();
    bool Deploy();
    bool ThrowBomb();
    bool LeadPrincess();

    // Until the first of the running attacks fells its target; infinite when there are none.
    static double SecondsToNextFall();

private:
    // Further than one screen, the unit is carried part of the way.
    bool Send(Engine::Entity unit, Engine::Vector2Int to);
    // What has just been tried is left alone for a while, so that one hidden cell does not hold up everything else.
    void PutOff(Engine::Vector2Int cell);
    bool IsPutOff(Engine::Vector2Int cell) const;

    struct Postponed {
        Engine::Vector2Int Cell;
        double Until;
    };

    Hand& _hand;
    std::vector<Postponed> _postponed;
};

} // namespace Drive
