#pragma once

#include "device/Permissions.h"

namespace vetora::device {

/// A desktop asks nobody: everything is allowed.
class GrantedPermissions final : public Permissions {
public:
    bool IsGranted(std::string_view) const override { return true; }
    void Request(const std::vector<std::string>& permissions, Callback onAnswered) override;
    void OpenAppSettings() override {}

    /// Answers the requests made so far.
    void Step();

private:
    std::vector<std::function<void()>> answers;
};

} // namespace vetora::device
