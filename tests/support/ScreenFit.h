#pragma once

#include <string>
#include <vector>

namespace Testing {

// What a player would see wrong in the interface as it stands, one line each: a text or a button that has left the
// screen, two texts of one panel that lie over each other, or a text or a button of a panel over the field that lies
// under a button along the bottom of the screen below all others. Panels over the field go where the field takes them,
// on the screen or off it, so only their texts are compared with one another.
std::vector<std::string> FindMisfits();

} // namespace Testing
