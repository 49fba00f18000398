#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "ui/screens/UIStateID.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vetora {

class UIGroup;

/// One row of the state table: the groups that a state shows.
struct UIStateData {
    /// For whoever edits the scene.
    std::string editorID;
    UIStateID id = UIStateID::undef;
    std::vector<Ref<UIGroup>> visibleGroups;
    /// A base state, to which the screens above it return.
    bool isGamestate = false;
    /// May run at the lower frame rate.
    bool reducePerformance = false;

    bool Contains(const UIGroup& group) const {
        return std::ranges::any_of(visibleGroups, [&](const Ref<UIGroup>& each) { return each.Get() == &group; });
    }

    VETORA_RECORD(UIStateData, editorID, id, visibleGroups, isGamestate, reducePerformance)
};

} // namespace vetora
