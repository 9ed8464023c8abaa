/*
 * Hands out markers in order and asks the pool only when the list runs out.
 */
#include "game/combat/MarkerList.h"

#include "engine/scene/GameObject.h"
#include "game/services/pool/Pool.h"

namespace Quillmere {

GameObject* MarkerList::Place(Vector3 position) {
    if (_placed == _markers.size())
        _markers.emplace_back(Service::Pool().SpawnObject(_poolItem));
    GameObject* marker = _markers[_placed++].Get();
    if (marker)
        marker->SetPosition(position);
    return marker;
}

void MarkerList::EndPass() {
    // After five markers in one pass and three in the next, the last two go back.
    for (; _markers.size() > _placed; _markers.pop_back())
        ReturnToPool(_markers.back());
    _placed = 0;
}

} // namespace Quillmere
