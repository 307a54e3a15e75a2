#pragma once
// Masks: which table slots the computer considers taking with one hand card.
// A mask is written as eight "0"/"1" characters, character k for table slot
// k. Here it is held as a 64-bit word with slot 1 in the top bit, so that
// comparing two masks as numbers is comparing their texts, at any width.

#include <string>
#include <vector>

#include "model/level.h"
#include "model/slot_mask.h"

namespace zemrik {

using MaskList = std::vector<Mask>;

// Every mask over `width` slots marking 1..maxCards of them, in ascending
// order of the mask text. The order matters: the last mask (slots 1..maxCards)
// takes part in the computer's choice.
MaskList MasksUpTo(int maxCards, int width);

// The three fixed tables over the eight designed slots: 36, 92 and 218 masks.
const MaskList& MasksUpTo2();
const MaskList& MasksUpTo3();
const MaskList& MasksUpTo5();

const MaskList& MaskListFor(Level level);

std::string MaskText(Mask mask, int width = 8);

}  // namespace zemrik
