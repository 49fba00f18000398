/*
 * Texts and arrays are stored as a 32-bit byte count followed by the bytes, and the reader
 * consumes its view from the front.
 */
#include "engine/base/Bytes.h"

#include <stdexcept>

namespace vetora {
namespace {

void RequireBytes(std::string_view rest, std::size_t size) {
    if (size > rest.size())
        throw std::runtime_error("the baked file is damaged");
}

} // namespace

void ByteWriter::WriteText(std::string_view text) {
    WriteCount(text.size());
    bytes.append(text);
}

std::size_t ByteReader::ReadCount() {
    const std::size_t count = Read<std::uint32_t>();
    RequireBytes(rest, count);
    return count;
}

std::string_view ByteReader::Take(std::size_t size) {
    RequireBytes(rest, size);
    // This views the reader's input without copying, so it lives only as long as that.
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

} // namespace vetora
