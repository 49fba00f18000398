#pragma once

#include "engine/base/Service.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::device {

/// What the player has allowed the game to do.
class Permissions : public Service<Permissions> {
public:
    enum class Answer { granted, denied, deniedForGood };
    /// Gets one answer for each permission asked for.
    using Callback = std::function<void(const std::vector<Answer>&)>;

    virtual ~Permissions() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    /// `onAnswered` may be empty. It is called in a later frame, so it must not rely on its maker still living.
    virtual void Request(const std::vector<std::string>& permissions, Callback onAnswered) = 0;
    /// Shows the system's page on which a refusal can be taken back.
    virtual void OpenAppSettings() = 0;
};

} // namespace vetora::device
