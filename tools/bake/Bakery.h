#pragma once

#include "bake/Ledger.h"
#include "bake/Sources.h"

#include <functional>
#include <mutex>

namespace vetora {

/// One run of the bake: brings the output folder up to date with the project's content, on all processors.
/// The folder is the bake's own: whatever no source accounts for is removed from it.
class Bakery {
public:
    using Progress = std::function<void(int done, int total, const std::string& name)>;

    Bakery(std::string projectFolder, std::string outputFolder, std::vector<Baker> bakers);

    /// Answers the faults, as "file:line: reason". What could be baked in spite of them is.
    std::vector<std::string> Bake(const Progress& progress);

private:
    class Task;

    void BakeStage(int stage, const Progress& progress);
    void BakeOne(const Sources::Source& source);
    bool IsFresh(const Sources::Source& source);
    std::uint64_t HashOf(const BakeInput& input);
    std::uint64_t HashOfFiles(const std::string& path);
    std::string ContentPath(const std::string& path) const;
    void RemoveStaleOutputs();

    std::string projectFolder;
    std::string outputFolder;
    std::vector<Baker> bakers;
    Sources sources;

    /// Guards all below.
    std::mutex mutex;
    Ledger ledger;
    std::map<std::string, std::uint64_t> fileHashes;
    std::vector<std::string> faults;
};

} // namespace vetora
