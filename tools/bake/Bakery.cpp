/*
 * Bakes the sources whose inputs have changed or whose baker names no code, and removes outputs
 * that no receipt accounts for. `Bake` goes through the stages; in each, `IsFresh` compares the
 * hashes in the old receipts with the present ones, and worker threads bake what is due. A `Task`
 * notes the inputs a baker asks for and the outputs it writes, and this receipt enters the ledger
 * only if the baker succeeds. The threads share ledger, faults and file hashes under one mutex,
 * but bake without holding it.
 */
#include "bake/Bakery.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

namespace vetora {
namespace {

namespace fs = std::filesystem;
using Kind = BakeInput::Kind;

/// Leaves out the line numbers, so that a comment added above bakes nothing.
std::uint64_t HashNode(const Node& node, std::uint64_t hash) {
    hash = HashText(node.keyword, HashText("\n", hash));
    for (const std::string& value : node.values)
        hash = HashText(value, HashText("\t", hash));
    for (const auto& [key, value] : node.attributes)
        hash = HashText(value, HashText("=", HashText(key, HashText("\t", hash))));
    for (const Node& child : node.children)
        hash = HashNode(child, hash);
    // Closes the node so that nesting counts: without it, b holding c would hash like b followed
    // by its sibling c.
    return HashText("\r", hash);
}

} // namespace

class Bakery::Task final : public BakeTask {
public:
    Task(Bakery& bakery, const Sources::Source& source)
        : bakery(bakery), source(source),
          scratch(bakery.outputFolder + ".scratch/" + std::to_string(HashText(source.Key()))) {
        // Noted before the baker asks for anything, so a change to the source's own lines or to
        // the baker's code always makes it due.
        Note({Kind::source, source.Key()});
        for (const std::string& code : source.baker->code)
            Note({Kind::code, code});
    }

    ~Task() override {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }

    const std::string& Name() const override { return source.name; }
    const Node& Source() const override { return *source.node; }

    std::string ReadFile(const std::string& path) override {
        Note({Kind::file, path});
        return vetora::ReadFile(bakery.ContentPath(path));
    }

    const Node* FindSource(const std::string& name, const std::string& keyword) override {
        // Noted even if there is no such resource: the hash is then 0, and adding the resource
        // later makes this source due.
        Note({Kind::source, keyword + " " + name});
        return bakery.sources.Find(keyword + " " + name);
    }

    std::vector<const Node*> AllSources(const std::string& keyword) override {
        Note({Kind::allSources, keyword});
        return bakery.sources.AllOf(keyword);
    }

    std::string ReadBaked(const std::string& name, const std::string& kind) override {
        Note({Kind::baked, name + "." + kind});
        return vetora::ReadFile(bakery.outputFolder + "/" + name + "." + kind);
    }

    void Write(const std::string& name, const std::string& kind, std::string_view bytes) override {
        // Without its name in the receipt, the file would be deleted by `RemoveStaleOutputs` at
        // the end of the bake.
        WriteFile(bakery.outputFolder + "/" + receipt.outputs.emplace_back(name + "." + kind), bytes);
    }

    std::string ScratchFile(const std::string& fileName) override {
        fs::create_directories(scratch);
        return scratch + "/" + fileName;
    }

    Receipt receipt;

private:
    void Note(const BakeInput& input) { receipt.inputs[input] = bakery.HashOf(input); }

    Bakery& bakery;
    const Sources::Source& source;
    std::string scratch;
};

Bakery::Bakery(std::string project, std::string output, std::vector<Baker> allBakers)
    : projectFolder(std::move(project)), outputFolder(std::move(output)), bakers(std::move(allBakers)),
      sources(projectFolder + "/content", bakers) {}

std::vector<std::string> Bakery::Bake(const Progress& progress) {
    if (!sources.Faults().empty())
        return sources.Faults();

    const std::string ledgerFile = outputFolder + ".ledger";
    fs::create_directories(outputFolder);
    ledger = LoadLedger(ledgerFile);
    // Once its receipt is gone, a vanished source's outputs belong to no one and are removed
    // below.
    std::erase_if(ledger, [this](const auto& entry) { return !sources.Find(entry.first); });

    std::set<int> stages;
    for (const Baker& baker : bakers)
        stages.insert(baker.stage);
    for (const int stage : stages)
        if (faults.empty())
            BakeStage(stage, progress);

    SaveLedger(ledgerFile, ledger);
    RemoveStaleOutputs();
    // Threads add faults in no fixed order, and `RemoveStaleOutputs` may add more, so sorting
    // comes last; it also puts equal ones together for `unique`.
    std::ranges::sort(faults);
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

void Bakery::BakeStage(int stage, const Progress& progress) {
    std::vector<const Sources::Source*> due;
    for (const Sources::Source& source : sources.All()) {
        if (source.baker->stage != stage || !source.baker->bake)
            continue;
        // Baked at once on the calling thread, before the workers start, and not counted in the
        // progress.
        if (source.baker->code.empty())
            BakeOne(source);
        else if (!IsFresh(source))
            due.push_back(&source);
    }

    // If the bake is interrupted, a half-written file must not pass for the one that the old receipt describes.
    for (const Sources::Source* source : due)
        ledger.erase(source->Key());
    SaveLedger(outputFolder + ".ledger", ledger);

    std::atomic<std::size_t> next = 0;
    int done = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < due.size(); i = next++) {
            BakeOne(*due[i]);
            const std::scoped_lock lock(mutex);
            progress(++done, static_cast<int>(due.size()), due[i]->name);
        }
    };
    // Declared last and so destroyed first: the threads are joined before `next` and `work` go,
    // and the stage ends only when all is baked. `hardware_concurrency` may give 0, hence at least
    // one worker.
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
}

// A failure stores no receipt. As `BakeStage` has already removed the old one of a due source,
// that source is tried again next time.
void Bakery::BakeOne(const Sources::Source& source) {
    std::string fault;
    try {
        Task task(*this, source);
        source.baker->bake(task);
        const std::scoped_lock lock(mutex);
        ledger[source.Key()] = std::move(task.receipt);
        return;
    } catch (const ContentError& error) {
        fault = error.what();
    } catch (const std::exception& error) {
        fault = ContentError(source.node->source, error.what()).what();
    }
    const std::scoped_lock lock(mutex);
    faults.push_back(fault);
}

// A later stage is checked only after the earlier ones have ended. So a source whose baked input
// was written anew with the same bytes stays fresh.
bool Bakery::IsFresh(const Sources::Source& source) {
    const auto entry = ledger.find(source.Key());
    if (entry == ledger.end())
        return false;
    const auto isUnchanged = [this](const auto& input) { return HashOf(input.first) == input.second; };
    const auto isThere = [this](const std::string& output) { return fs::exists(outputFolder + "/" + output); };
    return std::ranges::all_of(entry->second.inputs, isUnchanged) &&
           std::ranges::all_of(entry->second.outputs, isThere);
}

std::uint64_t Bakery::HashOf(const BakeInput& input) {
    std::uint64_t hash = 0;
    switch (input.kind) {
    case Kind::code: return HashOfFiles(projectFolder + "/" + input.name);
    case Kind::file: return HashOfFiles(ContentPath(input.name));
    case Kind::baked: return HashOfFiles(outputFolder + "/" + input.name);
    case Kind::source:
        if (const Node* node = sources.Find(input.name))
            hash = HashNode(*node, hash);
        break;
    case Kind::allSources:
        for (const Node* node : sources.AllOf(input.name))
            hash = HashNode(*node, hash);
        break;
    }
    return hash;
}

// Each path is hashed once and then remembered, so a baked file must be complete before its hash
// is asked for. Takes the mutex itself, so the caller must not hold it. A path without files keeps
// 0.
std::uint64_t Bakery::HashOfFiles(const std::string& path) {
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = fileHashes.try_emplace(path, 0);
    if (isNew)
        for (const std::string& file : FilesIn(path))
            entry->second = HashText(ReadFile(file), entry->second + 1);
    return entry->second;
}

std::string Bakery::ContentPath(const std::string& path) const {
    // An absolute path replaces everything before it: "/usr/a.ttf" stays as it is, while "a.svg"
    // is sought in the content folder.
    return fs::path(projectFolder) / "content" / path;
}

void Bakery::RemoveStaleOutputs() {
    std::map<std::string, std::string> writers;
    for (const auto& [key, receipt] : ledger)
        for (const std::string& output : receipt.outputs)
            if (const auto [first, isNew] = writers.emplace(outputFolder + "/" + output, key); !isNew)
                faults.emplace_back(
                    ContentError(sources.Find(key)->source, output + " is also baked from " + first->second).what());
    // The paths are compared as text, so `FilesIn` has to give them beginning with `outputFolder`
    // just as it is written above.
    for (const std::string& file : FilesIn(outputFolder))
        if (!writers.contains(file))
            fs::remove(file);
}

} // namespace vetora
