/*
 * Feeds the real bakers one broken picture or font at a time and checks that exactly one error
 * comes back, naming the place or the reason. Each case gets its own temporary project, so no
 * result carries over.
 */
#include "bake/Bakery.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

TEST(PictureBakers, RefuseBadSourcesWithPlaceAndReason) {
    const std::string good =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><g class="main" fill="#fff"/></svg>)";
    const struct {
        std::string svg;
        std::string lines;
        std::string error;
    } cases[] = {
        {"<svg>\n<g>\n</svg>", "", "ball.svg:3: "},
        {R"(<svg width="8"/>)", "", "needs a width and a height"},
        {R"(<svg width="8" height="8" data-border="5"/>)", "", "borders are wider"},
        {good, "\npicture blue ball mian=#00f", "toys.vet:2: nothing in ball.svg"},
        {good, "font lost file=lost.ttf licence=lost.txt", "lost.ttf"},
    };
    std::vector<Baker> bakers = AllBakers();
    // The temporary projects hold content only, so the bakers must not depend on any code folder.
    for (Baker& baker : bakers)
        baker.code.clear();
    // An empty second file leaves the picture itself as the only possible source of the error. The
    // last two cases use a good picture, so there the error stems from the added line.
    for (const auto& [svg, lines, error] : cases) {
        const TempFolder project;
        WriteFile(project / "content/ball.svg", svg);
        WriteFile(project / "content/toys.vet", lines);
        const auto errors = Bakery(project.Path(), project / "baked", bakers).Bake([](const auto&...) {});
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(error)));
    }
}

} // namespace
} // namespace vetora
