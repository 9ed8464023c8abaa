#pragma once

#include <cstdint>
#include <span>

// The readers that the fuzzer feeds, one for each file that the game takes from outside. Each reads the input as the
// game would and goes on to use what it read; none may crash, hang or run out of memory, whatever the input.
namespace Fuzz {

using Input = std::span<const std::uint8_t>;

// save.bin, applied to a new battle of the level that it belongs to.
void ReadSave(Input input);
// A binary level, built and turned into the field of a new battle.
void ReadLevel(Input input);
// preferences.json, read at a start and written back.
void ReadPreferences(Input input);
// One of the balance documents, named by its first line ("// cards_config.json"), built into its record.
void ReadBalance(Input input);
// save.bin under the whole game, which starts and plays a few frames. Slow, but nothing is left out.
void PlayWholeGame(Input input);

} // namespace Fuzz
