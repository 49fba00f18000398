/*
 * Writes a language table to text, reads it back and checks keys, order and lookups. Loading fails
 * in two ways: empty text or another root element returns false, while a broken language element
 * throws.
 */
#include "platform/loca/table/LocaManager.h"

#include <gmock/gmock.h>

namespace vetora::QuorvaneTools {
namespace {

using testing::ElementsAre;
using testing::Pointee;

TEST(LocaTable, ReadsBackWhatItWroteInOrder) {
    LocaManager written;
    written.InitNewLocaTable("de");
    written.Set("Default.Z", "ü <a>");
    written.Set("Pets.SPACE", " ");
    written.Set("Default.A", "b&");
    written.Set("Default.GONE", "x");
    written.Set("Default.GONE", "");
    written.Set("Gone.TOO", "y");
    // A name without a dot stands for the whole group, which is removed whatever the value. An
    // empty value removes a single id, and the next call returns false because there is nothing to
    // remove.
    EXPECT_TRUE(written.Set("Gone", "anything"));
    EXPECT_FALSE(written.Set("New.ID", ""));

    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(written.SaveToText()));
    EXPECT_EQ(table.CurrentLocale(), "de");
    // Groups keep the order in which they first appeared, and ids their order within the group, so
    // Default.A comes before Pets.SPACE although it was set later.
    EXPECT_THAT(table.GetKeys(), ElementsAre("Default.Z", "Default.A", "Pets.SPACE"));
    EXPECT_EQ(table.GetUsedCharacterSet(), " &<>abü");
    // Parts after the second are ignored, so this finds Default.Z.
    EXPECT_THAT(table["Default.Z.EXTRA"], Pointee(std::string("ü <a>")));
    EXPECT_THAT(table["Pets.SPACE"], Pointee(std::string(" ")));
    for (const char* key : {"Default", "Default.", ".Z", ""})
        EXPECT_EQ(table[key], nullptr) << key;
}

TEST(LocaTable, RefusesBadFilesAndKeepsCompleteGroups) {
    LocaManager table;
    EXPECT_FALSE(table.LoadFromText(""));
    EXPECT_FALSE(table.LoadFromText("<other/>"));
    // The dot separates group from id, so neither name may contain one, and neither may occur
    // twice among its siblings.
    for (const char* text : {"<language id='en'>", "<language/>", "<language id='en'><A/><A/></language>",
                             "<language id='en'><A><X>1</X></A><B><Y/><Y/></B></language>",
                             "<language id='en'><A><X>1</X></A><B.C><Y/></B.C></language>",
                             "<language id='en'><A><X>1</X></A><B><Y.Z/></B></language>"})
        EXPECT_THROW(table.LoadFromText(text), std::runtime_error) << text;
    // Group A was complete before the fault in B, so it stays, while nothing of B is kept.
    EXPECT_THAT(table.GetKeys(), ElementsAre("A.X"));
}

} // namespace
} // namespace vetora::QuorvaneTools
