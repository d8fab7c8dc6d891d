/*
 * Scans the text once from left to right, copying plain stretches into runs and letting each
 * recognised tag change the current style. ParseMarkup keeps a stack of open tags, each with the
 * style that held before it, so a closing tag can restore that style. ReadTag decides whether a
 * '<' really starts a tag; if not, the character goes into the text like any other, so no input is
 * refused.
 */
#include "engine/ui/text_markup.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace vg {

namespace {

enum class TagKind { Size, Color, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing;
    std::string value;
};

// The end check makes the whole string count: "40px" parses as 40 but stops early and is refused,
// as are "0", "-5" and "1001" by the range.
std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    return n;
}

std::optional<glm::vec4> ParseColor(std::string_view v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    glm::vec4 c(1.0f);
    // Pair i sits at characters 1 + 2i and 2 + 2i. For "#ff0000" i runs from 0 to 2 and alpha
    // keeps its initial 1; nine characters give a fourth round, which sets alpha.
    for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        unsigned byte = 0;
        auto first = v.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(first, first + 2, byte, 16);
        // A pair such as "f#" parses as one digit without an error, so the end has to be compared
        // too.
        if (ec != std::errc() || end != first + 2) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(byte) / 255.0f;
    }
    return c;
}

// The tag starting at text[0] == '<', with its length; none when it is not one we know.
std::optional<std::pair<Tag, size_t>> ReadTag(std::string_view text) {
    size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(1, close - 1);
    bool closing = !inner.empty() && inner[0] == '/';
    if (closing) inner.remove_prefix(1);
    std::string_view name = inner, value;
    if (size_t eq = inner.find('='); eq != std::string_view::npos) {
        name = inner.substr(0, eq);
        value = inner.substr(eq + 1);
    }
    Tag tag{TagKind::Bold, closing, std::string(value)};
    if (name == "size")
        tag.kind = TagKind::Size;
    else if (name == "color")
        tag.kind = TagKind::Color;
    else if (name == "b")
        tag.kind = TagKind::Bold;
    else if (name == "i")
        tag.kind = TagKind::Italic;
    else
        return std::nullopt;
    bool takesValue = tag.kind == TagKind::Size || tag.kind == TagKind::Color;
    // An opening size or color tag needs an '=', an opening b or i must not have one, and no
    // closing tag may. So "<size>", "<b=1>" and "</size=40>" are not tags.
    if (closing ? !value.empty() || inner.find('=') != std::string_view::npos
                : takesValue != (inner.find('=') != std::string_view::npos))
        return std::nullopt;
    // Apply dereferences the parsed value without a test, so a bad one has to be turned away here.
    if (!closing && tag.kind == TagKind::Size && !ParseSize(value)) return std::nullopt;
    if (!closing && tag.kind == TagKind::Color && !ParseColor(value)) return std::nullopt;
    return std::make_pair(tag, close + 1);
}

TextStyle Apply(TextStyle style, const Tag& tag) {
    switch (tag.kind) {
        case TagKind::Size:
            style.size = *ParseSize(tag.value);
            break;
        case TagKind::Color:
            style.color = *ParseColor(tag.value);
            break;
        case TagKind::Bold:
            style.bold = true;
            break;
        case TagKind::Italic:
            style.italic = true;
            break;
    }
    return style;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, const TextStyle& base) {
    struct Open {
        TagKind kind;
        TextStyle before;
    };
    std::vector<Open> open;
    std::vector<TextRun> runs;
    TextStyle style = base;
    // Extends the last run when the style is equal, so "a < b", which arrives in three pieces,
    // still gives a single run.
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), style});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        append(text.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
        if (lt == std::string_view::npos) break;
        auto tag = ReadTag(text.substr(lt));
        if (tag && !tag->first.closing) {
            open.push_back({tag->first.kind, style});
            style = Apply(style, tag->first);
            i = lt + tag->second;
            continue;
        }
        if (tag) {
            // Closes the innermost open tag of its kind, and everything opened inside it.
            auto it = std::find_if(open.rbegin(), open.rend(),
                                   [&](const Open& o) { return o.kind == tag->first.kind; });
            if (it != open.rend()) {
                style = it->before;
                // base() of a reverse iterator points one past its element, hence the next(). In
                // "<b><i>x</b>y" this drops both entries, so y has the base style and a later
                // "</i>" would be shown as typed.
                open.erase(std::next(it).base(), open.end());
                i = lt + tag->second;
                continue;
            }
        }
        append("<");
        // Steps over the '<' alone, so a real tag right behind it is still found: "<<b>" shows one
        // '<' and then turns bold.
        i = lt + 1;
    }
    return runs;
}

}  // namespace vg
