#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/content/Node.h"

#include <algorithm>

namespace vetora {

VETORA_ENUM(Timbre, tone, bell, bar, pluck, noise, voice);

/// Values spread evenly over a note, written "a>b>c".
template <class T>
struct Sweep {
    std::vector<T> points;

    explicit operator bool() const { return !points.empty(); }
    /// `progress` goes from 0 to 1.
    T At(float progress) const {
        const float place = progress * static_cast<float>(points.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const T& from = points[index];
        return from + (points[std::min(index + 1, points.size() - 1)] - from) * (place - std::floor(place));
    }
};

/// One line of a sound recipe: a row of notes of one timbre. docs/formats/sound.md explains the members.
struct SoundLayer {
    static SoundLayer Read(const Node& line);

    Timbre timbre = Timbre::tone;
    /// In hertz; an empty one is a rest.
    std::vector<Sweep<float>> notes;
    float start = 0;
    float duration = 0;
    float step = 0;
    int repeat = 1;
    float vary = 0;

    Sweep<float> gain;
    float attack = 0;
    float release = 0;
    float decay = 0;
    /// Rate and depth.
    Vec2 vibrato{};
    Vec2 tremolo{};

    Sweep<float> lowpass;
    Sweep<float> highpass;
    Sweep<float> band;
    float sharpness = 0;

    /// The first three resonances of the mouth.
    Sweep<Vec3> formants;
    float size = 1;
    float rough = 0;
    float breath = 0;
};

/// A number of seconds from an attribute, refused unless it is within reason for a recipe.
float ReadSeconds(const Node& line, std::string_view key, float fallback);

} // namespace vetora
