/*
 * Turns strings, table keys and floating-point numbers into the text of a save. A string is
 * decoded to code points and then written as pure ASCII, while a key is copied byte by byte with
 * the same ASCII escapes. A float is first cut to a short decimal, read back as a double and
 * handed to the double formatter, so both number types end in one notation. No state is shared:
 * the string functions append to the caller's buffer, the number functions return a new text or
 * none.
 */
#include "game/core/save_text_format.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace veldgrim {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the code point starting at `text[i]` and advances `i` past it. An invalid or truncated
// sequence yields U+FFFD and consumes one byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    // Where char is signed, a byte such as 0xE2 would be negative and fail the range tests below
    // without this cast.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // allowed range of the second byte (excludes overlongs, surrogates)
    char32_t code = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. They end
    // in the last branch, like stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // After 0xE0 a second byte below 0xA0 would encode a value under 0x800; after 0xED one
        // above 0x9F would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        // These bounds keep the result within 0x10000 to 0x10FFFF, the range a surrogate pair can
        // hold.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ++i;
        return kReplacement;
    }
    // The length test must come first: it keeps the reads of the second byte inside the text.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(byte(i + k))) {
            // Only the lead is consumed, so the bytes after it are decoded afresh: E2 82 41 gives
            // U+FFFD twice and then "A".
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

void AppendUnitEscape(std::string& out, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
}

// The escape of an ASCII character, or null when it is written as it is.
const char* AsciiEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\a':
            return "\\a";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\0':
            return "\\0";
        default:
            return nullptr;
    }
}

// Significant digits of a decimal such as "-0.0125", "16777216" or "1.5e-07".
std::size_t SignificantDigits(std::string_view decimal) {
    // Sign, point and exponent are dropped, then the span from the first to the last non-zero
    // digit is counted: "-0.0125" leaves "00125", which gives 3.
    std::string digits;
    for (const char c : decimal.substr(0, decimal.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return digits.find_last_not_of('0') - first + 1;
}

}  // namespace

void AppendSaveString(std::string& out, std::string_view utf8) {
    out += '"';
    // The header has no increment because DecodeUtf8 moves the index itself.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, i);
        if (code < 0x80) {
            const char c = static_cast<char>(code);
            const char* escape = AsciiEscape(c);
            if (escape) {
                out += escape;
            } else {
                out += c;
            }
        } else if (code < 0x10000) {
            AppendUnitEscape(out, code);
        } else {
            // U+1F600 leaves the offset 0xF600, whose upper ten bits give 0xD83D and lower ten
            // 0xDE00.
            const char32_t offset = code - 0x10000;
            AppendUnitEscape(out, 0xD800 + (offset >> 10));
            AppendUnitEscape(out, 0xDC00 + (offset & 0x3FF));
        }
    }
    out += '"';
}

void AppendSaveKey(std::string& out, std::string_view key) {
    out += '"';
    for (const char c : key) {
        const char* escape = AsciiEscape(c);
        if (escape) {
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::optional<std::string> FormatSaveDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    // "general" with a precision is printf's %.15g, without its locale dependence.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // to_chars writes no terminating NUL, so the end pointer sets the length.
    std::string text(buffer, result.ptr);
    bool hasPointOrExponent = false;
    for (char& c : text) {
        if (c == 'e') c = 'E';
        if (c == '.' || c == 'E') hasPointOrExponent = true;
    }
    if (!hasPointOrExponent) text += ".0";
    return text;
}

std::optional<std::string> FormatSaveFloat(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // 16777216 has 8 digits, so it is rounded to 1.677722e+07 and saved as 16777220.0.
    if (SignificantDigits(std::string_view(buffer, written.ptr - buffer)) > 7)
        written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    double decimal = 0.0;
    // Going through the decimal matters: widening 0.7f directly would print 0.699999988079071.
    std::from_chars(buffer, written.ptr, decimal);
    return FormatSaveDouble(decimal);
}

}  // namespace veldgrim
