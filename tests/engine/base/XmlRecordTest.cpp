/*
 * Checks that records turn into XML and back without loss, and that bad input is refused in both
 * directions. Pen and Farm list their fields through a macro, which ToXml and FromXml work from,
 * and compare by value so that a round trip can be tested whole. Reading is lenient about unknown
 * and missing elements but strict about malformed values, size and depth.
 */
#include "engine/base/XmlRecord.h"

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

VETORA_ENUM(Diet, hay, fish);

struct Pen {
    int id = -1;
    // Holding its own type lets a test nest records as deep as it likes.
    std::vector<Pen> inner;

    VETORA_RECORD(Pen, id, inner)
    bool operator==(const Pen&) const = default;
};

struct Farm {
    bool open = false;
    Diet diet = Diet::hay;
    float weight = 0;
    DateTime fed;
    std::optional<std::string> name;
    // The default is not empty, so a reader that appended to it instead of replacing it would be
    // noticed.
    std::vector<int> counts{9};
    std::vector<std::optional<Pen>> pens;

    VETORA_RECORD(Farm, open, diet, weight, fed, name, counts, pens)
    bool operator==(const Farm&) const = default;
};

TEST(XmlRecord, WritesTheStoredFormAndReadsItBack) {
    // The missing name is left out altogether, but the missing pen is written as nil, because a
    // list must keep its positions.
    const Farm farm{true, Diet::fish, .1F, DateTime(2024, 3, 5).AddSeconds(.25), {}, {1, 2}, {std::nullopt, Pen{4}}};
    const std::string text = ToXml(farm);
    EXPECT_EQ(text, R"(<?xml version="1.0" encoding="utf-8"?><Farm)"
                    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
                    "<open>true</open><diet>fish</diet><weight>0.1</weight><fed>2024-03-05T00:00:00.25</fed>"
                    "<counts><int>1</int><int>2</int></counts>"
                    R"(<pens><Pen xsi:nil="true"/><Pen><id>4</id><inner></inner></Pen></pens></Farm>)");
    EXPECT_EQ(FromXml<Farm>(text), farm);
}

TEST(XmlRecord, StringsKeepEveryCharacterEvenWhenTheyHoldRecords) {
    // An XML reader turns a bare carriage return into a line feed, so it has to be escaped to
    // survive. The last entry is a whole document stored as text.
    const std::vector<std::string> slots{"", " ", " a\r\n\tb ", "]]>&amp;", "Bär 🐾", ToXml(Farm{.name = "<\r>"})};
    EXPECT_THAT(ToXml(slots), testing::EndsWith("</string></ArrayOfString>"));
    EXPECT_EQ(FromXml<std::vector<std::string>>(ToXml(slots)), slots);
}

TEST(XmlRecord, IgnoresTheUnknownAndKeepsDefaultsForTheMissing) {
    const auto farm = FromXml<Farm>("\n<Farm>\n <pens> <Cow/> <Pen/> </pens> <later><a/></later>\n"
                                    " <name/> <open> true </open> </Farm>\n");
    // The empty name element gives an empty string, not a missing one, and counts keeps its 9.
    EXPECT_EQ(farm, (Farm{.open = true, .name = "", .pens = {Pen{}}}));
}

TEST(XmlRecord, RefusesBadText) {
    // Repeats a piece 100,000 times, enough nesting to exhaust the stack of a reader that recursed
    // without a limit.
    const auto repeat = [](const char* piece) { return ReplaceAll(std::string(100'000, '.'), ".", piece); };
    const std::vector<std::string> texts{
        "",
        "<Pen>",
        "<Farm/>",
        "<Pen/><Pen/>",
        "<Pen/>rest",
        "<Pen><id>x</id></Pen>",
        "<Pen><id>99999999999</id></Pen>",
        "<Pen><id><a/></id></Pen>",
        "<Pen>" + repeat("<inner><Pen>") + repeat("</Pen></inner>") + "</Pen>",
        "<Pen>" + std::string(largestXmlRecord, ' ') + "</Pen>",
    };
    // The message shows just the beginning, as some of these texts are huge.
    for (const std::string& text : texts)
        EXPECT_THROW(FromXml<Pen>(text), XmlError) << text.substr(0, 40);
}

TEST(XmlRecord, RefusesToWriteWhatItCouldNotRead) {
    EXPECT_THROW(ToXml(Farm{.diet = static_cast<Diet>(7)}), XmlError);
    // A control character XML 1.0 forbids, then broken UTF-8: an impossible byte, a cut sequence,
    // an overlong form and a surrogate.
    for (const char* name : {"\x01", "\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80"})
        EXPECT_THROW(ToXml(Farm{.name = name}), XmlError);
    Pen deep;
    // Each round wraps the record once more, so there is one Pen more than the limit.
    for (int i = 0; i < deepestXmlRecord; ++i)
        deep = Pen{i, {deep}};
    EXPECT_THROW(ToXml(deep), XmlError);
}

} // namespace
} // namespace vetora
