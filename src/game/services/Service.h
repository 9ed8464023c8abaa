#pragma once

#include "engine/core/Context.h"
#include "game/services/Prelude.h"

#include <memory>
#include <source_location>
#include <vector>

namespace Quillmere {

class AnalyticsService;
class AttackService;
class AudioManager;
class BuildingIncomeService;
class CardsService;
class ChestService;
class CreateUnitService;
class DamageService;
class DoubleIncomeService;
class FieldService;
class FortuneWheelService;
class GatesService;
class GlobalEventDispatcher;
class InputService;
class LevelService;
class LumoraService;
class MergeService;
class OffersService;
class Pool;
class ProcedureAnimationService;
class SaveLoadService;
class TimeScale;
class TimeService;
class TimeSkipperService;
class Timer;
class TimestampService;
class TouchService;
class TutorialService;
class UiManager;
class UnitService;
class UnitShopService;
class ValueTypeService;

// Something that the whole game scene may use. It sets itself up in its constructor, where the services registered
// before it are already at hand. Its listeners, tweens and routines end with the scene.
class IService : public Tracked {
public:
    virtual void OnUpdate() {}
    virtual void DeInit() {}
};

// The locator of the current scene's services. Each is found under its exact class, and all are updated in the order in
// which they were registered. This header only names the services: include the header of the one you use.
class Service {
public:
    // Starts an empty set of services, ending the previous one.
    static Service& Create();

    // A second service of one class takes the place of the first.
    template <std::derived_from<IService> T>
    static T& Register(std::unique_ptr<T> service) {
        T& registered = *service;
        Add({TypeNumber<T>(), &registered, std::move(service)}, &registered);
        return registered;
    }
    template <std::derived_from<IService> T>
    static T& Register() {
        return Register(std::make_unique<T>());
    }
    // For a service that outlives the scene: it is updated and de-initialised like the others, but not destroyed.
    template <std::derived_from<IService> T>
    static T& Register(T& service) {
        Add({TypeNumber<T>(), &service, nullptr}, &service);
        return service;
    }

    // Throws when there is no such service.
    template <class T>
    static T& Get() {
        T* service = Find<T>();
        if (!service)
            ThrowNotRegistered(std::source_location::current());
        return *service;
    }

    // For code that also runs between two scenes.
    template <class T>
    static T* Find() {
        const Service* locator = Context::Find<Service>();
        const std::size_t type = TypeNumber<T>();
        return locator && type < locator->_byType.size() ? static_cast<T*>(locator->_byType[type]) : nullptr;
    }

    // In the order in which they are updated.
    static std::vector<const IService*> All();

    void OnUpdate();
    void DeInit();

    static auto& Pool() { return Get<class Pool>(); }
    static auto& UiManager() { return Get<class UiManager>(); }
    static auto& Touch() { return Get<TouchService>(); }
    static auto& Timer() { return Get<class Timer>(); }
    static auto& Timestamp() { return Get<TimestampService>(); }
    static auto& FieldService() { return Get<class FieldService>(); }
    static auto& GlobalEvent() { return Get<GlobalEventDispatcher>(); }
    static auto& TimeScale() { return Get<class TimeScale>(); }
    static auto& AudioManager() { return Get<class AudioManager>(); }
    static auto& DoubleIncome() { return Get<DoubleIncomeService>(); }
    static auto& WarriorDamage() { return Get<DamageService>(); }
    static auto& CreateUnitService() { return Get<class CreateUnitService>(); }
    static auto& AnalyticsService() { return Get<class AnalyticsService>(); }
    static auto& TimeSkipperService() { return Get<class TimeSkipperService>(); }
    static auto& BuildingIncomeService() { return Get<class BuildingIncomeService>(); }
    static auto& UnitService() { return Get<class UnitService>(); }
    static auto& LevelService() { return Get<class LevelService>(); }
    static auto& OffersService() { return Get<class OffersService>(); }
    static auto& FortuneWheel() { return Get<FortuneWheelService>(); }
    static auto& ProcedureAnimationService() { return Get<class ProcedureAnimationService>(); }
    static auto& CardsService() { return Get<class CardsService>(); }
    static auto& ChestService() { return Get<class ChestService>(); }
    static auto& GatesService() { return Get<class GatesService>(); }
    static auto& InputService() { return Get<class InputService>(); }
    static auto& MergeService() { return Get<class MergeService>(); }
    static auto& ValueTypeService() { return Get<class ValueTypeService>(); }
    static auto& TimeService() { return Get<class TimeService>(); }
    static auto& TutorialService() { return Get<class TutorialService>(); }
    static auto& LumoraService() { return Get<class LumoraService>(); }
    static auto& AttackService() { return Get<class AttackService>(); }
    static auto& SaveLoadService() { return Get<class SaveLoadService>(); }
    static auto& UnitShopService() { return Get<class UnitShopService>(); }

private:
    struct Entry {
        std::size_t Type;
        IService* Instance;
        std::unique_ptr<IService> Owned;
    };

    static void Add(Entry entry, void* asExactClass);
    [[noreturn]] static void ThrowNotRegistered(std::source_location lookup);

    std::vector<Entry> _services;
    std::vector<void*> _byType;
};

} // namespace Quillmere
