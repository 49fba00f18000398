#pragma once

#include "engine/base/Ref.h"
#include "engine/content/Resources.h"

namespace vetora {

/// A shared resource, named in content or made at run time. A named one is loaded when it is first used.
/// Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> made) : loaded(std::move(made)) {}
    /// A resource made at run time under a label that says what it shows, such as the file it was read from.
    Asset(std::shared_ptr<T> made, std::string label) : name(std::move(label)), loaded(std::move(made)) {}
    explicit Asset(std::string name) : name(std::move(name)) {}

    /// Empty if there is no resource of that name.
    static Asset Find(const std::string& name) { return Resources::Get().Exists<T>(name) ? Asset(name) : Asset(); }

    const std::string& Name() const { return name; }
    explicit operator bool() const { return loaded || !name.empty(); }

    const std::shared_ptr<T>& Share() const {
        if (!loaded && !name.empty())
            loaded = Resources::Get().Load<T>(name);
        return loaded;
    }
    T* Get() const { return Share().get(); }
    T& operator*() const {
        if (!*this)
            throw NullReference();
        return *Get();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Asset& other) const {
        return name.empty() || other.name.empty() ? Get() == other.Get() : name == other.name;
    }

private:
    std::string name;
    mutable std::shared_ptr<T> loaded;
};

/// In content an asset is its name, which must exist, or `none`.
template <class T>
struct TextForm<Asset<T>> {
    static std::string_view Name() { return "string"; }
    static Asset<T> Parse(std::string_view text) {
        if (text == "none")
            return {};
        if (!Resources::Get().Exists<T>(text))
            throw ParseError(text, "the name of any " + std::string(T::assetKind));
        return Asset<T>(std::string(text));
    }
    static std::string Print(const Asset<T>& asset) { return asset ? asset.Name() : "none"; }
};

} // namespace vetora
