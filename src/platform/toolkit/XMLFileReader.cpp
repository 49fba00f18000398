/*
 * Parses XML from a named resource or from a text already in memory; the first way ends in the
 * second. A missing resource is only logged and gives null, while a malformed text throws, so
 * callers have two kinds of failure to handle.
 */
#include "platform/toolkit/XMLFileReader.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"

namespace vetora {

std::unique_ptr<pugi::xml_document> XMLFileReader::GetXMLFromFile(std::string_view name) {
    constexpr std::string_view kind = "xml";
    if (!Resources::Get().Exists(name, kind)) {
        Log::Info("warning, asset not found: {}", name);
        return nullptr;
    }
    return GetXMLFromTextAsset(Resources::Get().ReadBytes(name, kind));
}

std::unique_ptr<pugi::xml_document> XMLFileReader::GetXMLFromTextAsset(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    // pugixml's `load_buffer` parses a copy of its own, so the document does not depend on `text`
    // afterwards.
    if (const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    return document;
}

} // namespace vetora
