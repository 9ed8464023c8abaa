#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

std::size_t NextTypeNumber();

// A small number for each type, to index tables with. The numbers differ between runs, so nothing may be ordered by
// them.
template <class T>
std::size_t TypeNumber() {
    static const std::size_t number = NextTypeNumber();
    return number;
}

// The owner of all that the engine keeps for one run of the application: the log, the clock, the scene, the tweens.
// Each of those is a module, found by its type. Static fronts such as `Time::Delta()` only point into the current
// context, so destroying it and making another is a complete restart.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The module of this type, made at its first use.
    template <class T>
    static T& Get() {
        T* module = Find<T>();
        return module ? *module : Install<T>();
    }

    // The module of this type, or null when there is none, or no context at all.
    template <class T>
    static T* Find() {
        const std::size_t number = TypeNumber<T>();
        return _current && number < _current->_byType.size() ? static_cast<T*>(_current->_byType[number]) : nullptr;
    }

    // Makes a module that needs arguments. Modules are destroyed in the reverse order of their making.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        T* module = new T(std::forward<Args>(args)...);
        Adopt(TypeNumber<T>(), {module, [](void* owned) { delete static_cast<T*>(owned); }});
        return *module;
    }

private:
    using Module = std::unique_ptr<void, void (*)(void*)>;
    static void Adopt(std::size_t typeNumber, Module module);

    inline static Context* _current = nullptr;
    Context* _outer;
    std::vector<void*> _byType;
    std::vector<std::pair<std::size_t, Module>> _modules;
};

} // namespace Engine
