/*
 * Makes numbers and names fit for a comma-separated text before they are appended, so that
 * StateReader can split and parse them again.
 */
#include "core/record/StateText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view Separators = ",|&`";

// `limit` lies a little below the type's largest value, whose rounded digits would not read back.
template <class Real>
Real Finite(Real number, Real limit) {
    // std::clamp would let a NaN through, so it becomes 0 first.
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

}  // namespace

std::string_view WithoutFinalComma(std::string_view text) {
    if (text.ends_with(',')) text.remove_suffix(1);
    return text;
}

void StateWriter::Write(float number) {
    Append(ToText(Finite(number, 3.402823e38f)));
}

void StateWriter::Write(double number) {
    Append(ToText(Finite(number, 1e308)));
}

void StateWriter::Write(std::string name) {
    std::erase_if(name, [](char letter) { return Separators.find(letter) != std::string_view::npos; });
    Append(name);
}

void StateWriter::Append(std::string_view piece) {
    // An empty first piece counts too: an empty name and then 5 give ",5".
    if (!std::exchange(m_IsFirst, false)) m_Text += ',';
    m_Text += piece;
}
