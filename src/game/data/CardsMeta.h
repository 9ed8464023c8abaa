#pragma once

#include "game/data/Observable.h"
#include "game/data/PlayerPrefsValue.h"

#include <cstdint>

namespace Quillmere {

// The player's card collection: which cards are unlocked, their levels and the copies owned. An id that is no card is
// logged; it reads as a locked card of level 1 and cannot be changed.
class CardsMeta {
public:
    // Gives every configured card its stored state. Called once, when the configurations are loaded.
    void Setup();

    bool IsCardUnlocked(std::string_view id) const;
    const Observable<int>& GetCardLevel(std::string_view id) const;
    int GetCardsCount(std::string_view id) const;
    // UTC milliseconds of the last unlock or level-up, or 0.
    std::int64_t GetLastUpdateTime(std::string_view id) const;

    void UnlockCard(std::string_view id);
    // A negative count spends copies, whether or not they are there.
    void AddCards(std::string_view id, int count);
    void IncreaseCardLevel(std::string_view id);
    // Also unlocks the card.
    void SetCardLevel(std::string_view id, int level);

    // Both ignore an id that is no card.
    void AddCardUnlockListener(std::string_view cardId, Delegate<bool, bool> callback);
    void RemoveCardUnlockListener(std::string_view cardId, const Delegate<bool, bool>& callback);

private:
    void AddDefaults(const std::string& id);
    void LoadStoredTexts();
    void MarkUpdated(std::string_view id);

    OrderedMap<std::string, Observable<bool>> _unlockState;
    OrderedMap<std::string, std::int64_t> _lastUpdateTime;
    OrderedMap<std::string, Observable<int>> _globalLevels;
    OrderedMap<std::string, int> _cardsCount;
    PlayerPrefsString _unlockStateString{"Meta.BuildingsUnlockState"};
    PlayerPrefsString _globalLevelsString{"Meta.BuildingsGlobalLevels"};
    PlayerPrefsString _cardsCountString{"Meta.BuildingsCardsCount"};
    PlayerPrefsString _cardUpdateTimeString{"Meta.CardsUpdateTime"};
    Observable<int> _baseLevel{1};
};

} // namespace Quillmere
