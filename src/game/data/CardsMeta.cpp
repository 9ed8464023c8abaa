/*
 * Keeps the card collection in maps by id and mirrors them in stored texts. Setup lays down the
 * defaults and then reads the texts over them, so a card without a stored entry stays locked, at
 * level 1 and with no copies. A change goes to memory first, which alerts the watchers of an
 * unlock or a level, and then the whole text of that map is written again.
 */
#include "game/data/CardsMeta.h"

#include "game/config/CardsConfig.h"
#include "game/data/Data.h"
#include "game/data/IdTexts.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

// Towers ask for their card whether or not the library has one.
constexpr char TowerId[] = "tower";

auto* FindCard(auto& map, std::string_view id) {
    auto* entry = map.Find(id);
    if (!entry)
        Log::Error("Unknown card: {}", id);
    return entry;
}

} // namespace

void CardsMeta::Setup() {
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards()) {
        AddDefaults(card.Id);
        // The tower's card gets no entry here unless it is configured, so MarkUpdated passes over
        // it.
        _lastUpdateTime[card.Id] = 0;
    }
    AddDefaults(TowerId);
    LoadStoredTexts();
}

void CardsMeta::AddDefaults(const std::string& id) {
    _unlockState[id].Set(false);
    _globalLevels[id].Set(1);
    _cardsCount[id] = 0;
}

// What the player owns of a card that has left the configuration is carried along, in case the card comes back.
void CardsMeta::LoadStoredTexts() {
    for (const auto& [id, unlocked] : IdTexts::ReadFlags(_unlockStateString.Value()))
        _unlockState[id].Set(unlocked);
    for (const auto& [id, level] : IdTexts::ReadMap<int>(_globalLevelsString.Value()))
        _globalLevels[id].Set(level);
    for (const auto& [id, count] : IdTexts::ReadMap<int>(_cardsCountString.Value()))
        _cardsCount[id] = count;
    // Unlike the three maps above, times are kept only for configured cards; that of a departed
    // card is logged, dropped and gone from the text after the next MarkUpdated.
    for (const auto& [id, time] : IdTexts::ReadMap<std::int64_t>(_cardUpdateTimeString.Value()))
        if (std::int64_t* entry = FindCard(_lastUpdateTime, id))
            *entry = time;
}

bool CardsMeta::IsCardUnlocked(std::string_view id) const {
    const Observable<bool>* unlocked = FindCard(_unlockState, id);
    return unlocked && unlocked->Value();
}

// An unknown id yields the shared _baseLevel, which no method changes, so the reference stays
// valid but its Changed is never raised.
const Observable<int>& CardsMeta::GetCardLevel(std::string_view id) const {
    const Observable<int>* level = FindCard(_globalLevels, id);
    return level ? *level : _baseLevel;
}

int CardsMeta::GetCardsCount(std::string_view id) const {
    const int* count = FindCard(_cardsCount, id);
    return count ? *count : 0;
}

std::int64_t CardsMeta::GetLastUpdateTime(std::string_view id) const {
    const std::int64_t* time = FindCard(_lastUpdateTime, id);
    return time ? *time : 0;
}

void CardsMeta::UnlockCard(std::string_view id) {
    if (Observable<bool>* unlocked = FindCard(_unlockState, id)) {
        // Watchers run inside Set, before the text is stored and the time renewed, so
        // GetLastUpdateTime still gives them the earlier time.
        unlocked->Set(true);
        _unlockStateString.Set(IdTexts::WriteMap(_unlockState));
        MarkUpdated(id);
    }
}

void CardsMeta::AddCards(std::string_view id, int count) {
    // The sum is formed in double because two ints could overflow before Saturate narrows it.
    if (int* owned = FindCard(_cardsCount, id)) {
        *owned = Saturate(static_cast<double>(*owned) + count);
        _cardsCountString.Set(IdTexts::WriteMap(_cardsCount));
    }
}

void CardsMeta::IncreaseCardLevel(std::string_view id) {
    if (Observable<int>* level = FindCard(_globalLevels, id)) {
        level->Set(Saturate(level->Value() + 1.0));
        _globalLevelsString.Set(IdTexts::WriteMap(_globalLevels));
        MarkUpdated(id);
    }
}

void CardsMeta::SetCardLevel(std::string_view id, int level) {
    if (Observable<int>* current = FindCard(_globalLevels, id)) {
        // Unlocking comes first, so watchers of the level already find the card unlocked. Only
        // that unlock renews the update time; setting a level does not.
        if (!IsCardUnlocked(id))
            UnlockCard(id);
        current->Set(level);
        _globalLevelsString.Set(IdTexts::WriteMap(_globalLevels));
    }
}

void CardsMeta::AddCardUnlockListener(std::string_view cardId, Delegate<bool, bool> callback) {
    if (const Observable<bool>* unlocked = _unlockState.Find(cardId))
        unlocked->Changed += std::move(callback);
}

void CardsMeta::RemoveCardUnlockListener(std::string_view cardId, const Delegate<bool, bool>& callback) {
    if (const Observable<bool>* unlocked = _unlockState.Find(cardId))
        unlocked->Changed -= callback;
}

void CardsMeta::MarkUpdated(std::string_view id) {
    if (std::int64_t* time = _lastUpdateTime.Find(id)) {
        *time = Service::Timestamp().GetUtcMilliseconds();
        _cardUpdateTimeString.Set(IdTexts::WriteMap(_lastUpdateTime));
    }
}

} // namespace Quillmere
