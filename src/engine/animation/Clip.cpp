/*
 * Builds a clip from its description and checks it on the way, then can check its tracks against a
 * real object.
 */
#include "engine/animation/Clip.h"

#include <cmath>

namespace vetora {

std::shared_ptr<Clip> Clip::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Clip>(name, resources.ReadNode(name, assetKind));
}

Clip::Clip(std::string name, const Node& description)
    : name(std::move(name)), length(description.Get("length", 1.F)), loop(description.Get("loop", false)) {
    description.AllowOnly({"length", "loop", "ease", "optional"});
    if (description.values.size() > 1)
        description.Fail("clip has no use for \"" + description.values[1] + "\"");
    // Times are divided by the length, both when keys are read and when a player advances.
    if (length <= 0 || !std::isfinite(length))
        description.Fail("the length must be above 0 and finite");
    for (const Node& line : description.children) {
        Track& track = tracks.emplace_back(Track::Read(line, length, description.Get("ease", Ease::linear)));
        // The clip's `optional` can only add to the tracks' own; it cannot make an optional track
        // required.
        track.optional = track.optional || description.Get("optional", false);
        still = still && track.IsStill();
    }
}

std::string_view Clip::ShortName() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
    // "a/b" gives "b".
    return std::string_view(name).substr(name.rfind('/') + 1);
}

void Clip::CheckTargets(Object& animated) const {
    for (const Track& track : tracks)
        if (!track.optional && !track.FindTarget(animated))
            throw std::runtime_error(track.DescribeMissingTarget(animated));
}

} // namespace vetora
