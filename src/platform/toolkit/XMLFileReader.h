#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string_view>

namespace vetora {

/// Both throw `std::runtime_error` for a text that is no XML.
class XMLFileReader {
public:
    /// From the "xml" resource of that name; none if there is no such resource.
    static std::unique_ptr<pugi::xml_document> GetXMLFromFile(std::string_view name);
    static std::unique_ptr<pugi::xml_document> GetXMLFromTextAsset(std::string_view text);
};

} // namespace vetora
