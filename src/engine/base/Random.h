#pragma once

#include "engine/base/Service.h"

#include <cstdint>

namespace vetora {

/// A small generator (SplitMix64) that gives the same numbers for the same seed on every machine.
/// Looks and sounds draw from one of their own, so that they never change how a recorded game plays.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to but excluding `high`; `low` if that leaves nothing.
    int Range(int low, int high);
    /// From `low` up to and including `high`.
    float Range(float low, float high);

private:
    std::uint64_t state;
};

/// A kind of chance, a service of its own that draws from its own stream. A test overrides the draws to load the dice.
template <class Kind>
class Chance : public Service<Kind> {
public:
    explicit Chance(std::uint64_t seed) : stream(seed) {}
    virtual ~Chance() = default;

protected:
    virtual int DrawInt(int low, int high) { return stream.Range(low, high); }
    virtual float DrawFloat(float low, float high) { return stream.Range(low, high); }

private:
    RandomStream stream;
};

/// The chance in the game's rules.
class Random : public Chance<Random> {
public:
    using Chance::Chance;

    static int Range(int low, int high) { return Get().DrawInt(low, high); }
    static float Range(float low, float high) { return Get().DrawFloat(low, high); }
    static float Value() { return Range(0.F, 1.F); }
};

/// The chance of one part of the game, apart from the game's own, so that what it draws never changes the rest. Without
/// one, the game's chance decides.
template <class Kind>
class SideChance : public Chance<Kind> {
public:
    using Chance<Kind>::Chance;

    static int Range(int low, int high) {
        Kind* chance = Chance<Kind>::Find();
        return chance ? chance->DrawInt(low, high) : Random::Range(low, high);
    }
    static float Range(float low, float high) {
        Kind* chance = Chance<Kind>::Find();
        return chance ? chance->DrawFloat(low, high) : Random::Range(low, high);
    }
};

} // namespace vetora
