#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora {

/// Keeps empty pieces, so the empty text has one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two know only the ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The whole text, but for surrounding white space, must be one number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "True" or "False", as logs and events spell it.
std::string BoolText(bool value);

/// The same on every machine and in every run. Pass an earlier result as `seed` to hash several texts as one.
std::uint64_t HashText(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325);

} // namespace vetora
