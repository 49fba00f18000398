#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Clip.h"

namespace vetora {

/// A clip whose tracks have found their channels in one `Puppet`.
struct BoundClip {
    struct Link {
        const Track* track;
        std::size_t channel;
    };

    std::shared_ptr<const Clip> clip;
    std::vector<Link> links;
};

/// All that the clips of one player move, with the rest values that it had when a clip first named it.
/// A frame starts from `Rest`, samples and mixes clips into that, and ends with `Show`.
class Puppet {
public:
    /// A value for each channel.
    using Values = std::vector<Vec4>;
    /// What becomes of something that was animated in the last `Show` and now is not.
    enum class Released { stays, returnsToRest };

    /// A target that is missing and not optional is logged as an error, and the clip plays without that track.
    BoundClip Bind(std::shared_ptr<const Clip> clip, Object& animated);

    const Values& Rest() const { return rest; }
    /// Lays the clip, at a share of its length from 0 to 1, over `values`.
    void Sample(const BoundClip& clip, float share, Values& values);
    /// Takes `values` a part of the way to `other`, turning the shorter way round.
    void Mix(Values& values, const Values& other, float weight) const;
    /// Writes what has been sampled since the last call. Hooks run last, and may use the puppet again.
    void Show(const Values& values, Released released);

private:
    struct Slot {
        Channel channel;
        unsigned sampledAxes = 0;
        unsigned shownAxes = 0;
    };

    std::vector<Slot> slots;
    Values rest;
};

} // namespace vetora
