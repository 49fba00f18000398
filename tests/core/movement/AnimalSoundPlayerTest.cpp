/*
 * Checks that a patient's voice follows the clip its animator plays. The animator's state is
 * changed, frames are stepped, and AudioCapture keeps the voices that were started, with their
 * offset and whether they were stopped.
 */
#include "core/movement/AnimalSoundPlayer.h"

#include "app/Components.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

class AnimalSoundPlayerTest : public SceneTest {
protected:
    AnimalSoundPlayerTest() : SceneTest(true) { RegisterAllComponents(registry); }

    AudioCapture output;
};

TEST_F(AnimalSoundPlayerTest, TheVoiceNamedLikeTheClipPlaysFromItsStartAndOthersStopIt) {
    // The option is static, so each test sets it before the first step.
    Options::playSounds = false;
    Object& pup = Asset<Template>("animals/patients/labrador")->Instantiate();
    Animator& animator = *pup.Get<Animator>();
    // As while the player is in the patient's room.
    pup.Get<AnimalSoundPlayer>()->SetEnabled(true);
    Step();
    animator.SetInt("state", 3);
    Step(3);
    EXPECT_TRUE(output.voices.empty());

    // The clip is already running when sound is allowed; the voice must still begin, without a new
    // change of state.
    Options::playSounds = true;
    Step();
    ASSERT_EQ(output.voices.size(), 1U);
    EXPECT_EQ(output.voices[0].sound, resources.Load<Sound>("animals/voices/eat"));
    EXPECT_NEAR(output.voices[0].offset, 0.03F, 1e-4);
    EXPECT_FALSE(output.voices[0].stopped);

    animator.SetInt("state", 0);
    Step(2);
    EXPECT_TRUE(output.voices[0].stopped) << "no voice is called like the idle clips";
    // A stopped voice stays in the list, so an unchanged size means that no other was started.
    EXPECT_EQ(output.voices.size(), 1U);
}

TEST_F(AnimalSoundPlayerTest, APatientWithoutAnAudioSourceIsNamed) {
    const LogCapture log;
    Options::playSounds = true;
    Build("object mute\n  AnimalSoundPlayer");
    // The missing source is reported once, with the name of the object, and not again on the
    // second frame.
    Step(2);
    EXPECT_THAT(log.errors, testing::ElementsAre("AnimalSoundPlayer.Start: no audioSource applied to mute"));
}

} // namespace
} // namespace vetora
