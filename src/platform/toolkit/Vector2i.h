/*
 * Holds a pair of whole numbers, zero by default and equal when both members are.
 */
#pragma once

#include "engine/base/Fields.h"

namespace vetora {

struct Vector2i {
    int x = 0;
    int y = 0;

    Vector2i() = default;
    Vector2i(int x, int y) : x(x), y(y) {}

    bool operator==(const Vector2i&) const = default;

    VETORA_RECORD(Vector2i, x, y)
};

} // namespace vetora
