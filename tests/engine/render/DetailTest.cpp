/*
 * Checks how a level of detail is chosen from the pixels by which each coarser level strays, and
 * that the choice does not flicker. Level 0 is the full mesh, and level n belongs to the error at
 * n - 1. The choice depends on the current level too, so callers have to pass the last result back
 * in.
 */
#include "engine/render/Detail.h"

#include <gtest/gtest.h>

#include <array>

namespace vetora {
namespace {

TEST(DetailTest, TakesTheCoarsestLevelThatStaysSharpAndHoldsItAtTheEdge) {
    struct Case {
        std::array<float, 3> errors;
        int current;
        int chosen;
    };
    // With a limit of 1 a level is entered below two thirds of a pixel and left above 1.
    const Case cases[] = {
        {{0.1F, 0.3F, 0.5F}, 0, 3}, {{0.5F, 2.F, 4.F}, 0, 1},   {{1.5F, 3.F, 6.F}, 2, 0},
        {{0.8F, 1.6F, 3.2F}, 0, 0}, {{0.8F, 1.6F, 3.2F}, 1, 1}, {{0.8F, 1.6F, 3.2F}, 2, 1},
        {{0.2F, 0.9F, 1.8F}, 2, 2}, {{0.2F, 0.9F, 1.8F}, 1, 1}, {{1.F, 2.F, 4.F}, 1, 1},
    };
    for (const auto& [errors, current, chosen] : cases)
        EXPECT_EQ(Detail::Choose(errors, current, 1), chosen) << errors[0] << " from " << current;
    // Without coarser levels only the full mesh is left.
    EXPECT_EQ(Detail::Choose({}, 0), 0);
}

TEST(DetailTest, AMeshMovingAwayAndBackSwitchesOnceEachWay) {
    // One coarser level, whose stray shrinks with the distance.
    int level = 0;
    int switches = 0;
    const auto look = [&](float distance) {
        // The stray equals mostPixels at a distance of 10 and two thirds of it at 15.
        const std::array errors{Detail::mostPixels * 10 / distance};
        const int next = Detail::Choose(errors, level);
        switches += next != level ? 1 : 0;
        level = next;
    };
    for (float distance = 5; distance < 30; distance += 0.25F)
        look(distance);
    EXPECT_EQ(level, 1);
    for (float distance = 30; distance > 3; distance -= 0.25F)
        look(distance + (static_cast<int>(distance * 4) % 2 == 0 ? 0.3F : -0.3F));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(switches, 2) << "jitter at the edge makes no flicker";
}

} // namespace
} // namespace vetora
