#pragma once

#include "engine/core/Binary.h"
#include "game/services/Prelude.h"

#include <memory>

namespace Engine {
class World;
}

namespace Quillmere {

// One section of the battle save, as read from the file. Writing needs no object: each section has a static
// `WriteData`, which goes straight from the battle into the bytes, because that happens in many a frame.
class ISaveLoadExtension {
public:
    virtual ~ISaveLoadExtension() = default;

    virtual void ReadData(BinaryReader& reader) = 0;
    virtual void ApplyData(World& world) const = 0;
};

// The whole battle save: a list of sections, then their contents. It is read completely before any of it is applied, so
// nothing of a damaged file reaches the battle. See docs/storage.md for the layout.
class RootExtension {
public:
    static Bytes WriteData(World& world);

    // Throws a FormatError. Bytes after the last section are ignored.
    static RootExtension ReadData(std::span<const std::uint8_t> bytes);

    // Puts the saved battle onto a world in which the same level has just been set up.
    void ApplyData(World& world) const;

private:
    std::vector<std::unique_ptr<ISaveLoadExtension>> _extensions;
};

} // namespace Quillmere
