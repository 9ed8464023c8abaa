#pragma once

#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Quillmere {

enum class PerkType;

// The perks won in this battle. The same perk may be won several times, and counts each time.
class PerkContainer {
public:
    const std::vector<std::string>& ActivePerks() const { return _activePerks; }
    // A perk that is not configured is logged and left out.
    void AddPerk(std::string perkId);
    // The combined multiplier of the perks of one type; 1 without any.
    double GetValue(PerkType perkType) const;

    Event<> Changed;

private:
    std::vector<std::string> _activePerks;
};

} // namespace Quillmere
