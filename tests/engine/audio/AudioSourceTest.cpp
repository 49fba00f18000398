/*
 * Checks playback of sounds: where a source stands in its clip, which voices it starts and stops,
 * and how sound files are read. Playing runs with no output, so position follows frame time alone.
 * PlayingAloud adds a capture that records voices for inspection. The remaining tests compare
 * decoding from file and memory and open the output without a device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/VorbisReader.h"
#include "engine/base/Files.h"
#include "engine/content/Resources.h"
#include "support/AudioCapture.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <cstdlib>

namespace vetora {
namespace {

class Playing : public SceneTest {
protected:
    Playing() { source.SetClip(second); }

    // A sound one second long, so offsets and seconds are the same number at pitch 1.
    Asset<Sound> second = std::make_shared<Sound>(1.F);
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

class PlayingAloud : public Playing {
protected:
    AudioCapture output;
};

TEST_F(Playing, FollowsFrameTimeWithoutADeviceEvenWhileTheGameStands) {
    // The game's clock stands still, yet the source must advance. At pitch 2 it moves 0.4 in 0.2
    // seconds, from 0.2 to 0.6.
    Time::SetScale(0);
    source.SetPitch(2);
    source.SetOffset(0.2F);
    source.Play();
    Run(0.2F);
    EXPECT_NEAR(source.Offset(), 0.6F, 0.04F);

    source.Pause();
    Run(5);
    EXPECT_FALSE(source.IsPlaying());
    // Play resumes at the paused 0.6. The remaining 0.4 lasts 0.2 seconds at this pitch, so the
    // source still plays after 0.15 and has ended after 0.25.
    source.Play();
    Run(0.15F);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1F);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // Having ended, the source starts again from 0. It covers 2.5 seconds of sound, two rounds and
    // a half.
    Run(1.25F);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Offset(), 0.5F, 0.04F);
}

TEST_F(PlayingAloud, OneShotsOverlapNeverLoopAndAreLeftToRingOut) {
    source.SetLoop(true);
    source.PlayOneShot(second, 0.5F);
    Run(0.5F);
    source.PlayOneShot(second);
    source.SetVolume(0.5F);
    // At 1.4 seconds the first shot is over, but the second, begun at 0.5, lasts until 1.5.
    Run(0.9F);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    ASSERT_EQ(output.voices.size(), 2U);
    // The shot's own 0.5 is multiplied by the source's volume, even when that is changed after the
    // shot began.
    EXPECT_EQ(output.voices[0].settings.volume, 0.25F);
    EXPECT_FALSE(output.voices[0].settings.loop);
    EXPECT_FALSE(output.voices[0].stopped);
}

TEST_F(PlayingAloud, RestartingJumpingAndSwitchingOffLeaveNoVoiceBehind) {
    source.SetLoop(true);
    // Both calls to Play, the jump and the one-shot start a voice each, four in all. The last Play
    // comes while the object is inactive and adds none.
    source.Play();
    source.Play();
    source.SetOffset(0.03F);
    source.PlayOneShot(second);
    source.GetObject().SetActive(false);
    source.Play();

    ASSERT_EQ(output.voices.size(), 4U);
    EXPECT_EQ(output.voices[2].offset, 0.03F);
    for (const auto& voice : output.voices)
        EXPECT_TRUE(voice.stopped);
}

TEST_F(Playing, ADamagedSoundIsAnError) {
    resources.Add("broken", Sound::assetKind, "OggS and then nonsense");
    EXPECT_THROW(resources.Load<Sound>("broken"), std::runtime_error);
}

TEST(SoundFiles, ATuneStaysInItsFileAndSoundsAsItWouldFromMemory) {
    Resources baked(BakedFolder());
    const auto tune = baked.Load<Sound>("audio/music/ingame");
    ASSERT_FALSE(tune->FilePath().empty());
    EXPECT_TRUE(tune->Encoded().empty());
    EXPECT_FALSE(baked.Load<Sound>("audio/effects/healed")->Encoded().empty()) << "short sounds stay in memory";

    const std::string bytes = ReadFile(tune->FilePath());
    VorbisReader fromMemory(bytes);
    VorbisReader fromFile = tune->Open();
    EXPECT_EQ(fromFile.Seconds(), tune->Length());
    std::vector<std::int16_t> heard(4096);
    std::vector<std::int16_t> wanted(heard.size());
    for (VorbisReader* reader : {&fromMemory, &fromFile})
        reader->Seek(tune->Length() - 0.01F);
    // The last 0.01 seconds hold far fewer samples than asked for, 960 in 48 kHz stereo for
    // example, so a full buffer proves that reading wrapped to the start.
    EXPECT_EQ(fromFile.Read(heard, true), heard.size()) << "it loops on past its end";
    fromMemory.Read(wanted, true);
    EXPECT_EQ(heard, wanted);
    EXPECT_THROW(VorbisReader::OpenFile(BakedFolder() + "/absent.sound"), std::runtime_error);
}

TEST(AudioOutput, WithoutADeviceThereIsOnlyAWarning) {
    // OpenAL Soft reads its permitted backends from this variable, so a name it does not know
    // leaves it without a device. The setting stays in force for the rest of the process.
    setenv("ALSOFT_DRIVERS", "absent", 1);
    const LogCapture log;
    EXPECT_FALSE(AudioOutput::Open());
    EXPECT_EQ(log.warnings.size(), 1U);
}

} // namespace
} // namespace vetora
