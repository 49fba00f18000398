/*
 * Checks sounds at three stages: recipes rendered straight to samples, small projects baked in a
 * temporary folder, and the finished sounds in the program's content. Baked sounds are opened
 * through a VorbisReader and turned into floats by Decode, and then measured for peak, loudness,
 * silence and seams. Loudness is measured twice, by the bake's own function and by a separate
 * meter here, so that an error in the former cannot hide itself.
 */
#include "bake/Bakery.h"
#include "bake/audio/Mastering.h"
#include "bake/audio/SoundRecipe.h"
#include "engine/audio/Sound.h"
#include "engine/audio/VorbisReader.h"
#include "engine/base/Files.h"
#include "engine/content/Outline.h"
#include "engine/content/Resources.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <numbers>

namespace vetora {
namespace {

using testing::HasSubstr;

// Returns the channels interleaved. Asking for more seconds than are left gives a shorter result,
// because the samples are sized by what the reader delivered and not by the buffer.
Samples Decode(VorbisReader& reader, float seconds, bool loop = false) {
    std::vector<std::int16_t> raw(SampleCount(seconds) * reader.Channels());
    Samples samples(reader.Read(raw, loop));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(raw[i]) / INT16_MAX;
    return samples;
}

/// The loudest 0.4 seconds as a loudness meter of the broadcasters' standard hears them: a shelf that lifts the
/// presence, a cut below the lowest bass, and the channels' energies added up. It shares no code with the bake.
float MomentaryLoudness(const Samples& samples, int channels) {
    // A second-order filter that carries its last two inputs and outputs from one step to the
    // next. Each signal therefore needs an instance of its own, fed in order and without gaps.
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Step(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            return y;
        }
    };
    const auto shelf = [] {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        // The coefficients are divided by this one here, so that Step can leave it out.
        const double a0 = 1 + k / q + k * k;
        return Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    const auto highPass = [] {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    };
    // Every channel gets its own copy of both filters, since samples of different channels must
    // not mix in a filter's memory.
    std::vector<std::pair<Biquad, Biquad>> filters(channels, {shelf(), highPass()});
    const std::size_t window = SampleCount(0.4F);
    // One entry per moment, summed over the channels, and a window of zeros behind the end.
    std::vector<double> energy(samples.size() / channels + window);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto& [first, second] = filters[i % channels];
        const double heard = second.Step(first.Step(samples[i]));
        energy[i / channels] += heard * heard;
    }
    double sum = 0;
    // Starts just above zero so that the logarithm stays finite for silence.
    double most = 1e-12;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        // Slides the window by adding the newest energy and dropping the one that has just left.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        most = std::max(most, sum);
    }
    // Divides by the full window even if the sound is shorter: a steady tone of 0.1 seconds reads
    // about 6 decibels below the same tone held for 0.4.
    return static_cast<float>(-0.691 + 10 * std::log10(most / static_cast<double>(window)));
}

// Counts the steps from below zero to zero or above, one per cycle of a plain tone. Silence counts
// as none, because the earlier sample has to be negative. Expects a single channel and throws if
// the range runs past the end.
int CountCycles(const Samples& samples, float from, float to) {
    int cycles = 0;
    for (std::size_t i = SampleCount(from) + 1; i < SampleCount(to); ++i)
        cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0 ? 1 : 0;
    return cycles;
}

TEST(SoundRecipe, NotesComeInTuneAndOnTime) {
    const Samples samples =
        RenderRecipe(ParseOutline("sound s shift=12 length=5\n  tone A3 - Bb3 100>300 at=.5 for=1", "s.vet").at(0));
    EXPECT_EQ(samples.size(), SampleCount(5));
    EXPECT_EQ(CountCycles(samples, 0, 0.5F), 0);
    // A3 is 220 Hz, and the shift of 12 semitones doubles it to 440. Each of the four entries
    // lasts one second, the rest included, starting at 0.5.
    EXPECT_NEAR(CountCycles(samples, 0.5F, 1.5F), 440, 2);
    EXPECT_EQ(CountCycles(samples, 1.5F, 2.5F), 0);
    EXPECT_NEAR(CountCycles(samples, 2.5F, 3.5F), 466, 2);
    // The shift doubles the glide as well, to 200 up to 600 Hz. Its first half averages 300 Hz,
    // which makes 150 cycles in half a second, and its second half averages 500 Hz, which makes
    // 250.
    EXPECT_NEAR(CountCycles(samples, 3.5F, 4), 150, 2);
    EXPECT_NEAR(CountCycles(samples, 4, 4.5F), 250, 2);
}

TEST(SoundBaking, FaultsNameTheirFileAndLine) {
    const std::string head = "X:1\n%%loop\nM:2/4\nL:1/4\nK:C\n";
    const struct {
        std::string file, text, place, reason;
    } cases[] = {
        {"a.vet", "sound a\n  bell C5\n  kazoo C5", "a.vet:3", "kazoo"},
        {"b.vet", "sound b\n  tone C5>", "b.vet:2", ""},
        {"c.vet", "sound c\n  voice 200 vowel=a>y", "c.vet:2", "vowels"},
        {"d.vet", "sound d length=.1\n  tone C5 for=1", "d.vet:1", "more than the length"},
        {"e.vet", "sound e\n  tone C5 for=1e9", "e.vet:2", "for must be"},
        {"f.vet", "sound f\n  tone -", "f.vet:1", "silent"},
        {"g.abc", head + "CD | CD |\nCD | CDE | CD |\n", "g.abc:7", "Bar"},
        {"h.abc", head + "V:1\nCD | CD |\nV:2\nEF |\n", "h.abc", "quarter notes long"},
        {"i.abc", head + "CD |\nQ:1/4=60\nCD |\n", "i.abc", "one tempo"},
    };
    for (const auto& [file, text, place, reason] : cases) {
        const TempFolder project;
        WriteFile(project / "content/" + file, text);
        EXPECT_THAT(Bakery(project.Path(), project / "out", AllBakers()).Bake([](int, int, const std::string&) {}),
                    testing::ElementsAre(testing::AllOf(HasSubstr(place), HasSubstr(reason))));
    }
}

TEST(SoundBaking, ALoopLastsItsBeatsAndItsLastNoteRingsOnAtTheStart) {
    const TempFolder project;
    WriteFile(project / "content/loop.abc", "X:1\n%%loop\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 46\nz6 c z |\n");
    ASSERT_THAT(Bakery(project.Path(), project / "out", AllBakers()).Bake([](int, int, const std::string&) {}),
                testing::IsEmpty());
    const std::string bytes = ReadFile(project / "out/loop.sound");
    VorbisReader reader(bytes);
    // One 4/4 bar at 120 quarter notes a minute lasts 4 times 0.5 seconds.
    EXPECT_FLOAT_EQ(reader.Seconds(), 2);
    // The bar opens with 1.5 seconds of rest, so whatever sounds here is the tail of the c,
    // carried over the loop's end.
    EXPECT_GT(Peak(Decode(reader, 0.1F)), 0.003F);
}

TEST(BakedSounds, AreEvenlyLoudNeverClipAndEndInSilence) {
    Resources resources(ProgramFolder() + "/content");
    const auto names = resources.List("", Sound::assetKind);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        VorbisReader reader = resources.Load<Sound>(name)->Open();
        const Samples samples = Decode(reader, reader.Seconds() + 1);
        EXPECT_LT(Peak(samples), 0.85F);
        EXPECT_LT(Loudness(samples, reader.Channels()), effectLoudness + 2);
        EXPECT_GT(Loudness(samples, reader.Channels()), effectLoudness - 13);
        // Music is left out because it loops and may be sounding at its very end.
        if (!name.starts_with("audio/music/")) {
            EXPECT_NEAR(samples.back(), 0, 0.005F);
        }
    }
}

TEST(BakedSounds, EffectsSoundAsLoudAsTheirRecipesAskWhateverTheirLengthOrMaking) {
    std::map<std::string, float> asked;
    const std::string recipes = ProjectFolder() + "/content/audio/effects/effects.vet";
    // A recipe that names no loudness asks for 0, and the values count in decibels relative to the
    // common level.
    for (const Node& recipe : ParseOutline(ReadFile(recipes), recipes))
        if (recipe.keyword == "sound")
            asked[recipe.Value(0)] = recipe.Get("loudness", 0.F);

    Resources resources(ProgramFolder() + "/content");
    std::map<std::string, float> heard;
    for (const std::string& name : resources.List("audio/effects", Sound::assetKind)) {
        VorbisReader reader = resources.Load<Sound>(name)->Open();
        const std::string effect = name.substr(name.rfind('/') + 1);
        // Takes off what the recipe asked for, so that all effects should land on one level: heard
        // at -26 with -6 asked for counts as -20.
        heard[effect] = MomentaryLoudness(Decode(reader, reader.Seconds() + 1), reader.Channels()) - asked[effect];
    }
    ASSERT_GE(heard.size(), 20U);
    std::vector<float> levels;
    levels.reserve(heard.size());
    for (const auto& [effect, level] : heard)
        levels.push_back(level);
    // Only the middle element has to be in its place, which is enough for the median. With an even
    // count it is the upper of the two middle ones.
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const float median = levels[levels.size() / 2];
    for (const auto& [effect, level] : heard)
        EXPECT_NEAR(level, median, 1.5F) << effect;
    // Effects that agree with each other could still all be off, so their common level is checked
    // too.
    EXPECT_NEAR(median, effectLoudness, 2);
}

TEST(BakedSounds, TunesLoopWithoutAClickOrAGap) {
    Resources resources(ProgramFolder() + "/content");
    const auto names = resources.List("audio/music", Sound::assetKind);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        VorbisReader reader = resources.Load<Sound>(name)->Open();
        // Starts 2 milliseconds before the end and reads 4 with looping on, so the second half
        // comes from the start of the tune.
        reader.Seek(reader.Seconds() - 0.002F);
        const Samples seam = Decode(reader, 0.004F, true);
        // Twice the count because tunes have two channels, which is also why the jump below is
        // taken between samples two apart.
        ASSERT_EQ(seam.size(), SampleCount(0.004F) * 2);
        // A silent seam would pass the check for jumps, so it has to be ruled out first.
        EXPECT_GT(Peak(seam), 0.003F);
        float jump = 0;
        for (std::size_t i = 2; i < seam.size(); ++i)
            jump = std::max(jump, std::abs(seam[i] - seam[i - 2]));
        EXPECT_LT(jump, 0.01F);
    }
}

} // namespace
} // namespace vetora
