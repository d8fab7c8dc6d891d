#pragma once
// The exact text forms of saved values. Saves written by one build must be read by the next, so
// these are fixed byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace veldgrim {

// Appends `utf8` as a quoted string. The text is taken as UTF-8 and written as UTF-16 code units:
// every unit above 127 becomes \u and four lowercase hex digits (characters beyond the BMP as a
// surrogate pair). Quote, backslash, bell, backspace, form feed, line feed, carriage return, tab
// and NUL are escaped as \" \\ \a \b \f \n \r \t \0; every other character is written as it is.
// A byte that is not part of valid UTF-8 is written as U+FFFD.
void AppendSaveString(std::string& out, std::string_view utf8);

// Appends a table key as a quoted member name. Keys are written unchanged except for the quote,
// the backslash and the named control characters, which are escaped as in strings: without that
// a key holding a quote would end the name early and make the whole table unreadable.
void AppendSaveKey(std::string& out, std::string_view key);

// Up to 15 significant digits, "E" exponent form (1E-05, 1E+15) outside [1E-05, 1E+15), and ".0"
// appended when there is neither "." nor an exponent. None for NaN and infinities, which have no
// JSON form.
std::optional<std::string> FormatSaveDouble(double value);

// First the shortest decimal that reads back as the same float, rounded to 7 significant digits
// when it needs more (so 0.7f is 0.7, not 0.699999988); then that decimal written as a double.
std::optional<std::string> FormatSaveFloat(float value);

}  // namespace veldgrim
