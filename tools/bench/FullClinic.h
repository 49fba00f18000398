#pragma once

namespace vetora {

/// Brings the clinic of the running game to its fullest: every room bought at its top level, every slot of
/// decoration filled, every species bought and a patient in every box. It changes what the game holds, through the
/// game's own records; saving it is the caller's affair.
void FurnishEverything();

} // namespace vetora
