/*
 * Reads an effect's own settings and then an emitter from each child line, refusing values that
 * the playback cannot work with. The length is checked before the emitters, because their delays
 * are measured against it.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/content/FieldReader.h"

#include <cmath>

namespace vetora {
namespace {

Emitter ReadEmitter(const Node& line, float effectLength) {
    if (line.keyword != "emit")
        line.Fail("expected emit, not \"" + line.keyword + "\"");
    auto emitter = ReadRecord<Emitter>(line);
    // Each condition states what must hold, so a NaN, which fails every ordered comparison, is
    // refused as well.
    const auto require = [&line](bool holds, std::string_view reason) {
        if (!holds)
            line.Fail(reason);
    };
    require(emitter.burst >= 0 && emitter.rate >= 0 && (emitter.burst > 0 || emitter.rate > 0),
            "emit needs a burst or a rate above 0");
    require(emitter.life.x > 0 && emitter.life.x <= emitter.life.y && std::isfinite(emitter.life.y),
            "life must be a finite, rising range above 0");
    // One burst plus what the rate makes during the longest life: a burst of 100 and a rate of 50
    // with lives of up to 3 seconds count as 250.
    require(static_cast<float>(emitter.burst) + emitter.rate * emitter.life.y <= ParticleEffect::mostParticles,
            "this would have too many particles alive at once");
    // A delay equal to the length is refused too, since `Particles::Emit` skips spans that end at
    // the delay.
    require(emitter.delay >= 0 && emitter.delay < effectLength, "the delay must lie within the effect's length");
    require(emitter.drag >= 0, "drag must not be negative");
    return emitter;
}

} // namespace

std::shared_ptr<ParticleEffect> ParticleEffect::Load(Resources& resources, const std::string& name) {
    constexpr float shortest = 0.01F;
    const Node description = resources.ReadNode(name, assetKind);
    description.AllowOnly({"length", "loop", "follow"});
    auto effect = std::make_shared<ParticleEffect>();
    effect->length = description.Get("length", effect->length);
    effect->loop = description.Get("loop", effect->loop);
    effect->follow = description.Get("follow", effect->follow);
    // `Particles::OnLateFrame` plays as many rounds as fit into a frame, so a looping effect of
    // length 0 would keep it there forever.
    if (effect->length < shortest || !std::isfinite(effect->length))
        description.Fail("the length must be finite and at least .01");
    for (const Node& line : description.children)
        effect->emitters.push_back(ReadEmitter(line, effect->length));
    if (effect->emitters.empty())
        description.Fail("particles needs an emit line");
    return effect;
}

} // namespace vetora
