/*
 * Walks the content folder and builds one list of named sources, each tied to the baker whose
 * `source` word it matches. A .vet file gives a source for each expanded node; any other file
 * gives one if its ending is such a word and is passed over if not. Both ways end in Add, which
 * checks the name and fills the list and the key map together.
 */
#include "bake/Sources.h"

#include <algorithm>
#include <filesystem>

namespace vetora {

namespace fs = std::filesystem;

Sources::Sources(const std::string& contentFolder, const std::vector<Baker>& bakers)
    : bakers(bakers), expander(contentFolder) {
    // The files come sorted, so of two sources with one key the same one wins in every run. A
    // fault ends its own file: nodes added before it stay, those after it are left out.
    for (const std::string& file : FilesIn(contentFolder)) {
        try {
            AddFile(file.substr(contentFolder.size() + 1));
        } catch (const ContentError& error) {
            // A fault in a library is met by every file that imports it.
            if (std::ranges::find(faults, error.what()) == faults.end())
                faults.emplace_back(error.what());
        }
    }
}

void Sources::AddFile(const std::string& path) {
    const fs::path file(path);
    const std::string ending = file.extension();
    const std::string name = fs::path(file).replace_extension();
    if (ending == ".vet") {
        // A node's first value is relative to the folder of its file: `bench` in garden/park.vet
        // becomes garden/bench.
        for (const Node& node : expander.ExpandFile(name))
            Add(file.parent_path() / node.Value(0), node);
    } else if (std::ranges::find(bakers, ending, &Baker::source) != bakers.end()) {
        const SourceLine start{std::make_shared<std::string>("content/" + path), 1};
        // A list never moves its elements, so the addresses that Add keeps stay valid as more
        // nodes arrive.
        Add(name, fileNodes.emplace_back(Node{.keyword = ending, .values = {path}, .source = start}));
    }
}

void Sources::Add(const std::string& name, const Node& node) {
    const auto baker = std::ranges::find(bakers, node.keyword, &Baker::source);
    if (baker == bakers.end())
        node.Fail("\"" + node.keyword + "\" is neither a kind of resource nor a macro that is known here");
    // Joining a folder with an absolute path yields just the absolute path, which is why a leading
    // slash can turn up here.
    if (name.starts_with('/') || name.find("..") != std::string::npos)
        node.Fail("a resource's name cannot lead out of its folder");
    const Source source{name, &node, &*baker};
    if (const auto [first, isNew] = nodesByKey.emplace(source.Key(), &node); !isNew)
        node.Fail(source.Key() + " is already at " + first->second->source.Describe());
    sources.push_back(source);
}

const Node* Sources::Find(const std::string& key) const {
    const auto found = nodesByKey.find(key);
    return found == nodesByKey.end() ? nullptr : found->second;
}

std::vector<const Node*> Sources::AllOf(const std::string& keyword) const {
    std::vector<const Node*> nodes;
    for (const Source& source : sources)
        if (source.node->keyword == keyword)
            nodes.push_back(source.node);
    return nodes;
}

std::vector<std::string> FilesIn(const std::string& path) {
    std::vector<std::string> files;
    if (fs::is_regular_file(path))
        files.push_back(path);
    if (fs::is_directory(path))
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace vetora
