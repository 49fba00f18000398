#pragma once

#include "engine/content/Node.h"

#include <map>

namespace vetora {

/// Turns authored lines into plain ones by carrying out `import`, `let`, `define`, `each`, `if` and the macro calls.
class Expander {
public:
    /// Imports are looked for in `contentFolder`.
    explicit Expander(std::string contentFolder);
    ~Expander();

    /// The top-level lines of the file `name`.vet; they live as long as this does.
    const std::vector<Node>& ExpandFile(const std::string& name);
    std::vector<Node> ExpandText(std::string_view text, std::string_view fileName);

private:
    struct File;
    struct Macro;
    struct Scope;

    File& Load(const std::string& name);
    void ExpandLines(const std::vector<Node>& lines, Scope& scope, std::vector<Node>& out);
    void ExpandBlock(const std::vector<Node>& lines, const Scope& outer, std::vector<Node>& out);
    void ExpandLine(const Node& line, Scope& scope, std::vector<Node>& out);
    void Import(const Node& line, Scope& scope);
    void Repeat(const Node& line, const Scope& scope, std::vector<Node>& out);
    void Call(const Macro& macro, Node call, std::vector<Node>& out);

    std::string contentFolder;
    std::map<std::string, std::unique_ptr<File>> files;
    int callDepth = 0;
};

} // namespace vetora
