/*
 * Swaps a card's levels in the loaded balance for a single one, then unlocks that card for the
 * player.
 */
#include "game/config/ConfigTest.h"

#include "game/config/CardsConfig.h"

namespace Testing {

using namespace Quillmere;

void ConfigTest::GiveCard(std::string_view id, double effect) {
    // An id that is not listed changes no record but is still unlocked.
    for (CardInfo& card : Data::Configs().CardsConfig->CardInfos)
        if (card.Id == id)
            card.CardLevels = {{.Level = 1, .ParametrValue = effect}};
    Data::Meta().Cards.UnlockCard(id);
}

} // namespace Testing
