#pragma once

#include "engine/base/Fields.h"
#include "engine/content/Node.h"

namespace vetora {

/// Fills listed fields from a line of content: bare values in the list's order, attributes by name, and lists and
/// records from the lines below. What the line does not mention keeps its value.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    void Read(const Node& node, const FieldList& fields);

protected:
    /// Only a scene can say what a link points at.
    virtual void ReadLink(const Node& node, const Field& field, std::string_view text);

private:
    void ReadText(const Node& node, const Field& field, std::string_view text);
    void ReadLine(const Node& node, const Field& field);
    void ReadList(const Node& node, const Field& field);
};

template <Record T>
T ReadRecord(const Node& node, T record = {}) {
    FieldList fields;
    record.ListFields(fields);
    FieldReader().Read(node, fields);
    return record;
}

/// For a top-level line, whose first value is the resource's name and not a field.
template <Record T>
T ReadResourceRecord(Node node, T record = {}) {
    node.Value(0);
    node.values.erase(node.values.begin());
    return ReadRecord(node, std::move(record));
}

} // namespace vetora
