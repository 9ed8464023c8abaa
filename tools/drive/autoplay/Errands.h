#pragma once

#include "drive/autoplay/Hand.h"

// What the automatic player does on the screens that cover the field. Each errand tells whether it was run, and may
// leave screens open for AnswerScreen to close. None of them takes a pack.
namespace Drive::Errands {

// Presses what the topmost screen offers: its reward, or else its way out.
bool AnswerScreen(Hand& hand);

bool UpgradeCards(Hand& hand);
// The free one, or one for crystals that have been found.
bool OpenBankChest(Hand& hand);
bool SpinWheel(Hand& hand);

} // namespace Drive::Errands
