/*
 * Picks the coarsest level whose stray on screen is small enough, judged by the level held now.
 */
#include "engine/render/Detail.h"

namespace vetora {

int Detail::Choose(std::span<const float> errors, int current, float limit) {
    int chosen = 0;
    for (int level = 1; level <= static_cast<int>(errors.size()); ++level) {
        // Holding level 1 with strays of 1.5 and 2.5 and a limit of 3, level 2 would have to stay
        // within 2, so 1 is kept.
        const float allowed = level > current ? limit * coarserShare : limit;
        if (errors[static_cast<std::size_t>(level) - 1] > allowed)
            break;
        chosen = level;
    }
    return chosen;
}

} // namespace vetora
