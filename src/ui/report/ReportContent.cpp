/*
 * Switches a tab's object on or off and remembers the choice for OnCreated.
 */
#include "ui/report/ReportContent.h"

#include "engine/scene/Object.h"

namespace vetora {

void ReportContent::OnCreated() {
    if (!shown)
        GetObject().SetActive(false);
}

void ReportContent::Show(bool show) {
    shown = show;
    GetObject().SetActive(show);
}

} // namespace vetora
