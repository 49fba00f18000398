#pragma once

#include "core/session/GlobalID.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// A singleton of the scene that may keep a text record in the save document.
class IGlobal : public Component {
public:
    /// Its slot; with `undef` it has none.
    GlobalID id = GlobalID::undef;

    virtual void Init() = 0;
    /// A new game is a load in which every record is empty.
    virtual void SetSaveData(const std::string& /*data*/, int /*version*/) {}
    virtual void SetSaveDataFinished() {}
    virtual std::string GetSaveData() { return {}; }
    virtual void InitSaveGame() {}

    VETORA_FIELDS(Component, id)
};

} // namespace vetora
