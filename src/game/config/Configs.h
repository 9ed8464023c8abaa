#pragma once

#include <memory>
#include <string_view>

namespace Quillmere {

struct AudioConfig;
struct BuildingsVisualConfig;
struct ChestVisualConfig;
struct DebugItemsConfig;
struct FortuneWheelVisualConfig;
struct GameConfig;
struct LevelPrefabsConfig;
struct OffersVisualConfig;
struct PoolConfig;
struct SceneConfig;
struct StateMachineConfig;
struct UiPrefabs;

class BankConfig;
class BombsConfig;
class BuildingConfig;
class BuildingsAutomationConfig;
class CardsConfig;
class ChestsConfig;
class ChestTypesConfig;
class EnemyConfig;
class FortuneWheelConfig;
class GatesConfig;
class LevelConfig;
class OfferConfig;
class PerksConfig;
class PortalConfig;
class WarriorConfig;
class WarriorShopConfig;

[[noreturn]] void ThrowConfigNotLoaded(std::string_view name);

// The place of one configuration record. Going through it before the record is loaded throws.
template <class T>
class ConfigSlot {
public:
    explicit ConfigSlot(std::string_view name) : _name(name) {}

    // Only this needs the record's header.
    T& Set(T record) {
        _record = std::make_shared<T>(std::move(record));
        return *_record;
    }

    explicit operator bool() const { return _record != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_record)
            ThrowConfigNotLoaded(_name);
        return *_record;
    }

private:
    std::string_view _name;
    std::shared_ptr<T> _record;
};

// Every configuration record of the running game. It starts empty, the loading scene fills it, and after that it is
// only read. Include the header of each record that you use.
struct Configs {
    // Builds the sixteen balance records from the remote configuration. Throws a ContentError that names the key of the
    // first document that is missing or unreadable.
    void LoadBalance();

    // The assets that ship with the game.
    ConfigSlot<AudioConfig> Audio{"AudioConfig"};
    ConfigSlot<DebugItemsConfig> DebugItems{"DebugItemsConfig"};
    ConfigSlot<PoolConfig> Pool{"PoolConfig"};
    ConfigSlot<UiPrefabs> Ui{"UiPrefabs"};
    ConfigSlot<StateMachineConfig> StateMachine{"StateMachineConfig"};
    ConfigSlot<Quillmere::SceneConfig> SceneConfig{"SceneConfig"};
    ConfigSlot<Quillmere::GameConfig> GameConfig{"GameConfig"};
    ConfigSlot<Quillmere::BuildingsVisualConfig> BuildingsVisualConfig{"BuildingsVisualConfig"};
    ConfigSlot<Quillmere::ChestVisualConfig> ChestVisualConfig{"ChestVisualConfig"};
    ConfigSlot<Quillmere::OffersVisualConfig> OffersVisualConfig{"OffersVisualConfig"};
    ConfigSlot<Quillmere::FortuneWheelVisualConfig> FortuneWheelVisualConfig{"FortuneWheelVisualConfig"};
    ConfigSlot<Quillmere::LevelPrefabsConfig> LevelPrefabsConfig{"LevelPrefabsConfig"};

    // The balance documents.
    ConfigSlot<Quillmere::CardsConfig> CardsConfig{"CardsConfig"};
    ConfigSlot<Quillmere::PerksConfig> PerksConfig{"PerksConfig"};
    ConfigSlot<Quillmere::BuildingConfig> BuildingConfig{"BuildingConfig"};
    ConfigSlot<Quillmere::BuildingsAutomationConfig> BuildingsAutomationConfig{"BuildingsAutomationConfig"};
    ConfigSlot<Quillmere::WarriorShopConfig> WarriorShopConfig{"WarriorShopConfig"};
    ConfigSlot<Quillmere::WarriorConfig> WarriorConfig{"WarriorConfig"};
    ConfigSlot<Quillmere::LevelConfig> LevelConfig{"LevelConfig"};
    ConfigSlot<Quillmere::EnemyConfig> EnemyConfig{"EnemyConfig"};
    ConfigSlot<Quillmere::GatesConfig> GatesConfig{"GatesConfig"};
    ConfigSlot<Quillmere::ChestsConfig> ChestsConfig{"ChestsConfig"};
    ConfigSlot<Quillmere::BombsConfig> BombsConfig{"BombsConfig"};
    ConfigSlot<Quillmere::PortalConfig> PortalConfig{"PortalConfig"};
    ConfigSlot<Quillmere::ChestTypesConfig> ChestTypesConfig{"ChestTypesConfig"};
    ConfigSlot<Quillmere::BankConfig> BankConfig{"BankConfig"};
    ConfigSlot<Quillmere::OfferConfig> OfferConfig{"OfferConfig"};
    ConfigSlot<Quillmere::FortuneWheelConfig> FortuneWheelConfig{"FortuneWheelConfig"};
};

} // namespace Quillmere
