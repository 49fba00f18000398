/*
 * Bakes recipes, scores and licence texts, each written through the task under the task's name. A
 * recipe is rendered in mono and goes straight to the encoder. A score goes to abc2midi as text
 * and to fluidsynth as MIDI, then is folded or trimmed and levelled before it reaches the same
 * encoder in stereo. The outside tools hand their results on in scratch files, so the steps must
 * keep their order.
 */
#include "bake/audio/AudioBakers.h"

#include "bake/BakeTask.h"
#include "bake/audio/Mastering.h"
#include "bake/audio/MidiLength.h"
#include "bake/audio/SoundRecipe.h"
#include "engine/audio/Sound.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace vetora {

namespace {

constexpr const char* soundBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int stereo = 2;

void WriteSound(BakeTask& task, const Samples& samples, int channels) {
    ByteWriter raw;
    // The cast to 16 bits does not clip, so samples must arrive within -1 to 1; for a score
    // SetLoudness sees to that.
    for (const float sample : samples)
        raw.Write(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    const std::string rawFile = task.ScratchFile("sound.raw");
    const std::string oggFile = task.ScratchFile("sound.ogg");
    WriteFile(rawFile, raw.Bytes());
    // With a fixed serial number the same samples give the same stream; oggenc would otherwise
    // pick one at random.
    BakeTask::Run({"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", fmt::format("--raw-chan={}", channels),
                   fmt::format("--raw-rate={}", sampleRate), "--output=" + oggFile, rawFile});
    task.Write(task.Name(), std::string(Sound::assetKind), ReadFile(oggFile));
}

/// abc2midi reports faults as "Error in line-char 12-4 : reason", and succeeds all the same.
void RefuseComplaints(const Node& source, const std::string& report) {
    // The word before the marker is left out, so any report that names a place is refused, whether
    // it calls itself an error or not.
    constexpr std::string_view marker = " in line-char ";
    const std::size_t found = report.find(marker);
    if (found == std::string::npos)
        return;
    const std::string complaint =
        report.substr(found + marker.size(), report.find('\n', found) - found - marker.size());
    throw ContentError({source.source.file, std::atoi(complaint.c_str())}, complaint.substr(complaint.find(": ") + 2));
}

Samples Perform(BakeTask& task, const std::string& midiFile) {
    const std::string rawFile = task.ScratchFile("performance.raw");
    // The empty command file keeps a user's own settings out of the bake.
    BakeTask::Run({"fluidsynth", "-niq", "--load-config=/dev/null", "--chorus=0",
                   fmt::format("--sample-rate={}", sampleRate), "--audio-file-type=raw", "--audio-file-format=float",
                   "-osynth.dynamic-sample-loading=1", "-osynth.reverb.room-size=0.55", "-osynth.reverb.damp=0.4",
                   "-osynth.reverb.width=0.8", "-osynth.reverb.level=0.7", "--fast-render=" + rawFile, soundBank,
                   midiFile});
    const std::string bytes = ReadFile(rawFile);
    Samples samples(bytes.size() / sizeof(float));
    ByteReader reader(bytes);
    std::ranges::generate(samples, [&] { return reader.Read<float>(); });
    // The limit is 80 decibels below full scale. Anything fainter would otherwise be lifted by an
    // enormous gain in SetLoudness.
    if (Peak(samples) < 1e-4F)
        task.Source().Fail(fmt::format("the score is silent, or {} is missing", soundBank));
    return samples;
}

} // namespace

void BakeSound(BakeTask& task) {
    WriteSound(task, RenderRecipe(task.Source()), 1);
}

void BakeScore(BakeTask& task) {
    const std::string score = task.ReadFile(task.Source().Value(0));
    const std::string scoreFile = task.ScratchFile("score.abc");
    const std::string midiFile = task.ScratchFile("score.mid");
    WriteFile(scoreFile, score);
    RefuseComplaints(task.Source(), BakeTask::Run({"abc2midi", scoreFile, "-o", midiFile}));

    Samples samples = Perform(task, midiFile);
    // The mark has to fill a line of its own, with a line before it and no blanks after it.
    const bool loops = score.find("\n%%loop\n") != std::string::npos;
    // The length comes from the MIDI file because the performance rings on past the last beat. It
    // counts single floats: 8 seconds are 352800 frames, or 705600 samples in stereo.
    if (loops)
        FoldIntoLoop(samples, SampleCount(MidiSeconds(ReadFile(midiFile))) * stereo);
    else
        TrimTail(samples, stereo);
    // Levelling comes last, since the tail folded over the beginning adds to the level there.
    SetLoudness(samples, stereo, loops ? musicLoudness : effectLoudness);
    WriteSound(task, samples, stereo);
}

void BakeLicence(BakeTask& task) {
    task.Source().AllowOnly({"from"});
    task.Write(task.Name(), "licence", task.ReadFile(task.Source().Get("from")));
}

} // namespace vetora
