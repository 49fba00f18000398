#pragma once

#include "bake/BakeTask.h"
#include "engine/content/Expander.h"

#include <list>
#include <map>

namespace vetora {

/// Everything in the content folder that becomes a resource, with the macros expanded.
class Sources {
public:
    struct Source {
        std::string name;
        const Node* node;
        const Baker* baker;

        /// "model garden/bench"
        std::string Key() const { return baker->source + " " + name; }
    };

    /// `bakers` must outlive this.
    Sources(const std::string& contentFolder, const std::vector<Baker>& bakers);

    const std::vector<Source>& All() const { return sources; }
    const Node* Find(const std::string& key) const;
    std::vector<const Node*> AllOf(const std::string& keyword) const;
    /// Why some files or lines are missing from the above.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    void AddFile(const std::string& path);
    void Add(const std::string& name, const Node& node);

    const std::vector<Baker>& bakers;
    Expander expander;
    std::list<Node> fileNodes;
    std::vector<Source> sources;
    std::map<std::string, const Node*> nodesByKey;
    std::vector<std::string> faults;
};

/// The files in `path` and below, or just `path` if that is a file; sorted.
std::vector<std::string> FilesIn(const std::string& path);

} // namespace vetora
