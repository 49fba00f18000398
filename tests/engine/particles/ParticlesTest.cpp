/*
 * Builds effects from notation, lets time pass and checks how many particles live, where they are
 * drawn and which definitions are refused. Effects are defined in the same text as the objects
 * that play them. Steps advance by frames and runs by seconds, and the expected counts follow from
 * burst, rate, delay and life. Drawing is checked through the vertices that land in a draw list.
 */
#include "engine/particles/Particles.h"

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::HasSubstr;

class ParticlesTest : public UiTest {
protected:
    // The component names used in the notation have to be known before a test builds its first
    // object.
    ParticlesTest() { RegisterParticleComponents(registry); }

    static Vec3 MiddleOfFirst(const DrawList& list) {
        // Corners 0 and 2 of a particle's square lie opposite each other, so their mean is its
        // middle. With nothing drawn, at() throws instead of reading past the end.
        return (list.Vertices().at(0).position + list.Vertices().at(2).position) / 2.F;
    }
};

TEST_F(ParticlesTest, LivesUntilTheLastParticleOfItsChildrenIsGone) {
    auto& particles = Build(R"(
        particles quick length=.1
          emit burst=5 life=.2
        particles late length=.5
          emit burst=3 delay=.4 life=.5
        object Effect
          Particles quick autoplay=false
          object Child
            Particles late autoplay=false)")
                          .Require<Particles>();
    // The second round shows that an effect which has run out can be played again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(particles.IsAlive());
        particles.Play();
        EXPECT_TRUE(particles.IsAlive());
        Step(3);
        // Counts the parent's own particles only.
        EXPECT_EQ(particles.Count(), 5U);
        // About 0.8 seconds in, the parent's particles have died at 0.2, but the child's, born at
        // 0.4, live until 0.9. The effect therefore counts as alive with no particle of its own,
        // and is over after the next run.
        Run(0.75F);
        EXPECT_EQ(particles.Count(), 0U);
        EXPECT_TRUE(particles.IsAlive());
        Run(0.2F);
    }
    // The shared random numbers still stand at the first one for seed 1, so playing effects has
    // used up none of them.
    EXPECT_EQ(Random::Range(0, 1000000), RandomStream(1).Range(0, 1000000));
}

TEST_F(ParticlesTest, EmissionCanBeSwitchedAndMetered) {
    auto& particles = Build(R"(
        particles snow length=.3 loop=true
          emit rate=10 life=9
          emit rate=30 life=9
        object Globe
          Particles snow emission=false)")
                          .Require<Particles>();
    Run(1);
    EXPECT_EQ(particles.Count(), 0U);
    particles.SetEmission(true);
    Run(1);
    // The two emitters together make 10 + 30 = 40 in a second.
    EXPECT_NEAR(particles.Count(), 40, 2);
    // The rate is the total for both emitters. A second adds 200 to the 40, where 200 for each
    // would have added 400.
    particles.SetRate(200);
    Run(1);
    EXPECT_NEAR(particles.Count(), 240, 2);
    // Stopping ends the emission only. The particles have 9 seconds to live, so all stay until
    // they are cleared.
    particles.Stop();
    Run(1);
    EXPECT_NEAR(particles.Count(), 240, 2);
    particles.Clear();
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ParticlesTest, FliesInTheWorldOrOnTheCanvasAndIsLeftBehind) {
    Object& root = Build(R"(
        particles dot
          emit burst=1 life=5 spread=0 speed=1
        object Root
          object InWorld at=3,0,0
            Particles dot
          object Screen
            Canvas
            object OnScreen at=100,50,0
              Particles dot)");
    Step(61);
    // Moved after the particle was born, the object must not take it along: it is still expected
    // above x = 3.
    root.Find("InWorld")->SetPosition({9, 9, 9});

    DrawList inWorld;
    for (DrawSource* source : Roster<DrawSource>::All())
        source->DrawInWorld(inWorld, {});
    // Four corners make one particle. The one under the canvas must not appear in the world as
    // well.
    EXPECT_EQ(inWorld.Vertices().size(), 4U);
    EXPECT_LT(glm::distance(MiddleOfFirst(inWorld), Vec3(3, 1, 0)), 0.01F);

    DrawList onScreen;
    Canvas::DrawScreen(onScreen);
    // On the canvas the same second of flight ends at y = 250 for an object placed at 50.
    EXPECT_LT(glm::distance(MiddleOfFirst(onScreen), Vec3(100, 250, 0)), 0.1F);
}

TEST_F(ParticlesTest, RefusesEmittersThatCouldNotWork) {
    // Each definition has its fault in the second line, the emitter's, and the message has to
    // point there and not at the effect's first line.
    for (const std::string line : {"emit", "emit burst=1 life=INF", "emit burst=1 delay=2", "emit rate=9999", "puff"}) {
        AddContent("particles bad\n  " + line);
        EXPECT_THAT([&] { resources.Load<ParticleEffect>("bad"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(":2: ")))
            << line;
    }
}

} // namespace

} // namespace vetora
