#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"

namespace vetora {

/// The living particles of one emitter, which must outlive this.
class Swarm {
public:
    /// Where and how the effect's object stands when particles are born.
    struct Source {
        Vec3 position{};
        Quat rotation = noRotation;
        /// On a canvas, where nothing heads into the depth.
        bool flat = false;
    };
    struct View {
        Vec3 right = rightAxis;
        Vec3 up = upAxis;
        /// World units for each of the effect's.
        float scale = 1;
        /// Takes the place of where each particle was born.
        std::optional<Vec3> origin;
    };

    Swarm(const Emitter& emitter, std::uint64_t seed) : emitter(&emitter), random(seed) {}

    const Emitter& GetEmitter() const { return *emitter; }
    std::size_t Count() const { return particles.size(); }

    /// Fractions add up from call to call.
    void Emit(float count, const Source& source);
    void Advance(float seconds);
    void Clear() { particles.clear(); }
    void Draw(DrawList& list, const View& view) const;

private:
    struct Particle {
        /// In the world; the offset from there is in the effect's units.
        Vec3 origin;
        Vec3 offset;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        float tumble;
        float phase;
        Color color;
    };

    Particle Make(const Source& source);
    float Pick(Vec2 range) { return random.Range(range.x, range.y); }
    Vec3 PickPlace();
    Vec3 PickHeading(bool flat);

    const Emitter* emitter;
    RandomStream random;
    std::vector<Particle> particles;
    float owed = 0;
};

} // namespace vetora
