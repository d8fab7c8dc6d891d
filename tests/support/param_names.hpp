#pragma once
// Names for the cases of parameterised tests made of words, so the test list never shows the raw
// bytes gtest prints for a parameter it cannot print.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace veldgrim::test {

// The letters and digits of `text`, every run of other characters one underscore and none at
// either end: a valid test name. `fallback` when the text has no letter or digit at all.
inline std::string TestNameOf(std::string_view text, std::string_view fallback = "Empty") {
    const auto wordy = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    };
    std::string name;
    bool gap = false;
    for (char ch : text) {
        if (!wordy(ch)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        name += ch;
        gap = false;
    }
    return name.empty() ? std::string(fallback) : name;
}

// Name generator from what gtest prints of the parameter: a text as it is, a case by its PrintTo.
struct PrintedName {
    std::string_view fallback = "Empty";

    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return TestNameOf(::testing::PrintToString(info.param), fallback);
    }
};

}  // namespace veldgrim::test
