#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace vetora {

/// Answers for any timer id, be it a holiday's or one of the store's offer timelines, how long it still runs, when it
/// starts and ends next and which offer phase runs, and writes countdowns. A time left of 0 means that it does not
/// run now; -1 means that nothing limits it.
class TimedIds final : public Component {
public:
    VETORA_NESTED_ENUM(IdType, undef, holiday, store);

    static inline Ref<TimedIds> instance;

    /// Decided the first time an id is asked for, and kept: a holiday's id before a store's.
    IdType GetType(const std::string& id) const;
    int GetTimeLeft(const std::string& id) const;
    int GetNextActivation(const std::string& id) const;
    int GetNextActivationEnd(const std::string& id) const;
    /// For a holiday's id, the current holiday's name, whichever holiday was asked; empty for an unknown id.
    std::string GetActivationPhaseName(const std::string& id) const;
    std::string GetTimeLeftFormatted(const std::string& id) const { return Format(GetTimeLeft(id)); }

    /// Days, hours, minutes and seconds; a negative time shows zeros.
    static std::string Format(int leftTime);

private:
    void OnCreated() override;
    static void ReadFormats();
    void OnDestroyed() override;

    /// A cache of what each id was found to be.
    mutable std::map<std::string, IdType, std::less<>> knownIds;
    static inline std::string formatWithDays;
    static inline std::string formatWithoutDays;
};

} // namespace vetora
