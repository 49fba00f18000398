/*
 * Drives a Snowglobe through simulated seconds, key presses and acceleration, and checks the
 * emission of the Particles beside it. BuildGlobe has to come first, because it registers the
 * components and adds the snow effect that the object names.
 */
#include "platform/toolkit/Snowglobe.h"

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/Particles.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

class SnowglobeTest : public UiTest {
protected:
    Object& BuildGlobe(const std::string& settings) {
        RegisterParticleComponents(registry);
        RegisterToolkitComponents(registry);
        AddContent("particles snow loop=true\n  emit rate=1");
        return Build("object globe\n  Particles snow\n  Snowglobe minEmissionRate=10 maxEmissionRate=60 " + settings);
    }
};

TEST_F(SnowglobeTest, AtRestTheFirstFlurryHoldsFadesAndStops) {
    const Object& globe = BuildGlobe("");
    Run(4.9F);
    EXPECT_NEAR(globe.Require<Particles>().Count(), 20, 1);
    Run(5.1F);
    EXPECT_NEAR(globe.Require<Particles>().Count(), 11, 1);
    Run(5.1F);
    EXPECT_FALSE(globe.Require<Particles>().IsEmitting());
}

TEST_F(SnowglobeTest, ShakingRaisesTheRateEvenWithEqualLimitsAndRestLowersIt) {
    const auto& globe = BuildGlobe("startEmissionRateStart=0").Require<Snowglobe>();
    input.SetKey(Key::space, true);
    Run(0.5F);
    EXPECT_NEAR(globe.EmissionRate(), 34, 2);
    Run(1);
    // Half a second gave about 34, so a full second more would pass 60; the rate has to stop at
    // maxEmissionRate.
    EXPECT_EQ(globe.EmissionRate(), 60);
    input.SetKey(Key::space, false);
    Run(1);
    // Rest takes off about 20 a second: 60 becomes 40, and three more seconds end at 0, not below.
    EXPECT_NEAR(globe.EmissionRate(), 40, 1);
    Run(3);
    EXPECT_EQ(globe.EmissionRate(), 0);
    input.SetAcceleration({0.5F, 0, -1});
    Step(3);
    EXPECT_GT(globe.EmissionRate(), 9);
}

} // namespace

} // namespace vetora
