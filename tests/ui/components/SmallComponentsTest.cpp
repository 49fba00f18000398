/*
 * Checks small scene components by building tiny scenes from text, letting simulated time pass and
 * reading back the visible result. The fixture registers the component kinds that the text names,
 * so Build can create them. Step and Run move the clock, and the expected numbers follow from the
 * time given to Run. Some cases also touch state outside the scene, such as the graphics quality
 * and Game::editorMode.
 */
#include "app/Components.h"
#include "core/session/Game.h"
#include "device/Analytics.h"
#include "device/Preferences.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/particles/Particles.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "ui/components/AnimalStatusIcon.h"
#include "ui/components/AnimationIndicator.h"
#include "ui/components/AutoFadeOut.h"
#include "ui/components/ButtonTweenAnimator.h"
#include "ui/components/EditorQuality.h"
#include "ui/components/Party.h"
#include "ui/components/RewardedVideoButton.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class SmallComponentsTest : public UiTest {
protected:
    SmallComponentsTest() : UiTest(true) {
        RegisterAnimationComponents(registry);
        RegisterParticleComponents(registry);
        RegisterScreenComponents(registry);
    }
};

TEST_F(SmallComponentsTest, AStatusIconHoldsAtItsEndsAndKeepsTheLevelGiven) {
    Object& icon = Build(R"(
        object status
          Image
          AnimalStatusIcon care image=. icons=effects/sprites/heart,effects/sprites/star,effects/sprites/paper)");
    auto& status = icon.Require<AnimalStatusIcon>();
    const auto shows = [&](int level) {
        status.SetValue(level);
        return icon.Require<Image>().GetSprite().Name();
    };
    // The three icons have the indices 0 to 2: -3 ends at the first and 9999 at the last, while
    // value() still returns the 9999 it was given.
    EXPECT_EQ(shows(-3), "effects/sprites/heart");
    EXPECT_EQ(shows(1), "effects/sprites/star");
    EXPECT_EQ(shows(9999), "effects/sprites/paper");
    EXPECT_EQ(status.value(), 9999);
    EXPECT_EQ(status.statusType(), AnimalStatusIcon::Type::care);
}

TEST_F(SmallComponentsTest, TheLoadingScreenFadesOnlyForTheMainScene) {
    SceneLoader loader;
    AddContent("scene other\n  object a");
    AddContent("scene game/main\n  object b");
    Object& cover = Build(R"(
        object cover
          Canvas
          AutoFadeOut delay=1 duration=2 eventSystem=Catcher objToDestroy=.
          object Catcher
            HitArea)");
    // The cover has to outlive both loads below, since its fade is checked after them.
    cover.SurviveSceneLoads();
    auto& fade = cover.Require<AutoFadeOut>();
    loader.LoadNow("other");
    // Five seconds exceed delay plus duration (1 + 2), so a fade begun by this load would be
    // noticed.
    Run(5);
    EXPECT_FALSE(fade.started);

    loader.LoadNow("game/main");
    EXPECT_TRUE(fade.started);
    EXPECT_FALSE(At("Catcher").Require<HitArea>().IsEnabled());
    // After 1.5 seconds the delay of 1 has passed and 0.5 of the 2 seconds of fading: 1 - 0.5 / 2
    // = 0.75.
    Run(1.5F);
    ASSERT_NE(cover.Get<Group>(), nullptr);
    EXPECT_NEAR(cover.Get<Group>()->Alpha(), 0.75F, 0.02F);
    Run(2);
    EXPECT_EQ(world.Find("cover"), nullptr);
}

TEST_F(SmallComponentsTest, ASecondPartyCountsAgainAndTheLastPiecesFallOnTheirOwn) {
    Object& confetti = Build("object confetti\n  Particles effects/confettiRain\n  Party particles=.");
    auto& party = confetti.Require<Party>();
    auto& particles = confetti.Require<Particles>();
    EXPECT_EQ(Party::instance, &party);
    Step();
    EXPECT_FALSE(particles.IsEmitting());

    party.StartParty();
    Run(5);
    // This start falls into the first party and restarts its count: pieces still flow 5 seconds
    // later, 10 after the first start, and cease by 7.1 seconds after this one.
    party.StartParty();
    Run(5);
    EXPECT_TRUE(particles.IsEmitting());
    Run(2.1F);
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_GT(particles.Count(), 0U);

    party.StartParty();
    Run(1);
    // With true, the stop also clears the pieces in the air, which a party running out leaves
    // alone.
    party.StopParty(true);
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_EQ(particles.Count(), 0U);
}

TEST_F(SmallComponentsTest, AVideoButtonWithoutAnAdServiceShowsItIsFull) {
    Object& button = Build(R"(
        object video
          RewardedVideoButton objButtonFree=Free objButtonFull=Full objButtonWaitingForVideo=Waiting objFeatureActive=Active txtFeatureActive=Active
          object Free
          object Full
          object Waiting
          object Active
            Text)");
    auto& video = button.Require<RewardedVideoButton>();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Object* look : button.Children())
            if (look->IsActiveSelf())
                names.push_back(look->Name());
        return names;
    };
    // With no ads to offer, the button settles on the full look by itself and still counts as
    // active.
    Run(1);
    EXPECT_EQ(video.state(), RewardedVideoButtonState::full);
    EXPECT_THAT(shown(), ElementsAre("Full"));
    EXPECT_TRUE(video.IsButtonActive());

    video.SetFeatureActive(true, "2x");
    EXPECT_THAT(shown(), ElementsAre("Active"));
    EXPECT_EQ(At("Active").Require<Text>().GetText(), "2x");
    EXPECT_FALSE(video.IsButtonActive());
    video.Disable();
    EXPECT_THAT(shown(), ElementsAre());
    video.Reset();
    EXPECT_EQ(video.state(), RewardedVideoButtonState::undef);
}

TEST_F(SmallComponentsTest, AnIndicatorBobsWithOneTweenOfEachKind) {
    Object& marker = Build("object marker\n  AnimationIndicator");
    auto& indicator = marker.Require<AnimationIndicator>();
    // A Ref goes empty when its tween is gone, so this one tells whether switching the marker off
    // and on ended the old move instead of adding a second.
    const Ref<Tween> firstMove = indicator.tweenMove;
    marker.SetActive(false);
    marker.SetActive(true);
    EXPECT_FALSE(firstMove);
    EXPECT_EQ(marker.LocalPosition(), indicator.startPosition);
    Run(1);
    EXPECT_NEAR(marker.LocalPosition().y, 2.35F, 0.02F);
    Run(1);
    EXPECT_NEAR(marker.LocalPosition().y, 2, 0.02F);
    EXPECT_TRUE(indicator.tweenMove && indicator.tweenScale);
}

TEST_F(SmallComponentsTest, ABillboardFacesItsCamera) {
    // The camera stands at z = -5 and the sign at 0, so facing it means a forward of -1 along z.
    Build("object scene\n  object Eye at=0,0,-5\n  object Sign at=0,0,0\n    Billboard cameraTransform=Eye");
    Step();
    EXPECT_NEAR(At("Sign").Forward().z, -1, 1e-4F);
}

TEST_F(SmallComponentsTest, AButtonPressesRestsAndPulsesItsBadge) {
    Object& other = Build("object other");
    // This tween belongs to another object and lasts 10 seconds; setting up the animator below
    // must not end it along with tweens of its own.
    const Ref<Tween> elsewhere = &Tween::Scale(other, Vec3(2), 10);
    Build(R"(
        object screen
          Canvas
          object shop
            Rect center size=200,100
            Button
            ButtonTweenAnimator button=. imageRectTransform=Face notifierScaleTransform=Badge
            object Face
              Rect fill
              Image
            object Badge
              Rect center size=40,40)");
    EXPECT_TRUE(elsewhere);
    Run(0.6F);
    EXPECT_NEAR(At("Badge").LocalScale().x, 1.3F, 0.02F);
    Run(0.6F);
    EXPECT_NEAR(At("Badge").LocalScale().x, 1, 0.02F);

    finger.Press({640, 360});
    Run(0.2F);
    EXPECT_NEAR(At("Face").LocalScale().x, 0.85F, 1e-3F);
    EXPECT_NEAR(At("Face").Require<Image>().GetColor().r, 0.78431F, 1e-3F);
    finger.Lift();
    Run(0.2F);
    EXPECT_NEAR(At("Face").LocalScale().x, 1, 1e-3F);
}

TEST_F(SmallComponentsTest, AButtonWithoutItsPictureSaysSoAndStillPulses) {
    // Has to exist before Build, because the missing references are reported while the scene is
    // being built.
    LogCapture log;
    Build(R"(
        object shop
          ButtonTweenAnimator notifierScaleTransform=Badge
          object Badge)");
    EXPECT_THAT(log.errors, ElementsAre("shop ButtonTweenAnimator: button is not set",
                                        "shop ButtonTweenAnimator: image rect transform is not set"));
    // The pulse needs only the badge, so it runs despite both errors.
    Run(0.6F);
    EXPECT_NEAR(At("Badge").LocalScale().x, 1.3F, 0.02F);
}

TEST_F(SmallComponentsTest, TheQualitySwitchWorksOnlyInADevelopmentRun) {
    struct : device::Analytics {
        void Send(std::string_view /*name*/, const Parameters& /*parameters*/) override {}
    } analytics;
    device::Preferences preferences;
    // Medium differs from both levels used below, so a change made by the component shows.
    Graphics::SetQuality(GraphicsQuality::medium);
    Build("object switch\n  EditorQuality low");
    Step();
    EXPECT_EQ(world.Find("switch")->Get<EditorQuality>(), nullptr);
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::medium);

    // Must be set before Build: the low level is applied during the build, with no step in
    // between.
    Game::editorMode = true;
    Object& again = Build("object switchAgain\n  EditorQuality low");
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::low);
    auto& quality = again.Require<EditorQuality>();
    // A changed qLevel is picked up in the next step, and qLevelOld then holds the level last
    // applied.
    quality.qLevel = QualityLevel::high;
    Step();
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::high);
    EXPECT_EQ(quality.qLevelOld, QualityLevel::high);
    // The flag is static and would otherwise carry over into tests that run later in the same
    // process.
    Game::editorMode = false;
}

} // namespace
} // namespace vetora
