#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

#include <vector>

namespace Quillmere {

// Pooled markers of one kind that are laid out anew in each pass. Objects are reused from pass to pass, and those that
// a pass has not needed go back to the pool.
class MarkerList {
public:
    explicit MarkerList(std::string_view poolItem) : _poolItem(poolItem) {}

    // Null when the pool has nothing to give.
    GameObject* Place(Vector3 position);
    void EndPass();

private:
    std::string_view _poolItem;
    std::vector<Handle<GameObject>> _markers;
    std::size_t _placed = 0;
};

} // namespace Quillmere
