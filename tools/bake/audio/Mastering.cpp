/*
 * Measures how loud rendered samples are and finishes them: sets their level, closes a loop or
 * trims the end. Channels are interleaved, so sizes and indexes count single floats and cuts must
 * fall between whole frames.
 */
#include "bake/audio/Mastering.h"

#include "bake/audio/AudioFilter.h"

namespace vetora {

namespace {

constexpr float knee = 0.45F;
constexpr float ceiling = 0.75F;

float RoundOffPeak(float sample) {
    // The curve leaves the knee with a slope of 1, so no kink is heard, and nears the ceiling
    // without passing it: a sample of 1 comes out at about 0.735.
    constexpr float room = ceiling - knee;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

} // namespace

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Samples& samples, int channels) {
    // The ear weighs the presence above 1.7 kHz four decibels higher.
    const float presence = FromDecibels(4) - 1;
    std::vector<AudioFilter> shelves(channels);
    std::vector<AudioFilter> filters(channels);
    const std::size_t frames = SampleCount(0.4);
    std::vector<float> window(frames * channels);
    double energy = 0;
    // Not 0, so that silence still has a logarithm.
    double most = 1e-12;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float bright = samples[i] + presence * shelves[i % channels].Step(samples[i], 1700).high;
        const float heard = filters[i % channels].Step(bright, 120).high;
        // The window is a ring of the latest squares. The oldest leaves the sum as the newest
        // enters, which spares adding up 0.4 seconds again for every sample.
        float& slot = window[i % window.size()];
        energy -= slot;
        slot = heard * heard;
        energy += slot;
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(frames)));
}

void SetLoudness(Samples& samples, int channels, float loudness) {
    const float gain = FromDecibels(loudness - Loudness(samples, channels));
    for (float& sample : samples)
        sample = RoundOffPeak(sample * gain);
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands on
    // 50. The length must not be 0; a performance shorter than it is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples, int channels) {
    const float faint = Peak(samples) * FromDecibels(-50);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float x) { return std::abs(x) > faint; });
    // Rounds down to whole frames. In silence nothing exceeds `faint`, and the result is empty.
    samples.resize((samples.rend() - last) / channels * channels);

    const std::size_t fade = std::min(SampleCount(0.1) * channels, samples.size());
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace vetora
