/*
 * Checks the timing of tweens, what they start from and when their completion callbacks run. The
 * tests start tweens on one shared object, let frames run and compare its fields partway and at
 * the end. Callbacks are tied to an owner, and the counter shows whether they were called.
 */
#include "engine/animation/Tween.h"

#include "engine/ui/Image.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

class TweenTest : public SceneTest {
protected:
    Object& object = Object::Create("Badge");
    Trackable owner;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(EaseTest, NoEaseButStepJumps) {
    // Neighbouring samples a thousandth apart may differ by 0.02 at most, and the last pair
    // reaches 1. Only step is meant to jump.
    for (const Ease ease : EnumValues<Ease>())
        for (float i = 0; i < 1000 && ease != Ease::step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000), Eased(ease, (i + 1) / 1000), 0.02F) << NameOf(ease) << " at " << i;
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndMayChain) {
    const Ref<Tween> move = &Tween::Move(object, {10, 0, 0}, 1).After(0.5F).With(Ease::in).Then(&owner, [this] {
        Tween::Scale(object, Vec3(2), 0).Then(&owner, count);
    });
    Run(0.25F);
    // Moved during the delay, the object gives the tween a start of 2. Half a second into the
    // move, Ease::in has covered a quarter: 2 + 8 * 0.25 = 4.
    object.SetLocalPosition({2, 0, 0});
    Run(0.75F);
    EXPECT_NEAR(object.LocalPosition().x, 4, 0.01F);
    Run(1);
    // The Ref empties itself once the tween has finished. The chained tween of zero length
    // completes within the same run.
    EXPECT_FALSE(move);
    EXPECT_EQ(object.LocalPosition().x, 10);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RepeatsBackAndForthOrAlongACurve) {
    Tween::Move(object, {8, 0, 0}, 1).Times(2).BackAndForth();
    Tween::Scale(object, Vec3(3), 1).Times(Tween::forever).With(TextForm<Curve>::Parse("0,1,0"));
    // The way back counts as the second time, so at 1.25 seconds x is 8 * 0.75 = 6. At 3.5 seconds
    // the move is over, while the endless scale is mid-round, where its curve peaks.
    Run(1.25F);
    EXPECT_NEAR(object.LocalPosition().x, 6, 0.01F);
    Run(2.25F);
    EXPECT_EQ(object.LocalPosition().x, 0);
    EXPECT_NEAR(object.LocalScale().x, 3, 0.01F);
}

TEST_F(TweenTest, DoesNotCompleteWhenCancelledOrOrphaned) {
    auto& image = object.Add<Image>();
    const Ref<Tween> tint = &Tween::Tint(image, {0, 0, 0, 1}, 1).Then(&owner, count);
    Tween::Fade(image, 1, 0, 1).Then(&owner, count);
    const Ref<Tween> move = &Tween::Move(object, {10, 0, 0}, 1).Then(&owner, count);
    Tween::Rotate(object, FromEuler({0, 90, 0}), 1).Then(&image, count);
    Run(0.5F);
    EXPECT_NEAR(image.GetColor().r, 0.5F, 0.01F);
    Tween::Cancel(move);
    // Cancelling a second time through the same Ref must do no harm.
    Tween::Cancel(move);
    // This ends the tweens that colour the image. The rotation goes on, as its target is the
    // object, but its callback belonged to the image and is dropped.
    image.Destroy();
    Run(1);
    EXPECT_FALSE(tint);
    EXPECT_NEAR(object.LocalPosition().x, 5, 0.01F);
    EXPECT_NEAR(object.LocalEuler().y, 90, 0.01F);
    EXPECT_EQ(completions, 0);
}

} // namespace

} // namespace vetora
