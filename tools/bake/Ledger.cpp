/*
 * Writes the ledger as a flat run of bytes and reads it back. Each list is preceded by its count,
 * and both functions walk the same nesting of receipts, inputs and outputs, so a field added to
 * one must be added at the same place in the other.
 */
#include "bake/Ledger.h"

#include "engine/base/Bytes.h"
#include "engine/base/Files.h"

#include <stdexcept>

namespace vetora {

Ledger LoadLedger(const std::string& path) try {
    const std::string bytes = ReadFile(path);
    ByteReader in(bytes);
    Ledger ledger;
    for (std::size_t receipts = in.ReadCount(); receipts > 0; --receipts) {
        Receipt& receipt = ledger[std::string(in.ReadText())];
        for (std::size_t inputs = in.ReadCount(); inputs > 0; --inputs) {
            // Braces fix the order of evaluation: the kind is read before the name, as it was
            // written.
            const BakeInput input{in.Read<BakeInput::Kind>(), std::string(in.ReadText())};
            receipt.inputs[input] = in.Read<std::uint64_t>();
        }
        for (std::size_t outputs = in.ReadCount(); outputs > 0; --outputs)
            receipt.outputs.emplace_back(in.ReadText());
    }
    return ledger;
} catch (const std::runtime_error&) {
    // Receipts read before the fault are dropped too, so half a ledger is never answered.
    return {};
}

void SaveLedger(const std::string& path, const Ledger& ledger) {
    ByteWriter out;
    out.WriteCount(ledger.size());
    for (const auto& [key, receipt] : ledger) {
        out.WriteText(key);
        out.WriteCount(receipt.inputs.size());
        for (const auto& [input, hash] : receipt.inputs) {
            out.Write(input.kind);
            out.WriteText(input.name);
            out.Write(hash);
        }
        out.WriteCount(receipt.outputs.size());
        for (const std::string& output : receipt.outputs)
            out.WriteText(output);
    }
    WriteFile(path, out.Bytes());
}

} // namespace vetora
