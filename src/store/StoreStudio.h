#pragma once

#include <memory>
#include <string>

namespace vetora {
class Object;
class Texture;
} // namespace vetora

namespace vetora::Store {

/// Renders a store item live in its presentation set. Until it exists there is no picture.
class StoreStudio {
public:
    static std::shared_ptr<Texture> StartSession(Object* /*animal*/, const std::string& /*set*/,
                                                 const std::string& /*animation*/) {
        return nullptr;
    }
    static void StopSession() {}
};

} // namespace vetora::Store
