#pragma once

#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "game/services/Service.h"
#include "game/services/pool/PoolItemType.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class Template;
}

namespace Quillmere {

// The component on the top object of every pooled template.
class IPoolItem : public Component {
public:
    // Set by the pool.
    std::string PoolItemType;

    GameObject& GetGameObject() const { return Object(); }
    // Makes it ready and visible; the pool calls it when it hands the object out.
    virtual void PrepareSpawn() { Object().SetActive(true); }
    // Hides the object and gives it back. Does nothing while it is waiting in the pool.
    void ReturnToPool();

protected:
    // Undoes what its use may have left behind.
    virtual void PrepareReturn() {}

private:
    friend class Pool;
    bool _isWaiting = false;
};

// Lends out short-lived objects, such as highlights and effects, by the types that "Configs/PoolConfig" lists. It hands
// out the one that came back last, makes one whenever none is waiting or the last one has been destroyed meanwhile, and
// never destroys any.
class Pool : public IService {
public:
    Pool();

    // All give null for an empty type, and log and give null for one that cannot be made.
    GameObject* SpawnObject(std::string_view itemType);
    GameObject* SpawnObject(std::string_view itemType, GameObject& parent);
    GameObject* SpawnObject(std::string_view itemType, Vector3 position, Quaternion rotation = NoRotation);
    // The bare take, neither placed nor prepared.
    IPoolItem* GetItem(std::string_view itemType);

    // Owners call the item's own ReturnToPool, which hides it first.
    void ReturnToPool(IPoolItem& item);
    // Sees to it that at least `count` objects are waiting.
    void PreloadItem(std::string_view itemType, int count);

    void DeInit() override { _shelves.clear(); }

private:
    struct Shelf {
        std::string TemplatePath;
        const Template* Prototype = nullptr;
        Handle<GameObject> Holder;
        std::vector<Handle<IPoolItem>> Waiting;
    };

    static IPoolItem* Create(Shelf& shelf, std::string_view itemType);
    template <class Place>
    GameObject* Spawn(std::string_view itemType, GameObject* parent, Place place);

    std::unordered_map<std::string, Shelf, TextHash, std::equal_to<>> _shelves;
    Handle<GameObject> _root;
};

// Gives a spawned object back, if it still exists.
void ReturnToPool(const Handle<GameObject>& spawned);

} // namespace Quillmere
