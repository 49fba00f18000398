#pragma once

#include <string>
#include <string_view>

namespace vetora {

/// Both throw `std::runtime_error` naming the file and the reason.
std::string ReadFile(const std::string& path);
/// Makes missing folders. Not for anything that must survive a crash: see the device's files for that.
void WriteFile(const std::string& path, std::string_view bytes);

/// The folder of the running program.
std::string ProgramFolder();

} // namespace vetora
