#pragma once
// Building JSON pointers ("/objects/2/components/0/Speed") for error messages.
#include <string>
#include <string_view>

namespace vg {

// The pointer to member `key` of the value at `pointer` (~ and / escaped as the format wants).
inline std::string JsonPointerChild(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

inline std::string JsonPointerChild(const std::string& pointer, size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace vg
