/*
 * Keeps factories by name in a table held by the Context, and makes a new behaviour on request,
 * which reads its settings before the caller receives it.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/core/Context.h"
#include "engine/core/Json.h"

namespace Engine {

struct StateBehaviourTypes::Table {
    OrderedMap<std::string, Factory> Factories;
};

void StateBehaviourTypes::Add(std::string name, Factory factory) {
    // Adding a name again replaces its factory.
    Context::Get<Table>().Factories[name] = factory;
}

std::unique_ptr<StateBehaviour> StateBehaviourTypes::Create(std::string_view name, const Json& settings) {
    const Factory* factory = Context::Get<Table>().Factories.Find(name);
    if (!factory)
        settings.Fail("there is no such behaviour");
    auto behaviour = (*factory)();
    behaviour->Read(settings);
    return behaviour;
}

} // namespace Engine
