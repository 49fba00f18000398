#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// The link that the game was opened with, or one that arrives while it runs, reduced to the store item it names:
/// the text after its first '?', up to the next one.
class DeepLinkChecker final : public Component {
public:
    static inline Ref<DeepLinkChecker> instance;
    /// Raised with a link's target, unless it is empty.
    static inline Event<const std::string&> OnNewLink;

    /// Empty when the game was opened without one.
    std::string currentLink;
    std::string currentLinkTarget;
    /// A development run takes this link in the place of the real one.
    bool useTestLink = false;
    std::string testLink;

    VETORA_FIELDS(Component, useTestLink, testLink)

public:
    void Reset();
    static std::string TargetOf(const std::string& link);

private:
    void OnCreated() override;

    void Handle(const std::string& link);
};

} // namespace vetora
