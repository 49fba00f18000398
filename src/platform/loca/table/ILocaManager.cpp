/*
 * Owns the program's one text table and hands the same object out through two interfaces, one for
 * reading and one for editing.
 */
#include "platform/loca/table/ILocaManager.h"

#include "platform/loca/table/LocaManager.h"

#include <memory>

namespace vetora::QuorvaneTools {

namespace {
std::unique_ptr<LocaManager> instance;
}

ILocaManager& ILocaManager::Instance() {
    if (!instance)
        instance = std::make_unique<LocaManager>();
    return *instance;
}

ILocaEdit* ILocaManager::GetEditor() {
    return instance.get();
}

} // namespace vetora::QuorvaneTools
