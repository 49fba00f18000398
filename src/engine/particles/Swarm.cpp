/*
 * Births, moves and draws an emitter's particles. Emit turns a running fractional count into whole
 * births, and Make rolls each particle's traits once, so that Advance only has to age and move it
 * and Draw works out its look from its age. The birth point is kept apart from the offset
 * travelled since, which lets Draw scale the offset or put another origin in its place.
 */
#include "engine/particles/Swarm.h"

#include "engine/render/Texture.h"

#include <cmath>

namespace vetora {
namespace {

/// In radians a second.
constexpr float swaySpeed = 4;

float FactorAt(const Curve& curve, float share) {
    return curve.Keys().empty() ? 1 : curve.NumberAt(share);
}

Color TintAt(const std::vector<Color>& tints, float share) {
    if (tints.empty())
        return {};
    // With three tints, a share of 0.75 gives place 1.5, halfway between tints 1 and 2. At a share
    // of 1 the index is already the last one, so its neighbour is held to the last one too.
    const float place = share * static_cast<float>(tints.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(tints.at(index), tints.at(std::min(index + 1, tints.size() - 1)), place - std::floor(place));
}

} // namespace

void Swarm::Emit(float count, const Source& source) {
    // The cap bounds the loop below however large the count is. Three calls with 0.4 make one
    // particle and leave about 0.2 owed.
    owed += std::min(count, static_cast<float>(ParticleEffect::mostParticles));
    // A birth that finds the swarm full is still paid off, so it is dropped rather than made up
    // for later.
    for (; owed >= 1; --owed)
        if (particles.size() < ParticleEffect::mostParticles)
            particles.push_back(Make(source));
}

Swarm::Particle Swarm::Make(const Source& source) {
    const std::vector<Color>& colors = emitter->colors;
    const int colorIndex = random.Range(0, static_cast<int>(colors.size()));
    const Vec3 heading = source.rotation * PickHeading(source.flat);
    // Braced initialisers run in order, so the picks follow the order of the fields. Moving or
    // adding one changes what a given seed yields.
    return {.origin = source.position,
            .offset = source.rotation * PickPlace(),
            .velocity = heading * Pick(emitter->speed),
            .age = 0,
            .life = Pick(emitter->life),
            .size = Pick(emitter->size),
            .angle = Pick(emitter->angle),
            .spin = Pick(emitter->spin),
            .tumble = Pick(emitter->tumble),
            .phase = Pick({0, 2 * pi}),
            .color = colors.empty() ? Color{} : colors.at(static_cast<std::size_t>(colorIndex))};
}

Vec3 Swarm::PickPlace() {
    Vec3 place{};
    // Points in the cube are thrown away until one falls in the unit ball, about two tries on
    // average. Stretching by the extent comes after, so an uneven extent gives an ellipsoid.
    do
        place = Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
    while (emitter->shape == Emitter::Shape::ball && glm::dot(place, place) > 1);
    return emitter->at + place * emitter->extent;
}

Vec3 Swarm::PickHeading(bool flat) {
    if (flat)
        return AngleAxis(Pick({-emitter->spread, emitter->spread}), forwardAxis) * Normalized(emitter->direction);
    // Even over the cap of the sphere, so that the cone's middle is no denser than its rim.
    const float ahead = Pick({std::cos(emitter->spread * radiansPerDegree), 1});
    // Completes a unit vector: 0.8 ahead leaves 0.6 aside. The floor of zero keeps a rounding
    // error from reaching the root.
    const float aside = std::sqrt(std::max(0.F, 1 - ahead * ahead));
    const float around = Pick({0, 2 * pi});
    return LookRotation(emitter->direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

void Swarm::Advance(float seconds) {
    // Exponential decay slows a particle by the same share whether a second passes in one step or
    // in many.
    const float kept = std::exp(-emitter->drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + emitter->gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // Draw divides age by life, and this keeps that share below 1 for whatever has been advanced.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Swarm::Draw(DrawList& list, const View& view) const {
    if (particles.empty())
        return;
    const Asset<Sprite>& sprite = emitter->sprite;
    const float tallness = sprite ? sprite->Size().y / sprite->Size().x : 1;
    list.SetTexture(sprite ? sprite->GetTexture().Share() : nullptr);
    list.SetBlend(emitter->blend);

    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        const float swing = emitter->sway * std::sin(particle.phase + particle.age * swaySpeed);
        // The sway is added only here and never stored, so it cannot build up in the offset.
        const Vec3 center = view.origin.value_or(particle.origin) + (particle.offset + view.right * swing) * view.scale;

        const float half = particle.size * FactorAt(emitter->grow, share) * view.scale / 2;
        const float angle = (particle.angle + particle.spin * particle.age) * radiansPerDegree;
        // The cosine squashes the height to fake a turn in depth: a tumble of 180 degrees a second
        // is edge-on after half a second, then upside down.
        const float flatness = std::cos(particle.tumble * particle.age * radiansPerDegree);
        const Vec3 x = (view.right * std::cos(angle) + view.up * std::sin(angle)) * half;
        const Vec3 y = (view.up * std::cos(angle) - view.right * std::sin(angle)) * (half * tallness * flatness);

        Color color = particle.color * TintAt(emitter->tints, share);
        color.a *= Clamp01(FactorAt(emitter->fade, share));
        list.AddQuad({{{center - x + y, {0, 0}, color},
                       {center + x + y, {1, 0}, color},
                       {center + x - y, {1, 1}, color},
                       {center - x - y, {0, 1}, color}}});
    }
}

} // namespace vetora
