#pragma once

#include "ui/screens/UIGroup.h"

#include <string>

namespace vetora {

/// The clinic report. Until it exists it only remembers the tab to open.
class Report final : public UIGroup {
public:
    static inline Ref<Report> instance;

    std::string nextTabToShow;

    static bool OnBack() { return false; }
};

} // namespace vetora
