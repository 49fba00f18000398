/*
 * Bakes one line of text in two languages per case, next to a file that sets up the languages and
 * one taken id, and checks that it is refused with the expected reason or accepted.
 */
#include "bake/Bakery.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

TEST(TextBaker, RefusesTextsThatWouldFailInOneLanguage) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(HELLO "Hello")", "b.vet:2: HELLO needs one text for each of en, de"},
        {R"(Default.TAKEN "a" "b")", "is already at content/a.vet:3"},
        {R"(PAY "50% of %COINS%" "50 % von %MUENZEN%")", "placeholders of PAY differ"},
        {R"(A.B.C "a" "b")", "is no id"},
        {R"(FINE "%A%%B%%BREAK%10%" "10 % %B% %A%")", ""},
    };
    std::vector<Baker> bakers = AllBakers();
    for (Baker& baker : bakers)
        baker.code.clear();
    for (const auto& [line, error] : cases) {
        const TempFolder project;
        WriteFile(project / "content/a.vet", "languages loca en de\ntexts a\n  TAKEN x y\n");
        WriteFile(project / "content/b.vet", "texts b\n  " + line);
        const auto errors = Bakery(project.Path(), project / "baked", bakers).Bake([](const auto&...) {});
        // FINE is the accepted case: its placeholders come in another order, and the break and the
        // bare percent sign need no match. For it the count must be zero, since the check below
        // passes on an empty list.
        EXPECT_EQ(errors.size(), error.empty() ? 0U : 1U) << line;
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr(error)));
    }
}

} // namespace
} // namespace vetora
