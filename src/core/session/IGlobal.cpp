/*
 * Guards the reading and writing of one save record, so that a `std::exception` ends in a log line
 * and a flag and does not reach the caller. A failed read falls back to `InitSaveGame`, a failed
 * write to an empty text.
 */
#include "core/session/IGlobal.h"

#include "engine/base/ClassName.h"
#include "engine/base/Log.h"

#include <exception>

namespace vetora {
namespace {

std::string NameIn(const IGlobal& global, std::string_view name) {
    return name.empty() ? ClassName(typeid(global)) : std::string(name);
}

} // namespace

void IGlobal::ReadSaveData(const std::string& data, const std::function<void(const std::string&)>& apply,
                           std::string_view name) {
    if (data.empty()) {
        InitSaveGame();
        return;
    }
    try {
        apply(data);
    } catch (const std::exception& exception) {
        Log::Warning("{}.SetSaveData(): exception: {}", NameIn(*this, name), exception.what());
        recordUnreadable = true;
        // `apply` may have changed some fields before it threw, so `InitSaveGame` cannot count on
        // untouched ones.
        InitSaveGame();
    }
}

std::string IGlobal::WriteSaveData(const std::function<std::string()>& write, std::string_view name) {
    try {
        return write();
    } catch (const std::exception& exception) {
        Log::Error("{}.GetSaveData(): exception: {}", NameIn(*this, name), exception.what());
        recordUnwritable = true;
        return {};
    }
}

} // namespace vetora
