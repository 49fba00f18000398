#include "core/session/IGlobal.h"

#include "engine/base/ClassName.h"
#include "engine/base/Log.h"

#include <exception>

namespace vetora {

void IGlobal::ReadSaveData(const std::string& data, const std::function<void(const std::string&)>& apply) {
    if (data.empty()) {
        InitSaveGame();
        return;
    }
    try {
        apply(data);
    } catch (const std::exception& exception) {
        Log::Warning("{}.SetSaveData(): exception: {}", ClassName(typeid(*this)), exception.what());
        recordUnreadable = true;
        InitSaveGame();
    }
}

std::string IGlobal::WriteSaveData(const std::function<std::string()>& write) {
    try {
        return write();
    } catch (const std::exception& exception) {
        Log::Error("{}.GetSaveData(): exception: {}", ClassName(typeid(*this)), exception.what());
        recordUnwritable = true;
        return {};
    }
}

} // namespace vetora
