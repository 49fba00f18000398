#pragma once

#include "engine/content/Asset.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/Graphic.h"

namespace vetora {

class Swarm;
struct ParticleEffect;

/// Plays a particle effect: below a `Canvas` in its place among the graphics, and else in the world, facing the camera.
/// It runs the same whether or not it is drawn. Switching it off removes all particles.
///
/// `Play`, `Stop`, `Clear` and `IsAlive` also reach the `Particles` on the active objects below.
class Particles final : public Graphic, public DrawSource {
public:
    /// On a canvas, the screen units for each unit of the effect.
    static constexpr float canvasScale = 200;

    Particles();
    ~Particles() override;

    bool PlaysAutomatically() const { return autoplay; }
    /// Starts a round, unless one is under way.
    void Play();
    /// Lets the living particles finish.
    void Stop();
    void Clear();
    /// Whether it runs, and has particles or is still to make some.
    bool IsAlive() const;
    std::size_t Count() const;

    /// While the emission is off the effect plays on, but makes no particles.
    void SetEmission(bool on) { emission = on; }
    bool IsEmitting() const { return playing && emission; }
    /// Particles a second for the whole effect, shared among its emitters in the proportion of their own rates.
    void SetRate(float perSecond) { rate = perSecond; }

    void Draw(DrawList& list, const Placement& placement) override;
    const Object& DrawnObject() const override { return GetObject(); }
    void DrawInWorld(DrawList& list, const Viewpoint& viewpoint) override;

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    bool IsOnCanvas() const;
    void Start();
    /// Over a span of the round's time.
    void Emit(float from, float to);
    void DrawSwarms(DrawList& list, const Viewpoint& viewpoint, float unit) const;

    Asset<ParticleEffect> effect;
    bool autoplay = true;
    bool emission = true;
    float scale = 1;
    std::optional<float> rate;

    std::vector<Swarm> swarms;
    bool playing = false;
    float time = 0;

    VETORA_FIELDS(Graphic, effect, autoplay, emission, scale, rate)
};

} // namespace vetora
