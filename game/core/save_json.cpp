/*
 * Turns a save text into a SaveJson tree by recursive descent, and converts the number tokens of
 * that tree on request. The parser keeps one position in the text; ParseValue picks a reader by
 * the first character, and the object and array readers call it back one level deeper. A syntax
 * error throws at once, so a caller gets the whole tree or none of it. Numbers stay as written
 * until NumberAsDouble or NumberAsInteger converts them, so no digits are lost before the wanted
 * type is known.
 */
#include "game/core/save_json.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "game/core/save_format_error.hpp"

namespace veldgrim {
namespace {

// Deeper texts are not saves; the limit keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Each continuation byte takes six of the low bits and the lead byte takes what remains: U+20AC
// goes through the three-byte branch and becomes E2 82 AC. ParseUnicodeEscape supplies the code,
// which is at most U+10FFFF and not a surrogate.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The readers of objects, arrays, numbers and strings start with pos_ on their first character and
// leave it just past their last one, with trailing whitespace still unread. The callers rely on
// this to find the comma, colon or bracket that follows.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    SaveJson ParseDocument() {
        SaveJson root = ParseValue(0);
        SkipWhitespace();
        // Without this test a text such as {} x would pass as an empty object and the rest would
        // be ignored.
        if (pos_ != text_.size()) Fail(pos_, "unexpected text after the value");
        return root;
    }

  private:
    [[noreturn]] void Fail(std::size_t at, const std::string& problem) const {
        throw SaveFormatError("", "syntax error at " + TextPosition(text_, at) + ": " + problem);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The NUL given at the end of the text equals none of the characters the callers compare it
    // with, so they need no AtEnd test of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipWhitespace() {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                            text_[pos_] == '\r'))
            ++pos_;
    }

    void Expect(char c, const char* what) {
        if (AtEnd() || text_[pos_] != c) Fail(pos_, std::string("expected ") + what);
        ++pos_;
    }

    SaveJson ParseValue(int depth) {
        SkipWhitespace();
        if (AtEnd()) Fail(pos_, "expected a value, found the end of the text");
        SaveJson value;
        // Set after the whitespace is skipped, so an error position points at the value's first
        // character.
        value.offset = pos_;
        const char c = text_[pos_];
        if (c == '{') {
            // The root has depth 0, so 64 containers may nest and the 65th fails here; plain
            // values add no level.
            if (depth >= kMaxDepth) Fail(pos_, "nested too deeply");
            ParseObject(value, depth + 1);
        } else if (c == '[') {
            if (depth >= kMaxDepth) Fail(pos_, "nested too deeply");
            ParseArray(value, depth + 1);
        } else if (c == '"') {
            value.kind = SaveJson::Kind::String;
            value.text = ParseString();
        } else if (c == '-' || IsDigit(c)) {
            value.kind = SaveJson::Kind::Number;
            value.text = ParseNumber();
        } else if (ConsumeWord("true")) {
            value.kind = SaveJson::Kind::Bool;
            value.boolean = true;
        } else if (ConsumeWord("false")) {
            value.kind = SaveJson::Kind::Bool;
        } else if (ConsumeWord("null")) {
            value.kind = SaveJson::Kind::Null;
        } else {
            Fail(pos_, "expected a value");
        }
        return value;
    }

    bool ConsumeWord(std::string_view word) {
        // The character after the word is not looked at: truex gives true here, and the x then
        // fails in the caller, which expects a separator, a closing bracket or the end.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    void ParseObject(SaveJson& value, int depth) {
        value.kind = SaveJson::Kind::Object;
        ++pos_;
        SkipWhitespace();
        if (Peek() == '}') {
            ++pos_;
            return;
        }
        while (true) {
            SkipWhitespace();
            if (Peek() != '"') Fail(pos_, "expected a member name in quotes");
            std::string name = ParseString();
            SkipWhitespace();
            Expect(':', "':' after the member name");
            SaveJson member = ParseValue(depth);
            // A repeated name is added again instead of replacing the earlier one; FindMember
            // settles which counts.
            value.members.push_back({std::move(name), std::move(member)});
            SkipWhitespace();
            if (Peek() == ',') {
                // After a comma the loop demands another quoted name, so {"a":1,} is an error.
                ++pos_;
                continue;
            }
            Expect('}', "',' or '}' in an object");
            return;
        }
    }

    void ParseArray(SaveJson& value, int depth) {
        value.kind = SaveJson::Kind::Array;
        ++pos_;
        SkipWhitespace();
        if (Peek() == ']') {
            ++pos_;
            return;
        }
        while (true) {
            // ParseValue does not accept a closing bracket, so [1,] fails here; the empty array
            // has already returned above.
            value.items.push_back(ParseValue(depth));
            SkipWhitespace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']', "',' or ']' in an array");
            return;
        }
    }

    std::string ParseNumber() {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero ends the whole part: for 012 the token is 0, and the 1 then fails in the
        // caller.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek()))
                ++pos_;
        } else {
            Fail(pos_, "expected a digit");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) Fail(pos_, "expected a digit after '.'");
            while (IsDigit(Peek()))
                ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) Fail(pos_, "expected a digit in the exponent");
            while (IsDigit(Peek()))
                ++pos_;
        }
        // Kept as text because a double would round a token such as 9007199254740993, which
        // NumberAsInteger returns exactly.
        return std::string(text_.substr(start, pos_ - start));
    }

    // Four hex digits after "\u".
    char32_t ParseHexUnit() {
        if (pos_ + 4 > text_.size()) Fail(pos_, "expected four hex digits after \\u");
        char32_t unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[pos_ + k];
            // Makes room for the next digit, the first one ending up highest: 20ac builds up as 2,
            // 20, 20a, 20ac.
            unit <<= 4;
            if (IsDigit(c)) {
                unit |= static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<char32_t>(c - 'A' + 10);
            } else {
                Fail(pos_ + k, "expected four hex digits after \\u");
            }
        }
        pos_ += 4;
        return unit;
    }

    // After "\u": one UTF-16 unit, joined with a following low surrogate when it is a high one.
    // A surrogate without its partner has no UTF-8 form and reads as U+FFFD.
    char32_t ParseUnicodeEscape() {
        const char32_t unit = ParseHexUnit();
        if (unit >= 0xDC00 && unit <= 0xDFFF) return 0xFFFD;
        if (unit < 0xD800 || unit > 0xDBFF) return unit;
        if (text_.substr(pos_, 2) != "\\u") return 0xFFFD;
        const std::size_t save = pos_;
        pos_ += 2;
        const char32_t low = ParseHexUnit();
        if (low < 0xDC00 || low > 0xDFFF) {
            pos_ = save;  // not a pair: the next escape stands on its own
            return 0xFFFD;
        }
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    // Reads member names as well as string values. Working byte by byte suits UTF-8, where no byte
    // of a multi-byte character equals a quote or a backslash. An unclosed string is reported at
    // its opening quote, which is easier to find than the end of the text.
    std::string ParseString() {
        const std::size_t start = pos_;
        ++pos_;
        std::string out;
        while (true) {
            if (AtEnd()) Fail(start, "string is not closed");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) Fail(start, "string is not closed");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '0':
                    // Takes the single digit only, so \012 is a NUL followed by the characters 1
                    // and 2.
                    out += '\0';
                    break;
                case 'u':
                    AppendUtf8(out, ParseUnicodeEscape());
                    break;
                default:
                    // pos_ is already past the backslash and the letter, so two back is where the
                    // escape starts.
                    Fail(pos_ - 2, std::string("unknown escape \\") + e);
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// A token's value read as a double; none when it does not read whole or is out of range.
std::optional<double> ReadDouble(std::string_view token) {
    double value = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size()) return std::nullopt;
    return value;
}

// The save writer keeps 15 significant digits, which rounds the largest doubles up to
// 1.79769313486232E+308, just past the double range. A number beyond the range by no more than
// that rounding reads as the largest double of its sign; one further out stays out of range, as
// does one too small to be told from zero.
std::optional<double> LargestWithinWritersRounding(std::string_view token) {
    // Compared a tenth of the way down, where both sides are doubles: the exponent one lower.
    std::string tenth(token);
    const std::size_t e = tenth.find_first_of("eE");
    if (e == std::string::npos) {
        tenth += "e-1";
    } else {
        std::string_view digits = std::string_view(tenth).substr(e + 1);
        // std::from_chars does not accept a leading plus, which the writer's exponents have.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        int exponent = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // A negative exponent gives none, as does one that does not fit an int.
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || exponent < 0)
            return std::nullopt;
        tenth = tenth.substr(0, e) + "e" + std::to_string(exponent - 1);
    }
    // 1.79769313486232E+308 becomes 1.79769313486232e307, which equals this limit and so reads as
    // the largest double; 1.8E+308 becomes 1.8e307, lies above it and gives none.
    static const double kLargestWrittenTenth = *ReadDouble("1.79769313486232e307");
    const std::optional<double> value = ReadDouble(tenth);
    if (!value || std::fabs(*value) > kLargestWrittenTenth) return std::nullopt;
    return std::copysign(std::numeric_limits<double>::max(), *value);
}

}  // namespace

// Searches from the back, so for {"a":1,"a":2} it finds the 2. The pointer leads into this value's
// own members and holds only while they are unchanged.
const SaveJson* SaveJson::FindMember(std::string_view name) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == name) return &it->value;
    return nullptr;
}

std::string_view KindName(SaveJson::Kind kind) {
    switch (kind) {
        case SaveJson::Kind::Null:
            return "null";
        case SaveJson::Kind::Bool:
            return "bool";
        case SaveJson::Kind::Number:
            return "number";
        case SaveJson::Kind::String:
            return "string";
        case SaveJson::Kind::Array:
            return "array";
        case SaveJson::Kind::Object:
            return "object";
    }
    return "value";
}

// Works on the token alone and does not look at kind, so the caller checks first that the value is
// a number.
std::optional<double> NumberAsDouble(const SaveJson& number) {
    double value = 0.0;
    const char* first = number.text.data();
    const char* last = first + number.text.size();
    const auto result = std::from_chars(first, last, value);
    // std::from_chars reports this code for numbers too large and too small alike, and leaves
    // value untouched. The helper sorts them out, once the end pointer shows that the whole token
    // was a number.
    if (result.ec == std::errc::result_out_of_range && result.ptr == last)
        return LargestWithinWritersRounding(number.text);
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

std::optional<long long> NumberAsInteger(const SaveJson& number) {
    const std::string& token = number.text;
    // A token without a point or exponent is read directly as an integer, since going through a
    // double would lose digits above 2^53.
    if (token.find_first_of(".eE") == std::string::npos) {
        long long value = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        if (result.ec != std::errc() || result.ptr != token.data() + token.size())
            return std::nullopt;
        return value;
    }
    // Only tokens such as 12.0, 1E2 or 1.5 get here: the first two give 12 and 100, the last has a
    // fraction and gives none.
    const std::optional<double> value = NumberAsDouble(number);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (!value || *value != std::trunc(*value) || std::fabs(*value) >= 9223372036854775808.0)
        return std::nullopt;
    // The range test above has to come first, because converting a double that does not fit is
    // undefined behaviour.
    return static_cast<long long>(*value);
}

// The parser only views the text while it runs; the tree holds its own copies of names and values,
// so it may outlive the text.
SaveJson ParseSaveJson(std::string_view text) { return Parser(text).ParseDocument(); }

}  // namespace veldgrim
