#pragma once

#include "engine/core/Lifetime.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Animator;
class Json;

// Code that sits on one state of an animator, listed under the state's "behaviours". Every animator has its own
// instances, which end with it.
class StateBehaviour : public Tracked {
public:
    virtual void Read(const Json& /*settings*/) {}
    virtual void OnEnter(Animator&) {}
    // Only for a change of state, not when the animator is switched off or destroyed.
    virtual void OnExit(Animator&) {}
};

// The behaviours that animators can name.
class StateBehaviourTypes {
public:
    template <std::derived_from<StateBehaviour> T>
    static void Add(std::string name) {
        Add(std::move(name), []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); });
    }

    // Throws a ContentError for an unknown name.
    static std::unique_ptr<StateBehaviour> Create(std::string_view name, const Json& settings);

private:
    using Factory = std::unique_ptr<StateBehaviour> (*)();
    struct Table;
    static void Add(std::string name, Factory factory);
};

} // namespace Engine
