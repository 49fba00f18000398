/*
 * Reads one line of a clip into a `Track` and gives its value at any share of the clip's length.
 * The order of reading matters: the property settles the kind and the axes, these decide the
 * effect, and all of them decide how keys and wave are parsed. `FindTarget` looks up the object to
 * move, and `At` needs nothing but the finished track.
 */
#include "engine/animation/Track.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

using Property = Track::Property;

std::optional<ValueKind> KindOf(const FieldType& type) {
    const std::pair<const FieldType*, ValueKind> kinds[] = {
        {&TypeOfField<bool>(), ValueKind::flag},    {&TypeOfField<int>(), ValueKind::whole},
        {&TypeOfField<float>(), ValueKind::number}, {&TypeOfField<Vec2>(), ValueKind::vector2},
        {&TypeOfField<Vec3>(), ValueKind::vector3}, {&TypeOfField<Vec4>(), ValueKind::vector4},
        {&TypeOfField<Color>(), ValueKind::color},
    };
    // Types are told apart by address, so this relies on `TypeOfField` giving the same object for
    // a type every time.
    for (const auto& [known, kind] : kinds)
        if (known == &type)
            return kind;
    return std::nullopt;
}

void ReadField(const Node& line, std::string_view name, Track& track) {
    // The fields are listed from an instance, so one is made just to look at and is dropped on
    // return.
    const auto sample = track.component->create();
    const FieldList fields = track.component->fieldsOf(*sample);
    const Field* field = fields.Find(name);
    if (!field)
        line.Fail(fmt::format("{} has no field \"{}\"", track.component->name, name));
    const auto kind = KindOf(*field->type);
    if (!kind)
        line.Fail(fmt::format("{} is no flag, number, vector or colour, and so cannot be animated", name));
    // "enabled" must be among the component's fields like any other, but is marked as a property
    // of its own.
    track.property = name == "enabled" ? Property::enabled : Property::field;
    track.field = name;
    track.kind = *kind;
}

/// Reads the keyword: `turn`, `turn.x`, `Image.color` or `Image.color.a`.
void ReadProperty(const Node& line, Track& track) {
    const auto words = Split(line.keyword, '.');
    // Counts the words that name the property; one more may name an axis. It stays 1 for `turn.x`
    // and becomes 2 for `Image.color.a`.
    std::size_t used = 1;
    if (words[0] == "move") {
        track.property = Property::position;
    } else if (words[0] == "turn") {
        track.property = Property::rotation;
    } else if (words[0] == "scale") {
        track.property = Property::scale;
    } else if (words[0] == "active") {
        track.property = Property::active;
        track.kind = ValueKind::flag;
    } else {
        track.component = ComponentRegistry::Get().FindType(words[0]);
        if (!track.component || words.size() < 2)
            line.Fail("expected move, turn, scale, active or a component's field, not \"" + line.keyword + "\"");
        ReadField(line, words[used++], track);
    }

    const auto count = static_cast<std::size_t>(ComponentCount(track.kind));
    // One bit for each component: three of them give binary 111.
    track.axes = (1U << count) - 1;
    if (words.size() == used)
        return;
    const std::string_view names = track.kind == ValueKind::color ? "rgba" : "xyzw";
    const std::size_t axis = names.find(words[used]);
    // The length is tested because `find` would also accept "xy", or an empty word, at position 0.
    // An unknown letter gives `npos`, which the last test catches along with a z on a two-part
    // value.
    if (words.size() > used + 1 || words[used].size() != 1 || count == 1 || axis >= count)
        line.Fail("\"" + line.keyword + "\" names no axis of the value");
    // For `Image.color.a` the axis is 3 and the mask binary 1000.
    track.axes = 1U << axis;
    track.singleAxis = true;
}

Track::Effect ReadEffect(const Node& line, const Track& track) {
    const bool hasKeys = line.values.size() > 1;
    const bool isPose = !track.component && track.property != Property::active;
    // Unless the line says otherwise, move, turn and scale build on the pose below, and so does a
    // wave without keys. Active and component fields with keys replace what was there.
    const bool relative = line.Get("relative", isPose || !hasKeys);
    if (track.kind == ValueKind::flag && (relative || line.Find("wave")))
        line.Fail("a flag can only be set by keys");
    if (!relative && !hasKeys)
        line.Fail("a wave that is not relative needs a key to swing around");
    if (!relative)
        return Track::Effect::replace;
    // Scales and colours are factors: a key of 1.5 over a scale of 2 shows 3. Everything else is
    // added.
    const bool isFactor = track.property == Property::scale || track.kind == ValueKind::color;
    return isFactor ? Track::Effect::multiply : Track::Effect::add;
}

void ReadValues(const Node& line, float length, Ease ease, Track& track) {
    // A single axis of a vector or colour has plain numbers as its keys.
    const ValueKind kind = track.singleAxis ? ValueKind::number : track.kind;
    const std::vector<std::string_view> texts(line.values.begin() + 1, line.values.end());
    try {
        track.keys = Curve::Parse(texts, kind, length, line.Get("ease", ease));
        if (const std::string* amplitude = line.Find("wave"))
            track.amplitude = ParseValue(kind == ValueKind::color ? ValueKind::vector4 : kind, *amplitude);
    } catch (const ParseError& error) {
        line.Fail(error.what());
    }
    // A wave without keys needs a neutral middle, which for a factor is 1: an amplitude of 0.1
    // then swings between 0.9 and 1.1.
    if (texts.empty() && track.effect == Track::Effect::multiply)
        track.keys = Curve({{.value = Vec4(1)}});
}

// For a `turn` from 0 to 1, `hop` is one arch with its top at 0.5, `lift` rises in the first half
// and rests at 0 in the second, and the sine goes both ways. At 0.75 they give about 0.71, 0 and
// -1.
float WaveAt(Track::Wave wave, float turn) {
    if (wave == Track::Wave::hop)
        return std::sin(turn * pi);
    const float sine = std::sin(turn * 2 * pi);
    return wave == Track::Wave::lift ? std::max(sine, 0.F) : sine;
}

} // namespace

Track Track::Read(const Node& line, float length, Ease ease) {
    line.AllowOnly({"ease", "relative", "wave", "shape", "cycles", "phase"});
    Track track;
    track.source = line.source;
    ReadProperty(line, track);
    track.target = line.Value(0);
    // A closing "?" marks the target as optional and is no part of its name.
    track.optional = track.target.ends_with('?');
    if (track.optional)
        track.target.pop_back();
    if (line.values.size() < 2 && !line.Find("wave"))
        line.Fail("a track needs a target, and then keys or a wave");
    if (!line.children.empty())
        line.children.front().Fail("a track has no lines below it");

    // Must come before `ReadValues`, which looks at the effect.
    track.effect = ReadEffect(line, track);
    ReadValues(line, length, ease, track);
    track.wave = line.Get("shape", Wave::sine);
    track.cycles = line.Get("cycles", 1.F);
    track.phase = line.Get("phase", 0.F);
    // The sum is not finite if either number is infinite or NaN, so one test covers both.
    if (track.cycles <= 0 || !std::isfinite(track.cycles + track.phase))
        line.Fail("cycles must be above 0, and finite like the phase");
    return track;
}

Vec4 Track::At(float share) const {
    const float turns = share * cycles + phase;
    // Keeps the place within the cycle: 2 cycles with phase 0.25 are at 1.25 halfway through the
    // clip, which gives 0.25. `floor` also brings a negative phase into range, -0.25 becoming
    // 0.75.
    float turn = turns - std::floor(turns);
    // Where the clip ends together with a cycle, that cycle's end shows and not the next one's start.
    if (turn == 0 && share >= 1)
        turn = 1;
    Vec4 value = keys.At(turn);
    if (amplitude != Vec4{})
        value += amplitude * WaveAt(wave, turn);
    // The one number is spread over all axes, because `Puppet::Sample` picks it up at whichever
    // axis the mask names.
    return singleAxis ? Vec4(value.x) : value;
}

Object* Track::FindTarget(Object& animated) const {
    Object* object = target == "." ? &animated : animated.Find(target);
    if (!object || !component)
        return object;
    const auto isWanted = [this](const auto& had) { return had->TypeName() == component->name; };
    // An object without the component counts as missing, so `Puppet::Bind` leaves the track out
    // instead of making a channel for it.
    return std::ranges::any_of(object->Components(), isWanted) ? object : nullptr;
}

std::string Track::DescribeMissingTarget(const Object& animated) const {
    return fmt::format("the track at {} finds no \"{}\"{} in {}", source.Describe(), target,
                       component ? " with a " + component->name : "", animated.Path());
}

} // namespace vetora
