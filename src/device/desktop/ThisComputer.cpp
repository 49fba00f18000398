/*
 * Gathers facts about the machine from its firmware files, the kernel and the environment. Each
 * source may be missing, and then a default is used or the field is left empty or as it was.
 */
#include "device/desktop/ThisComputer.h"

#include "device/Description.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vetora::device {
namespace {

std::optional<std::string> FirmwareText(const std::string& name) {
    std::string line;
    // A file that cannot be opened leaves the line empty, which counts as no text just as blank
    // text does.
    std::getline(std::ifstream("/sys/class/dmi/id/" + name), line);
    return Trim(line).empty() ? std::nullopt : std::optional(std::string(Trim(line)));
}

} // namespace

void DescribeThisComputer(Description& description) {
    description.platform = RuntimePlatform::linuxDesktop;
    description.kind = DeviceKind::desktop;
    description.model = FirmwareText("product_name").value_or("PC");
    description.manufacturer = FirmwareText("sys_vendor");
    if (utsname system{}; uname(&system) == 0)
        description.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // Pages times bytes a page, then shifted down to megabytes: 4194304 pages of 4096 bytes give
    // 16384.
    description.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    description.appVersion = VETORA_VERSION;
    description.appIdentifier = "vetora";
}

std::string EnvironmentLocale() {
    // The first variable with a value decides; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || value[0] == '\0')
            continue;
        std::string name = value;
        // Ends the search instead of trying the next variable: LC_ALL=C with LANG=de_DE.UTF-8
        // gives "en_US".
        if (name == "C" || name.starts_with("C.") || name == "POSIX")
            break;
        // Returned whole, with any encoding suffix, as in "de_DE.UTF-8".
        return name;
    }
    return "en_US";
}

} // namespace vetora::device
