#pragma once

#include "game/services/Service.h"
#include "game/services/SlotList.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Quillmere {

// A global event is a plain struct, made for one dispatch. The game's events are in GlobalEvents.h.
template <class T>
concept GlobalEvent = std::is_class_v<T> && std::is_aggregate_v<T>;

// Carries news between the interface, services and systems that do not know each other:
//
//     Service::GlobalEvent().AddListener<CardUpdatedEvent>({this, &LibraryCard::OnCardUpdated});
//     Service::GlobalEvent().Dispatch(CardUpdatedEvent{id});
//
// Listeners run inside the dispatch; one that is appended meanwhile still hears it. A listener ends with its owner.
class GlobalEventDispatcher : public IService {
public:
    template <GlobalEvent T>
    void AddListener(Delegate<const T&> listener) {
        SlotList::Add(SlotsOf<T>(), {std::move(listener)});
    }

    template <GlobalEvent T>
    void RemoveListener(const Delegate<const T&>& listener) {
        SlotList::Remove(SlotsOf<T>(), listener);
    }

    template <GlobalEvent T>
    void Dispatch(const T& event) {
        const auto& slots = SlotsOf<T>();
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].Action(event);
    }

    void DeInit() override {
        for (const auto& listeners : _delegates)
            if (listeners)
                listeners->Clear();
    }

private:
    struct AnyListeners {
        virtual ~AnyListeners() = default;
        virtual void Clear() = 0;
    };
    template <class T>
    struct Listeners final : AnyListeners {
        struct Slot {
            Delegate<const T&> Action;
        };
        void Clear() override { Slots.clear(); }
        std::vector<Slot> Slots;
    };

    template <class T>
    auto& SlotsOf() {
        const std::size_t type = TypeNumber<T>();
        if (type >= _delegates.size())
            _delegates.resize(type + 1);
        if (!_delegates[type])
            _delegates[type] = std::make_unique<Listeners<T>>();
        return static_cast<Listeners<T>&>(*_delegates[type]).Slots;
    }

    std::vector<std::unique_ptr<AnyListeners>> _delegates;
};

} // namespace Quillmere
