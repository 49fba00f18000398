#pragma once

#include <unistd.h>

namespace vetora::device {

/// Owns what `open` or `socket` returned, which may be their -1.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

private:
    int number;
};

} // namespace vetora::device
