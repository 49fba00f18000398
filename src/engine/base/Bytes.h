#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vetora {

template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

/// Writes baked files. They are read by the build that made them, so values are stored as they lie in memory.
class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    template <PlainData T>
    void WriteArray(const std::vector<T>& values) {
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }
    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }
    void WriteText(std::string_view text);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads what `ByteWriter` wrote, and throws `std::runtime_error` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <PlainData T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    template <PlainData T>
    std::vector<T> ReadArray() {
        const std::string_view bytes = ReadText();
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!values.empty())
            std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
        return values;
    }
    /// A count of things that take at least a byte each, so a damaged one cannot exhaust the memory.
    std::size_t ReadCount();
    std::string_view ReadText() { return Take(ReadCount()); }

private:
    std::string_view Take(std::size_t size);

    std::string_view rest;
};

} // namespace vetora
