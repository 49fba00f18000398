#pragma once

#include "engine/base/TextForm.h"

#include <optional>
#include <string_view>
#include <vector>

/// Lists the members of a component that content sets and cloning copies: `VETORA_FIELDS(Component, speed, target)`.
/// Bare values on the component's line in content fill them in this order. Leaves the class in a private section.
#define VETORA_FIELDS(Base, ...)                                                                                       \
public:                                                                                                                \
    template <class List>                                                                                              \
    void ListFields(List& fieldList) {                                                                                 \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
        Base::ListFields(fieldList);                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
private:

/// Lists the members of a plain struct, for content and for XML records: `VETORA_RECORD(Price, coins, diamonds)`.
#define VETORA_RECORD(Name, ...)                                                                                       \
    static constexpr std::string_view recordName = #Name;                                                              \
    template <class List>                                                                                              \
    void ListFields(List& fieldList) {                                                                                 \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

/// The same for a struct that extends another; the base's fields come first.
#define VETORA_DERIVED_RECORD(Name, Base, ...)                                                                         \
    static constexpr std::string_view recordName = #Name;                                                              \
    template <class List>                                                                                              \
    void ListFields(List& fieldList) {                                                                                 \
        Base::ListFields(fieldList);                                                                                   \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

namespace vetora {

class FieldList;

/// What loading, cloning and serialising need to know of a member's type. Values are passed by address.
class FieldType {
public:
    enum class Kind { simple, list, optional, record, link };

    virtual Kind GetKind() const = 0;
    /// As an item of a list in an XML record.
    virtual std::string Name() const = 0;
    virtual void Copy(void* to, const void* from) const = 0;

protected:
    ~FieldType() = default;
};

/// Anything with a `TextForm`.
class SimpleType : public FieldType {
public:
    Kind GetKind() const final { return Kind::simple; }
    virtual void Parse(void* value, std::string_view text) const = 0;
    virtual std::string Print(const void* value) const = 0;
    /// False for an enumeration value that has no name.
    virtual bool ReadsBack(const void* value) const = 0;

protected:
    ~SimpleType() = default;
};

/// A `std::vector` (`Kind::list`), or a `std::optional`, which is a list of at most one.
class ListType : public FieldType {
public:
    virtual const FieldType& ItemType() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    /// Replaces the contents by `size` new items.
    virtual void Reset(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;

protected:
    ~ListType() = default;
};

/// A struct with `VETORA_RECORD`.
class RecordType : public FieldType {
public:
    Kind GetKind() const final { return Kind::record; }
    virtual FieldList FieldsOf(void* record) const = 0;

protected:
    ~RecordType() = default;
};

/// Specialised below for the general kinds, and in `scene/Link.h` for what points into a scene.
template <class T>
class FieldTypeOf;

template <class T>
const FieldType& TypeOfField() {
    static const FieldTypeOf<T> type;
    return type;
}

struct Field {
    std::string_view name;
    const FieldType* type;
    void* value;
};

/// The named members of one live object; valid as long as that is.
class FieldList {
public:
    /// `names` is a comma-separated literal. As with enumerations, a trailing underscore is dropped.
    template <class... T>
    void Add(std::string_view names, T&... values) {
        (AddNext(names, TypeOfField<T>(), &values), ...);
    }

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& All() const { return fields; }

private:
    void AddNext(std::string_view& names, const FieldType& type, void* value);

    std::vector<Field> fields;
};

template <class T>
concept Record = requires {
    T::recordName;
};

template <class T, class Base>
class CopyableFieldType : public Base {
public:
    void Copy(void* to, const void* from) const final { Value(to) = Value(from); }

protected:
    ~CopyableFieldType() = default;
    static T& Value(void* value) { return *static_cast<T*>(value); }
    static const T& Value(const void* value) { return *static_cast<const T*>(value); }
};

template <HasTextForm T>
class FieldTypeOf<T> final : public CopyableFieldType<T, SimpleType> {
public:
    std::string Name() const override { return std::string(TextForm<T>::Name()); }
    void Parse(void* value, std::string_view text) const override { this->Value(value) = TextForm<T>::Parse(text); }
    std::string Print(const void* value) const override { return TextForm<T>::Print(this->Value(value)); }
    bool ReadsBack([[maybe_unused]] const void* value) const override {
        if constexpr (NamedEnum<T>)
            return ParseEnum<T>(Print(value)).has_value();
        return true;
    }
};

template <Record T>
class FieldTypeOf<T> final : public CopyableFieldType<T, RecordType> {
public:
    std::string Name() const override { return std::string(T::recordName); }
    FieldList FieldsOf(void* record) const override {
        FieldList fields;
        this->Value(record).ListFields(fields);
        return fields;
    }
};

/// "ArrayOf" and the item's name with a capital.
std::string ListTypeName(const FieldType& itemType);

/// `std::vector<bool>` has no addresses to give; use `std::vector<Flag>`.
template <class T>
class FieldTypeOf<std::vector<T>> final : public CopyableFieldType<std::vector<T>, ListType> {
public:
    FieldType::Kind GetKind() const override { return FieldType::Kind::list; }
    std::string Name() const override { return ListTypeName(ItemType()); }
    const FieldType& ItemType() const override { return TypeOfField<T>(); }
    std::size_t Size(const void* list) const override { return this->Value(list).size(); }
    void Reset(void* list, std::size_t size) const override { this->Value(list) = std::vector<T>(size); }
    void* At(void* list, std::size_t index) const override { return &this->Value(list).at(index); }
};

template <class T>
class FieldTypeOf<std::optional<T>> final : public CopyableFieldType<std::optional<T>, ListType> {
public:
    FieldType::Kind GetKind() const override { return FieldType::Kind::optional; }
    std::string Name() const override { return ItemType().Name(); }
    const FieldType& ItemType() const override { return TypeOfField<T>(); }
    std::size_t Size(const void* list) const override { return this->Value(list) ? 1 : 0; }
    void Reset(void* list, std::size_t size) const override {
        this->Value(list) = size > 0 ? std::optional<T>(T{}) : std::nullopt;
    }
    void* At(void* list, std::size_t) const override { return &this->Value(list).value(); }
};

/// A bool that can be an item of a listed vector.
struct Flag {
    bool value = false;

    Flag() = default;
    Flag(bool value) : value(value) {}
    operator bool() const { return value; }
};
VETORA_TEXT_FORM(Flag, "boolean");

} // namespace vetora
