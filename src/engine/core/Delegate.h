#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// A callback that belongs to a tracked owner and falls silent when that owner dies:
//
//     timer.AddUpdateListener({this, &BankScreen::Refresh});
//     button.Triggered += {this, [this] { Close(); }};
//
// Two delegates are equal when they call the same method on the same object; a lambda equals only its copies. The
// callee may leave out all the arguments. A call is guarded: what it throws is logged.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <std::derived_from<Tracked> Object, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Object* object, Method method) : _owner(object) {
        // Named through the method's own class, so that base and derived code build equal delegates.
        using Class = std::remove_pointer_t<decltype(ClassOf(method))>;
        static_assert(sizeof method <= sizeof _method);
        _target = const_cast<Class*>(static_cast<const Class*>(object));
        std::memcpy(_method.data(), &method, sizeof method);
        _call = &CallMethod<Class, Method>;
    }

    template <class Function>
    requires(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)
        Delegate(Lifetime owner, Function function)
        : _owner(std::move(owner)), _function(std::make_shared<Function>(std::move(function))),
          _target(_function.get()), _call(&CallFunction<Function>) {}

    // False when it is empty or its owner has died.
    explicit operator bool() const { return _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The callee may overwrite or destroy this very delegate.
        const Delegate copy = *this;
        Guarded("a callback", [&] { copy._call(copy, args...); });
    }

    bool operator==(const Delegate& other) const {
        return _owner == other._owner && _target == other._target && _method == other._method;
    }

private:
    template <class Member, class Class>
    static Class* ClassOf(Member Class::*);

    template <class Class, class Method>
    static void CallMethod(const Delegate& self, Args... args) {
        Method method;
        std::memcpy(&method, self._method.data(), sizeof method);
        Class* object = static_cast<Class*>(self._target);
        if constexpr (std::is_invocable_v<Method, Class*, Args...>)
            (object->*method)(args...);
        else
            (object->*method)();
    }

    template <class Function>
    static void CallFunction(const Delegate& self, Args... args) {
        Function& function = *static_cast<Function*>(self._target);
        if constexpr (std::is_invocable_v<Function&, Args...>)
            function(args...);
        else
            function();
    }

    Lifetime _owner;
    std::shared_ptr<void> _function;
    void* _target = nullptr;
    std::array<std::size_t, 2> _method{};
    void (*_call)(const Delegate&, Args...) = nullptr;
};

// A list of listeners, called in the order in which they subscribed. While it is being raised, a listener may change
// the list or destroy the event: one that is removed is not called any more, one that is added waits for the next time.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    void operator+=(Delegate<Args...> listener) {
        if (!_listeners)
            _listeners = std::make_shared<Listeners>();
        const bool beingRaised = _listeners.use_count() > 1;
        if (!beingRaised)
            std::erase_if(*_listeners, [](const Delegate<Args...>& slot) { return !slot; });
        _listeners->push_back(std::move(listener));
    }

    // Removes every listener that equals this one.
    void operator-=(const Delegate<Args...>& listener) {
        for (std::size_t i = 0; i < SlotCount(); ++i)
            if ((*_listeners)[i] == listener)
                (*_listeners)[i] = {};
    }

    void Clear() {
        for (std::size_t i = 0; i < SlotCount(); ++i)
            (*_listeners)[i] = {};
    }

    void Raise(Args... args) const {
        const std::shared_ptr<Listeners> listeners = _listeners;
        for (std::size_t i = 0, count = SlotCount(); i < count; ++i)
            (*listeners)[i](args...);
    }

private:
    using Listeners = std::vector<Delegate<Args...>>;
    std::size_t SlotCount() const { return _listeners ? _listeners->size() : 0; }

    std::shared_ptr<Listeners> _listeners;
};

} // namespace Engine
