/*
 * Maps the names that templates use to functions that add the matching component to an object; a
 * name must go through Add before Find can give its factory.
 */
#pragma once

#include "engine/core/Context.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <unordered_map>

namespace Engine {

// The components that templates can name.
class ComponentTypes {
public:
    using Factory = Component& (*)(GameObject&);

    template <std::derived_from<Component> T>
    static void Add(std::string name) {
        // The lambda captures nothing, so it converts to a plain function pointer. Adding a name
        // again replaces its factory.
        Context::Get<ComponentTypes>()._factories[std::move(name)] = [](GameObject& object) -> Component& {
            return object.AddComponent<T>();
        };
    }

    // Null for an unknown name.
    static Factory Find(std::string_view name) {
        const auto& factories = Context::Get<ComponentTypes>()._factories;
        const auto found = factories.find(name);
        return found != factories.end() ? found->second : nullptr;
    }

private:
    // The transparent comparison lets Find look up a string_view without building a string.
    std::unordered_map<std::string, Factory, TextHash, std::equal_to<>> _factories;
};

} // namespace Engine
