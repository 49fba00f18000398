/*
 * Joins the tracks of many clips to one list of channels, and carries a frame's pose from sampling
 * to the objects. `slots` and `rest` grow together, so one index serves both and any `Values`
 * copied from `Rest`. `Sample` marks the axes it touches, and `Show` writes by those marks and
 * clears them for the next frame.
 */
#include "engine/animation/Puppet.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace vetora {

BoundClip Puppet::Bind(std::shared_ptr<const Clip> clip, Object& animated) {
    BoundClip bound{.clip = std::move(clip)};
    for (const Track& track : bound.clip->Tracks()) {
        Object* target = track.FindTarget(animated);
        if (!target) {
            if (!track.optional)
                Log::Error("{}", track.DescribeMissingTarget(animated));
            continue;
        }
        const Channel channel(track, *target);
        // Clips that move the same thing share a slot. Its rest value is read only when the slot
        // is made, so a clip bound later, when the object has already moved, does not spoil it.
        const auto index = static_cast<std::size_t>(std::ranges::find(slots, channel, &Slot::channel) - slots.begin());
        if (index == slots.size()) {
            slots.push_back({channel});
            rest.push_back(channel.Read());
        }
        // Points into the clip's own tracks, which `bound.clip` keeps alive.
        bound.links.push_back({&track, index});
    }
    return bound;
}

void Puppet::Sample(const BoundClip& clip, float share, Values& values) {
    for (const auto& [track, channel] : clip.links) {
        Vec4& value = values[channel];
        Vec4 sampled = track->At(share);
        if (track->effect == Track::Effect::add)
            sampled += value;
        else if (track->effect == Track::Effect::multiply)
            sampled *= value;
        // Other axes keep what lies below, so separate tracks can move x and y of one value.
        for (int axis = 0; axis < 4; ++axis)
            if (track->axes & 1U << axis)
                value[axis] = sampled[axis];
        slots[channel].sampledAxes |= track->axes;
    }
}

void Puppet::Mix(Values& values, const Values& other, float weight) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Vec4 way = other[i] - values[i];
        if (slots[i].channel.IsRotation())
            for (int axis = 0; axis < 3; ++axis)
                if (std::abs(way[axis]) > 180)
                    way[axis] = DeltaAngle(0, way[axis]);
        values[i] += way * weight;
    }
}

void Puppet::Show(const Values& values, Released released) {
    // Holds copies, because a hook run by one of these writes may bind a clip and so move `slots`
    // in memory.
    std::vector<std::pair<Channel, Vec4>> switches;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Axes shown last time but not sampled now are written once more. Nothing was laid over
        // them, so `values` still has the rest value there, provided the frame started from
        // `Rest`.
        const unsigned axes = slot.sampledAxes | (released == Released::returnsToRest ? slot.shownAxes : 0);
        slot.shownAxes = std::exchange(slot.sampledAxes, 0);
        if (axes == 0)
            continue;
        // A switch is written only when it really changes, and after all other values, so that its
        // hooks meet the finished pose.
        if (!slot.channel.IsSwitch())
            slot.channel.Write(values[i], axes);
        else if (slot.channel.Read() != values[i])
            switches.emplace_back(slot.channel, values[i]);
    }
    for (const auto& [channel, value] : switches)
        channel.Write(value, 1);
}

} // namespace vetora
