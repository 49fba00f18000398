/*
 * Copies the values of a content line into typed fields by walking the field descriptions and the
 * line together. `Read` deals out a line's values, attributes and child lines; `ReadText` fills a
 * field from one text and `ReadLine` from a line with what is below it. Both choose by the field's
 * kind and recurse through optionals, lists and records. Faults end in `Node::Fail`, so they name
 * the line at hand.
 */
#include "engine/content/FieldReader.h"

#include <fmt/core.h>

namespace vetora {
namespace {

using Kind = FieldType::Kind;

const Field& RequireField(const Node& node, const FieldList& fields, std::string_view name) {
    if (const Field* field = fields.Find(name))
        return *field;
    std::string known;
    for (const Field& field : fields.All())
        known.append(" ").append(field.name);
    node.Fail(fmt::format("there is no field \"{}\" (there are:{})", name, known));
}

// The cast is unchecked and holds for the kinds `list` and `optional`: an optional is handled as a
// list of at most one item.
const ListType& AsList(const Field& field) {
    return static_cast<const ListType&>(*field.type);
}

// An item carries its list's name, so a fault in it is reported under that name.
Field ItemOf(const Field& list, std::size_t index) {
    return {list.name, &AsList(list).ItemType(), AsList(list).At(list.value, index)};
}

/// An optional that content mentions is there; one that already is keeps what it has.
Field ContentsOf(const Field& optional) {
    if (AsList(optional).Size(optional.value) == 0)
        AsList(optional).Reset(optional.value, 1);
    return ItemOf(optional, 0);
}

FieldList FieldsOf(const Field& record) {
    return static_cast<const RecordType&>(*record.type).FieldsOf(record.value);
}

} // namespace

void FieldReader::Read(const Node& node, const FieldList& fields) {
    // The message names the first value too many: with two fields and the values a, b and c, that
    // is "c".
    if (node.values.size() > fields.All().size())
        node.Fail(fmt::format("there is no field left for \"{}\"", node.values[fields.All().size()]));
    for (std::size_t i = 0; i < node.values.size(); ++i)
        ReadText(node, fields.All()[i], node.values[i]);
    // Attributes come after the bare values and child lines come last, so a simple field given
    // twice ends with the later one.
    for (const auto& [key, value] : node.attributes)
        ReadText(node, RequireField(node, fields, key), value);
    for (const Node& line : node.children)
        ReadLine(line, RequireField(line, fields, line.keyword));
}

void FieldReader::ReadLink(const Node& node, const Field& field, std::string_view) {
    node.Fail(fmt::format("{} is a link, which is possible only in an object", field.name));
}

void FieldReader::ReadText(const Node& node, const Field& field, std::string_view text) {
    switch (field.type->GetKind()) {
    case Kind::simple: try { static_cast<const SimpleType&>(*field.type).Parse(field.value, text);
        } catch (const ParseError& error) {
            // Adds the field's name, and through `Fail` the line, neither of which the parse error
            // is given here.
            node.Fail(fmt::format("{}: {}", field.name, error.what()));
        }
        break;
    case Kind::link: ReadLink(node, field, text); break;
    case Kind::optional: ReadText(node, ContentsOf(field), text); break;
    case Kind::list: {
        // An empty text has no items, so it resets the list to none.
        const auto items = SplitItems(text);
        AsList(field).Reset(field.value, items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ReadText(node, ItemOf(field, i), items[i]);
        break;
    }
    case Kind::record: {
        // The items become bare values of a made-up line, so `Read` applies its usual rules: "1,2"
        // fills the first two fields and leaves the others alone. The source goes along for error
        // messages.
        Node values{.source = node.source};
        for (const std::string_view item : SplitItems(text))
            values.values.emplace_back(item);
        Read(values, FieldsOf(field));
        break;
    }
    }
}

void FieldReader::ReadLine(const Node& node, const Field& field) {
    switch (field.type->GetKind()) {
    case Kind::record: Read(node, FieldsOf(field)); break;
    case Kind::optional: ReadLine(node, ContentsOf(field)); break;
    case Kind::list: ReadList(node, field); break;
    case Kind::simple:
    case Kind::link:
        // The keyword is already the field's name, so just one value may follow. This check also
        // ensures that `front()` has something to return.
        if (node.values.size() != 1 || !node.attributes.empty() || !node.children.empty())
            node.Fail(fmt::format("{} takes one value", field.name));
        ReadText(node, field, node.values.front());
        break;
    }
}

void FieldReader::ReadList(const Node& node, const Field& field) {
    if (!node.attributes.empty())
        node.Fail(fmt::format("{} is a list: give its items as values, or on lines below after \"-\"", field.name));
    // The size is set before any item is fetched. One index then runs through both sources: with 2
    // values and 3 lines below there are 5 items, and the lines start at index 2.
    AsList(field).Reset(field.value, node.values.size() + node.children.size());
    std::size_t index = 0;
    for (const std::string& value : node.values)
        ReadText(node, ItemOf(field, index++), value);
    for (const Node& item : node.children) {
        if (item.keyword != "-")
            item.Fail("an item of a list starts with \"-\"");
        ReadLine(item, ItemOf(field, index++));
    }
}

} // namespace vetora
