#pragma once

#include "drive/BattleView.h"
#include "drive/UiQueries.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/scene/Template.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/BattleWorld.h"
#include "support/GameTest.h"
#include "support/ScreenFit.h"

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

    // Puts a warrior on a cell, and gives him a frame to arrive.
    Engine::Entity Place(int level, Engine::Vector2Int cell) {
        Quillmere::Service::CreateUnitService().CreateUnitRequest(Quillmere::UnitType::Shapeshifter, level, cell);
        Game().Frames(2);
        return UnitOn(cell);
    }

    // No entity when no unit stands there.
    static Engine::Entity UnitOn(Engine::Vector2Int cell) {
        return Quillmere::BattleWorld().Filter<Quillmere::DraggableComponent, Quillmere::PositionComponent>().Find(
            [&](const Quillmere::PositionComponent& place) { return place.Position == cell; });
    }

    // Each warrior as "level@row,column", in the order of their cells.
    static std::string Warriors() {
        std::vector<Drive::FieldObject> warriors = Drive::FieldObjects("warrior_");
        std::ranges::sort(warriors, {}, [](const auto& warrior) { return std::pair(warrior.Row, warrior.Column); });
        std::vector<std::string> texts;
        for (const Drive::FieldObject& warrior : warriors)
            texts.push_back(fmt::format("{}@{},{}", *warrior.Level, warrior.Row, warrior.Column));
        return Engine::Join(texts, " ");
    }

    static Drive::Point At(Engine::Vector2Int cell) { return Drive::LocateCell(cell.x, cell.y).Centre; }
    void TapCell(Engine::Vector2Int cell) {
        Game().Tap(At(cell));
        Game().Frames(2);
    }
    void DragCell(Engine::Vector2Int from, Engine::Vector2Int to) {
        Game().Drag(At(from), At(to));
        Game().Wait(0.3);
    }

    // Presses a button, and lets what it opens come to rest.
    void Press(std::string_view button) {
        Drive::Press(Game(), button);
        Settle();
    }
    static bool CanPress(std::string_view id) {
        return std::ranges::any_of(Drive::ShownButtons(), [&](const auto& it) { return it.Id == id && it.Reachable; });
    }
    // Taps where the button is twice in quick succession, as an impatient player does.
    void PressTwice(std::string_view button) {
        const std::vector<Drive::ShownButton> buttons = Drive::ShownButtons();
        const auto found =
            std::ranges::find_if(buttons, [&](const auto& it) { return it.Id == button && it.Reachable; });
        ASSERT_NE(found, buttons.end()) << button;
        Game().Tap(found->Position);
        Game().Tap(found->Position);
        Settle();
    }
    // Waits for the interface's animations, and expects every text to fit its label, and everything to fit the screen
    // once what was still on its way has arrived.
    void Settle() {
        Game().Wait(0.5);
        for (const Drive::ShownLabel& label : Drive::ShownLabels())
            EXPECT_FALSE(label.Overflows) << label.Name << ": " << label.Text;
        std::vector<std::string> misfits = FindMisfits();
        for (int wait = 0; wait < 12 && !misfits.empty(); ++wait) {
            Game().Wait(0.25);
            misfits = FindMisfits();
        }
        EXPECT_THAT(misfits, testing::IsEmpty())
            << "at " << Engine::Screen::Size().x << "x" << Engine::Screen::Size().y;
    }
    // What the shown labels of that name say.
    static std::vector<std::string> Texts(std::string_view panel, std::string_view name) {
        std::vector<std::string> texts;
        for (const Drive::ShownLabel& label : Drive::ShownLabels())
            if (label.Panel == panel && label.Name == name)
                texts.push_back(label.Text);
        return texts;
    }

    // Starts the game again and plays until the battle runs.
    void Restart(double awaySeconds = 0) {
        Game().Restart(awaySeconds);
        Do("ready");
    }

    static double Gold() { return Quillmere::Data::Battle().Empty.MoneyCount.Value().Value(); }
    static double Hammers() { return Quillmere::Data::Meta().HammersCount.Value().Value(); }

    // The script of a new copy of a template, ready for its SetupEntity.
    template <class Script>
    static Script& Copy(std::string_view templatePath) {
        return Engine::Template::Require(templatePath).Instantiate().RequireComponent<Script>();
    }
};

} // namespace Testing
