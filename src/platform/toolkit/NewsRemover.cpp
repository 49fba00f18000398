/*
 * Cleans up once at the start: it decodes the news file from UTF-16, picks the banner pictures out
 * of its text, deletes them and then the file. A development run works on a local folder instead
 * of the device's files, and only if that folder exists.
 */
#include "platform/toolkit/NewsRemover.h"

#include "device/Files.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"

#include <pugixml.hpp>

#include <filesystem>

namespace vetora {
namespace {

constexpr const char* developmentFolder = "Savegames";

std::string FromUtf16(std::string_view bytes) {
    std::wstring text;
    // Units are read low byte first, and an odd last byte is dropped. A low surrogate merges with
    // the high one before it: d83d, de00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        const int unit = static_cast<unsigned char>(bytes[index]) | static_cast<unsigned char>(bytes[index + 1]) << 8;
        if ((unit & 0xfc00) == 0xdc00 && !text.empty() && (text.back() & ~0x3ff) == 0xd800)
            text.back() = 0x10000 + ((text.back() & 0x3ff) << 10) + (unit & 0x3ff);
        else
            text.push_back(unit);
    }
    return pugi::as_utf8(text);
}

// The fifth '*' section counts only if its first line is exactly "banner", which is why '\r' is
// removed first. A line "a|b|c|d.png" yields "d.png"; lines that start with '/' or have fewer than
// four fields yield nothing, and so the title drops out too.
std::vector<std::string> BannerPictures(std::string_view news) {
    constexpr std::size_t bannerSection = 4;
    constexpr std::size_t pictureField = 3;
    const std::string text = ReplaceAll(news, "\r", "");
    const auto sections = Split(text, '*');
    if (sections.size() <= bannerSection || Split(sections[bannerSection], '\n').front() != "banner")
        return {};
    std::vector<std::string> pictures;
    for (const std::string_view line : Split(sections[bannerSection], '\n'))
        if (const auto fields = Split(line, '|'); !line.starts_with('/') && fields.size() > pictureField)
            pictures.emplace_back(fields[pictureField]);
    return pictures;
}

void RemoveNews(const device::Files& files, const std::string& fileName) {
    if (!files.Exists(fileName))
        return;
    const std::optional<std::string> bytes = files.Read(fileName);
    if (!bytes)
        throw std::runtime_error("cannot read " + fileName);
    // The names came from a server; `Files` refuses those that lead out of the folder.
    for (const std::string& picture : BannerPictures(FromUtf16(*bytes)))
        files.Delete(picture);
    // The list goes last, so that an exception during the loop leaves it in place for another run.
    files.Delete(fileName);
}

} // namespace

void NewsRemover::OnStarted() {
    if (!Application::IsDevelopment())
        RemoveNews(device::Files::Get(), saveFileName);
    else if (std::filesystem::is_directory(developmentFolder))
        RemoveNews(device::Files(developmentFolder), saveFileName);
    Destroy();
}

} // namespace vetora
