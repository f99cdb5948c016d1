#pragma once

#include <string>
#include <string_view>

namespace morvath {

/// One element for each character, so that "Ñ" counts as one.
using Text = std::u32string;
using TextView = std::u32string_view;

Text decimalText(int number);

/// The number that begins the text, as in " -2.5 kg", or 0 if none does. The decimal mark is the
/// point in every locale, and the result is finite however many digits there are.
double leadingNumber(TextView text);

} // namespace morvath
