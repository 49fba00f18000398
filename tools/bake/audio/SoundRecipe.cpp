/*
 * Reads each child line of a recipe as a layer, adds its notes to one growing mix, then applies
 * echo, length and loudness in that order. The length therefore has to hold the echoes too. One
 * random stream with a fixed seed runs through the layers in turn, so a change to one can alter
 * the variation of those after it.
 */
#include "bake/audio/SoundRecipe.h"

#include "bake/audio/Mastering.h"
#include "bake/audio/NoteSynthesis.h"
#include "engine/base/Random.h"

#include <fmt/core.h>

namespace vetora {

namespace {

void MixIn(Samples& mix, const Samples& part, float at, float gain) {
    const std::size_t first = SampleCount(at);
    mix.resize(std::max(mix.size(), first + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[first + i] += part[i] * gain;
}

void MixLayer(Samples& mix, const SoundLayer& layer, float tuning, RandomStream& random) {
    // With a vary of 0.2, detune lies between 0.95 and 1.05, the delay reaches a tenth of a step,
    // and the gain lies between 0.8 and 1.
    const auto chance = [&] { return random.Range(0.F, layer.vary); };
    float time = layer.start;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Sweep<float>& pitch : layer.notes) {
            if (pitch) {
                const float detune = 1 + (chance() - layer.vary / 2) / 2;
                const float delay = chance() * layer.step / 2;
                const float gain = 1 - chance();
                MixIn(mix, SynthesiseNote(layer, pitch, tuning * detune, random), time + delay, gain);
            }
            // A rest takes up its step as well.
            time += layer.step;
        }
    }
}

void AddEcho(Samples& mix, const Node& recipe) {
    const Vec2 echo = recipe.Get("echo", Vec2(0));
    const float delay = echo.x;
    const float feedback = echo.y;
    if (delay < 0 || delay > 1 || feedback < 0 || feedback > 0.8F)
        recipe.Fail("echo is a delay of up to 1 second and a strength of up to 0.8");
    // MixIn resizes and changes the mix while it reads the part, so the echoes need a copy.
    const Samples dry = mix;
    // A strength of 0.5 gives 7 echoes, as the eighth would be at 0.0039; a strength of 0 gives
    // none.
    for (int count = 1; std::pow(feedback, count) > 0.005F; ++count)
        MixIn(mix, dry, delay * static_cast<float>(count), static_cast<float>(std::pow(feedback, count)));
}

} // namespace

Samples RenderRecipe(const Node& recipe) {
    recipe.AllowOnly({"loudness", "shift", "echo", "length"});
    const float shift = recipe.Get("shift", 0.F);
    if (std::abs(shift) > 24)
        recipe.Fail("shift is at most 24 semitones");

    Samples mix;
    RandomStream random(1);
    for (const Node& line : recipe.children)
        MixLayer(mix, SoundLayer::Read(line), std::exp2(shift / 12), random);
    AddEcho(mix, recipe);
    if (Peak(mix) == 0)
        recipe.Fail("this sound is silent");

    if (recipe.Find("length")) {
        const std::size_t length = SampleCount(ReadSeconds(recipe, "length", 0));
        if (length < mix.size())
            recipe.Fail(fmt::format("the layers last {:.2f} seconds, more than the length", mix.size() * sampleTime));
        mix.resize(length);
    }
    SetLoudness(mix, 1, effectLoudness + recipe.Get("loudness", 0.F));
    return mix;
}

} // namespace vetora
