/*
 * Fills the balance slots of Configs by building each config object from its own document. The
 * configs find each other through Data::Configs() when they are queried, as BombsConfig does with
 * WarriorConfig, so loading should be finished before such queries start.
 */
#include "game/config/Configs.h"

#include "engine/core/Json.h"
#include "game/config/BankConfig.h"
#include "game/config/BombsConfig.h"
#include "game/config/BuildingConfig.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/config/GatesConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorConfig.h"
#include "game/config/WarriorShopConfig.h"

namespace Quillmere {

namespace {

template <class T>
void Load(ConfigSlot<T>& slot, const Json& document) {
    // The object is built completely before Set is called, so a constructor that throws leaves the
    // slot as it was.
    slot.Set(T(document));
}

} // namespace

void ThrowConfigNotLoaded(std::string_view name) {
    throw ContentError(fmt::format("{} is not loaded", name));
}

void Configs::LoadBalance() {
    // T is deduced from the slot, which spares naming the type where a member of the same name
    // hides it. Every document has the same Json type, so the compiler would not notice a slot
    // paired with the wrong one. An exception ends the sequence: earlier slots are already filled,
    // later ones untouched.
    Load(CardsConfig, RemoteConfigWrapper::CardsConfig());
    Load(PerksConfig, RemoteConfigWrapper::PerksConfig());
    Load(BuildingConfig, RemoteConfigWrapper::BuildingConfig());
    Load(BuildingsAutomationConfig, RemoteConfigWrapper::BuildingsAutomationConfig());
    Load(WarriorShopConfig, RemoteConfigWrapper::WarriorShopConfig());
    Load(WarriorConfig, RemoteConfigWrapper::WarriorConfig());
    Load(LevelConfig, RemoteConfigWrapper::LevelConfig());
    Load(EnemyConfig, RemoteConfigWrapper::EnemyConfig());
    Load(GatesConfig, RemoteConfigWrapper::GatesConfig());
    Load(ChestsConfig, RemoteConfigWrapper::ChestConfig());
    Load(BombsConfig, RemoteConfigWrapper::BombsConfig());
    Load(PortalConfig, RemoteConfigWrapper::PortalConfig());
    Load(ChestTypesConfig, RemoteConfigWrapper::ChestTypesConfig());
    Load(BankConfig, RemoteConfigWrapper::BankConfig());
    Load(OfferConfig, RemoteConfigWrapper::OffersConfig());
    Load(FortuneWheelConfig, RemoteConfigWrapper::FortuneWheelConfig());
}

} // namespace Quillmere
