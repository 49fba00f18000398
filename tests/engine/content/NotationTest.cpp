/*
 * Expands notation text into nodes, flattens the nodes to one line and compares that line with the
 * expected one. Faulty texts must throw a ContentError, checked by its wording and mostly by its
 * line number. Nodes are also packed into bytes and unpacked again, and read into records with
 * typed fields. The import test writes its files to a temporary folder before it gives that folder
 * to the expander.
 */
#include "engine/base/Files.h"
#include "engine/content/Expander.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Outline.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vetora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The brackets round each value keep one value with a space in it apart from two values. Children
// are flattened by the same function and put in braces, so nesting shows in the result too.
std::string Flatten(const std::vector<Node>& nodes) {
    std::string text;
    for (const Node& node : nodes) {
        text += (text.empty() ? "" : "; ") + node.keyword;
        for (const std::string& value : node.values)
            text += " <" + value + ">";
        for (const auto& [key, value] : node.attributes)
            text += fmt::format(" {}=<{}>", key, value);
        if (!node.children.empty())
            text += " {" + Flatten(node.children) + "}";
    }
    return text;
}

// The name "f" takes the place of a file name, which is why the expected messages below start with
// "f:" and a line number.
std::vector<Node> Expand(std::string_view text) {
    return Expander("").ExpandText(text, "f");
}

TEST(Notation, Expands) {
    // In the second case s is (4,6), so s.y / 2 + 1 is 4 and -s*2+(1,0) is (-8,-12)+(1,0), or
    // -7,-12. Sines take degrees. An attribute whose value comes out empty is left out, as c is in
    // the first call of the fourth case. The last case shows that a definition sees the names of
    // the place where it was written: x gets 1 although the caller has set a to 2.
    const std::pair<const char*, const char*> cases[] = {
        {"a 1 \"x y\\n\" c=#fff d=\"e=f\" # note\n\n  b \\\n 2\nc", "a <1> <x y\n> c=<#fff> d=<e=f> {b <2>}; c"},
        {"let s=4,6 n=ear\na ${s.y / 2 + 1} ${-s*2+(1,0)} ${n}L $$ ${sin(180)}", "a <4> <-7,-12> <earL> <$> <0>"},
        {"each i from=1 to=2\n  each s l r\n    a $s$i", "a <l1>; a <r1>; a <l2>; a <r2>"},
        {"define m a b=2 c=\n  x $a b=$b c=$c $*\n    children\nm 1 z=9\n  y\nm 3 4 c=5",
         "x <1> b=<2> z=<9> {y}; x <3> b=<4> c=<5>"},
        {"define m a=\n  if $a == 1\n    one\n  else\n    other\n  if not $a\n    blank\nm 1\nm", "one; other; blank"},
        {"let a=1\ndefine m\n  x $a\nouter\n  let a=2\n  m\n  y $a", "outer {x <1>; y <2>}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Flatten(Expand(text)), expected);
}

TEST(Notation, RefusesFaultsWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\n    b\n  c", "f:3: the indentation"},
        {"a\n\tb", "f:2: indent with spaces"},
        {"a\nb \"open", "f:2: a quote"},
        {"a k=1 k=2", "f:1: \"k\" is given twice"},
        {"\na $missing", "f:2: nothing is named \"missing\""},
        {"a ${1/0}", "f:1: \"1/0\" is not an expression"},
        {"define m a\n  x\nm", "f:3: m needs \"a\""},
        {"define m\n  x\nm typo=1", "f:3: m has no parameter \"typo\""},
        {"define m\n  x\nm\n  lost", "f:3: m takes no lines"},
        {"define m\n  m\nm", "f:2: m calls itself"},
        {"import nowhere", "f:1: cannot read"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Expand(fault.first); }, ThrowsMessage<ContentError>(StartsWith(fault.second)));
}

TEST(Notation, ImportsOnlyDefinitionsAndBlamesTheCall) {
    const TempFolder folder;
    // The resource after the definition must not reach the importing file, while the definition
    // must still find the size that was set beside it.
    WriteFile(folder / "library.vet", "let size=3\ndefine m\n  made $size\nown resource");
    WriteFile(folder / "user.vet", "import library\n\nm");
    WriteFile(folder / "loop.vet", "import loop");
    Expander expander(folder.Path());

    const auto& nodes = expander.ExpandFile("user");
    EXPECT_EQ(Flatten(nodes), "made <3>");
    EXPECT_EQ(UnpackNode(PackNode(nodes.at(0))).source.Describe(), "content/user.vet:3");
    EXPECT_THAT([&] { expander.ExpandFile("loop"); }, ThrowsMessage<ContentError>(HasSubstr("imports itself")));
}

TEST(Notation, RefusesATruncatedBakedForm) {
    const std::string bytes = PackNode(Expand("a 1 k=2\n  b").at(0));
    // Tries every length short of the whole. The node has a value, an attribute and a child, so
    // cuts fall into each of these parts.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(UnpackNode(bytes.substr(0, size)), std::runtime_error);
}

// The values are 0, 5 and 6. Content writes the last one as "default", without the underscore that
// C++ needs because the plain word is reserved.
VETORA_ENUM(Pet, cat, dog = 5, default_);

struct Row {
    Pet pet = Pet::cat;
    int weight = 1;
    // The order of the names here is the order in which values without a name are filled in: "-
    // dog" sets pet and leaves weight at 1.
    VETORA_RECORD(Row, pet, weight)
};

struct Table {
    std::vector<float> delays;
    std::vector<std::string> names;
    std::vector<Row> rows;
    std::optional<Row> favourite;
    VETORA_RECORD(Table, delays, names, rows, favourite)
};

TEST(FieldReader, FillsListsAndRecordsAndNamesWhatItCannot) {
    const auto read = [](std::string_view text) { return ReadRecord<Table>(Expand(text).at(0)); };
    // The values behind t go to delays, the first field. The quotes keep "b, c" one name despite
    // its comma.
    const Table table = read("t 1,2.5\n  names a \"b, c\"\n  rows\n    - dog\n    - default weight=3\n  favourite dog");
    EXPECT_THAT(table.delays, testing::ElementsAre(1, 2.5F));
    EXPECT_THAT(table.names, testing::ElementsAre("a", "b, c"));
    EXPECT_THAT(table.rows, testing::ElementsAre(testing::FieldsAre(Pet::dog, 1), testing::FieldsAre(Pet{6}, 3)));
    EXPECT_EQ(table.favourite.value().pet, Pet::dog);

    // The whole message has to match, with the line of the list entry and the field inside it.
    EXPECT_THAT([&] { read("t\n  rows\n    - fish"); },
                ThrowsMessage<ContentError>("f:3: pet: \"fish\" is not a member of Pet"));
    EXPECT_THAT([&] { read("t delay=1"); }, ThrowsMessage<ContentError>(HasSubstr("no field \"delay\"")));
}

} // namespace
} // namespace vetora
