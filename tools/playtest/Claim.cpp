/*
 * Checks one claim of a playtest step against the game and throws with the actual value if it does
 * not hold. The claim starts at a given word of the step, and a leading "no" turns it round. Its
 * first word then chooses the source: scheduled notifications, visible texts, logged lines, a
 * stored preference or visibility. Any other word is taken as an object, one property of which is
 * measured as text and compared.
 */
#include "playtest/Claim.h"

#include "device/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace vetora {
namespace {

/// "position", "euler", "scale" and "screen", or "Component.field".
std::string Measure(Object& object, const std::string& property) {
    if (property == "position")
        return TextForm<Vec3>::Print(object.Position());
    if (property == "euler")
        return TextForm<Vec3>::Print(object.Euler());
    if (property == "scale")
        return TextForm<Vec3>::Print(object.Scale());
    if (property == "screen")
        return TextForm<Vec2>::Print(Sight::PointOf(object));

    // The part before the first dot names the component and the part after the last one its field.
    const auto words = Split(property, '.');
    const ComponentType* type = ComponentRegistry::Get().FindType(words.front());
    for (const auto& component : object.Components()) {
        // An unknown component type skips the whole list and so ends in the error below, as does a
        // field that is missing or not simple.
        if (!type || component->TypeName() != type->name)
            continue;
        const FieldList fields = type->fieldsOf(*component);
        const Field* field = fields.Find(words.back());
        if (field && field->type->GetKind() == FieldType::Kind::simple)
            return static_cast<const SimpleType*>(field->type)->Print(field->value);
    }
    throw std::runtime_error(object.Path() + " has no " + property);
}

/// A property, or one component of it if it ends in ".x", ".y" or ".z".
std::string MeasureAxis(Object& object, const std::string& property) {
    constexpr std::array<std::string_view, 3> axes{".x", ".y", ".z"};
    for (std::size_t axis = 0; axis < axes.size(); ++axis)
        if (property.ends_with(axes.at(axis)))
            return std::string(Split(Measure(object, property.substr(0, property.size() - 2)), ',').at(axis));
    return Measure(object, property);
}

bool Compares(const std::string& actual, const std::string& relation, const std::string& wanted) {
    // Equality is one of text, so the wanted value has to be written just as the property prints:
    // "1.0" does not equal "1". Only the order relations read both sides as numbers.
    if (relation == "==" || relation == "!=")
        return (actual == wanted) == (relation == "==");
    const auto a = TextForm<float>::Parse(actual);
    const auto b = TextForm<float>::Parse(wanted);
    if (relation == "<" || relation == ">")
        return relation == "<" ? a < b : a > b;
    throw ParseError(relation, "one of == != < >");
}

// Looks for the part anywhere within a text. An empty list satisfies a "no" claim and fails a
// plain one.
void RequireAny(const std::vector<std::string>& texts, const std::string& part, bool wanted) {
    if (std::ranges::any_of(texts, [&](const std::string& t) { return t.find(part) != std::string::npos; }) != wanted)
        throw std::runtime_error(
            fmt::format("\"{}\" is {}among: {}", part, wanted ? "not " : "", fmt::join(texts, " | ")));
}

/// One line of the device's list of notifications for each that it is to show.
std::vector<std::string> ScheduledNotifications(const std::string& dataFolder) {
    const std::string path = dataFolder + "/notifications.jsonl";
    // Without the file nothing counts as scheduled, which is no error: "no scheduled" claims then
    // hold.
    if (!std::filesystem::exists(path))
        return {};
    const std::string journal = ReadFile(path);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(journal, '\n'))
        if (!line.empty())
            lines.emplace_back(line);
    return lines;
}

} // namespace

// Tells whether the claim is about scheduled notifications, which are read from a file in the data
// folder rather than from the scene. It skips a leading "no" just as RequireClaim() does, and the
// two have to agree on that.
bool HoldsWithoutGame(const Node& step, std::size_t first) {
    const bool wanted = step.Value(first) != "no";
    return step.Value(first + (wanted ? 0 : 1)) == "scheduled";
}

void RequireClaim(const Node& step, std::size_t first, const std::vector<std::string>& logged,
                  const std::string& dataFolder) {
    const bool wanted = step.Value(first) != "no";
    // Counts from the first word after an optional "no": with first at 1 and "no text Sold",
    // word(0) is "text" and word(1) is "Sold".
    const auto word = [&](std::size_t index) { return step.Value(first + index + (wanted ? 0 : 1)); };

    if (word(0) == "scheduled") {
        RequireAny(ScheduledNotifications(dataFolder), word(1), wanted);
    } else if (word(0) == "text") {
        RequireAny(Sight::VisibleTexts(), word(1), wanted);
    } else if (word(0) == "logged") {
        RequireAny(logged, word(1), wanted);
    } else if (word(0) == "stored") {
        const std::string value = device::Preferences::Get().GetString(word(1));
        // It is enough that the stored value contains the wanted text; it need not equal it.
        if ((value.find(word(2)) != std::string::npos) != wanted)
            throw std::runtime_error(fmt::format("the preference {} is \"{}\"", word(1), value));
    } else if (word(0) == "visible") {
        if ((Sight::FindVisible(word(1)) != nullptr) != wanted)
            throw std::runtime_error(word(1) + (wanted ? " is not visible" : " is visible"));
    } else {
        // A visible match comes first, so that of several objects the one on the screen is
        // measured; a hidden one still serves if none is visible.
        Object* visible = Sight::FindVisible(word(0));
        Object* object = visible ? visible : World::Get().Find(word(0));
        // A missing object fails a "no" claim too, as there is nothing to measure; its absence
        // from the screen is claimed with "no visible".
        if (!object)
            throw std::runtime_error("there is no " + word(0));
        const std::string actual = MeasureAxis(*object, word(1));
        // For "no Door position.x > 3" a position of 2 passes, since the comparison is false as
        // wanted, and 4 throws.
        if (Compares(actual, word(2), word(3)) != wanted)
            throw std::runtime_error(fmt::format("{} of {} is {}", word(1), word(0), actual));
    }
}

} // namespace vetora
