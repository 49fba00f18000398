#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Object.h"

namespace vetora {

/// The type of a field that points at something in the scene. Such fields are set once the whole tree is built, and a
/// clone redirects them.
class LinkType : public FieldType {
public:
    Kind GetKind() const final { return Kind::link; }
    std::string Name() const final { return "link"; }

    /// Throws `std::runtime_error` if `text`, as seen from `origin`, leads nowhere.
    virtual void Resolve(void* value, Object& origin, std::string_view text) const = 0;
    virtual AnyRef& TargetOf(void* value) const = 0;

protected:
    ~LinkType() = default;
};

/// The object that `path` names as seen from `origin`: "." is the origin and ".." its parent. Anything else is looked
/// for in the origin's subtree, then in its parent's, and so on outwards. Throws if there is none.
Object& FindLinked(Object& origin, std::string_view path);

/// A `Ref` to an object or to one of its components is written as the object's name, or `none`.
template <class T>
class FieldTypeOf<Ref<T>> final : public CopyableFieldType<Ref<T>, LinkType> {
public:
    void Resolve(void* value, Object& origin, std::string_view text) const override {
        if (text == "none")
            this->Value(value) = nullptr;
        else if constexpr (std::is_same_v<T, Object>)
            this->Value(value) = &FindLinked(origin, text);
        else
            this->Value(value) = &FindLinked(origin, text).Require<T>();
    }
    AnyRef& TargetOf(void* value) const override { return this->Value(value); }
};

} // namespace vetora
