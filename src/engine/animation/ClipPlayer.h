#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vetora {

class Clip;

/// Plays one clip at a time on its object. What a clip has moved stays where it was left. Switching the object off
/// stops it.
///
/// Time and speed are those of the current clip: the one played last, or else the default one. Each clip keeps its
/// speed, so one can be scrubbed at speed 0 while the others play as usual. Only a moving clip comes to an end.
class ClipPlayer final : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    const Asset<Clip>& DefaultClip() const { return clip; }
    void SetDefaultClip(Asset<Clip> newClip) { clip = std::move(newClip); }
    bool PlaysAutomatically() const { return autoplay; }

    /// These start from the beginning, or from the end at a negative speed, and show that pose at once.
    /// False, with nothing changed, if there is no such clip.
    bool Play() { return Play(clip); }
    bool Play(const Asset<Clip>& wanted);
    /// One of `clip` and `clips`, by its name with or without the folder. An unknown name is logged as an error.
    bool Play(std::string_view name);
    /// Rewinds, but leaves the pose.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// There may be none.
    const Clip* CurrentClip() const;
    float Length() const;
    float Speed() const;
    void SetSpeed(float speed);
    /// From 0 to 1, to which the setters hold it. While the clip plays, the pose follows in the same frame.
    float NormalizedTime() const { return share; }
    void SetNormalizedTime(float newShare);
    float Seconds() const { return share * Length(); }
    void SetSeconds(float seconds);
    /// Shows the pose now, whether or not the clip plays.
    void Sample();

private:
    struct Entry;
    struct Repertoire;

    void CheckContent() const override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnAnimate() override;
    void OnDisabled() override;

    std::vector<Asset<Clip>> ListedClips() const;
    Entry* EntryOf(const Asset<Clip>& wanted);
    Entry* CurrentEntry() { return current ? current : EntryOf(clip); }

    Asset<Clip> clip;
    std::vector<Asset<Clip>> clips;
    /// Whether the default clip starts whenever this is enabled.
    bool autoplay = true;

    std::unique_ptr<Repertoire> repertoire;
    Entry* current = nullptr;
    float share = 0;
    bool playing = false;

    VETORA_FIELDS(Component, clip, clips, autoplay)
};

} // namespace vetora
