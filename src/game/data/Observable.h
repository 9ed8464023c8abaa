#pragma once

#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"

#include <string>
#include <utility>

namespace Quillmere {

// A value that can be watched. Listeners get the old and the new value, and already read the new one through `Value`.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (value == _value)
            return;
        const T old = std::exchange(_value, value);
        Changed.Raise(old, value);
    }

    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>)
            return _value ? "True" : "False";
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(_value);
        else
            return _value.ToString();
    }

    // Whoever may read the value may also watch it.
    mutable Event<T, T> Changed;

private:
    T _value{};
};

} // namespace Quillmere
