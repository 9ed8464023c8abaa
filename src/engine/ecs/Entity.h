#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <typeindex>

namespace Engine {

// Names one entity of a world. Numbers are used again, in a fixed order, and the generation tells the uses apart: a
// name kept past its entity's end never finds the successor. The default value names no entity.
struct Entity {
    std::int32_t Number = -1;
    std::uint32_t Generation = 0;

    // Whether this names an entity at all. Only World::IsAlive knows whether that entity still exists.
    explicit constexpr operator bool() const { return Generation != 0; }
    constexpr auto operator<=>(const Entity&) const = default;
};

} // namespace Engine

template <>
struct std::hash<Engine::Entity> {
    std::size_t operator()(Engine::Entity entity) const noexcept { return static_cast<std::size_t>(entity.Number); }
};
