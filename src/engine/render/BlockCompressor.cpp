/*
 * Packs pixels into the BC1 block layout, or BC3 when there is alpha. Compress cuts the picture
 * into blocks of 4 by 4 texels and hands each to PutColors, after PutAlpha where the kind asks for
 * it. Both store two end values and a small index for each texel, and both write through one
 * shared pointer that moves on as they go, so the order of the calls is the order of the bytes.
 */
#include "engine/render/BlockCompressor.h"

#include "engine/base/Math.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vetora {

namespace {

constexpr int side = 4;
using Block = std::array<Pixel, side * side>;

Vec3 ColorOf(const Pixel& pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

// The clamp matters because FitEnds can push an end outside 0 to 255. A red of 128 becomes 16 of
// 31.
std::uint16_t To565(Vec3 color) {
    const auto channel = [](float value, int most) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.F, 255.F) * static_cast<float>(most) / 255));
    };
    return static_cast<std::uint16_t>(channel(color.r, 31) << 11U | channel(color.g, 63) << 5U | channel(color.b, 31));
}

// Repeating the top bits in the low ones makes the range reach its full width: 31 becomes 248 + 7
// = 255, and 16 becomes 132.
Vec3 From565(std::uint16_t packed) {
    const auto r = packed >> 11U & 31U;
    const auto g = packed >> 5U & 63U;
    const auto b = packed & 31U;
    return {r << 3U | r >> 2U, g << 2U | g >> 4U, b << 3U | b >> 2U};
}

void PutLittleEndian(std::uint64_t value, int bytes, std::uint8_t*& out) {
    for (int byte = 0; byte < bytes; ++byte)
        *out++ = static_cast<std::uint8_t>(value >> (8 * byte));
}

/// The direction along which the block's colours spread most, or none for a single colour.
Vec3 MainAxis(const Block& block, Vec3 mean) {
    // Sums up how the channels vary together. Multiplying a vector by this again and again turns
    // it towards the direction of greatest spread.
    glm::mat3 spread(0);
    for (const Pixel& pixel : block) {
        const Vec3 off = ColorOf(pixel) - mean;
        spread += glm::mat3(off * off.x, off * off.y, off * off.z);
    }
    // Uneven on purpose of the method: from (1, 1, 1), a block that varies only along (1, -1, 0)
    // would give zero and pass for a single colour.
    Vec3 axis(1, 0.7F, 0.4F);
    for (int step = 0; step < 8; ++step) {
        const Vec3 next = spread * axis;
        const float length = glm::length(next);
        if (length < 1e-3F)
            return {};
        axis = next / length;
    }
    return axis;
}

/// Which of the four colours between the ends is nearest each texel: 0 and 1 are the ends, 2 and 3 a third and two
/// thirds of the way from the first to the second.
std::array<int, side * side> NearestOnLine(const Block& block, Vec3 first, Vec3 second) {
    const std::array palette{first, second, (2.F * first + second) / 3.F, (first + 2.F * second) / 3.F};
    std::array<int, side * side> choices{};
    for (std::size_t texel = 0; texel < block.size(); ++texel) {
        float nearest = std::numeric_limits<float>::max();
        for (int choice = 0; choice < 4; ++choice) {
            const Vec3 off = ColorOf(block[texel]) - palette.at(static_cast<std::size_t>(choice));
            if (const float distance = glm::dot(off, off); distance < nearest) {
                nearest = distance;
                choices[texel] = choice;
            }
        }
    }
    return choices;
}

/// The two ends that bring the chosen steps nearest to the texels, by least squares; unchanged where the steps leave
/// them undetermined.
void FitEnds(const Block& block, const std::array<int, side * side>& choices, Vec3& first, Vec3& second) {
    // In the order of the palette in NearestOnLine; the two must change together.
    constexpr std::array shareOfFirst{1.F, 0.F, 2.F / 3, 1.F / 3};
    float aa = 0;
    float ab = 0;
    float bb = 0;
    Vec3 ax{};
    Vec3 bx{};
    for (std::size_t texel = 0; texel < block.size(); ++texel) {
        const float a = shareOfFirst.at(static_cast<std::size_t>(choices[texel]));
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        ax += a * ColorOf(block[texel]);
        bx += b * ColorOf(block[texel]);
    }
    // Zero when all texels chose the same step, as one step cannot fix two ends. If all 16 chose
    // the first end, aa is 16 while ab and bb are 0.
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-4F)
        return;
    first = (ax * bb - bx * ab) / determinant;
    second = (bx * aa - ax * ab) / determinant;
}

// Writes 8 bytes. The ends start as the extremes along the main axis, are fitted once to the steps
// chosen between them, and are then rounded to 16 bits. In a block of one colour the axis is zero,
// so both ends start at the mean.
void PutColors(const Block& block, std::uint8_t*& out) {
    Vec3 mean{};
    for (const Pixel& pixel : block)
        mean += ColorOf(pixel) / 16.F;
    const Vec3 axis = MainAxis(block, mean);
    float low = 0;
    float high = 0;
    for (const Pixel& pixel : block) {
        const float along = glm::dot(ColorOf(pixel) - mean, axis);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    Vec3 first = mean + axis * high;
    Vec3 second = mean + axis * low;
    FitEnds(block, NearestOnLine(block, first, second), first, second);

    // The first end above the second chooses four colours rather than three and a transparent one.
    std::uint16_t ends0 = To565(first);
    std::uint16_t ends1 = To565(second);
    if (ends0 < ends1)
        std::swap(ends0, ends1);
    std::uint32_t steps = 0;
    // Equal ends do not select the four-colour palette, so all indices stay 0, which is the first
    // end.
    if (ends0 != ends1) {
        // The steps are chosen afresh, because rounding has moved the ends and the swap may have
        // reversed them. The decoder sees only these unpacked ends.
        const std::array<int, side* side> choices = NearestOnLine(block, From565(ends0), From565(ends1));
        for (std::size_t texel = 0; texel < block.size(); ++texel)
            steps |= static_cast<std::uint32_t>(choices[texel]) << (2 * texel);
    }
    PutLittleEndian(ends0, 2, out);
    PutLittleEndian(ends1, 2, out);
    PutLittleEndian(steps, 4, out);
}

// Writes 8 bytes: the highest and lowest alpha, then 16 indices of 3 bits in 6 bytes.
void PutAlpha(const Block& block, std::uint8_t*& out) {
    const auto [lowest, highest] = std::ranges::minmax(block, {}, &Pixel::a);
    const int high = highest.a;
    const int low = lowest.a;
    // With the first above the second, six steps lie between them.
    std::array<int, 8> palette{high, low};
    // Adding 3 before dividing by 7 rounds to the nearest. Between 255 and 0 the first step is (6
    // * 255 + 3) / 7 = 219. The palette keeps the ends at 0 and 1, so step 1 goes to index 2.
    for (int step = 1; step < 7; ++step)
        palette.at(static_cast<std::size_t>(step) + 1) = ((7 - step) * high + step * low + 3) / 7;
    std::uint64_t steps = 0;
    if (high != low)
        for (std::size_t texel = 0; texel < block.size(); ++texel) {
            const auto nearest = std::ranges::min_element(
                palette, {}, [&](int value) { return std::abs(value - static_cast<int>(block[texel].a)); });
            steps |= static_cast<std::uint64_t>(nearest - palette.begin()) << (3 * texel);
        }
    *out++ = static_cast<std::uint8_t>(high);
    *out++ = static_cast<std::uint8_t>(low);
    PutLittleEndian(steps, 6, out);
}

} // namespace

// A single texel below 255 is enough for the larger kind. An empty span counts as opaque.
BlockCompressor::Kind BlockCompressor::KindOf(std::span<const Pixel> texels) {
    return std::ranges::all_of(texels, [](const Pixel& texel) { return texel.a == 255; }) ? Kind::opaque
                                                                                          : Kind::withAlpha;
}

std::vector<std::uint8_t> BlockCompressor::Compress(Kind kind, int width, int height, std::span<const Pixel> texels) {
    // Rounds up, so a width of 5 takes two blocks.
    const int across = (width + side - 1) / side;
    const int down = (height + side - 1) / side;
    // The writers do not check for the end, so BlockBytes has to match what they put: 8 bytes for
    // colours and 8 more with alpha.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(across) * static_cast<std::size_t>(down) *
                                    BlockBytes(kind));
    std::uint8_t* out = bytes.data();
    Block block;
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column) {
            auto slot = block.begin();
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    // Texels past the edge repeat the last row or column, which adds no foreign
                    // colour to the block. With a width of 5, the second block reads column 4 four
                    // times.
                    const auto texelRow = static_cast<std::size_t>(std::min(row * side + y, height - 1));
                    const auto texelColumn = static_cast<std::size_t>(std::min(column * side + x, width - 1));
                    *slot++ = texels[texelRow * static_cast<std::size_t>(width) + texelColumn];
                }
            if (kind == Kind::withAlpha)
                PutAlpha(block, out);
            PutColors(block, out);
        }
    return bytes;
}

} // namespace vetora
