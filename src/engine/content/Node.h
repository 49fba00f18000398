#pragma once

#include "engine/base/TextForm.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vetora {

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line"
    std::string Describe() const;
};

/// Bad content. The message reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLine& where, std::string_view reason);
};

/// One line of content with the lines indented below it: `keyword value value key=value`. See docs/content.md.
/// Every accessor throws `ContentError` for a missing or malformed value.
struct Node {
    struct Attribute {
        std::string key;
        std::string value;
    };

    std::string keyword;
    std::vector<std::string> values;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    SourceLine source;

    /// The value at `index` among those without a key.
    template <class T = std::string>
    T Value(std::size_t index) const {
        return Parse<T>(RequireValue(index));
    }
    template <class T = std::string>
    T Get(std::string_view key) const {
        return Parse<T>(RequireAttribute(key));
    }
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const std::string* text = Find(key);
        return text ? Parse<T>(*text) : fallback;
    }
    template <class T>
    T Parse(std::string_view text) const {
        try {
            return TextForm<T>::Parse(text);
        } catch (const ParseError& error) {
            Fail(error.what());
        }
    }

    const std::string* Find(std::string_view key) const;
    const Node* FindChild(std::string_view childKeyword) const;
    /// Adds the attribute, or replaces its value.
    void Set(std::string_view key, std::string value);

    /// Refuses a misspelt attribute instead of silently ignoring it.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const std::string& RequireValue(std::size_t index) const;
    const std::string& RequireAttribute(std::string_view key) const;
};

/// Splits "a,b(c,d),e" at the commas outside of brackets. The empty text has no items.
std::vector<std::string_view> SplitItems(std::string_view text);

} // namespace vetora
