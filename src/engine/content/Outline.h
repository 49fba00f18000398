#pragma once

#include "engine/content/Node.h"

namespace vetora {

/// Reads content text into its top-level lines, leaving macros unexpanded. `file` names it in errors.
std::vector<Node> ParseOutline(std::string_view text, std::string_view file);

/// The baked form of a line and all below it, which remembers where each came from.
std::string PackNode(const Node& node);
Node UnpackNode(std::string_view bytes);

} // namespace vetora
