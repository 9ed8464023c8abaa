#pragma once

#include "engine/scene/Template.h"
#include "game/components/IdentityComponents.h"
#include "game/level/BattleWorld.h"
#include "support/GameTest.h"

#include <ostream>

namespace glm {

inline void PrintTo(const ivec2& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

inline void PrintTo(const vec3& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

} // namespace glm

namespace Testing {

// For scenarios that look into the world of a battle on a small level.
class BattleTest : public GameTest {
protected:
    // Starts the game on this level, and plays until the battle runs.
    Engine::World& StartBattle(std::string_view levelSource) {
        SetLevel(levelSource);
        Launch();
        Do("ready");
        return Quillmere::BattleWorld();
    }

    // The entity with that persistent id. Throws when there is none.
    static Engine::Entity Named(std::string_view id) {
        const Engine::Entity entity = Quillmere::BattleWorld().Filter<Quillmere::PersistentIdComponent>().Find(
            [&](const Quillmere::PersistentIdComponent& name) { return name.Id == id; });
        if (!entity)
            throw std::runtime_error(fmt::format("Nothing is called \"{}\"", id));
        return entity;
    }

    // A component of the entity with that persistent id.
    template <class T>
    static T& Of(std::string_view id) {
        return Quillmere::BattleWorld().Get<T>(Named(id));
    }

    // The script of a new copy of a template, ready for its SetupEntity.
    template <class Script>
    static Script& Copy(std::string_view templatePath) {
        return Engine::Template::Require(templatePath).Instantiate().RequireComponent<Script>();
    }
};

} // namespace Testing
