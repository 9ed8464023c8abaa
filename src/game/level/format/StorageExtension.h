#pragma once

#include "engine/scene/GameObject.h"
#include "game/level/format/LevelArchive.h"

#include <optional>
#include <vector>

namespace Quillmere {

struct LevelPrefabsConfig;

// What the extensions of one level asset have in common. They refer to an object by its place in `Objects`.
struct SharedStorageData {
    LevelPrefabsConfig& Prefabs;
    GameObject* Root = nullptr;
    std::vector<GameObject*> Objects;
    bool HasObjectTable = false;

    // Throws when the asset has made no such object.
    GameObject& Object(int index) const;
    // Nothing for what is not one of the level's objects.
    std::optional<int> IndexOf(const GameObject* object) const;
};

// The owner of one kind of entry in a level asset. The game reads an entry and applies it to the scene; the level
// compiler gathers it from a scene and writes it.
class BaseStorageExtension {
public:
    explicit BaseStorageExtension(SharedStorageData& sharedData) : SharedData(sharedData) {}
    virtual ~BaseStorageExtension() = default;

    virtual void GetData() = 0;
    virtual void ApplyData() = 0;
    // Reads or writes the entry's payload.
    virtual void Transfer(LevelArchive& archive) = 0;
    // Whether the entry is written at all.
    virtual bool HasData() const { return true; }

protected:
    SharedStorageData& SharedData;
};

// An extension that says something about some of the objects. `Settings` is what it says about one of them:
//
//     bool Gather(const GameObject&, const SharedStorageData&);   false when there is nothing to say
//     void Apply(GameObject&, const SharedStorageData&) const;
//     void Transfer(LevelArchive&, const SharedStorageData&);
template <class Settings>
class PerObject final : public BaseStorageExtension {
public:
    using BaseStorageExtension::BaseStorageExtension;

    void GetData() override {
        for (int index = 0; index < std::ssize(SharedData.Objects); ++index)
            if (ExtensionData record{index}; record.Value.Gather(SharedData.Object(index), SharedData))
                _records.push_back(std::move(record));
    }

    void ApplyData() override {
        for (const ExtensionData& record : _records)
            Guarded("a level's object", [&] { record.Value.Apply(SharedData.Object(record.ObjectIndex), SharedData); });
    }

    void Transfer(LevelArchive& archive) override {
        std::vector<ExtensionData> read;
        archive.List<std::uint16_t>(archive.IsReading() ? read : _records, [&](ExtensionData& record) {
            archive.Index(record.ObjectIndex, SharedData.Objects.size());
            record.Value.Transfer(archive, SharedData);
        });
        _records.insert(_records.end(), read.begin(), read.end());
    }

    bool HasData() const override { return !_records.empty(); }

private:
    struct ExtensionData {
        int ObjectIndex = 0;
        Settings Value;
    };
    std::vector<ExtensionData> _records;
};

// For settings that say everything by being listed.
struct NoPayload {
    void Transfer(LevelArchive&, const SharedStorageData&) {}
};

// The object as its template has it; only what differs from that needs to be stored.
const GameObject& PrototypeOf(const GameObject& levelObject);

} // namespace Quillmere
