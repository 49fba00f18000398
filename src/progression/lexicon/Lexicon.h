#pragma once

#include "engine/base/Event.h"

#include <string>

namespace vetora {

/// The encyclopedia of animals, diseases, treatments and decorations.
class Lexicon {
public:
    /// Raised with the unlock id of a group that has just been completed.
    static inline Event<const std::string&> OnUnlock;

    /// Marks an entry unlocked. Until the lexicon has entries, none is.
    static void UnlockID(const std::string& /*id*/, bool /*fromSavegame*/) {}
};

} // namespace vetora
