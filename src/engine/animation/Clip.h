#pragma once

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"

namespace vetora {

/// A movement of named objects over a time, which a `ClipPlayer` or an `Animator` plays. See
/// docs/formats/animation.md.
class Clip {
public:
    static constexpr std::string_view assetKind = "clip";
    static std::shared_ptr<Clip> Load(Resources& resources, const std::string& name);

    /// Throws `ContentError`.
    Clip(std::string name, const Node& description);

    const std::string& Name() const { return name; }
    /// The name without its folder.
    std::string_view ShortName() const;
    /// In seconds, and always above 0.
    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    /// Whether it is a pose that never changes.
    bool IsStill() const { return still; }
    const std::vector<Track>& Tracks() const { return tracks; }

    /// Throws unless every track that is not optional finds its target in `animated`.
    void CheckTargets(Object& animated) const;

private:
    std::string name;
    float length;
    bool loop;
    bool still = true;
    std::vector<Track> tracks;
};

} // namespace vetora
