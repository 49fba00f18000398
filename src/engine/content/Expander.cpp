/*
 * Expands outlines into plain nodes by carrying out directives such as let, each and if, and by
 * replacing macro calls with what their bodies produce. ExpandLines walks siblings in order,
 * ExpandLine acts on one of them, and both append to a list handed down by the caller. Names are
 * looked up through a chain of scopes: a block gets a scope inside the current one, a macro body
 * one inside the scope of its definition. A file that has expanded is kept, because macros
 * imported from it point into its lines and its scope.
 */
#include "engine/content/Expander.h"

#include "engine/base/Files.h"
#include "engine/content/Expression.h"
#include "engine/content/Outline.h"

#include <fmt/core.h>

#include <algorithm>

namespace vetora {
namespace {

constexpr int deepestCall = 40;
constexpr int mostRepeats = 10000;
constexpr std::string_view otherAttributes = "$*";

template <class Test>
bool AnyLineBelow(const Node& node, const Test& test) {
    return std::ranges::any_of(node.children, [&](const Node& line) { return test(line) || AnyLineBelow(line, test); });
}

bool PassesOthersOn(const Node& line) {
    return std::ranges::find(line.values, otherAttributes) != line.values.end();
}

/// A fault in what a library's macro produced is most likely in the call, so that is the line to report.
void BlameCall(Node& node, const SourceLine& call) {
    // A call within the library changes nothing, as both files agree. The call from outside
    // finishes later and then moves the node to its own line. Lines that the caller passed in
    // already bear the caller's file and keep their place.
    if (node.source.file != call.file)
        node.source = call;
    for (Node& child : node.children)
        BlameCall(child, call);
}

} // namespace

// Owns neither the line nor the scope, so both must outlive each copy of the macro. For an
// imported one they belong to the File kept by the Expander.
struct Expander::Macro {
    const Node* definition;
    const Scope* scope;
};

// Must not move while in use, because inner scopes and macros hold its address.
struct Expander::Scope {
    const Scope* outer = nullptr;
    /// Inside a macro: its call, left with the attributes that no parameter took.
    const Node* call = nullptr;
    std::map<std::string, std::string, std::less<>> constants;
    std::map<std::string, Macro, std::less<>> macros;

    Scope Inner() const { return {this, call}; }

    template <class Map>
    const typename Map::mapped_type* Find(Map Scope::*table, std::string_view name) const {
        const auto found = (this->*table).find(name);
        return found != (this->*table).end() ? &found->second : outer ? outer->Find(table, name) : nullptr;
    }

    std::string Text(const Node& line, const std::string& text) const {
        if (text.find('$') == std::string::npos)
            return text;
        try {
            return Substitute(text, [this](std::string_view name) -> const std::string& {
                if (const std::string* value = Find(&Scope::constants, name))
                    return *value;
                throw std::runtime_error(fmt::format("nothing is named \"{}\"", name));
            });
        } catch (const std::runtime_error& error) {
            line.Fail(error.what());
        }
    }

    /// The line with its words substituted, and without its children.
    Node Fill(const Node& line) const {
        Node node{.keyword = Text(line, line.keyword), .source = line.source};
        // A value that becomes empty by substitution is dropped, while one written as empty stays.
        // The same goes for attributes: with an empty constant tint, color=$tint sets no color at
        // all, which lets a macro pass on an optional parameter.
        for (const std::string& value : line.values)
            if (value != otherAttributes)
                if (std::string text = Text(line, value); !text.empty() || value.empty())
                    node.values.push_back(std::move(text));
        for (const auto& [key, value] : line.attributes)
            if (std::string text = Text(line, value); !text.empty() || value.empty())
                node.Set(Text(line, key), std::move(text));
        if (PassesOthersOn(line))
            for (const auto& [key, value] : RequireCall(line).attributes)
                node.Set(key, value);
        return node;
    }

    bool Holds(const Node& condition) const {
        const auto word = [&](std::size_t index) { return Text(condition, condition.Value(index)); };
        const auto isYes = [](const std::string& t) { return !t.empty() && t != "false" && t != "none" && t != "0"; };
        // Words are counted as written, before substitution, so "if $x" with an empty x is still
        // one word and means no. Attributes make the count 0, which leads to the failure at the
        // end.
        const std::size_t count = condition.attributes.empty() ? condition.values.size() : 0;
        if (count == 1)
            return isYes(word(0));
        if (count == 2 && word(0) == "not")
            return !isYes(word(1));
        // For A != B the right side is false, so the result is true exactly when the words differ.
        if (count == 3 && (word(1) == "==" || word(1) == "!="))
            return (word(0) == word(2)) == (word(1) == "==");
        condition.Fail("a condition is A, not A, A == B or A != B");
    }

    const Node& RequireCall(const Node& line) const {
        if (!call)
            line.Fail("this is possible only inside a macro");
        return *call;
    }
};

// The authored lines stay here after expansion, since macros point to them. While complete is
// false the file is still being expanded, which is how Load recognises an import cycle.
struct Expander::File {
    std::vector<Node> authored;
    Scope scope;
    std::vector<Node> expanded;
    bool complete = false;
};

Expander::Expander(std::string contentFolder) : contentFolder(std::move(contentFolder)) {}

Expander::~Expander() = default;

const std::vector<Node>& Expander::ExpandFile(const std::string& name) {
    // An exception skips the decrement in Call, so a count left over from a failed run must be
    // cleared here. Import goes through Load, which keeps the count of the run under way.
    callDepth = 0;
    return Load(name).expanded;
}

std::vector<Node> Expander::ExpandText(std::string_view text, std::string_view fileName) {
    callDepth = 0;
    std::vector<Node> expanded;
    ExpandBlock(ParseOutline(text, fileName), Scope(), expanded);
    return expanded;
}

Expander::File& Expander::Load(const std::string& name) {
    auto& file = files[name];
    // If a imports b and b imports a, the second Load of a finds its entry incomplete and throws.
    // The catch blocks below then remove both entries as the exception passes, so a later call
    // starts afresh.
    if (file && !file->complete)
        throw std::runtime_error(name + " imports itself");
    if (file)
        return *file;
    try {
        file = std::make_unique<File>();
        file->authored = ParseOutline(ReadFile(contentFolder + "/" + name + ".vet"), "content/" + name + ".vet");
        ExpandLines(file->authored, file->scope, file->expanded);
        file->complete = true;
        return *file;
    } catch (...) {
        files.erase(name);
        throw;
    }
}

void Expander::ExpandLines(const std::vector<Node>& lines, Scope& scope, std::vector<Node>& out) {
    // An else evaluates the condition of the if right before it again. The answer is the same,
    // because the block of that if ran in a scope of its own and could not change a constant here.
    const Node* previous = nullptr;
    for (const Node& line : lines) {
        if (line.keyword != "else")
            ExpandLine(line, scope, out);
        else if (!previous || previous->keyword != "if" || !line.values.empty())
            line.Fail("else stands alone, after an if");
        else if (!scope.Holds(*previous))
            ExpandBlock(line.children, scope, out);
        // Set for an else too, so that a second else in a row finds no if before it and fails.
        previous = &line;
    }
}

void Expander::ExpandBlock(const std::vector<Node>& lines, const Scope& outer, std::vector<Node>& out) {
    Scope scope = outer.Inner();
    ExpandLines(lines, scope, out);
}

void Expander::ExpandLine(const Node& line, Scope& scope, std::vector<Node>& out) {
    if (line.keyword == "import") {
        Import(line, scope);
    } else if (line.keyword == "let") {
        if (!line.values.empty() || !line.children.empty())
            line.Fail("let takes only name=value");
        // Values are substituted at once and in order, so in "let a=1 b=$a" b becomes 1. The right
        // side is evaluated before the entry is made, so "let n=$n" in a block copies the outer n.
        for (const auto& [name, value] : line.attributes)
            scope.constants[scope.Text(line, name)] = scope.Text(line, value);
    } else if (line.keyword == "define") {
        // The body is not expanded until a call, so it also sees constants that this scope gains
        // after the definition.
        scope.macros[line.Value(0)] = {&line, &scope};
    } else if (line.keyword == "each") {
        Repeat(line, scope, out);
    } else if (line.keyword == "if") {
        if (scope.Holds(line))
            ExpandBlock(line.children, scope, out);
    } else if (line.keyword == "children") {
        // These lines were expanded in the caller's scope before the call, so they are copied as
        // they are. A macro may place them more than once.
        const std::vector<Node>& given = scope.RequireCall(line).children;
        out.insert(out.end(), given.begin(), given.end());
    } else {
        // The macro is looked up by the substituted keyword, so a constant can choose which one is
        // called. The directives above are matched against the keyword as written.
        Node node = scope.Fill(line);
        ExpandBlock(line.children, scope, node.children);
        if (const Macro* macro = scope.Find(&Scope::macros, node.keyword))
            Call(*macro, std::move(node), out);
        else
            out.push_back(std::move(node));
    }
}

void Expander::Import(const Node& line, Scope& scope) {
    for (const std::string& name : scope.Fill(line).values) {
        try {
            // Only names are taken over, not the nodes that the file produced. They include what
            // that file imported itself. Constants are copied, while a macro goes on resolving
            // names in the scope of its own file.
            const Scope& imported = Load(name).scope;
            for (const auto& [constant, value] : imported.constants)
                scope.constants[constant] = value;
            for (const auto& [keyword, macro] : imported.macros)
                scope.macros[keyword] = macro;
        } catch (const ContentError&) {
            // Passed on unchanged, so that a fault inside the imported file is not reported at the
            // import line, as other errors are.
            throw;
        } catch (const std::runtime_error& error) {
            line.Fail(error.what());
        }
    }
}

void Expander::Repeat(const Node& line, const Scope& scope, std::vector<Node>& out) {
    const Node each = scope.Fill(line);
    each.AllowOnly({"from", "to", "in"});
    const std::string name = each.Value(0);
    std::vector<std::string> items(each.values.begin() + 1, each.values.end());
    if (const std::string* list = each.Find("in"))
        for (const std::string_view item : SplitItems(*list))
            items.emplace_back(item);
    if (each.Find("from") || each.Find("to")) {
        // Held in 64 bits so that the subtraction cannot overflow and the loop ends even if "to"
        // is the largest int. Without "from" the count starts at 0, so to=2 gives 0, 1 and 2; a
        // "from" above "to" gives nothing.
        const std::int64_t from = each.Get("from", 0);
        const int to = each.Get<int>("to");
        if (to - from > mostRepeats)
            each.Fail("too many repeats");
        for (std::int64_t i = from; i <= to; ++i)
            items.push_back(std::to_string(i));
    }
    for (std::string& item : items) {
        // Each round has its own scope, so a let in the body does not carry over to the next.
        Scope inner = scope.Inner();
        inner.constants[name] = std::move(item);
        ExpandLines(line.children, inner, out);
    }
}

void Expander::Call(const Macro& macro, Node call, std::vector<Node>& out) {
    const Node& definition = *macro.definition;
    Scope scope{macro.scope, &call};
    std::size_t nextValue = 0;
    // A parameter takes the attribute of its name, else the next unused value, else its default.
    // Defaults are resolved in the macro's scope and can use parameters bound before them: with
    // "define box w h=$w", "box 5" sets both to 5.
    const auto bind = [&](const std::string& parameter, const std::string* fallback) {
        if (const std::string* named = call.Find(parameter))
            scope.constants[parameter] = *named;
        else if (nextValue < call.values.size())
            scope.constants[parameter] = call.values[nextValue++];
        else if (fallback)
            scope.constants[parameter] = scope.Text(definition, *fallback);
        else
            call.Fail(fmt::format("{} needs \"{}\"", call.keyword, parameter));
        // Done after the value is copied, since named points into this list. What remains is what
        // "$*" passes on, and the check below refuses it if no line of the body does so.
        std::erase_if(call.attributes, [&](const Node::Attribute& given) { return given.key == parameter; });
    };
    for (std::size_t i = 1; i < definition.values.size(); ++i)
        bind(definition.values[i], nullptr);
    for (const auto& [parameter, fallback] : definition.attributes)
        bind(parameter, &fallback);

    if (nextValue < call.values.size())
        call.Fail(fmt::format("{} has no parameter left for \"{}\"", call.keyword, call.values[nextValue]));
    if (!call.attributes.empty() && !AnyLineBelow(definition, PassesOthersOn))
        call.Fail(fmt::format("{} has no parameter \"{}\"", call.keyword, call.attributes.front().key));
    if (!call.children.empty() && !AnyLineBelow(definition, [](const Node& n) { return n.keyword == "children"; }))
        call.Fail(call.keyword + " takes no lines below it");
    if (++callDepth > deepestCall)
        call.Fail(call.keyword + " calls itself without end");

    // The list may already hold nodes from earlier lines, which must keep their source. An index
    // is used because the list can reallocate as it grows.
    const std::size_t first = out.size();
    ExpandLines(definition.children, scope, out);
    --callDepth;
    for (std::size_t i = first; i < out.size(); ++i)
        BlameCall(out[i], call.source);
}

} // namespace vetora
