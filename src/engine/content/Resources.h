#pragma once

#include "engine/base/Service.h"
#include "engine/content/Node.h"

#include <exception>
#include <map>
#include <set>
#include <typeindex>

namespace vetora {

/// The baked content, by name. A name is a path without its ending, such as "garden/bench".
///
/// A type becomes loadable with two static members:
///     static constexpr std::string_view assetKind = "model";   // the baked file's ending
///     static std::shared_ptr<Model> Load(Resources& resources, const std::string& name);
class Resources : public Service<Resources> {
public:
    /// Without a folder there are no files, for tests that `Add` their own.
    explicit Resources(std::string bakedFolder = {});

    /// Loads on first use and then shares. Throws if there is no such resource or it is damaged.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const CacheKey key{typeid(T), name};
        if (const auto found = cache.find(key); found != cache.end())
            return std::static_pointer_cast<T>(found->second);
        std::shared_ptr<T> loaded = T::Load(*this, name);
        cache.emplace(key, loaded);
        return loaded;
    }

    /// Touches no disk.
    template <class T>
    bool Exists(std::string_view name) const {
        return Exists(name, T::assetKind);
    }
    bool Exists(std::string_view name, std::string_view kind) const;
    /// The names of one kind in `subfolder` and below, sorted; all of them for the empty folder.
    std::vector<std::string> List(std::string_view subfolder, std::string_view kind) const;

    std::string ReadBytes(std::string_view name, std::string_view kind) const;
    /// The file that holds a resource, to be read bit by bit; empty for one made in memory. Throws if there is none.
    std::string PathOf(std::string_view name, std::string_view kind) const;
    /// Hands a file's bytes to `read`; a fault while reading them names the file, so that a damaged one can be found.
    template <class Reader>
    auto Parse(std::string_view name, std::string_view kind, Reader&& read) const {
        const std::string bytes = ReadBytes(name, kind);
        try {
            return std::forward<Reader>(read)(std::string_view(bytes));
        } catch (const std::exception& fault) {
            ThrowNamed(name, kind, fault);
        }
    }
    /// For the kinds that the bake stores as expanded content lines.
    Node ReadNode(std::string_view name, std::string_view kind) const;

    /// Makes a resource that exists only in memory.
    void Add(std::string_view name, std::string_view kind, std::string bytes);
    /// Frees what nobody else holds.
    void ReleaseUnused();
    /// Each resource of that type that is loaded.
    template <class T, class Visit>
    void ForEachLoaded(Visit&& visit) const {
        for (auto entry = cache.lower_bound({typeid(T), std::string()});
             entry != cache.end() && entry->first.first == typeid(T); ++entry)
            visit(*std::static_pointer_cast<T>(entry->second));
    }

private:
    /// The file's name within the folder. Throws if there is no such resource.
    std::string ExistingFile(std::string_view name, std::string_view kind) const;
    [[noreturn]] static void ThrowNamed(std::string_view name, std::string_view kind, const std::exception& fault);

    using CacheKey = std::pair<std::type_index, std::string>;

    std::string folder;
    std::set<std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> added;
    std::map<CacheKey, std::shared_ptr<void>> cache;
};

} // namespace vetora
