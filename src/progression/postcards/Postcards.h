#pragma once

namespace vetora {

class AnimalData;

/// The postcards that patients leave. Until the album exists none is left.
class Postcards {
public:
    /// True when it took a postcard and destroyed the patient's object.
    static bool OnAnimalDischarge(AnimalData& /*animal*/, bool /*ignoreValues*/) { return false; }
};

} // namespace vetora
