/*
 * Loads preferences when constructed, preferring the current file to the previous one, and writes
 * the whole set again on each Store. Encode and Decode are the two directions of the format, and
 * Decode accepts only text whose checksum matches. The flag currentIsGood links loading to
 * storing: it decides under which name the replaced file is kept.
 */
#include "device/desktop/FilePreferences.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <unistd.h>

// The file has a line "type, key, value" for each entry, separated by tabs, and then the line of the checksum.
namespace vetora::device {
namespace {

std::string Escape(std::string_view text) {
    // The percent sign goes first, or the ones that the other two steps add would be escaped
    // again.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    // The percent sign comes last: a stored "%2509" must become the text "%09", not a tab.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::string ChecksumLine(std::string_view entries) {
    return fmt::format("checksum\t{:016x}\n", HashText(entries));
}

} // namespace

FilePreferences::FilePreferences(std::string path, Disk& disk) : path(std::move(path)), disk(disk) {
    currentIsGood = Load(this->path);
    // The flag stays false even if the previous file loads, so the next Store leaves that file in
    // place.
    if (!currentIsGood)
        Load(this->path + ".previous");
}

bool FilePreferences::Load(const std::string& file) {
    if (access(file.c_str(), F_OK) != 0)
        return false;
    try {
        if (auto decoded = Decode(ReadFile(file))) {
            values = std::move(*decoded);
            return true;
        }
        Log::Warning("Preferences: {} is damaged and is not used", file);
    } catch (const std::runtime_error& error) {
        Log::Warning("Preferences: {}", error.what());
    }
    return false;
}

void FilePreferences::Store() {
    disk.ReplaceFile(path, Encode(values), path + (currentIsGood ? ".previous" : ".damaged"));
    // Reached only if ReplaceFile did not throw, so after a failed write the flag still describes
    // the old file.
    currentIsGood = true;
}

std::string FilePreferences::Encode(const Values& values) {
    std::string entries;
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            entries += fmt::format("int\t{}\t{}\n", Escape(key), *number);
        else
            entries += fmt::format("string\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
    }
    return entries + ChecksumLine(entries);
}

std::optional<Preferences::Values> FilePreferences::Decode(std::string_view text) {
    // The checksum line has the same length for any entries. For a text shorter than that the
    // subtraction wraps round, entries takes the whole text, and the empty rest fails the
    // comparison.
    const std::string_view entries = text.substr(0, text.size() - ChecksumLine("").size());
    if (text.substr(entries.size()) != ChecksumLine(entries))
        return std::nullopt;

    Values decoded;
    for (const std::string_view line : Split(entries, '\n')) {
        const auto columns = Split(line, '\t');
        // Other lines are skipped, such as the empty piece after the last line break.
        if (columns.size() == 3)
            decoded[Unescape(columns[1])] =
                columns[0] == "int" ? Value(ParseInt(columns[2]).value_or(0)) : Value(Unescape(columns[2]));
    }
    return decoded;
}

} // namespace vetora::device
