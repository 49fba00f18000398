#pragma once

#include "engine/base/Fields.h"

#include <stdexcept>

// The stored form of a `VETORA_RECORD` struct or of a vector. The root is named after the type ("PlayerSaveData",
// "ArrayOfString"), each field is an element of its own name, and each item of a list is named after its type. An
// empty `std::optional` is left out as a field and marked nil as an item.
namespace vetora {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t largestXmlRecord = 16 << 20;
inline constexpr int deepestXmlRecord = 64;

std::string WriteXmlRecord(const FieldType& type, const void* value);
void ReadXmlRecord(std::string_view text, const FieldType& type, void* value);

/// Throws `XmlError` for what could not be read back, such as an enumeration value without a name or a control
/// character in a string.
template <class T>
std::string ToXml(const T& record) {
    return WriteXmlRecord(TypeOfField<T>(), &record);
}

/// Unknown elements are ignored, and what is missing keeps its default, as does a nil that is no `std::optional`.
/// Throws `XmlError` for a text that is malformed, too large or too deep, or has another root or an unfit value.
template <class T>
T FromXml(std::string_view text) {
    T record{};
    ReadXmlRecord(text, TypeOfField<T>(), &record);
    return record;
}

} // namespace vetora
