/*
 * Plays effects and music through the sound and music players and checks the voices that reach a
 * captured audio output. The fixture registers the components, switches both options on and offers
 * a small music set-up. Tests then start tracks through static calls, advance the scene by steps
 * or by a span of time, and compare volumes, pauses and the number of voices. The options and the
 * player instance are static, so each test begins by setting the options anew.
 */
#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Players : public SceneTest {
protected:
    // The components must be registered before a test builds a scene that names them. The options
    // outlive a test, so both are switched on again here.
    Players() : SceneTest(true) {
        RegisterAudioComponents(registry);
        RegisterCoreComponents(registry);
        Switch(true, true);
    }

    // Raising the event is what tells running players about the change; setting the flags alone
    // would not notify them.
    static void Switch(bool sounds, bool music) {
        Options::playSounds = sounds;
        Options::playMusic = music;
        Options::onSettingsChanged.Raise();
    }

    // The room track is marked music=false, so it follows the option for sounds. Only mainTheme
    // has a volume of its own, .5, which scales its fades.
    void BuildMusic() {
        Build(R"(
            object music
              MusicPlayer sourceTemplate=Source
                sounds
                  - mainTheme audio/music/mainTheme volume=.5
                  - ingame audio/music/ingame
                  - room audio/effects/page music=false
              object Source
                AudioSource
        )");
        Step();
    }

    // Needs a music player in the scene that lists the type, since both pointers are followed
    // unchecked.
    static MusicInfo& Track(MusicType type) { return *MusicPlayer::instance->GetInfo(type); }

    /// The effects that were started since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (; heardCount < output.voices.size(); ++heardCount)
            for (const SoundType type : EnumValues<SoundType>())
                if (output.voices[heardCount].sound == resources.Load<Sound>("audio/effects/" + NameOf(type)))
                    names.push_back(NameOf(type));
        return names;
    }

    AudioCapture output;
    std::size_t heardCount = 0;
};

TEST_F(Players, TheGameHasEveryEffectAndBothTunes) {
    Build("object game\n  instance audio/players");
    for (const SoundType type : EnumValues<SoundType>()) {
        // Each type has to start exactly one voice with the file of the same name, so a missing,
        // doubled or swapped entry fails.
        SoundPlayer::Play(type);
        EXPECT_THAT(Heard(), ElementsAre(NameOf(type)));
    }
    EXPECT_GE(Track(MusicType::mainTheme).sound->Length(), 60);
    EXPECT_GE(Track(MusicType::ingame).sound->Length(), 60);
}

TEST_F(Players, AllEntriesOfATypeSoundUnlessSoundsAreOffOrThereIsNoPlayer) {
    // There is no player yet, so this click must pass without a sound or a crash.
    SoundPlayer::Click();
    Build(R"(
        object sounds
          PlaySoundOnAwake buy
          AudioSource
          SoundPlayer
            sounds
              - buy audio/effects/stamp
              - button audio/effects/button
              - buy audio/effects/reward
    )");
    Step();
    // Both entries for buy sound, in the order of the list, and the button entry stays silent.
    EXPECT_THAT(Heard(), ElementsAre("stamp", "reward"));

    // A type without an entry, an empty asset and a click with sounds off: none may be heard, not
    // even after sounds are switched on again.
    SoundPlayer::Play(SoundType::party);
    SoundPlayer::Play(Asset<Sound>());
    Switch(false, true);
    SoundPlayer::Click();
    Switch(true, true);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Players, TheWheelsSoundsAreEffects) {
    Build("object game\n  instance audio/players");
    const LogCapture log;
    for (const auto sound : EnumValues<WheelOfFortuneSoundID>())
        SoundPlayer::OnWheelSound(sound);
    EXPECT_THAT(Heard(), ElementsAre("button", "wheelStart", "wheelStop", "wheelJackpot", "wheelCollect", "bad"));
    // The undefined sound starts no voice and leaves a warning instead.
    EXPECT_THAT(log.warnings, ElementsAre("SoundPlayer.OnWheelSound: undefined sound undef"));
}

TEST_F(Players, AnExclusiveTrackFadesInAtDoubleSpeedWhileTheOtherFadesAway) {
    BuildMusic();
    MusicPlayer::Play(MusicType::mainTheme, false, true);
    Step();
    // The second argument asks for a fade and the third for the other track to give way.
    MusicPlayer::Play(MusicType::ingame, true, true);
    Step(15);
    ASSERT_EQ(output.voices.size(), 2U);
    // After 15 steps the old track has lost a quarter, which its own volume of .5 turns into .375.
    // The new one is already at half, twice as far.
    EXPECT_NEAR(output.voices[0].settings.volume, 0.75F * 0.5F, 0.001F);
    EXPECT_NEAR(output.voices[1].settings.volume, 0.5F, 0.001F);
    EXPECT_TRUE(output.voices[1].settings.loop);

    Run(1);
    EXPECT_TRUE(output.voices[0].stopped);
    // The object that carried the faded track is gone, not merely silent.
    EXPECT_FALSE(world.Find("mainTheme"));
    EXPECT_EQ(world.Find("ingame")->Require<AudioSource>().Volume(), 1);

    MusicPlayer::Play(MusicType::mainTheme, false, true);
    // Without a fade the other track loses its source at once.
    EXPECT_FALSE(Track(MusicType::ingame).source);
}

TEST_F(Players, ATrackPlayedWhileFadingOutTurnsRoundWithoutRestarting) {
    BuildMusic();
    MusicPlayer::Play(MusicType::mainTheme, false, true);
    Step();
    MusicPlayer::Play(MusicType::ingame, true, true);
    Step(30);
    MusicPlayer::Play(MusicType::mainTheme, true, true);
    // The fade has run 30 steps, down to half. Playing the track again keeps that progress and
    // climbs from there.
    EXPECT_NEAR(Track(MusicType::mainTheme).Progress(), 0.5F, 0.001F);
    Run(1);
    EXPECT_EQ(Track(MusicType::mainTheme).Progress(), 1);
    // A restart would have added a third voice.
    EXPECT_EQ(output.voices.size(), 2U);
}

TEST_F(Players, EachTrackObeysItsOwnOption) {
    BuildMusic();
    Switch(false, true);
    MusicPlayer::Play(MusicType::ingame, false, false);
    MusicPlayer::Play(MusicType::room, false, false);
    // Sounds are off, so the room track has a source but does not play. The ingame track therefore
    // owns voice 0.
    EXPECT_FALSE(Track(MusicType::room).source->IsPlaying());
    Run(1);

    Switch(true, false);
    EXPECT_TRUE(Track(MusicType::room).source->IsPlaying());
    EXPECT_TRUE(output.voices.at(0).settings.paused);
    Run(1);

    Switch(true, true);
    EXPECT_FALSE(output.voices.at(0).settings.paused);
    // Only the first second counted: the track was paused during the next one and resumes where it
    // stopped.
    EXPECT_NEAR(Track(MusicType::ingame).source->Offset(), 1, 0.02F);
    EXPECT_EQ(output.voices.size(), 2U);
}

TEST_F(Players, AFaultySetUpIsLogged) {
    const LogCapture log;
    // This player has neither a template nor sounds, which accounts for the first error. Asking it
    // for a track brings two more, and the player built afterwards is turned away with the fourth.
    const Object& first = Build("object first\n  MusicPlayer");
    MusicPlayer::Play(MusicType::room, true, true);
    BuildMusic();
    EXPECT_EQ(MusicPlayer::instance, first.Get<MusicPlayer>());
    EXPECT_THAT(log.errors,
                ElementsAre("MusicPlayer: missing prefab!", "MusicPlayer.GetClip: sound of type room not found!",
                            "SoundPlayer.Play: sound not found - room", "MusicPlayer: already instantiated!"));
}

TEST_F(Players, APlayerWithoutASourceTemplateStaysSilent) {
    const LogCapture log;
    Build(R"(
        object music
          MusicPlayer
            sounds
              - ingame audio/music/ingame
    )");
    MusicPlayer::Play(MusicType::ingame, true, true);
    Step();
    // The track is listed, but with no template to copy there is no source and no voice.
    EXPECT_FALSE(Track(MusicType::ingame).source);
    EXPECT_THAT(output.voices, IsEmpty());
}

} // namespace
} // namespace vetora
