#pragma once

#include "engine/ecs/World.h"
#include "game/data/Data.h"
#include "game/devtools/menu/DDMWidgets.h"

// What several pages of the developer menu need.
namespace Quillmere {

// The highest level that can be typed for a unit or a building.
inline constexpr int MaxTypedLevel = 1000;

// Leaves a request for the battle's systems; between two battles there is nobody to ask.
template <class... Components>
void Request(Components... components) {
    if (World* world = Data::Battle().Empty.World)
        world->Create(std::move(components)...);
}

// An action for a typed text, which ignores all but a whole number in that range.
DDMAction<const std::string&> OnInteger(DDMAction<int> action, int min = std::numeric_limits<int>::min(),
                                        int max = std::numeric_limits<int>::max());

// Whether a stock that changes by that much stays between 0 and the largest integer.
bool CanAdd(int stock, int change);

// A checkbox for a stored switch.
void AddSwitch(const DDMContext& context, std::string_view label, PlayerPrefsBool& value);

// Reads an amount such as "1.5k" or "2 M". Nothing when the text has no digit; a malformed number counts as 0.
std::optional<LargeNumber> GetPriceFromString(std::string_view price);

} // namespace Quillmere
