#pragma once

#include "core/session/GlobalID.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace vetora {

/// A singleton of the scene that may keep a text record in the save document. `Game` alone calls these operations:
/// `Init` once, then per session one `SetSaveData`, and `GetSaveData` at every save.
class IGlobal : public Component {
public:
    /// Its slot; with `undef` it has none.
    GlobalID id = GlobalID::undef;

    virtual void Init() = 0;
    /// A new game is a load in which every record is empty.
    virtual void SetSaveData(const std::string& /*data*/, int /*version*/) {}
    /// After every slot has its record, for references into the other slots.
    virtual void SetSaveDataFinished() {}
    virtual std::string GetSaveData() { return {}; }
    virtual void InitSaveGame() {}

    VETORA_FIELDS(Component, id)

protected:
    /// The whole of a `SetSaveData`: an empty text starts a new game, and so does one that `apply` fails on, after a
    /// warning. Such a record is reported to `Game`, which keeps a copy of the document. The messages name the class,
    /// or `name` where the record goes by another.
    void ReadSaveData(const std::string& data, const std::function<void(const std::string&)>& apply,
                      std::string_view name = {});
    /// The whole of a `GetSaveData`: if `write` fails, it is logged and the text is empty, and `Game` stores this
    /// slot's previous record in its place.
    std::string WriteSaveData(const std::function<std::string()>& write, std::string_view name = {});

private:
    friend class Game;

    bool recordUnreadable = false;
    bool recordUnwritable = false;
};

} // namespace vetora
