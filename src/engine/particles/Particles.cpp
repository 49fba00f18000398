/*
 * Plays an effect in rounds, with one `Swarm` for each of its emitters. `OnCreated` makes the
 * swarms, `Start` opens a round, and `OnLateFrame` ages the particles and passes the elapsed span
 * of the round to `Emit`. Drawing on a canvas and in the world meet in `DrawSwarms`, which changes
 * none of this state.
 */
#include "engine/particles/Particles.h"

#include "engine/base/Strings.h"
#include "engine/particles/Swarm.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace vetora {

Particles::Particles() = default;

Particles::~Particles() = default;

void Particles::Play() {
    // Calls `Start` on each and not `Play`, which would search the objects below once more.
    for (Particles* each : GetObject().GetAllBelow<Particles>())
        each->Start();
}

void Particles::Stop() {
    // Ends the round only; `OnLateFrame` goes on ageing the particles that are left.
    for (Particles* each : GetObject().GetAllBelow<Particles>())
        each->playing = false;
}

void Particles::Clear() {
    for (Particles* each : GetObject().GetAllBelow<Particles>())
        for (Swarm& swarm : each->swarms)
            swarm.Clear();
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(GetObject().GetAllBelow<Particles>(), [](const Particles* each) {
        return each->IsRunning() && (each->playing || each->Count() > 0);
    });
}

std::size_t Particles::Count() const {
    std::size_t count = 0;
    for (const Swarm& swarm : swarms)
        count += swarm.Count();
    return count;
}

void Particles::Draw(DrawList& list, const Placement& placement) {
    // Particles are kept in world space, so the canvas's own axes serve as the camera's.
    const Object& canvas = Ref<Canvas>(GetObject().GetAbove<Canvas>())->GetObject();
    list.SetTint(placement.color);
    // With a `scale` of 0.5 on an unscaled object, the view's scale is 100 here and 0.5 in the
    // world.
    DrawSwarms(list, {.right = canvas.Right(), .up = canvas.Up()}, canvasScale);
}

void Particles::DrawInWorld(DrawList& list, const Viewpoint& viewpoint) {
    // `OnEnabled` adds it to the draw sources even below a canvas, where `Draw` already shows it.
    if (Count() == 0 || IsOnCanvas())
        return;
    list.SetTint(color);
    DrawSwarms(list, viewpoint, 1);
}

void Particles::DrawSwarms(DrawList& list, const Viewpoint& viewpoint, float unit) const {
    Swarm::View view{.right = viewpoint.right, .up = viewpoint.up, .scale = unit * scale * GetObject().Scale().y};
    if (effect && effect->follow)
        view.origin = GetObject().Position();
    for (const Swarm& swarm : swarms)
        swarm.Draw(list, view);
}

void Particles::CheckContent() const {
    if (!effect)
        throw std::runtime_error("Particles needs an effect");
}

void Particles::OnCreated() {
    if (!effect)
        return;
    // Different for each of several effects, and yet the same in every run.
    const std::uint64_t seed = HashText(GetObject().Path(), static_cast<std::uint64_t>(Time::FrameCount()));
    // The sibling index tells apart neighbours whose paths are equal, and each emitter then draws
    // a seed of its own.
    RandomStream seeds(seed + static_cast<std::uint64_t>(GetObject().SiblingIndex()));
    for (const Emitter& emitter : effect->emitters)
        swarms.emplace_back(emitter, seeds.Next());
}

void Particles::OnEnabled() {
    Roster<DrawSource>::Add(this);
    if (autoplay)
        Start();
}

void Particles::OnLateFrame() {
    // Ages the old particles first, so that those made below do not also age by this frame.
    for (Swarm& swarm : swarms)
        swarm.Advance(Time::Delta());
    // Splits the frame where a round ends. At 0.9 of a length of 1, a frame of 0.25 emits from 0.9
    // to 1 and, if the effect loops, from 0 to 0.15. `playing` implies an effect, as `Start` does
    // nothing without one.
    for (float left = Time::Delta(); playing && left > 0;) {
        if (time + left < effect->length) {
            Emit(time, time + left);
            time += left;
            return;
        }
        Emit(time, effect->length);
        left -= effect->length - time;
        time = 0;
        playing = effect->loop;
    }
}

void Particles::OnDisabled() {
    Roster<DrawSource>::Remove(this);
    // Otherwise `Start` would take the old round as under way when it is enabled again.
    playing = false;
    for (Swarm& swarm : swarms)
        swarm.Clear();
}

bool Particles::IsOnCanvas() const {
    return GetObject().GetAbove<Canvas>() != nullptr;
}

void Particles::Start() {
    if (playing || !effect)
        return;
    playing = true;
    time = 0;
}

void Particles::Emit(float from, float to) {
    if (!emission)
        return;
    float ownRate = 0;
    for (const Emitter& emitter : effect->emitters)
        ownRate += emitter.rate;
    // Own rates of 10 and 30 with a set rate of 20 give a factor of 0.5, thus 5 and 15. Bursts are
    // not scaled, and if no emitter has a rate the set one has no effect.
    const float rateFactor = rate && ownRate > 0 ? std::max(0.F, *rate) / ownRate : 1;

    const Swarm::Source source{GetObject().Position(), GetObject().Rotation(), IsOnCanvas()};
    for (Swarm& swarm : swarms) {
        const Emitter& emitter = swarm.GetEmitter();
        // A span that ends at the delay is skipped and one that starts there bursts, so the burst
        // comes once a round.
        if (to <= emitter.delay)
            continue;
        if (from <= emitter.delay)
            swarm.Emit(static_cast<float>(emitter.burst), source);
        // Counts just the part after the delay: from 0.4 to 0.6 with a delay of 0.5, a rate of 30
        // gives 3.
        swarm.Emit(emitter.rate * rateFactor * (to - std::max(from, emitter.delay)), source);
    }
}

} // namespace vetora
