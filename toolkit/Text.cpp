/*
 * Turns whole numbers into text and the start of a text into a number, without asking the locale.
 * The parsing helpers take what they match off the front of the view, so each step goes on where
 * the last one stopped.
 */
#include "toolkit/Text.h"

#include <algorithm>
#include <limits>

namespace morvath {
namespace {

/// Removes from the front of the text the longest run of these characters, and returns it.
TextView takeRun(TextView& text, TextView characters)
{
    // If the whole text matches, the search gives npos and substr takes everything.
    const TextView run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

bool take(TextView& text, char32_t character)
{
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

double unsignedNumber(TextView text)
{
    constexpr TextView digits = U"0123456789";
    double number = 0;
    for (const char32_t digit : takeRun(text, digits))
        number = number * 10 + (digit - U'0');
    if (take(text, U'.')) {
        double divisor = 1;
        for (const char32_t digit : takeRun(text, digits)) {
            divisor *= 10;
            // For "2.25" this adds 2 / 10 and then 5 / 100 to 2.
            number += (digit - U'0') / divisor;
        }
    }
    // Several hundred digits take the sum to infinity, which is cut here to the largest finite
    // double.
    return std::min(number, std::numeric_limits<double>::max());
}

} // namespace

Text decimalText(int number)
{
    const std::string digits = std::to_string(number);
    // Digits and the minus sign are ASCII, so each char widens to the same character.
    return {digits.begin(), digits.end()};
}

double leadingNumber(TextView text)
{
    takeRun(text, U" \t");
    if (take(text, U'-'))
        return -unsignedNumber(text);
    take(text, U'+');
    return unsignedNumber(text);
}

} // namespace morvath
