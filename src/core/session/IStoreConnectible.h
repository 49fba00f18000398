#pragma once

#include "core/session/UnlockType.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace vetora {

/// A game object that the store sells for. Each registers itself with `Game::AddStoreConnectible` when it is created,
/// and answers only for its own ids. It leaves the list when it is destroyed.
class IStoreConnectible {
public:
    IStoreConnectible() = default;
    IStoreConnectible(const IStoreConnectible&) = delete;
    IStoreConnectible& operator=(const IStoreConnectible&) = delete;
    virtual ~IStoreConnectible();

    /// True if the id is this receiver's; then the owned count and the maximum.
    virtual bool GetItemData(const std::string& id, int& current, int& max) = 0;
    /// Grants `count` of the id; true if the id is this receiver's.
    virtual bool OnPurchase(const std::string& id, int count, bool restore) = 0;
    virtual Asset<Sprite> GetPurchaseIcon(const std::string& id) = 0;
    virtual UnlockType OnUnlock(const std::string& id) = 0;
    virtual void OnStoreClose() = 0;
    virtual std::vector<std::string> GetStoreIDs() = 0;
};

} // namespace vetora
