/*
 * Renders one note sample by sample: the Oscillator makes the raw wave, the Shaper filters it and
 * the Envelope fades it in and out. Oscillator and Shaper carry state from sample to sample, so
 * each serves a single note and must be stepped once per sample, in order. Settings that sweep are
 * read by progress, which runs from 0 to just under 1 over the note. The level is put right at the
 * end, when the whole note is known.
 */
#include "bake/audio/NoteSynthesis.h"

#include "bake/audio/AudioFilter.h"
#include "bake/audio/Mastering.h"
#include "engine/base/Random.h"

#include <array>
#include <span>

namespace vetora {

namespace {

struct Partial {
    float ratio;
    float level;
    /// Decibels that it loses over the note, beyond the layer's own decay.
    float decay;
};

constexpr Partial tonePartials[] = {{1, 1, 0}, {2, 0.12F, 0}, {3, 0.05F, 0}};
constexpr Partial bellPartials[] = {{1, 1, 0}, {1.003F, 0.3F, 0}, {2, 0.3F, 15}, {2.76F, 0.22F, 45}, {5.4F, 0.1F, 110}};
constexpr Partial barPartials[] = {{1, 1, 0}, {4, 0.3F, 90}, {9.9F, 0.08F, 260}};
constexpr Partial pluckPartials[] = {{1, 1, 0},      {2, 0.55F, 15}, {3, 0.35F, 35},
                                     {4, 0.18F, 60}, {5, 0.1F, 90},  {6, 0.06F, 120}};

float Sine(double cycles) {
    // Whole cycles are dropped while still in double precision. At 30000 cycles a float could
    // place the phase no finer than about 0.002.
    return std::sin(radiansPerCycle * static_cast<float>(cycles - std::floor(cycles)));
}

float SumPartials(std::span<const Partial> partials, double cycles, float hertz, float progress) {
    float sum = 0;
    for (const Partial& partial : partials)
        if (hertz * partial.ratio < 0.4F * sampleRate)
            sum += Sine(cycles * partial.ratio) * partial.level * FromDecibels(-partial.decay * progress);
    return sum;
}

/// With its jump rounded off, or the overtones would fold back as whistles.
float Sawtooth(double cycles, float hertz) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    // The part of a cycle that one sample covers, 0.01 at 441 hertz. Within that distance of the
    // jump a parabola bends the wave, so that both sides meet at 0 instead of leaping from 1 to
    // -1.
    const float width = hertz * sampleTime;
    const float afterJump = std::max(1 - phase / width, 0.F);
    const float beforeJump = std::max(1 - (1 - phase) / width, 0.F);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

/// The raw wave of a timbre.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, RandomStream& random) : layer(layer), random(random) {}

    float Step(float hertz, float progress) {
        const double before = cycles;
        // Phase is added up step by step, so a sweep or vibrato changes the speed of the wave
        // without a break in it.
        cycles += hertz * cyclePitch * sampleTime;
        if (std::floor(cycles) != std::floor(before))
            BeginCycle();
        // Drawn for every sample, even if breath is 0, so that changing the breath of a layer does
        // not shift the random numbers drawn after it.
        const float hiss = random.Range(-1.F, 1.F);
        return glm::mix(Wave(hertz, progress, hiss) * cycleLevel, 2 * hiss, layer.breath);
    }

private:
    /// A throat never swings twice in the same way, and a rough one much less so.
    void BeginCycle() {
        if (layer.timbre != Timbre::voice)
            return;
        // Pitch strays by up to 0.8 percent in a smooth voice and 14.8 in the roughest, where a
        // cycle can also fall nearly silent. The first cycle of a note is still even, as this runs
        // when a new one begins.
        cyclePitch = 1 + random.Range(-1.F, 1.F) * (0.008F + 0.14F * layer.rough);
        cycleLevel = 1 - random.Range(0.F, layer.rough);
    }

    float Wave(float hertz, float progress, float hiss) const {
        switch (layer.timbre) {
        case Timbre::tone: return SumPartials(tonePartials, cycles, hertz, progress);
        case Timbre::bell: return SumPartials(bellPartials, cycles, hertz, progress);
        case Timbre::bar: return SumPartials(barPartials, cycles, hertz, progress);
        case Timbre::pluck: return SumPartials(pluckPartials, cycles, hertz, progress);
        case Timbre::voice: return Sawtooth(cycles, hertz);
        case Timbre::noise: break;
        }
        return hiss;
    }

    const SoundLayer& layer;
    RandomStream& random;
    double cycles = 0;
    float cyclePitch = 1;
    float cycleLevel = 1;
};

/// The mouth and the filters of a layer.
class Shaper {
public:
    Shaper(const SoundLayer& layer, float tuning) : layer(layer), tuning(tuning) {}

    float Step(float sample, float progress) {
        if (layer.formants) {
            // A larger size lowers the formants: size 2 moves 800 hertz to 400.
            const Vec3 formants = layer.formants.At(progress) * tuning / layer.size;
            // Between two neighbouring formants their bands swing in opposite directions.
            // Subtracting the middle one makes them add up there instead of cancelling out.
            sample = mouth[0].Step(sample, formants.x, 4).band - 0.8F * mouth[1].Step(sample, formants.y, 7).band +
                     0.4F * mouth[2].Step(sample, formants.z, 9).band;
        }
        if (layer.band)
            sample = band.Step(sample, layer.band.At(progress) * tuning, layer.sharpness).band;
        if (layer.highpass)
            sample = highpass.Step(sample, layer.highpass.At(progress) * tuning).high;
        // Unless a recipe asks for more, the sharpest hiss is taken off.
        return lowpass.Step(sample, layer.lowpass ? layer.lowpass.At(progress) * tuning : 9000).low;
    }

private:
    const SoundLayer& layer;
    float tuning;
    std::array<AudioFilter, 3> mouth;
    AudioFilter band;
    AudioFilter highpass;
    AudioFilter lowpass;
};

float Envelope(const SoundLayer& layer, float time) {
    // The extra sample keeps a length of 0 from dividing by zero; such an attack starts at 0 and
    // is full one sample later.
    const auto ramp = [](float length, float elapsed) { return glm::smoothstep(0.F, length + sampleTime, elapsed); };
    // Rate is in x and depth in y: a depth of 0.4 swings the level between 1 and 0.6.
    const float tremolo = 1 - layer.tremolo.y * (0.5F - 0.5F * Sine(time * layer.tremolo.x));
    // The release is counted back from the end, so it lies within the duration. `decay` is the
    // loss over the whole note: 45 decibels are 22.5 at the middle.
    return ramp(layer.attack, time) * ramp(layer.release, layer.duration - time) * tremolo *
           FromDecibels(-layer.decay * time / layer.duration);
}

} // namespace

Samples SynthesiseNote(const SoundLayer& layer, const Sweep<float>& pitch, float tuning, RandomStream& random) {
    Samples note(SampleCount(layer.duration));
    const auto progressAt = [&](std::size_t index) { return static_cast<float>(index) / note.size(); };

    Oscillator oscillator(layer, random);
    Shaper shaper(layer, tuning);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float time = static_cast<float>(i) * sampleTime;
        const float progress = progressAt(i);
        // The depth is in semitones either way: with 1, a pitch of 440 swings between about 415
        // and 466 hertz.
        const float vibrato = std::exp2(layer.vibrato.y / 12 * Sine(time * layer.vibrato.x));
        const float raw = oscillator.Step(pitch.At(progress) * tuning * vibrato, progress);
        note[i] = shaper.Step(raw, progress) * Envelope(layer, time);
    }

    // A narrow filter may let little through, so the peak is measured after filtering. The floor
    // avoids a division by zero for a silent note. Gain is applied after the peak is taken, or
    // this scaling would undo it.
    const float peak = std::max(Peak(note), 1e-6F);
    for (std::size_t i = 0; i < note.size(); ++i)
        note[i] *= layer.gain.At(progressAt(i)) / peak;
    return note;
}

} // namespace vetora
