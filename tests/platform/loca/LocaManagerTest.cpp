/*
 * Starts the localisation services under a pretended device locale and checks which language gets
 * loaded, how ids turn into text, and how the components put that text, a font or an image on
 * their objects. StartIn has to run before a string is looked up, since it is what loads the
 * table. The pt-br table made in the fixture carries the markup cases.
 */
#include "platform/loca/LocaManager.h"

#include "device/Description.h"
#include "device/Locale.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "platform/loca/LocaComponents.h"
#include "platform/loca/LocaText.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LocaTest : public UiTest {
protected:
    LocaTest() : UiTest(true) {
        RegisterLocaComponents(registry);
        description.appVersion = "1.2";
        resources.Add("xml/loca_pt-br", "xml",
                      "<language id='pt-br'><Default><FONT>latin</FONT><PAY>%A% for %B%</PAY></Default>"
                      "<G><X>[b]Hi[/b][br]%BREAK%[color #f00 color]%VERSION%[/color]</X></G></language>");
    }

    // Clears the scene first, so the services of the language before are gone. The pretended
    // locale ends with this method, so the language has to be settled while the template is
    // instantiated; later lookups use the table already loaded.
    void StartIn(std::string_view name) {
        world.ClearScene();
        const device::Locale locale(name);
        Asset<Template>("loca/services")->Instantiate();
    }

    device::Description description;
};

TEST_F(LocaTest, FallsBackFromCountryToLanguageToEnglish) {
    LogCapture log;
    // The device name is lowered and hyphenated, then shortened: de_AT becomes de-at, which has no
    // table, and then de. Names without a table of their own, fr_FR and C, end at en. An empty
    // name loads nothing, and that is logged as information, not as an error.
    for (const auto& [device, loaded] :
         {std::pair{"pt_BR", "pt-br"}, {"de_AT", "de"}, {"fr_FR", "en"}, {"C", "en"}, {"", ""}}) {
        StartIn(device);
        EXPECT_EQ(LocaManager::ActiveLocale(), loaded) << device;
    }
    EXPECT_THAT(log.information, Contains("SetLocale: de (requested locale was: de-at)"));
    EXPECT_THAT(log.information, Contains("SetLocale:  not found!"));
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(LocaTest, AppliesMarkupAndNamesWhatIsMissing) {
    StartIn("pt_BR");
    EXPECT_EQ(LocaManager::GetString("G.X"), "<b>Hi</b>\n\n<color=\"#f00\">1.2</color>");
    std::string plain;
    EXPECT_TRUE(LocaManager::TryGetString("G.X", plain));
    // The raw lookup leaves brackets and %VERSION% alone, but %BREAK% is already a line break
    // here. GetString turns [br] into a second one, which gives the two in a row above.
    EXPECT_EQ(plain, "[b]Hi[/b][br]\n[color #f00 color]%VERSION%[/color]");
    EXPECT_FALSE(LocaManager::TryGetString("X", plain));
    // An id without a group is looked up in Default, and the marker text spells out the full id
    // that failed.
    EXPECT_EQ(LocaManager::GetString("X"), "UNKNOWN_LOCA_Default.X");
    LogCapture log;
    EXPECT_EQ(LocaManager::GetString(""), "ERROR");
    EXPECT_THAT(log.errors, ElementsAre("empty loca id"));
}

TEST_F(LocaTest, AMalformedFileIsLoggedAndLabelsStillDraw) {
    // Neither element is closed, so parsing fails. That costs one logged error, and the label then
    // shows the marker text for its id, with a real width.
    resources.Add("xml/loca_it", "xml", "<language id='it'><Default>");
    LogCapture log;
    StartIn("it_IT");
    EXPECT_EQ(log.errors.size(), 1U);
    auto& text = Build("object label\n  Text\n  LocaText PAY").Require<Text>();
    EXPECT_EQ(text.GetText(), "UNKNOWN_LOCA_Default.PAY");
    EXPECT_GT(text.PreferredSize(1000).x, 0);
}

TEST_F(LocaTest, ComponentsFillTheirGraphics) {
    StartIn("pt_BR");
    Build(R"(
        object screen
          object Price active=false
            Text font=fonts/medium
            LocaText PAY
          object Version
            Text font=fonts/medium
            VersionText undef
          object Logo
            Image
            LocaImage)");
    // Pairs are applied in order, and text put in by one is seen by the next: "%A% for %B%"
    // becomes "3 %B% for %B%", then "3 hay for hay". The object is still inactive here, so the
    // replacements have to survive until it is switched on.
    At("Price").Require<LocaText>().ReplaceAndUpdate({{"%A%", "3 %B%"}, {"%B%", "hay"}});
    At("Price").SetActive(true);
    EXPECT_EQ(At("Price").Require<Text>().GetText(), "3 hay for hay");
    // LocaText replaces the font it finds, while VersionText below leaves fonts/medium in place.
    EXPECT_EQ(At("Price").Require<Text>().GetFont().Name(), "fonts/bold");
    EXPECT_EQ(At("Version").Require<Text>().GetText(), "1.2");
    EXPECT_EQ(At("Version").Require<Text>().GetFont().Name(), "fonts/medium");
    EXPECT_TRUE(At("Logo").Require<Image>().GetTexture());
}

TEST_F(LocaTest, TheSamplerFitsInBothLanguages) {
    for (const auto& [locale, title] : {std::pair{"en_US", "Animal Clinic"}, {"de_DE", "Tierklinik"}}) {
        StartIn(locale);
        const Object& sampler = Asset<Template>("ui/sampler")->Instantiate();
        Step();
        EXPECT_EQ(At("Title").Require<Text>().GetText(), title);
        // Checks the texts below the template's root, so a translation too long for its box fails
        // here and prints itself.
        for (Text* text : sampler.GetAllBelow<Text>())
            EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
}

} // namespace
} // namespace vetora
