/*
 * Reads one line of a sound recipe into a SoundLayer, giving each setting its default and refusing
 * numbers out of range. The timbre is read first, because the notes and several defaults depend on
 * it. Settings that change over a note are written as points divided by `>`; one loop splits them
 * and hands each point to the parser for a pitch, a gain or a vowel.
 */
#include "bake/audio/SoundLayer.h"

#include <fmt/core.h>

#include <map>

namespace vetora {

namespace {

constexpr float longestRecipe = 30;

float Within(const Node& line, std::string_view what, float value, float low, float high) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(value >= low && value <= high))
        line.Fail(fmt::format("{} must be from {} to {}, not {}", what, low, high, value));
    return value;
}

float ReadWithin(const Node& line, std::string_view key, float fallback, float low, float high) {
    return Within(line, key, line.Get(key, fallback), low, high);
}

/// Hertz, or a note such as "C5", "F#4" or "Bb3".
float ParsePitch(const Node& line, std::string_view text) {
    // The place of a letter in this string is its distance from C in semitones: D is 2, F is 5, A
    // is 9. The dots stand for the black keys.
    constexpr std::string_view octave = "C.D.EF.G.A.B";
    // A capital from A to G marks a note; all else has to be a number in hertz.
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return Within(line, "a frequency", line.Parse<float>(text), 10, 20000);

    // Flats use a small b, so "Bb3" is B flat while "B3" has no accidental.
    const int accidental = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
    const float octaves = Within(line, "an octave", line.Parse<float>(text.substr(accidental == 0 ? 1 : 2)), 0, 9);
    const auto semitones = static_cast<float>(static_cast<int>(octave.find(text[0])) + accidental);
    // Counted from A4, semitone 9 of octave 4. "Bb3" is semitone 10 of octave 3, so 440 * 2^(-1 +
    // 1/12), about 233 hertz.
    return 440 * std::exp2(octaves - 4 + (semitones - 9) / 12);
}

float ParseGain(const Node& line, std::string_view text) {
    return Within(line, "gain", line.Parse<float>(text), 0, 10);
}

Vec3 ParseVowel(const Node& line, std::string_view text) {
    static const std::map<std::string_view, Vec3> vowels = {
        {"a", {800, 1250, 2700}}, {"ae", {700, 1750, 2600}}, {"e", {480, 2000, 2700}},  {"i", {300, 2300, 3100}},
        {"o", {500, 850, 2600}},  {"u", {320, 700, 2400}},   {"er", {520, 1400, 2400}}, {"m", {250, 1100, 2200}},
    };
    const auto found = vowels.find(text);
    if (found == vowels.end())
        line.Fail(fmt::format("'{}' is none of the vowels a, ae, e, i, o, u, er and m", text));
    return found->second;
}

template <class T>
Sweep<T> ParseSweep(const Node& line, std::string_view text, T (*parsePoint)(const Node&, std::string_view)) {
    Sweep<T> sweep;
    // "C4>C5" gives the pieces at 0 and 3, then `begin` is 6 and the loop ends. A trailing `>`
    // passes an empty last point to the parser instead of being ignored. Empty text gives a sweep
    // without points.
    for (std::size_t begin = 0; !text.empty() && begin <= text.size();) {
        const std::size_t end = std::min(text.find('>', begin), text.size());
        sweep.points.push_back(parsePoint(line, text.substr(begin, end - begin)));
        begin = end + 1;
    }
    return sweep;
}

template <class T>
Sweep<T> ReadSweep(const Node& line, std::string_view key, T (*parsePoint)(const Node&, std::string_view),
                   const std::string& fallback = {}) {
    const std::string text = line.Get(key, fallback);
    // A key that is present but empty gets the fallback too.
    return ParseSweep(line, text.empty() ? fallback : text, parsePoint);
}

std::vector<Sweep<float>> ReadNotes(const Node& line, Timbre timbre) {
    if (timbre == Timbre::noise) {
        if (!line.values.empty())
            line.Fail("noise has no notes; shape it with band, lowpass or highpass");
        // One steady pitch, so that noise counts as a single note; the hiss itself takes no notice
        // of it.
        return {Sweep<float>{{1}}};
    }
    if (line.values.empty())
        line.Fail("a note is missing");
    std::vector<Sweep<float>> notes;
    // A dash stays in the list as a sweep without points, so the notes after it keep their places.
    for (const std::string& value : line.values)
        notes.push_back(value == "-" ? Sweep<float>() : ParseSweep(line, value, ParsePitch));
    return notes;
}

} // namespace

float ReadSeconds(const Node& line, std::string_view key, float fallback) {
    return ReadWithin(line, key, fallback, 0, longestRecipe);
}

SoundLayer SoundLayer::Read(const Node& line) {
    line.AllowOnly({"at", "for", "step", "repeat", "vary", "gain", "attack", "release", "decay", "vibrato", "tremolo",
                    "lowpass", "highpass", "band", "sharp", "vowel", "size", "rough", "breath"});
    SoundLayer layer;
    layer.timbre = line.Parse<Timbre>(line.keyword);
    // Struck timbres start within 2 milliseconds and die away by 45 decibels unless the line says
    // otherwise; the others hold their level.
    const bool struck = layer.timbre == Timbre::bell || layer.timbre == Timbre::bar || layer.timbre == Timbre::pluck;

    layer.notes = ReadNotes(line, layer.timbre);
    layer.start = ReadSeconds(line, "at", 0);
    layer.duration = ReadWithin(line, "for", 0.3F, 0.005F, longestRecipe);
    // Read after the duration, its default, with which each note starts as the one before it ends.
    layer.step = ReadSeconds(line, "step", layer.duration);
    layer.repeat = static_cast<int>(ReadWithin(line, "repeat", 1, 1, 200));
    layer.vary = ReadWithin(line, "vary", 0, 0, 1);
    // Every repeat plays all notes: 4 notes repeated 10 times at a step of 0.5 take 20 seconds and
    // pass, while a step of 1 makes 40 and is refused.
    if (layer.step * static_cast<float>(layer.repeat) * static_cast<float>(layer.notes.size()) > longestRecipe)
        line.Fail("these notes last too long for a recipe");

    layer.gain = ReadSweep(line, "gain", ParseGain, "1");
    layer.attack = ReadSeconds(line, "attack", struck ? 0.002F : 0.01F);
    layer.release = ReadSeconds(line, "release", 0.03F);
    layer.decay = ReadWithin(line, "decay", struck ? 45 : 0, 0, 120);
    layer.vibrato = line.Get("vibrato", Vec2(0));
    layer.tremolo = line.Get("tremolo", Vec2(0));
    Within(line, "the depth of vibrato", layer.vibrato.y, 0, 24);
    Within(line, "the depth of tremolo", layer.tremolo.y, 0, 1);

    // These have no fallback. Left out, they stay without points, and the Shaper skips the filter
    // or, for lowpass, uses its own 9000 hertz.
    layer.lowpass = ReadSweep(line, "lowpass", ParsePitch);
    layer.highpass = ReadSweep(line, "highpass", ParsePitch);
    layer.band = ReadSweep(line, "band", ParsePitch);
    // The lower limits here and for the size must stay above 0, since the synthesis divides by
    // both.
    layer.sharpness = ReadWithin(line, "sharp", 1.5F, 0.1F, 50);

    // Any timbre can be given a vowel, but a voice without one sings "a".
    layer.formants = ReadSweep(line, "vowel", ParseVowel, layer.timbre == Timbre::voice ? "a" : "");
    layer.size = ReadWithin(line, "size", 1, 0.1F, 10);
    layer.rough = ReadWithin(line, "rough", 0, 0, 1);
    layer.breath = ReadWithin(line, "breath", layer.timbre == Timbre::voice ? 0.05F : 0, 0, 1);
    return layer;
}

} // namespace vetora
