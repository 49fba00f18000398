#pragma once

#include "platform/loca/IText.h"

namespace vetora {

/// Shows the text of an id.
class LocaText final : public IText {
public:
    /// Placeholders and their values, which are filled in this order.
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    void Init() override;
    /// May be called before the object has ever been active.
    void ReplaceAndUpdate(const Replacements& replacements);
    void ReplaceAndUpdate(const std::string& placeholder, const std::string& value);

private:
    void CheckContent() const override;

    std::string id;
    bool textInitialized = false;

    VETORA_FIELDS(IText, id)
};

} // namespace vetora
