/*
 * Replaces the `$` forms in a text and works out the arithmetic inside `${...}`. `Substitute`
 * scans from left to right, gives plain names to the lookup and braced text to `Evaluate`, which
 * returns a lone name's text as it is and otherwise runs an `Evaluator`. That is a recursive
 * descent parser: `Sum` calls `Product`, `Product` calls `Factor`, and `Factor` comes back to
 * `Sum` through brackets and function calls, so the depth of the call decides precedence. Its
 * methods all eat from the front of the shared `rest`, so their order of calls must follow the
 * order of the text.
 */
#include "engine/content/Expression.h"

#include "engine/base/Strings.h"
#include "engine/base/TextForm.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace vetora {
namespace {

/// A number or a vector. Arithmetic goes component by component, and a single number stands for all.
using Numbers = std::vector<double>;
using Operation = double (*)(double, double);

// Zero means that no name starts here. A digit cannot lead, so "2x" gives 0 while "x2+1" gives 2.
std::size_t NameLength(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        return 0;
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return static_cast<std::size_t>(std::ranges::find_if_not(text, isLetter) - text.begin());
}

// The index wraps around, which repeats a single number: {2} times {1, 0, 3} gives {2, 0, 6}.
Numbers Combine(const Numbers& a, const Numbers& b, Operation operation) {
    if (a.size() != b.size() && a.size() != 1 && b.size() != 1)
        throw std::runtime_error("vectors of different lengths do not combine");
    Numbers result(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = operation(a[i % a.size()], b[i % b.size()]);
    return result;
}

class Evaluator {
public:
    Evaluator(std::string_view text, const NameLookup& lookUp) : whole(text), rest(text), lookUp(lookUp) {}

    Numbers Evaluate() {
        Numbers result = Sum();
        // Text left over after a complete sum, as in "2 3", is refused here. So is a division by
        // zero, which passes through `Product` as an infinity or NaN.
        if (!Trim(rest).empty() || !std::ranges::all_of(result, [](double n) { return std::isfinite(n); }))
            Fail();
        return result;
    }

private:
    Numbers Sum() {
        // Folding each operand into `value` at once groups from the left: 10-4-3 is 3, not 9.
        for (Numbers value = Product();;) {
            if (Take('+'))
                value = Combine(value, Product(), [](double a, double b) { return a + b; });
            else if (Take('-'))
                value = Combine(value, Product(), [](double a, double b) { return a - b; });
            else
                return value;
        }
    }

    // `%` keeps the sign of its left side, as `fmod` does: -7 % 3 is -1.
    Numbers Product() {
        for (Numbers value = Factor();;) {
            if (Take('*'))
                value = Combine(value, Factor(), [](double a, double b) { return a * b; });
            else if (Take('/'))
                value = Combine(value, Factor(), [](double a, double b) { return a / b; });
            else if (Take('%'))
                value = Combine(value, Factor(), [](double a, double b) { return std::fmod(a, b); });
            else
                return value;
        }
    }

    Numbers Factor() {
        // The minus takes one factor, so "-2*3" is (-2)*3 and "--2" is 2. The {0} only fills the
        // second operand that `Combine` asks for.
        if (Take('-'))
            return Combine(Factor(), {0}, [](double a, double) { return -a; });
        if (Take('('))
            return Bracketed();
        // The failed `Take` calls above have already trimmed `rest`, so a name would start at its
        // first character.
        const std::string_view name = rest.substr(0, NameLength(rest));
        if (name.empty())
            return {Number()};
        rest.remove_prefix(name.size());
        return Take('(') ? Call(name) : Variable(name);
    }

    /// "(1, 0, 2)" is a vector.
    Numbers Bracketed() {
        // The parts are joined into one flat list: "((1, 2), 3)" has three numbers, and "(5)" is
        // simply 5.
        Numbers all;
        do {
            const Numbers next = Sum();
            all.insert(all.end(), next.begin(), next.end());
        } while (Take(','));
        Expect(')');
        return all;
    }

    Numbers Call(std::string_view name) {
        constexpr double toRadians = std::numbers::pi / 180;
        static const std::map<std::string_view, Operation> functions{
            {"sin", [](double a, double) { return std::sin(a * toRadians); }},
            {"cos", [](double a, double) { return std::cos(a * toRadians); }},
            {"sqrt", [](double a, double) { return std::sqrt(a); }},
            {"abs", [](double a, double) { return std::abs(a); }},
            {"floor", [](double a, double) { return std::floor(a); }},
            {"min", [](double a, double b) { return std::min(a, b); }},
            {"max", [](double a, double b) { return std::max(a, b); }},
        };
        const auto function = functions.find(name);
        if (function == functions.end())
            Fail();
        const Numbers first = Sum();
        // Functions of one argument ignore this zero. Being a single number, it fits a first
        // argument of any length, so "sqrt((4, 9))" gives 2 and 3.
        Numbers second{0};
        if (name == "min" || name == "max") {
            Expect(',');
            second = Sum();
        }
        Expect(')');
        return Combine(first, second, function->second);
    }

    Numbers Variable(std::string_view name) {
        Numbers value;
        for (const std::string_view piece : Split(lookUp(name), ','))
            value.push_back(TextForm<double>::Parse(piece));
        if (!Take('.'))
            return value;
        // Searching for an empty text answers 0, which would pass for "x", hence the test for an
        // empty `rest`. A single number answers to all four axes through the modulo below: with
        // the text "5", `.z` is 5.
        const std::size_t axis = std::string_view("xyzw").find(rest.substr(0, 1));
        if (rest.empty() || axis == std::string_view::npos || (value.size() > 1 && axis >= value.size()))
            Fail();
        rest.remove_prefix(1);
        return {value[axis % value.size()]};
    }

    double Number() {
        double number = 0;
        // A literal beyond the range of a double, such as 1e999, is reported as an error too.
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc())
            Fail();
        rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
        return number;
    }

    // Spaces go on both sides of the character, and also when it is not found, so callers can look
    // at `rest` without trimming.
    bool Take(char c) {
        rest = Trim(rest);
        if (!rest.starts_with(c))
            return false;
        rest = Trim(rest.substr(1));
        return true;
    }

    void Expect(char c) {
        if (!Take(c))
            Fail();
    }

    [[noreturn]] void Fail() const { throw ParseError(whole, "an expression with a value"); }

    // Kept in full for the error message, because `rest` shrinks.
    std::string_view whole;
    std::string_view rest;
    const NameLookup& lookUp;
};

std::string Evaluate(std::string_view expression, const NameLookup& lookUp) {
    // A lone name skips the arithmetic, so `${name}` may stand for text that is no number. An
    // empty expression goes on to the evaluator and fails there.
    if (!expression.empty() && NameLength(expression) == expression.size())
        return lookUp(expression);
    // The components are joined by commas, the form that `Variable` splits again: "(0.5, 1.5)"
    // becomes "0.5,1.5".
    std::string text;
    // Rounding turns sin(180) into a clean zero; adding zero drops its sign.
    for (const double number : Evaluator(expression, lookUp).Evaluate())
        text += fmt::format("{}{}", text.empty() ? "" : ",", std::round(number * 1e6) / 1e6 + 0.0);
    return text;
}

} // namespace

std::string Substitute(std::string_view text, const NameLookup& lookUp) {
    std::string result;
    // Looked-up text goes straight to `result`, so a `$` inside it is not replaced in turn.
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        // The number of characters to drop after the `$`, whichever form follows.
        std::size_t used = NameLength(text);
        if (used > 0) {
            result += lookUp(text.substr(0, used));
        } else if (text.starts_with('$')) {
            result += '$';
            used = 1;
        } else if (text.starts_with('{') && text.find('}') != std::string_view::npos) {
            // Counts both braces: for "{a+b}c" the "}" is at 4, `used` is 5, and the expression is
            // the 3 characters from 1 on.
            used = text.find('}') + 1;
            result += Evaluate(Trim(text.substr(1, used - 2)), lookUp);
        } else {
            throw std::runtime_error("a name or {expression} must follow \"$\"; write \"$$\" for the sign");
        }
        text.remove_prefix(used);
    }
    return result.append(text);
}

} // namespace vetora
