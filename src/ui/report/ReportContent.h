#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// What one tab of the clinic report shows. It is hidden until its tab is chosen, and works only while shown.
class ReportContent : public Component {
public:
    /// Shows or hides the content's own object; a content that fills itself does so after this.
    virtual void Show(bool show);

protected:
    void OnCreated() override;

private:
    /// A tab chosen before the content was first switched on keeps it on.
    bool shown = false;
};

} // namespace vetora
