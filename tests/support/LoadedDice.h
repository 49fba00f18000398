#pragma once

#include "engine/base/Random.h"

#include <deque>

namespace vetora {

/// Gives the queued numbers, then the lowest possible, for any kind of chance.
template <class Kind = Random>
class LoadedDice final : public Kind {
public:
    LoadedDice() : Kind(0) {}

    std::deque<int> ints;
    std::deque<float> floats;

private:
    int DrawInt(int low, int /*high*/) override { return Next(ints, low); }
    float DrawFloat(float low, float /*high*/) override { return Next(floats, low); }

    template <class T>
    static T Next(std::deque<T>& queue, T low) {
        if (queue.empty())
            return low;
        const T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace vetora
