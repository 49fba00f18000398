#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Sprite.h"

namespace vetora {

/// One kind of particle in an effect. Each `Vec2` is a range from which every particle draws its own value.
struct Emitter {
    VETORA_NESTED_ENUM(Shape, ball, box);

    /// Without one a particle is a plain square.
    Asset<Sprite> sprite;
    Blend blend = Blend::alpha;
    /// How many come at once, `delay` seconds into each round, and how many each second from then on.
    int burst = 0;
    float rate = 0;
    float delay = 0;

    Shape shape = Shape::ball;
    Vec3 at{};
    /// From the middle of the shape to its edge.
    Vec3 extent{};
    Vec3 direction = upAxis;
    /// How far from `direction` a particle may head: 180 is anywhere.
    float spread = 180;

    Vec2 life{1};
    Vec2 speed{};
    Vec3 gravity{};
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// How far it swings from side to side.
    float sway = 0;
    Vec2 size{0.1F};
    Vec2 angle{};
    /// Both in degrees a second: in the picture's plane, and end over end.
    Vec2 spin{};
    Vec2 tumble{};

    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// Factors over a particle's life. The tints are spread evenly.
    std::vector<Color> tints;
    Curve grow;
    Curve fade;

    VETORA_RECORD(Emitter, sprite, blend, burst, rate, delay, shape, at, extent, direction, spread, life, speed,
                  gravity, drag, sway, size, angle, spin, tumble, colors, tints, grow, fade)
};

/// What a `Particles` component plays. See docs/formats/particles.md.
struct ParticleEffect {
    static constexpr std::string_view assetKind = "particles";
    /// No emitter has more alive at a time.
    static constexpr int mostParticles = 2000;

    /// Throws `ContentError`.
    static std::shared_ptr<ParticleEffect> Load(Resources& resources, const std::string& name);

    /// Of one round, in seconds.
    float length = 1;
    bool loop = false;
    /// Whether particles move along with their object, or are left behind.
    bool follow = false;
    std::vector<Emitter> emitters;
};

} // namespace vetora
