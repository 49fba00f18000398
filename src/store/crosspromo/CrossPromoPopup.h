#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "store/crosspromo/Options.h"

#include <functional>
#include <string>

namespace vetora::CrossPromotion {

/// The parental gate: a link opens only once its button has been held down for the whole countdown, which a child
/// does not do by chance; letting go early starts the count anew.
class CrossPromoPopup final : public Component {
public:
    static constexpr float timerLength = 5;

    Ref<Text> textParentPopup;
    Ref<Text> textParentButton;
    Ref<Text> textCounter;

    VETORA_FIELDS(Component, textParentPopup, textParentButton, textCounter)

public:
    /// Raised when the gate has opened its link, or by its close button.
    std::function<void()> onCloseButton = [] {};
    /// Empty for the publisher's page.
    std::string link;
    /// Seconds held.
    float counter = 0;
    bool down = false;
    DateTime timeStart;

    void Init(const Options& options);
    void SetTime(float time);
    void SetLink(const std::string& newLink);
    void OnDown();
    void OnUp();
    void Close();

private:
    void OnFrame() override;
};

} // namespace vetora::CrossPromotion
