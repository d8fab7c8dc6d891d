// A tuning value reaches the game only when its entry can hold it: text from the command line and
// the script, and numbers typed into the debug panel's fields, which may be "nan" or huge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/debug/tuning_options.hpp"

namespace veldgrim {
namespace {

TEST(TuningValues, AValueTheEntryCannotHoldLeavesItUnchanged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* entry;  // ReminderNumber is an int, ScrollSpeed a float
        double value;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"ReminderNumber", 7, true},     {"ReminderNumber", nan, false},
        {"ReminderNumber", inf, false},  {"ReminderNumber", 1e20, false},
        {"ReminderNumber", -3e9, false}, {"ScrollSpeed", 2.5, true},
        {"ScrollSpeed", nan, false},     {"ScrollSpeed", -inf, false},
        {"ScrollSpeed", 1e300, false},
    };
    for (const Case& c : cases) {
        TuningOptions options;
        const TuningOptions::Entry* entry = TuningOptions::FindEntry(c.entry);
        ASSERT_NE(entry, nullptr) << c.entry;
        const double before = entry->get(options);
        EXPECT_EQ(options.SetValue(*entry, c.value), c.accepted) << c.entry << " " << c.value;
        EXPECT_EQ(entry->get(options), c.accepted ? c.value : before) << c.entry << " " << c.value;
    }
}

TEST(TuningValues, TextOutOfTheEntrysRangeIsRefusedWithTheReason) {
    TuningOptions options;
    std::string error;
    EXPECT_FALSE(options.SetFromText("ScrollSpeed", "1e300", &error));
    EXPECT_EQ(error, "tuning value \"ScrollSpeed\" takes a number, got \"1e300\"");
    EXPECT_FLOAT_EQ(options.ScrollSpeed(), 6.0f);
    EXPECT_TRUE(options.SetFromText("ScrollSpeed", "-2.5", &error));
    EXPECT_FLOAT_EQ(options.ScrollSpeed(), -2.5f);
}

}  // namespace
}  // namespace veldgrim
