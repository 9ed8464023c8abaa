/*
 * Circulates objects between their users and one shelf per item type. A spawn takes a waiting
 * object or instantiates the shelf's template, places it and then lets it prepare itself; a return
 * cleans it up, hides it and parks it under the shelf's holder. Each item carries its type, which
 * leads it back to its shelf, and a waiting flag, which keeps it from being shelved twice.
 */
#include "game/services/pool/Pool.h"

#include "engine/scene/Template.h"
#include "game/config/PoolConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

void IPoolItem::ReturnToPool() {
    if (_isWaiting || IsExpired())
        return;
    // Cleaning up comes before hiding, so an override still runs before this method deactivates
    // the object. With no pool to be found, the object just stays hidden.
    PrepareReturn();
    Object().SetActive(false);
    if (Pool* pool = Service::Find<Pool>())
        pool->ReturnToPool(*this);
}

void ReturnToPool(const Handle<GameObject>& spawned) {
    if (spawned)
        spawned->RequireComponent<IPoolItem>().ReturnToPool();
}

Pool::Pool() : _root(GameObject::Create("Pool")) {
    for (const auto& [type, link] : Data::Configs().Pool->PoolItemInfos)
        _shelves[type].TemplatePath = link.Path();
}

template <class Place>
GameObject* Pool::Spawn(std::string_view itemType, GameObject* parent, Place place) {
    IPoolItem* item = GetItem(itemType);
    if (!item)
        return nullptr;
    GameObject& object = item->Object();
    object.SetParent(parent);
    // Placing comes before preparing, so a reused item appears at its new place and not where it
    // was last used.
    place(object);
    item->PrepareSpawn();
    return &object;
}

GameObject* Pool::SpawnObject(std::string_view itemType) {
    return Spawn(itemType, nullptr, [](GameObject&) {});
}

GameObject* Pool::SpawnObject(std::string_view itemType, GameObject& parent) {
    return Spawn(itemType, &parent, [](GameObject& object) {
        object.SetLocalPosition(Vector3(0));
        object.SetLocalRotation(NoRotation);
    });
}

GameObject* Pool::SpawnObject(std::string_view itemType, Vector3 position, Quaternion rotation) {
    return Spawn(itemType, nullptr, [&](GameObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

IPoolItem* Pool::GetItem(std::string_view itemType) {
    if (itemType.empty())
        return nullptr;
    const auto found = _shelves.find(itemType);
    if (found == _shelves.end()) {
        Log::Error("Unknown pool item type: {}", itemType);
        return nullptr;
    }
    Shelf& shelf = found->second;
    if (!shelf.Waiting.empty()) {
        // One that was destroyed while it waited is dropped, and a new one is made in its place.
        IPoolItem* item = shelf.Waiting.back().Get();
        shelf.Waiting.pop_back();
        if (item) {
            item->_isWaiting = false;
            return item;
        }
    }
    return Create(shelf, itemType);
}

IPoolItem* Pool::Create(Shelf& shelf, std::string_view itemType) {
    // Loaded when an item is first made and then kept on the shelf; while it is null, each call
    // tries again.
    if (!shelf.Prototype)
        shelf.Prototype = Template::Load(shelf.TemplatePath);
    if (!shelf.Prototype || !shelf.Prototype->Prototype().GetComponent<IPoolItem>()) {
        Log::Error("Pool item {}: \"{}\" is missing or is no pool item", itemType, shelf.TemplatePath);
        return nullptr;
    }
    IPoolItem& item = shelf.Prototype->Instantiate().RequireComponent<IPoolItem>();
    item.PoolItemType = itemType;
    return &item;
}

void Pool::ReturnToPool(IPoolItem& item) {
    const auto found = _shelves.find(item.PoolItemType);
    // The shelf is checked first, so an item without one is not marked as waiting.
    if (found == _shelves.end() || std::exchange(item._isWaiting, true))
        return;
    Shelf& shelf = found->second;
    if (!shelf.Holder)
        shelf.Holder = GameObject::Create(item.PoolItemType, _root.Get());
    item.Object().SetParent(shelf.Holder.Get(), Keep::WorldPose);
    shelf.Waiting.emplace_back(item);
}

void Pool::PreloadItem(std::string_view itemType, int count) {
    // All are taken before any goes back, or the same one would be handed out again and again.
    // With 2 live ones waiting and a count of 5, it takes those, makes 3 and returns 5.
    std::vector<IPoolItem*> taken;
    for (int i = 0; i < count; ++i)
        if (IPoolItem* item = GetItem(itemType))
            taken.push_back(item);
    // These items were never prepared for use, so an override of PrepareReturn must cope with
    // that.
    for (IPoolItem* item : taken)
        item->ReturnToPool();
}

} // namespace Quillmere
