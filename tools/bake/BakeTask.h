#pragma once

#include "engine/content/Node.h"

#include <string>
#include <vector>

namespace vetora {

/// One resource to bake. Tasks run side by side on several threads, so a baker keeps no state of its own and touches
/// no engine service. Everything read through the task is remembered, and the task runs again only when that changes.
/// Bad content is refused by throwing, best through `Node::Fail`.
class BakeTask {
public:
    virtual ~BakeTask() = default;

    /// The resource's name, such as "garden/bench".
    virtual const std::string& Name() const = 0;
    /// Its expanded lines. For a baker of files, a line whose one value is the file's path within the content folder.
    virtual const Node& Source() const = 0;

    /// A file of the content folder, or of the system if the path is absolute.
    virtual std::string ReadFile(const std::string& path) = 0;
    /// The expanded lines of another resource, if there is one.
    virtual const Node* FindSource(const std::string& name, const std::string& keyword) = 0;
    /// All top-level lines of one keyword, in the order of their files' names.
    virtual std::vector<const Node*> AllSources(const std::string& keyword) = 0;
    /// What a baker of an earlier stage wrote.
    virtual std::string ReadBaked(const std::string& name, const std::string& kind) = 0;

    /// Writes a resource for the game. One task may write several.
    virtual void Write(const std::string& name, const std::string& kind, std::string_view bytes) = 0;
    /// Writes lines that the game reads with `Resources::ReadNode`; the kind is the line's keyword.
    void Write(const std::string& name, const Node& node);

    /// Runs a program, without a shell, and gives its output, or throws with it if the program fails.
    static std::string Run(const std::vector<std::string>& command);
    /// A path that is this task's alone and is removed afterwards.
    virtual std::string ScratchFile(const std::string& fileName) = 0;
};

/// Turns one kind of source into resources. All of them are listed in `Bakers.cpp`.
struct Baker {
    /// The keyword of a top-level line, such as "model", or the ending of a file, such as ".svg".
    std::string source;
    /// None for sources that only other bakers read.
    void (*bake)(BakeTask&);
    /// The folders and files of the project whose code shapes the result; a change to them bakes it anew.
    /// A baker that names none runs every time.
    std::vector<std::string> code;
    /// A stage begins when all earlier ones have ended.
    int stage = 0;
};

std::vector<Baker> AllBakers();

} // namespace vetora
