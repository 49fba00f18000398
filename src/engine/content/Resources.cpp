/*
 * Finds and reads baked content by name and kind, from a folder or from memory. `files` indexes
 * both sources, `added` holds the bytes of those made in memory, and `cache` keeps the loaded
 * objects that `Load` shares. Reading goes through `ExistingFile` first, so an unknown name fails
 * before the disk is touched.
 */
#include "engine/content/Resources.h"

#include "engine/base/Files.h"
#include "engine/content/Outline.h"

#include <filesystem>
#include <stdexcept>

namespace vetora {
namespace {

std::string FileName(std::string_view name, std::string_view kind) {
    return std::string(name).append(".").append(kind);
}

} // namespace

Resources::Resources(std::string bakedFolder) : folder(std::move(bakedFolder)) {
    if (folder.empty())
        return;
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the game's content is missing from " + folder);
    // The folder is listed once, so files that appear later are not found. Cutting its length plus
    // one turns "baked/garden/bench.model" into "garden/bench.model", which requires `folder` to
    // come without a slash at its end.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(entry.path().native().substr(folder.size() + 1));
}

bool Resources::Exists(std::string_view name, std::string_view kind) const {
    return files.contains(FileName(name, kind));
}

std::vector<std::string> Resources::List(std::string_view subfolder, std::string_view kind) const {
    // The slash keeps "garden" from also matching "gardens/bench".
    const std::string start = subfolder.empty() ? "" : std::string(subfolder) + "/";
    const std::string ending = FileName("", kind);
    std::vector<std::string> names;
    // Names with the same start lie together in the sorted set, so the loop can stop at the first
    // that differs.
    for (auto file = files.lower_bound(start); file != files.end() && file->starts_with(start); ++file)
        if (file->ends_with(ending))
            names.push_back(file->substr(0, file->size() - ending.size()));
    return names;
}

std::string Resources::ReadBytes(std::string_view name, std::string_view kind) const {
    const std::string file = ExistingFile(name, kind);
    const auto inMemory = added.find(file);
    // Memory comes first, so an added resource hides a file of the same name.
    return inMemory != added.end() ? inMemory->second : ReadFile(folder + "/" + file);
}

std::string Resources::PathOf(std::string_view name, std::string_view kind) const {
    const std::string file = ExistingFile(name, kind);
    return added.contains(file) ? std::string() : folder + "/" + file;
}

std::string Resources::ExistingFile(std::string_view name, std::string_view kind) const {
    std::string file = FileName(name, kind);
    if (!files.contains(file))
        throw std::runtime_error("there is no " + std::string(kind) + " named \"" + std::string(name) + "\"");
    return file;
}

void Resources::ThrowNamed(std::string_view name, std::string_view kind, const std::exception& fault) {
    // The new error is a plain `runtime_error`: a handler for `ContentError` will not catch it.
    throw std::runtime_error(FileName(name, kind) + ": " + fault.what());
}

Node Resources::ReadNode(std::string_view name, std::string_view kind) const {
    return Parse(name, kind, UnpackNode);
}

void Resources::Add(std::string_view name, std::string_view kind, std::string bytes) {
    files.insert(FileName(name, kind));
    added[FileName(name, kind)] = std::move(bytes);
    // Drops what is cached under this name for every type. Holders keep their old object, and the
    // next `Load` makes a new one from these bytes.
    std::erase_if(cache, [&](const auto& entry) { return entry.first.second == name; });
}

void Resources::ReleaseUnused() {
    // Freeing one resource can leave another without a holder.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

} // namespace vetora
