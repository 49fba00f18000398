/*
 * Takes the launch link, or a test link in its place, and later ones through the same `Handle`,
 * which stores link and target before it raises the event.
 */
#include "platform/services/DeepLinkChecker.h"

#include "device/DeepLinks.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Object.h"

namespace vetora {

void DeepLinkChecker::Reset() {
    currentLink.clear();
    currentLinkTarget.clear();
}

// "shop?gold?x" gives "gold", and a link without a '?' gives an empty target.
std::string DeepLinkChecker::TargetOf(const std::string& link) {
    const auto pieces = Split(link, '?');
    return pieces.size() > 1 ? std::string(pieces[1]) : std::string();
}

void DeepLinkChecker::OnCreated() {
    // A second checker destroys itself before it joins the event, so it never handles a link.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    auto& links = device::DeepLinks::Get();
    links.onLink.Join(this, &DeepLinkChecker::Handle);
    Log::Info("DeepLinkChecker.Awake - found link: {}", links.LaunchLink());
    if (Application::IsDevelopment() && useTestLink && !testLink.empty())
        Handle(testLink);
    else if (links.LaunchLink().empty())
        currentLink.clear();
    else
        Handle(links.LaunchLink());
    GetObject().SurviveSceneLoads();
}

// A link without a target still replaces the last one, but raises nothing.
void DeepLinkChecker::Handle(const std::string& link) {
    currentLink = link;
    currentLinkTarget = TargetOf(link);
    Log::Info("DeepLinkChecker.Awake - target: {}", currentLinkTarget);
    if (!currentLinkTarget.empty())
        OnNewLink.Raise(currentLinkTarget);
}

} // namespace vetora
