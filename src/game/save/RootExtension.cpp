/*
 * Puts the sections of the battle save one after another into a single run of bytes and takes them
 * apart again. A constant table pairs each section's static writer with a function that makes an
 * empty object for reading. The list of indexes at the front tells the reader which objects to
 * make and in what order to fill them.
 */
#include "game/save/RootExtension.h"

#include "game/save/EcsWorldExtension.h"
#include "game/save/GameDataExtension.h"
#include "game/save/SaveFields.h"

#include <bitset>

namespace Quillmere {
namespace {

struct Section {
    void (*WriteData)(World& world, BinaryWriter& writer);
    std::unique_ptr<ISaveLoadExtension> (*Create)();
};

// The lambda captures nothing, so it converts to the plain function pointer in `Section`.
template <class T>
constexpr Section SectionOf{&T::WriteData,
                            []() -> std::unique_ptr<ISaveLoadExtension> { return std::make_unique<T>(); }};

// The save names each section by its index here.
constexpr std::array Sections{SectionOf<GameDataExtension>, SectionOf<PerkContainerExtension>,
                              SectionOf<EcsWorldExtension>};

// Only a first reservation, not a limit on the size.
constexpr std::size_t UsualSaveSize = 8192;

} // namespace

Bytes RootExtension::WriteData(World& world) {
    BinaryWriter writer;
    writer.Reserve(UsualSaveSize);
    SaveFields::WriteCount(writer, Sections.size());
    for (int index = 0; index < std::ssize(Sections); ++index)
        writer.Write<std::int32_t>(index);
    for (const Section& section : Sections)
        section.WriteData(world, writer);
    return writer.Take();
}

RootExtension RootExtension::ReadData(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    RootExtension root;
    std::bitset<Sections.size()> seen;
    for (const std::size_t index : SaveFields::ReadIndexes(reader, Sections.size(), "section")) {
        // Applied twice, a section would grant the perks or the time away twice.
        if (seen[index])
            throw FormatError(fmt::format("Section {} is listed twice", index));
        seen.set(index);
        root._extensions.push_back(Sections[index].Create());
        // Sections carry no length, so each starts where the one before it stopped reading.
        root._extensions.back()->ReadData(reader);
    }
    return root;
}

// Sections are applied in the order in which the file lists them.
void RootExtension::ApplyData(World& world) const {
    for (const auto& extension : _extensions)
        extension->ApplyData(world);
}

} // namespace Quillmere
