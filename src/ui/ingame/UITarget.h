#pragma once

#include "platform/input/ClickTarget.h"
#include "ui/screens/UIStateID.h"

#include <string>

namespace vetora {

/// A thing in the clinic that opens a screen when tapped, while the player is in the clinic's overview.
class UITarget final : public ClickTarget {
public:
    UIStateID targetUI = UIStateID::undef;
    /// The report's tab, or the store's view.
    std::string targetParameter;

    VETORA_FIELDS(ClickTarget, targetUI, targetParameter)

public:
    bool OnClick(IClickable* clickable) override;
};

/// A thing in the clinic that opens a view of the store when tapped.
class UITargetStore final : public ClickTarget {
public:
    std::string view;

    VETORA_FIELDS(ClickTarget, view)

public:
    bool OnClick(IClickable* clickable) override;
};

} // namespace vetora
