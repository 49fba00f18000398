#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora {

struct LexiconEntryInfo;

/// One cell of the lexicon screen: the entry's picture and title once it is unlocked, a hidden card before.
class LexiconEntry final : public Component {
public:
    Ref<Object> objActive;
    Ref<Object> objHidden;
    Ref<Object> objNew;
    Ref<Image> image;
    Ref<Text> title;

    VETORA_FIELDS(Component, objActive, objHidden, objNew, image, title)

public:
    /// Without a record, warns and leaves the cell as it is.
    void SetData(const LexiconEntryInfo* info);
};

} // namespace vetora
