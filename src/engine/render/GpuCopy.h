#pragma once

#include <memory>

namespace vetora {

/// What the renderer has uploaded of a texture or a model.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Holds a resource's `GpuCopy`, so that it is freed with the resource. Copying the resource leaves it behind.
class GpuCopySlot {
public:
    GpuCopySlot() = default;
    GpuCopySlot(const GpuCopySlot&) {}
    GpuCopySlot& operator=(const GpuCopySlot&) {
        copy.reset();
        return *this;
    }

    mutable std::unique_ptr<GpuCopy> copy;
};

} // namespace vetora
