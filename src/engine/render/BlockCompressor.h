#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vetora {

/// Packs texels into blocks of 4 by 4 that graphics cards sample as they are: 8 bytes a block for opaque texels and 16
/// with alpha, an eighth and a quarter of the texels' own size. A side that is no multiple of 4 is padded with its last
/// row or column.
class BlockCompressor {
public:
    enum class Kind {
        /// Alpha is 255 everywhere.
        opaque,
        withAlpha,
    };

    static Kind KindOf(std::span<const Pixel> texels);
    static std::size_t BlockBytes(Kind kind) { return kind == Kind::opaque ? 8 : 16; }
    static std::vector<std::uint8_t> Compress(Kind kind, int width, int height, std::span<const Pixel> texels);
};

} // namespace vetora
