/*
 * Runs effects to their end for each way of ending: elapsed time, animation clip, particles,
 * sound, or never. Init starts the effect and takes the callback that is called when it is over,
 * after which the object removes itself. The tests advance the scene by set times and compare the
 * names gathered in ended, so they see both the moment and the order.
 */
#include "world/discharge/Fx.h"

#include "app/Components.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Object.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// Effects of every ending, each telling when it is over. Sounds last a second.
class FxTest : public SceneTest {
protected:
    FxTest() {
        RegisterAllComponents(registry);
        AddContent(R"(
            clip wave length=.5
              scale . 0:1 .5:2
            particles spark length=.2
              emit burst=3 life=.3
        )");
    }

    // The option is static and outlives the test, so it is switched off again for the next one.
    ~FxTest() override { Options::playSounds = false; }

    /// Started at once; its end is written down with the moment of the world's clock.
    Fx& Effect(std::string_view content) {
        // Just the object's name is written down; the time of an end shows from the Run calls
        // around each check.
        Fx& fx = Build(content).Require<Fx>();
        fx.Init([this](Fx& done) { ended.push_back(done.GetObject().Name()); });
        return fx;
    }
    // Built in code because the clip is a sound made by the test. The way of ending and the delay
    // are set before Init, which reads them.
    Fx& Sounding(float delay) {
        Object& object = Object::Create("Sounding");
        object.Add<AudioSource>().SetClip(second);
        Fx& fx = object.Add<Fx>();
        fx.destroyOn = FxDestructionType::soundDone;
        fx.audioDelay = delay;
        fx.Init([this](Fx& done) { ended.push_back(done.GetObject().Name()); });
        return fx;
    }

    Asset<Sound> second = std::make_shared<Sound>(1.F);
    AudioCapture output;
    std::vector<std::string> ended;
};

TEST_F(FxTest, EndsByItsTimeItsClipOrItsParticlesAndIsGoneAfterwards) {
    const Ref<Object> timed = &Effect("object Timed\n  Fx destroyOn=elapsedTime secondsToDestruction=.5").GetObject();
    Effect("object Waving\n  Fx destroyOn=animationDone animation=.\n  ClipPlayer wave");
    // The particles do not start by themselves, so their end also proves that the effect has
    // started them.
    Effect("object Sparking\n  Fx destroyOn=particlesDone particles=.\n  Particles spark autoplay=false");
    Effect("object Forever\n  Fx destroyOn=never");
    // At .4 seconds the burst of .3 seconds has died. The timed effect and the clip both last .5
    // and end in the next stretch.
    Run(.4F);
    EXPECT_THAT(ended, ElementsAre("Sparking"));
    Run(.2F);
    EXPECT_THAT(ended, ElementsAre("Sparking", "Timed", "Waving"));
    // The callback comes before the removal, so the object is looked for one frame later.
    Step();
    EXPECT_FALSE(timed) << "the effect removes itself";
    // Long enough to show that no end is told twice and that the effect set to never stays.
    Run(10);
    EXPECT_EQ(ended.size(), 3U);
}

TEST_F(FxTest, MissingPartsAreReportedAndTheEffectWaits) {
    const LogCapture log;
    Effect("object NoClip\n  Fx destroyOn=animationDone animation=.\n  ClipPlayer autoplay=false");
    Effect("object NoAnimation\n  Fx destroyOn=animationDone");
    Effect("object NoParticles\n  Fx destroyOn=particlesDone");
    // An effect without the part it waits for has no end to detect, so it neither calls back nor
    // falls back on a time.
    Run(2);
    EXPECT_TRUE(ended.empty());
    EXPECT_THAT(log.errors, ElementsAre("Fx.Init - type is onAnimationDone, but animation clip is not set!",
                                        "Fx.Init - type is onAnimationDone, but animation is null!",
                                        "Fx.Init - type is onAnimationDone, but particleSystem is null!"));
}

TEST_F(FxTest, ADelayedSoundPlaysAfterItsDelayAndEndsTheEffectWhenItHasFinished) {
    Options::playSounds = true;
    Sounding(1);
    // The sound starts at 1.0 and lasts 1.0. The checks stand at .9, 1.1, 1.9 and 2.1 seconds,
    // just before and after its start and its end.
    Run(.9F);
    EXPECT_TRUE(output.voices.empty());
    Run(.2F);
    EXPECT_EQ(output.voices.size(), 1U);
    Run(.8F);
    EXPECT_TRUE(ended.empty()) << "the sound is still playing";
    Run(.2F);
    EXPECT_THAT(ended, ElementsAre("Sounding"));
}

TEST_F(FxTest, WithSoundsOffTheDelayStillRunsOutAndTheEffectEnds) {
    Sounding(1);
    Run(.9F);
    EXPECT_TRUE(ended.empty());
    // Without a sound the effect is over at 1.1 already, right after the delay, instead of at 2.0.
    Run(.2F);
    EXPECT_THAT(ended, ElementsAre("Sounding"));
    EXPECT_TRUE(output.voices.empty()) << "nothing is heard";
}

TEST_F(FxTest, ADroppedCallbackLetsTheEffectEndUnheard) {
    Fx& fx = Effect("object Timed\n  Fx destroyOn=elapsedTime secondsToDestruction=.2");
    // Dropped after Init, so the effect is running; losing its listener must not keep it from
    // removing itself.
    fx.ResetCallback();
    const Ref<Object> object = &fx.GetObject();
    Run(.5F);
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(object);
}

} // namespace
} // namespace vetora
