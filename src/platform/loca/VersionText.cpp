/*
 * Shows the app's version in a label once the base has found the text and set its font.
 */
#include "platform/loca/VersionText.h"

#include "device/Description.h"

namespace vetora {

std::string VersionText::AppVersion() {
    const device::Description* description = device::Description::Find();
    return description ? description->appVersion : "";
}

void VersionText::Init() {
    IText::Init();
    // The base may have found no text, which it has already logged.
    if (text)
        text->SetText(AppVersion());
}

} // namespace vetora
