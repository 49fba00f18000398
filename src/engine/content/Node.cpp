/*
 * Finds values, attributes and children within a content line, and splits comma-separated text.
 * The required accessors and `AllowOnly` end in `Fail`, which turns a complaint into a
 * `ContentError` that starts with the line's source.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora {

// A default source has no file and reads "generated content:0".
std::string SourceLine::Describe() const {
    return fmt::format("{}:{}", file ? *file : "generated content", line);
}

ContentError::ContentError(const SourceLine& where, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", where.Describe(), reason)) {}

// The pointer leads into `attributes`, so a `Set` that adds one can leave it dangling.
const std::string* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    return found == attributes.end() ? nullptr : &found->value;
}

const Node* Node::FindChild(std::string_view childKeyword) const {
    const auto found = std::ranges::find(children, childKeyword, &Node::keyword);
    return found == children.end() ? nullptr : &*found;
}

void Node::Set(std::string_view key, std::string value) {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    if (found == attributes.end())
        attributes.push_back({std::string(key), std::move(value)});
    else
        found->value = std::move(value);
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(keys, attribute.key) == keys.end())
            Fail(fmt::format("{} has no attribute \"{}\" (it has: {})", keyword, attribute.key, fmt::join(keys, " ")));
}

void Node::Fail(std::string_view reason) const {
    throw ContentError(source, reason);
}

const std::string& Node::RequireValue(std::size_t index) const {
    // Indexes start at 0 while the message counts from 1: a missing index 1 reads "needs at least
    // 2 values".
    if (index >= values.size())
        Fail(fmt::format("{} needs at least {} value{}", keyword, index + 1, index > 0 ? "s" : ""));
    return values[index];
}

const std::string& Node::RequireAttribute(std::string_view key) const {
    const std::string* value = Find(key);
    if (!value)
        Fail(fmt::format("{} needs the attribute \"{}\"", keyword, key));
    return *value;
}

// The items are views into `text`, which must outlive them.
std::vector<std::string_view> SplitItems(std::string_view text) {
    std::vector<std::string_view> items;
    if (text.empty())
        return items;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a comma at depth 0 splits, so "b(c,d)" stays whole.
        depth += (text[i] == '(') - (text[i] == ')');
        if (text[i] == ',' && depth == 0) {
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last item has no comma after it. For "a," it is empty, which makes two items.
    items.push_back(text.substr(start));
    return items;
}

} // namespace vetora
