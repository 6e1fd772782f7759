/*
 * Turns attribute text into typed values, each ReadValue telling by its result whether the text
 * fitted. Numbers go through a Calculator that descends from sums to products to factors, eating
 * the text from the front. A failure inside it is a NaN, which passes through all further
 * arithmetic to the final check.
 */
#include "engine/layout/Values.h"

#include <limits>

#include "engine/base/Numbers.h"
#include "engine/draw/Picture.h"

namespace {

// Works out sums and products with brackets. Whatever it cannot read makes the result NaN.
class Calculator {
public:
    explicit Calculator(std::string_view text) : m_Rest(text) {}

    double Result() {
        const double value = Sum();
        // Text left over is a failure too, as in "2 3".
        return Trim(m_Rest).empty() ? value : Failure;
    }

private:
    static constexpr double Failure = std::numeric_limits<double>::quiet_NaN();

    bool Take(char symbol) {
        m_Rest = Trim(m_Rest);
        if (!m_Rest.starts_with(symbol)) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    // Works from left to right, with products bound tighter: "600/2 - (8 + 4)*2" is 300 - 24, so
    // 276.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            return Take(')') ? value : Failure;
        }
        // Stays NaN if no number can be read. from_chars does not skip blanks, but the Takes above
        // have trimmed them.
        double value = Failure;
        m_Rest.remove_prefix(std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value).ptr - m_Rest.data());
        return value;
    }

    std::string_view m_Rest;
};

}  // namespace

bool ReadValue(std::string_view text, float& value) {
    const double result = Calculator(text).Result();
    // Turns away a division by zero as well, and leaves the value as it was.
    if (!std::isfinite(result)) return false;
    value = static_cast<float>(result);
    return true;
}

bool ReadValue(std::string_view text, int& value) {
    const double result = Calculator(text).Result();
    // NaN equals nothing, so it fails here, as does a fraction: "7/2" is refused, not rounded.
    if (result != ToInt(result)) return false;
    value = ToInt(result);
    return true;
}

bool ReadValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ReadValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ReadValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::FromHex(text);
    value = color.value_or(value);
    return color.has_value();
}

bool ReadValue(std::string_view text, const Picture*& value) {
    // An unknown name sets the pointer to null, while a bad colour or number keeps the old value.
    value = Picture::FindSprite(text);
    return value != nullptr;
}
