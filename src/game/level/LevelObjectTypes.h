#pragma once

namespace Quillmere {

// Lets templates name the scripts of level objects, units, boxes and pickups.
void RegisterLevelObjectTypes();

} // namespace Quillmere
