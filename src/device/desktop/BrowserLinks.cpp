/*
 * Passes the address to SDL, which reports success as 0.
 */
#include "device/desktop/BrowserLinks.h"

#include <SDL_misc.h>

namespace vetora::device {

bool BrowserLinks::Launch(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace vetora::device
