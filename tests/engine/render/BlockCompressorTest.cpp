/*
 * Compresses small pictures into blocks of 4 by 4 texels, decodes them with a decoder of its own
 * and limits how far any channel may stray. The kind of block is chosen from the texels first and
 * then passed to compressor and decoder alike. A block with alpha holds eight bytes of alpha
 * followed by the same eight bytes of colour that an opaque block consists of.
 */
#include "engine/render/BlockCompressor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace vetora {
namespace {

using Kind = BlockCompressor::Kind;

// Reads a number whose lowest byte comes first, on any machine: the bytes 0x34, 0x12 give 0x1234.
// At most four bytes fit the result.
std::uint32_t Read(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int byte = bytes; byte-- > 0;)
        value = value << 8U | at[byte];
    return value;
}

// Widens 5, 6 and 5 bits to 8 by repeating the top bits at the bottom, so that the largest value
// becomes 255 and not 248: 31 << 3 | 31 >> 2 is 248 + 7.
std::array<int, 3> Expand565(std::uint32_t packed) {
    const int r = static_cast<int>(packed >> 11U & 31U);
    const int g = static_cast<int>(packed >> 5U & 63U);
    const int b = static_cast<int>(packed & 31U);
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

/// What a graphics card reads from the blocks, written from the format's description.
Picture Decode(Kind kind, int width, int height, const std::vector<std::uint8_t>& bytes) {
    Picture picture(width, height);
    // Rounds up, since a picture 6 texels wide still needs two blocks across.
    const int across = (width + 3) / 4;
    for (int row = 0; row < (height + 3) / 4; ++row)
        for (int column = 0; column < across; ++column) {
            const std::uint8_t* block =
                bytes.data() + static_cast<std::size_t>(row * across + column) * BlockCompressor::BlockBytes(kind);
            std::array<int, 8> alphas{};
            std::uint64_t alphaSteps = 0;
            if (kind == Kind::withAlpha) {
                // Codes 0 and 1 mean the two end values themselves, and codes 2 to 7 the mixes
                // between them in sevenths. With ends of 255 and 0, code 2 is (6 * 255 + 3) / 7 =
                // 219.
                alphas = {block[0], block[1]};
                for (int step = 1; step < 7; ++step)
                    alphas.at(static_cast<std::size_t>(step) + 1) = ((7 - step) * alphas[0] + step * alphas[1] + 3) / 7;
                // Sixteen codes of three bits fill six bytes, more than one read can return, so
                // the last two bytes are put above the first four.
                alphaSteps = Read(block + 2, 4) | static_cast<std::uint64_t>(Read(block + 6, 2)) << 32U;
                // The colours follow the alpha, and from here both kinds are read alike.
                block += 8;
            }
            const std::uint32_t first = Read(block, 2);
            const std::uint32_t second = Read(block + 2, 2);
            // The order of the two colours selects the mode in this format. A smaller first one
            // would mean three colours and a see-through black, which the mixing below does not
            // know.
            EXPECT_GE(first, second) << "a block of three colours";
            const auto a = Expand565(first);
            const auto b = Expand565(second);
            const std::uint32_t steps = Read(block + 4, 4);
            for (int texel = 0; texel < 16; ++texel) {
                const int x = column * 4 + texel % 4;
                const int y = row * 4 + texel / 4;
                // Blocks at the right and bottom edge reach past a picture whose sides are no
                // multiple of four. Those texels have no place in it.
                if (x >= width || y >= height)
                    continue;
                // Thirds of the first colour for each code: codes 0 and 1 are the two colours, 2
                // and 3 the mixes nearer to the first and to the second. With 255 and 0, code 2
                // gives 2 * 255 / 3 = 170.
                const std::array<int, 4> shareOfFirst{3, 0, 2, 1};
                // Two bits for each texel, the first texel lowest. Texel 5, at (1, 1) in its
                // block, is in bits 10 and 11.
                const int share = shareOfFirst.at(steps >> (2 * texel) & 3U);
                const auto mix = [&](std::size_t channel) {
                    return static_cast<std::uint8_t>((share * a.at(channel) + (3 - share) * b.at(channel)) / 3);
                };
                const auto alpha = kind == Kind::opaque ? 255 : alphas.at(alphaSteps >> (3 * texel) & 7U);
                picture.At(x, y) = {mix(0), mix(1), mix(2), static_cast<std::uint8_t>(alpha)};
            }
        }
    return picture;
}

// The largest difference in any channel of any texel, so one bad texel cannot hide in an average.
// Both pictures need the same size.
int LargestError(const Picture& made, const Picture& decoded) {
    int largest = 0;
    for (int y = 0; y < made.Height(); ++y)
        for (int x = 0; x < made.Width(); ++x) {
            const Pixel a = made.At(x, y);
            const Pixel b = decoded.At(x, y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
                largest = std::max(largest, std::abs(a.*channel - b.*channel));
        }
    return largest;
}

TEST(BlockCompressorTest, KeepsEachBlocksColoursNearWhatTheyWere) {
    struct Case {
        const char* what;
        int width;
        int height;
        Pixel (*texel)(int x, int y);
        // Rounding to five bits alone can cost 4, because neighbouring values lie 8 or 9 apart
        // once widened to eight bits.
        int mostError;
    };
    const std::array cases{
        Case{"one colour", 8, 8,
             [](int, int) {
                 return Pixel{200, 100, 37, 255};
             },
             4},
        Case{"two colours in each block", 8, 8,
             [](int x, int) {
                 return x % 2 == 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
             },
             4},
        Case{"a gradient", 16, 16,
             [](int x, int y) {
                 return Pixel{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 8), 90, 255};
             },
             // Spread across two directions, of which a block keeps one.
             16},
        Case{"sides that are no multiple of four", 6, 5,
             [](int x, int y) {
                 return x + y < 5 ? Pixel{250, 250, 250, 255} : Pixel{10, 60, 20, 255};
             },
             4},
        Case{"fading out, multiplied by alpha", 8, 8,
             [](int x, int) {
                 const auto alpha = static_cast<std::uint8_t>(255 - x * 30);
                 return Pixel{alpha, static_cast<std::uint8_t>(alpha / 2), 0, alpha};
             },
             12},
        Case{"see-through holes", 8, 4,
             [](int x, int y) {
                 return (x + y) % 3 == 0 ? Pixel{} : Pixel{40, 200, 120, 255};
             },
             4},
    };
    for (const Case& test : cases) {
        Picture made(test.width, test.height);
        for (int y = 0; y < test.height; ++y)
            for (int x = 0; x < test.width; ++x)
                made.At(x, y) = test.texel(x, y);
        const std::span texels(made.Data(), static_cast<std::size_t>(test.width * test.height));
        // Chosen from the texels, as a caller would: the fading picture falls to an alpha of 45 in
        // its last column and so needs blocks with alpha.
        const Kind kind = BlockCompressor::KindOf(texels);
        const std::vector<std::uint8_t> bytes = BlockCompressor::Compress(kind, test.width, test.height, texels);
        // The picture of 6 by 5 needs 2 * 2 blocks, as many as one of 8 by 8.
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>((test.width + 3) / 4 * ((test.height + 3) / 4)) *
                                    BlockCompressor::BlockBytes(kind))
            << test.what;
        EXPECT_LE(LargestError(made, Decode(kind, test.width, test.height, bytes)), test.mostError) << test.what;
    }
}

TEST(BlockCompressorTest, TakesAlphaOnlyWhereSomeTexelIsNotOpaque) {
    Picture opaque(4, 4, {9, 9, 9, 255});
    EXPECT_EQ(BlockCompressor::KindOf({opaque.Data(), 16}), Kind::opaque);
    // One texel a single step below opaque is enough to need the larger blocks.
    opaque.At(3, 3).a = 254;
    EXPECT_EQ(BlockCompressor::KindOf({opaque.Data(), 16}), Kind::withAlpha);
    EXPECT_EQ(BlockCompressor::BlockBytes(Kind::opaque) * 2, BlockCompressor::BlockBytes(Kind::withAlpha));
}

} // namespace
} // namespace vetora
