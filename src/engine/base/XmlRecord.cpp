/*
 * Turns values described by a FieldType into XML text and back by walking the type and the data
 * together. Writing and reading branch on the same kinds, so a change to the stored form on one
 * side needs its match on the other. Reading first checks the text as a whole, for size, syntax,
 * depth and root, and then descends recursively, storing straight into the caller's value; an
 * exception midway can leave that value partly filled. The limits on size and depth hold in both
 * directions, so the writer produces no record that the reader would refuse for either.
 */
#include "engine/base/XmlRecord.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <bit>

namespace vetora {
namespace {

using Kind = FieldType::Kind;

constexpr std::string_view declaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view namespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

/// Whether `text` is UTF-8 and has only characters that XML 1.0 allows.
bool FitsXml(std::string_view text) {
    // Indexed by the number of leading 1 bits in the lead byte: the smallest code that needs that
    // length, so that a lower one is recognised as overlong. Entry 1 is only a filler, because
    // such a lead is a continuation byte and is refused before the lookup.
    constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4)
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool allowed = code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0xD800) ||
                             (code >= 0xE000 && code < 0xFFFE) || (code >= 0x10000 && code < 0x110000);
        if (!allowed || code < firstOfLength[length])
            return false;
    }
    return true;
}

void RequireSize(std::string_view text) {
    if (text.size() > largestXmlRecord)
        throw XmlError("the record is too large");
}

// The root has depth 0, so with a limit of 64 the deepest element that passes has depth 63.
void RequireDepth(int depth) {
    if (depth >= deepestXmlRecord)
        throw XmlError("the record is nested too deeply");
}

/// Writes the text itself, because pugixml leaves a carriage return bare, which no reader gives back.
class Writer {
public:
    // Callable only on an expiring Writer, since the text is moved out at the end. The size is
    // known only once everything is written, so it is checked last.
    std::string Document(const FieldType& type, void* value) && {
        text = declaration;
        Element(type.Name(), type, value, 0);
        RequireSize(text);
        return std::move(text);
    }

private:
    void Element(std::string_view name, const FieldType& type, void* value, int depth) {
        RequireDepth(depth);
        const bool nil = IsNil(type, value);
        // A filled optional adds no element of its own: its item takes over the same name and
        // depth. ReadElement unwraps it in the same way.
        if (type.GetKind() == Kind::optional && !nil) {
            const auto& optional = static_cast<const ListType&>(type);
            Element(name, optional.ItemType(), optional.At(value, 0), depth);
            return;
        }
        // The root declares the xsi prefix for the whole record, so that a nil at any depth can
        // use it.
        text.append("<").append(name).append(depth == 0 ? namespaces : "");
        if (nil) {
            text += R"( xsi:nil="true"/>)";
            return;
        }
        text += '>';
        Contents(name, type, value, depth);
        text.append("</").append(name) += '>';
    }

    void Contents(std::string_view name, const FieldType& type, void* value, int depth) {
        switch (type.GetKind()) {
        case Kind::simple: Characters(name, static_cast<const SimpleType&>(type), value); break;
        case Kind::list: Items(static_cast<const ListType&>(type), value, depth + 1); break;
        case Kind::record: Fields(static_cast<const RecordType&>(type).FieldsOf(value), depth + 1); break;
        default: throw XmlError(fmt::format("<{}>: a link cannot be stored", name));
        }
    }

    // Empty items are written too, as nil elements. Leaving one out would move the items after it
    // to a lower index when the list is read back.
    void Items(const ListType& type, void* list, int depth) {
        const std::string name = type.ItemType().Name();
        for (std::size_t i = 0; i < type.Size(list); ++i)
            Element(name, type.ItemType(), type.At(list, i), depth);
    }

    // Fields are found by name and not by place, so an empty optional can be left out without
    // disturbing the others.
    void Fields(const FieldList& fields, int depth) {
        for (const Field& field : fields.All())
            if (!IsNil(*field.type, field.value))
                Element(field.name, *field.type, field.value, depth);
    }

    void Characters(std::string_view name, const SimpleType& type, const void* value) {
        const std::string printed = type.Print(value);
        if (!type.ReadsBack(value))
            throw XmlError(fmt::format("<{}>: {} is no member of {}", name, printed, type.Name()));
        if (!FitsXml(printed))
            throw XmlError(fmt::format("<{}>: the text has a character that XML cannot hold", name));
        for (const char c : printed) {
            switch (c) {
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '&': text += "&amp;"; break;
            case '\r': text += "&#13;"; break;
            default: text += c;
            }
        }
    }

    static bool IsNil(const FieldType& type, const void* value) {
        return type.GetKind() == Kind::optional && static_cast<const ListType&>(type).Size(value) == 0;
    }

    std::string text;
};

bool IsCharacters(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

void ReadElement(pugi::xml_node element, const FieldType& type, void* value);

void ReadCharacters(pugi::xml_node element, const SimpleType& type, void* value) {
    std::string text;
    // Text broken up by CDATA sections arrives as several nodes, so the pieces are joined before
    // the whole is checked and parsed. An element without content passes the empty text on to the
    // type's Parse.
    for (const pugi::xml_node child : element) {
        if (!IsCharacters(child))
            throw XmlError(fmt::format("<{}>: expected a value, not <{}>", element.name(), child.name()));
        text += child.value();
    }
    // What is let in here would make the record unwritable for good.
    if (!FitsXml(text))
        throw XmlError(fmt::format("<{}>: the text has a character that XML cannot hold", element.name()));
    // A ParseError tells what the text was but not where it stood, so the element's name is added
    // here.
    try {
        type.Parse(value, text);
    } catch (const ParseError& error) {
        throw XmlError(fmt::format("<{}>: {}", element.name(), error.what()));
    }
}

void ReadItems(pugi::xml_node element, const ListType& type, void* list) {
    // Kept in a variable because the range from children holds only the pointer and compares names
    // with it while it advances.
    const std::string name = type.ItemType().Name();
    const auto items = element.children(name.c_str());
    // The items are counted first, so that the list has its full size before At is asked for the
    // first one. Elements of another name are neither counted nor read.
    type.Reset(list, static_cast<std::size_t>(std::distance(items.begin(), items.end())));
    std::size_t index = 0;
    for (const pugi::xml_node item : items)
        ReadElement(item, type.ItemType(), type.At(list, index++));
}

void ReadFields(pugi::xml_node element, const FieldList& fields) {
    // The document drives the loop, so the order of the elements is free and a field without an
    // element is not touched. A field given twice is read twice into the same value.
    for (const pugi::xml_node child : element)
        if (const Field* field = fields.Find(child.name()))
            ReadElement(child, *field->type, field->value);
}

void ReadElement(pugi::xml_node element, const FieldType& type, void* value) {
    const bool nil = element.attribute("xsi:nil").as_bool();
    if (type.GetKind() == Kind::optional) {
        const auto& optional = static_cast<const ListType&>(type);
        // Sized before the read, so that there is an item to read into. A nil empties the optional
        // even if its default held a value.
        optional.Reset(value, nil ? 0 : 1);
        if (!nil)
            ReadElement(element, optional.ItemType(), optional.At(value, 0));
        return;
    }
    if (nil)
        return;
    switch (type.GetKind()) {
    case Kind::simple: ReadCharacters(element, static_cast<const SimpleType&>(type), value); break;
    case Kind::list: ReadItems(element, static_cast<const ListType&>(type), value); break;
    case Kind::record: ReadFields(element, static_cast<const RecordType&>(type).FieldsOf(value)); break;
    default: throw XmlError(fmt::format("<{}>: a link cannot be stored", element.name()));
    }
}

// Bounds the depth by pugixml's own walk, which does not recurse, before ReadElement recurses over
// the same tree. The root counts as depth 0 here, as it does in Writer.
class DepthCheck final : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element)
            RequireDepth(depth());
        return true;
    }
};

/// pugixml by itself puts up with several roots, and with text around them.
pugi::xml_node OnlyRoot(const pugi::xml_document& document) {
    // This is the first element at the top level, so a second one counts as stray in the scan
    // below. Blank text around the root is let through, since the parse options keep it as nodes.
    const pugi::xml_node root = document.document_element();
    const auto isStray = [&](pugi::xml_node node) {
        return node != root && !(IsCharacters(node) && Trim(node.value()).empty());
    };
    if (!root || std::any_of(document.begin(), document.end(), isStray))
        throw XmlError("a record must be exactly one element");
    return root;
}

} // namespace

std::string WriteXmlRecord(const FieldType& type, const void* value) {
    // Field lists serve reading and writing alike, so they know no const. The writer changes nothing.
    return Writer().Document(type, const_cast<void*>(value));
}

void ReadXmlRecord(std::string_view text, const FieldType& type, void* value) {
    RequireSize(text);
    pugi::xml_document document;
    // parse_ws_pcdata keeps a string made only of spaces, which would otherwise read back as
    // empty. parse_fragment keeps text outside the root, so that OnlyRoot can refuse it.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;
    if (const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8); !result)
        throw XmlError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    DepthCheck depthCheck;
    document.traverse(depthCheck);

    const pugi::xml_node root = OnlyRoot(document);
    // The root's name comes from the input and may be very long, so the message shows at most 80
    // characters of it.
    if (root.name() != type.Name())
        throw XmlError(fmt::format("expected <{}>, not <{:.80}>", type.Name(), root.name()));
    ReadElement(root, type, value);
}

} // namespace vetora
