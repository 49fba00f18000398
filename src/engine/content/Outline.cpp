/*
 * Turns indented text into a tree of nodes, and a tree into bytes and back. `ParseOutline`
 * alternates `NextLine` and `ReadNode`, in that order, because `ReadNode` continues on the line
 * that `NextLine` stopped at; a stack of open levels decides whose child each node becomes. `Pack`
 * and `Unpack` recurse over the tree and must handle the same parts in the same order, so a change
 * to one needs the matching change in the other.
 */
#include "engine/content/Outline.h"

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>

namespace vetora {
namespace {

// The top level counts as one, so 64 levels pass and a 65th fails.
constexpr std::size_t deepestNesting = 64;

/// Reads the words of one line, and of the lines that continue it.
class LineParser {
public:
    // The lines are views into `text`, which must outlive the parser.
    LineParser(std::string_view text, std::string_view file)
        : lines(Split(text, '\n')), where{std::make_shared<std::string>(file)} {}

    /// Moves to the next line that holds anything, and answers its indentation.
    std::optional<std::size_t> NextLine() {
        while (Advance()) {
            // The indentation is the number of spaces skipped. Blank lines and comments are passed
            // over, so theirs does not affect the nesting.
            const std::size_t length = rest.size();
            SkipSpaces();
            if (rest.starts_with('\t'))
                throw ContentError(where, "indent with spaces, not tabs");
            if (!AtLineEnd())
                return length - rest.size();
        }
        return std::nullopt;
    }

    Node ReadNode() {
        Node node;
        // Taken before any word is read, because a continuation moves `where` on. The node is thus
        // known by its first line.
        node.source = where;
        node.keyword = ReadWord();
        while (FindWord()) {
            const std::string key = ReadKey();
            if (key.empty())
                node.values.push_back(ReadWord());
            else if (node.Find(key))
                throw ContentError(where, "\"" + key + "\" is given twice");
            else
                node.attributes.push_back({key, ReadWord()});
        }
        return node;
    }

private:
    bool Advance() {
        // `where.line` counts the lines taken so far. It is both the index of the next line and,
        // once raised, the number of the current one counted from 1.
        if (static_cast<std::size_t>(where.line) == lines.size())
            return false;
        rest = lines[static_cast<std::size_t>(where.line++)];
        // Lines that end in "\r\n" leave the "\r" behind after the split.
        if (rest.ends_with('\r'))
            rest.remove_suffix(1);
        return true;
    }

    // With nothing but spaces left the search gives `npos`, which `min` cuts down to the length.
    void SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }
    // A "#" begins a comment only when alone or before a space, so "#abc" is an ordinary word.
    bool AtLineEnd() const { return rest.empty() || rest == "#" || rest.starts_with("# "); }

    bool FindWord() {
        SkipSpaces();
        // A lone backslash at the end joins the next line, whose indentation then does not matter.
        // A blank line or comment after it ends the node.
        while (Trim(rest) == "\\") {
            if (!Advance())
                return false;
            SkipSpaces();
        }
        return !AtLineEnd();
    }

    /// Takes "key=" if that is what comes next.
    std::string ReadKey() {
        // The signs `$`, `{` and `}` count as key letters, so "pos.${axis}=1" splits into the key
        // "pos.${axis}" and the word "1". Without a "=" nothing is taken, and `ReadWord` reads the
        // same characters afresh.
        const auto isKeyLetter = [](unsigned char c) {
            return std::isalnum(c) || std::string_view("_.${}").find(static_cast<char>(c)) != std::string_view::npos;
        };
        const auto length = static_cast<std::size_t>(std::ranges::find_if_not(rest, isKeyLetter) - rest.begin());
        if (length == 0 || !rest.substr(length).starts_with('='))
            return {};
        std::string key(rest.substr(0, length));
        rest.remove_prefix(length + 1);
        return key;
    }

    /// Up to the next space outside of quotes and brackets.
    std::string ReadWord() {
        std::string word;
        // Above zero, spaces belong to the word, so "(1, 0, 2)" is one word. Brackets within
        // quotes do not count, because `ReadQuoted` consumes them. The quotes themselves vanish:
        // `a"b c"d` becomes "ab cd".
        int depth = 0;
        while (!rest.empty() && (rest.front() != ' ' || depth > 0)) {
            const char c = Take();
            depth += (c == '(' || c == '{') - (c == ')' || c == '}');
            if (c == '"')
                ReadQuoted(word);
            else
                word += c;
        }
        if (depth > 0)
            throw ContentError(where, "a bracket is not closed");
        return word;
    }

    // The opening quote is already taken. The closing one must be on the same line, since `rest`
    // holds no more than that.
    void ReadQuoted(std::string& word) {
        while (!rest.empty()) {
            const char c = Take();
            if (c == '"')
                return;
            if (c == '\\' && !rest.empty()) {
                const char escaped = Take();
                // A backslash before "n" makes a line break; before another character it yields
                // that character, such as a quote.
                word += escaped == 'n' ? '\n' : escaped;
            } else {
                word += c;
            }
        }
        throw ContentError(where, "a quote is not closed");
    }

    char Take() {
        const char c = rest.front();
        rest.remove_prefix(1);
        return c;
    }

    std::vector<std::string_view> lines;
    SourceLine where;
    std::string_view rest;
};

/// A line's file is stored only where it differs from its parent's.
void Pack(const Node& node, const SourceLine& parent, ByteWriter& out) {
    // Names are compared by their text, not by pointer. A node without a file is also written with
    // an empty name.
    const bool sameFile = !node.source.file || (parent.file && *parent.file == *node.source.file);
    out.WriteText(sameFile ? "" : *node.source.file);
    out.Write(node.source.line);
    out.WriteText(node.keyword);
    out.WriteCount(node.values.size());
    for (const std::string& value : node.values)
        out.WriteText(value);
    out.WriteCount(node.attributes.size());
    for (const auto& [key, value] : node.attributes) {
        out.WriteText(key);
        out.WriteText(value);
    }
    out.WriteCount(node.children.size());
    // Passes on the last file name written, which is the one that `Unpack` will have at hand for
    // the children.
    for (const Node& child : node.children)
        Pack(child, sameFile ? parent : node.source, out);
}

Node Unpack(ByteReader& in, const SourceLine& parent) {
    Node node;
    const std::string_view file = in.ReadText();
    // An empty name takes over the parent's pointer, so nodes from one file share a single string.
    node.source = {file.empty() ? parent.file : std::make_shared<std::string>(file), in.Read<int>()};
    node.keyword = in.ReadText();
    node.values.resize(in.ReadCount());
    for (std::string& value : node.values)
        value = in.ReadText();
    node.attributes.resize(in.ReadCount());
    for (auto& [key, value] : node.attributes) {
        key = in.ReadText();
        value = in.ReadText();
    }
    node.children.resize(in.ReadCount());
    for (Node& child : node.children)
        child = Unpack(in, node.source);
    return node;
}

} // namespace

std::vector<Node> ParseOutline(std::string_view text, std::string_view file) {
    struct Level {
        std::size_t indent;
        std::vector<Node>* nodes;
    };

    std::vector<Node> top;
    std::vector<Level> levels;
    LineParser parser(text, file);
    while (const auto indent = parser.NextLine()) {
        Node node = parser.ReadNode();
        // The first line sets the base indentation, whatever it is. That level is never popped, so
        // a later line further left matches nothing and fails.
        if (levels.empty())
            levels.push_back({*indent, &top});
        else if (*indent > levels.back().indent)
            levels.push_back({*indent, &levels.back().nodes->back().children});
        while (levels.size() > 1 && *indent < levels.back().indent)
            levels.pop_back();
        // After indentations of 0 and 4, a line at 2 closes the level of 4 but does not equal 0,
        // so it is refused.
        if (*indent != levels.back().indent)
            node.Fail("the indentation matches no line above");
        if (levels.size() > deepestNesting)
            node.Fail("the lines are nested too deeply");
        // Growing this vector can move its nodes and so invalidate pointers to their `children`.
        // The deeper levels, which held such pointers, have been popped by now.
        levels.back().nodes->push_back(std::move(node));
    }
    return top;
}

std::string PackNode(const Node& node) {
    ByteWriter out;
    // The empty parent makes the root write its file name if it has one.
    Pack(node, {}, out);
    return out.Bytes();
}

Node UnpackNode(std::string_view bytes) {
    ByteReader in(bytes);
    return Unpack(in, {});
}

} // namespace vetora
