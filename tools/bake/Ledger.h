#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vetora {

/// Something that a bake task has read.
struct BakeInput {
    enum class Kind { code, file, source, allSources, baked };

    Kind kind;
    std::string name;

    bool operator<(const BakeInput& other) const { return kind != other.kind ? kind < other.kind : name < other.name; }
};

/// What one task read, with a hash of each, and which files it wrote.
struct Receipt {
    std::map<BakeInput, std::uint64_t> inputs;
    std::vector<std::string> outputs;
};

/// The receipts of a bake, by the key of their source.
using Ledger = std::map<std::string, Receipt>;

/// A missing or damaged file is an empty ledger, so that everything is baked again.
Ledger LoadLedger(const std::string& path);
void SaveLedger(const std::string& path, const Ledger& ledger);

} // namespace vetora
