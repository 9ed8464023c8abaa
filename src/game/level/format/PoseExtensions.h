/*
 * Records how single objects were posed or altered, and repeats it on freshly made copies. Gather
 * reads an object into the struct and returns whether there is something to record, Transfer
 * carries the fields in either direction, and Apply sets them on an object. The ground and
 * collider structs also look at the object's prototype, so that what a copy has anyway is not
 * recorded. Apply relies on the child structure that Gather found and does not test it again.
 */
#pragma once

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Template.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/level/format/StorageExtension.h"

// What a level asset can say about the pose and the pieces of an object. Each is the settings of a PerObject.
namespace Quillmere {

struct RotationExtension {
    Quaternion Rotation = NoRotation;

    bool Gather(const GameObject& object, const SharedStorageData&) {
        Rotation = object.Rotation();
        const Vector3 degrees = EulerAngles(Rotation);
        // The squared length is compared, so turns below about 0.32 degrees count as none: 0.3
        // degrees on one axis gives 0.09 and is dropped, 0.4 gives 0.16 and is kept.
        return glm::dot(degrees, degrees) > 0.1f;
    }
    void Apply(GameObject& object, const SharedStorageData&) const { object.SetLocalRotation(Rotation); }
    void Transfer(LevelArchive& archive, const SharedStorageData&) { archive.Rotation(Rotation); }
};

struct ScaleExtension {
    Vector3 Scale{1};

    bool Gather(const GameObject& object, const SharedStorageData&) {
        Scale = object.WorldScale();
        // The unit scale has a squared length of 3. A scale of (1.1, 1, 1) gives 3.21 and is
        // recorded, while (1.01, 1, 1) gives about 3.02 and is not.
        return std::abs(glm::dot(Scale, Scale) - 3) > 0.1f;
    }
    void Apply(GameObject& object, const SharedStorageData&) const { object.SetLocalScale(Scale); }
    void Transfer(LevelArchive& archive, const SharedStorageData&) { archive.Fixed(Scale); }
};

// The pose of the object's first child.
struct ContentExtension {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};

    bool Gather(const GameObject& object, const SharedStorageData&) {
        // Leaving out childless objects is what allows Apply to use Child(0) unchecked.
        if (object.ChildCount() == 0)
            return false;
        const GameObject& content = object.Child(0);
        *this = {content.LocalPosition(), content.LocalRotation(), content.LocalScale()};
        return true;
    }
    void Apply(GameObject& object, const SharedStorageData&) const {
        object.Child(0).SetLocalPosition(Position);
        object.Child(0).SetLocalRotation(Rotation);
        object.Child(0).SetLocalScale(Scale);
    }
    // The three calls fix the stored order: position, rotation, scale. Position and scale are
    // rounded to hundredths, and so are the angles.
    void Transfer(LevelArchive& archive, const SharedStorageData&) {
        archive.Fixed(Position);
        archive.Rotation(Rotation);
        archive.Fixed(Scale);
    }
};

// Switches off the top of a piece of ground: the first child of its first child.
struct DisableGroundUpExtension : NoPayload {
    // False both when the top is switched off and when there is no such grandchild.
    static bool ShowsTop(const GameObject& object) {
        return object.ChildCount() > 0 && object.Child(0).ChildCount() > 0 && object.Child(0).Child(0).IsActiveSelf();
    }
    bool Gather(const GameObject& object, const SharedStorageData&) {
        // The prototype must show its top. Otherwise an object that never had one would be
        // recorded too, and Apply would reach for a child that does not exist.
        return !ShowsTop(object) && ShowsTop(PrototypeOf(object));
    }
    void Apply(GameObject& object, const SharedStorageData&) const { object.Child(0).Child(0).SetActive(false); }
};

// A collider on the object's first child.
struct BuildingContentColliderExtension {
    Vector3 Center{0};
    Vector3 Size{1};

    static const BoxCollider* ColliderOf(const GameObject& object) {
        return object.ChildCount() > 0 ? object.Child(0).GetComponent<BoxCollider>() : nullptr;
    }
    bool Gather(const GameObject& object, const SharedStorageData&) {
        const BoxCollider* collider = ColliderOf(object);
        // A collider that the prototype has as well comes with every copy; recording it would make
        // Apply add a second one.
        if (!collider || ColliderOf(PrototypeOf(object)))
            return false;
        *this = {collider->Center, collider->Size};
        return true;
    }
    // Adds a new collider instead of looking for one, which fits the condition in Gather.
    void Apply(GameObject& object, const SharedStorageData&) const {
        auto& collider = object.Child(0).AddComponent<BoxCollider>();
        collider.Center = Center;
        collider.Size = Size;
    }
    void Transfer(LevelArchive& archive, const SharedStorageData&) {
        archive.Fixed(Center);
        archive.Fixed(Size);
    }
};

// A tower that is built onto the object.
struct BuildingTowerExtension {
    Vector3 Position{0};

    bool Gather(const GameObject& object, const SharedStorageData& shared) {
        // The first child made from the tower template decides, so one tower is recorded for each
        // object. Children without a source have no path to compare and are passed over.
        for (const auto& child : object.Children()) {
            if (child->Source() && child->Source()->Path() == shared.Prefabs.BuildingTowerPrefab.Path()) {
                Position = child->LocalPosition();
                return true;
            }
        }
        return false;
    }
    void Apply(GameObject& object, const SharedStorageData& shared) const {
        // The tower becomes a child of the object, so the local position that Gather read puts it
        // back in the same place relative to it.
        Template::Require(shared.Prefabs.BuildingTowerPrefab).Instantiate(&object).SetLocalPosition(Position);
    }
    void Transfer(LevelArchive& archive, const SharedStorageData&) { archive.Fixed(Position); }
};

} // namespace Quillmere
