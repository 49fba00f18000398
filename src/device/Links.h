#pragma once

#include "engine/base/Service.h"

#include <string>

namespace vetora::device {

/// Opens addresses outside the game. By itself this class only remembers the last one.
class Links : public Service<Links> {
public:
    virtual ~Links() = default;

    /// Only http, https and mailto. False, with a warning, for any other address or if nothing could open it.
    bool Open(const std::string& address);
    const std::string& LastOpened() const { return lastOpened; }

private:
    virtual bool Launch(const std::string& /*address*/) { return true; }

    std::string lastOpened;
};

} // namespace vetora::device
