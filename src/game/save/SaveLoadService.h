#pragma once

#include "engine/ecs/World.h"
#include "game/services/Service.h"

#include <string>

namespace Quillmere {

// Makes the objects of a battle save again that no level contains: warriors, bombs, princesses, boxes and pickups.
class SaveLoadService : public IService {
public:
    // The file can lag behind the game. To ask for the save or to delete it, go through `Engine::Storage`.
    static std::string GetSavePath();
    // The save of an older version of the game, of which only the existence matters.
    static std::string GetOldSavePath();

    // Makes what the id's prefix names, on the cell (0, 0) and with nothing in it, for its record to fill in. A warrior
    // comes as a unit request. Gives no entity for an id that names nothing that can be made.
    Entity CreateWorldObjectWithPersistentId(const std::string& id, World& world);
};

} // namespace Quillmere
