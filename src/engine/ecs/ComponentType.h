#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// A component without fields: its presence is all that it says.
template <class T>
concept TagComponent = std::is_empty_v<T>;

// All that a pool has to know of a component's type, so that one pool class serves every type.
struct ComponentInfo {
    const std::type_info& Type;
    std::size_t Size; // 0 for a tag
    void (*Construct)(void* place);
    void (*Destruct)(void* place);
};

namespace Detail {

template <class T>
void ConstructAt(void* place) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    new (place) T();
}

template <class T>
void DestructAt(void* place) {
    static_cast<T*>(place)->~T();
}

template <class T>
inline constexpr ComponentInfo InfoOf{typeid(T), TagComponent<T> ? 0 : sizeof(T), &ConstructAt<T>, &DestructAt<T>};

} // namespace Detail

// A component's type as a value, for lists and tables of types: `ComponentTypeOf<HealthComponent>`.
using ComponentType = const ComponentInfo*;

template <class T>
inline constexpr ComponentType ComponentTypeOf = &Detail::InfoOf<T>;

} // namespace Engine
