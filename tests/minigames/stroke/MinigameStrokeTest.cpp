#include "minigames/stroke/MinigameStroke.h"

#include "core/body/AnimalObjects.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Screen.h"
#include "minigames/examination/PatientRoom.h"
#include "ui/rewards/UIRewards.h"

namespace vetora {
namespace {

class Stroke : public PatientRoom {
protected:
    MinigameStroke& Start(bool sounds = true) {
        Options::playSounds = sounds;
        patient = &Admit("cat", AnimalClass::small_cat, DiseaseID::D_flea, "box21");
        EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::stroke));
        auto* game = dynamic_cast<MinigameStroke*>(MinigameManager::activeGame.Get());
        if (!game)
            throw std::logic_error("no stroking runs");
        Step();
        return *game;
    }

    /// The middle of the patient's touch for stroking, on the screen.
    Vec2 Fur() const {
        const auto& touches = patient->animalObjects->Colliders();
        return OnScreen(touches.at(static_cast<std::size_t>(AnimalObjectPosition::stroke))->WorldCenter());
    }
    /// Far beside the patient.
    static Vec2 Beside() { return {60, 60}; }

    /// Presses on the fur and strokes to and fro across it, `step` units a frame, for so many frames.
    void StrokeFur(int frames, float step = 4) {
        finger.Press(Fur());
        finger.MoveBy({12, 0});
        for (int frame = 0; frame < frames; ++frame)
            finger.MoveTo(Fur() + Vec2((frame / 4 % 2 == 0 ? 1.F : -1.F) * step, 0));
    }

    AnimalData* patient = nullptr;
};

// The stroke view is taken at once; time and distance count within one drag and only over the fur. The stroke is
// counted while the finger is still down, and the game ends when it lifts.
TEST_F(Stroke, CountsOneLongEnoughStrokeWhileTheFingerIsDownAndEndsAtTheLift) {
    MinigameStroke& game = Start();
    const CameraTarget& strokeView = *Room::selected->GetStrokeCamTarget();
    EXPECT_LT(glm::distance(CamControl::GetCamera().GetObject().Position(), strokeView.GetObject().Position()), 1e-3F);
    EXPECT_TRUE(
        patient->animalObjects->Colliders().at(static_cast<std::size_t>(AnimalObjectPosition::stroke))->IsEnabled());

    // Two short strokes do not add up.
    for (int stroke = 0; stroke < 2; ++stroke) {
        StrokeFur(70);
        EXPECT_TRUE(game.dragActive);
        finger.Lift();
        EXPECT_FALSE(game.done);
    }
    // Beside the patient nothing starts, and nothing counts.
    finger.Press(Beside());
    finger.MoveBy({40, 0}, 200);
    EXPECT_FALSE(game.dragActive);
    finger.Lift();

    StrokeFur(130);
    EXPECT_GE(game.strokeTime, game.minSecondsToComplete);
    EXPECT_TRUE(game.done);
    EXPECT_EQ(patient->saveData().strokeCount, 1);
    EXPECT_FALSE(UIRewards::isEmpty()) << "the points fly from the finger";
    EXPECT_EQ(MinigameManager::activeGame.Get(), &game) << "the finger is still down";
    finger.Lift();
    Step();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->saveData().strokeCount, 1);
    Run(0.6F);
    const Vec3 roomView = Room::selected->GetCamTarget()->GetObject().Position();
    EXPECT_LT(glm::distance(CamControl::GetCamera().GetObject().Position(), roomView), 1e-3F);
    Run(4);
    EXPECT_TRUE(UIRewards::isEmpty());
}

// Each step adds √((dx·360/W)² + (dy·1/H)²) while over the fur, and nothing once the finger is beside it.
TEST_F(Stroke, TheDistanceWeighsSidewaysMovementByTheDragFactor) {
    MinigameStroke& game = Start();
    const Vec2 size = Screen::Size();
    finger.Press(Fur());
    finger.MoveBy({12, 0});
    EXPECT_NEAR(game.strokeDistance, 12 * 360 / size.x, 1e-3);
    finger.MoveBy({0, -12});
    EXPECT_NEAR(game.strokeDistance, 12 * 360 / size.x + 12 / size.y, 1e-3);
    const float before = game.strokeDistance;
    const float time = game.strokeTime;
    finger.MoveTo(Beside());
    finger.MoveBy({0, 30}, 3);
    finger.MoveBy({300, 0}, 3);
    EXPECT_FLOAT_EQ(game.strokeTime, time);
    EXPECT_FLOAT_EQ(game.strokeDistance, before);
    finger.Lift();
    EXPECT_FALSE(game.done);
}

// The hearts follow the finger over the fur and stop half a second after its last move there; the loop fades in at 2
// a second as they start and out at 0.5 a second after they stop.
TEST_F(Stroke, ParticlesAndTheLoopFollowTheStroke) {
    MinigameStroke& game = Start();
    Particles& hearts = *game.particles;
    AudioSource& loop = *game.audioSource;
    EXPECT_FALSE(hearts.IsEmitting());
    StrokeFur(12);
    EXPECT_TRUE(hearts.IsEmitting());
    EXPECT_LT(glm::distance(hearts.GetObject().Position(), game.hitInfo.point), 1e-4F);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_NEAR(loop.Volume(), 12 * 2.F / 60, 0.05F);
    Run(0.45F);
    EXPECT_TRUE(hearts.IsEmitting());
    Run(0.1F);
    EXPECT_FALSE(hearts.IsEmitting());
    const float loud = loop.Volume();
    Run(0.5F);
    EXPECT_NEAR(loop.Volume(), std::max(0.F, loud - 0.25F), 0.02F);
    Run(2);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(loop.Volume(), 0);
    finger.Lift();
}

TEST_F(Stroke, WithSoundsOffTheLoopStaysSilent) {
    MinigameStroke& game = Start(false);
    StrokeFur(40);
    EXPECT_TRUE(game.particles->IsEmitting());
    EXPECT_FALSE(game.audioSource->IsPlaying());
    EXPECT_EQ(game.audioSource->Volume(), 0);
    finger.Lift();
}

} // namespace
} // namespace vetora
