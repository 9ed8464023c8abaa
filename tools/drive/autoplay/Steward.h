#pragma once

#include "drive/autoplay/Hand.h"
#include "engine/ecs/World.h"

namespace Drive {

// The automatic player's part with the purse: it claims what has been won, collects income, and spends gold on
// whichever is the better bargain, a warrior or an upgrade. Each deed tells whether there was anything to do.
class Steward {
public:
    explicit Steward(Hand& hand) : _hand(hand) {}

    bool ClaimCapture();
    bool ClaimGates();
    bool Automate();
    bool CollectIncome();
    bool Spend();

    // At the present income.
    static double SecondsToEarn(double gold);
    // Of what it wants to buy next.
    static double NextPrice();

private:
    bool PressOver(Engine::Entity object, std::string_view buttonId);

    Hand& _hand;
};

} // namespace Drive
