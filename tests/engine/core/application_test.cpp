/*
 * Drives the application services of a World, namely opening addresses, showing alerts and drawing
 * random numbers, against the headless platform. That platform records opened addresses and holds
 * alerts until a test answers them, so the effects can be inspected without a desktop.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

using namespace vg;

namespace {

TEST(EngineApplication, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme decides, and its letter case does not matter. An accepted scheme is not enough by
    // itself: a space or a line break anywhere in the address also refuses it.
    for (const Case& c :
         {Case{"https://example.org/veldgrim", true}, Case{"http://example.org", true},
          Case{"market://details?id=org.veldgrim.game", true}, Case{"HTTPS://EXAMPLE.ORG", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"https://example.org/a b", false}, Case{"https://x\n--option", false},
          Case{"example.org", false}, Case{"", false}}) {
        World world;
        log::Capture capture;
        EXPECT_EQ(world.App().OpenUrl(c.url), c.opens) << c.url;
        // Casting to a reference throws if the platform is of another type, so no null check is
        // needed.
        auto& platform = dynamic_cast<HeadlessPlatform&>(world.App().GetPlatform());
        EXPECT_EQ(platform.openedUrls.size(), c.opens ? 1u : 0u) << c.url;
        if (!c.opens) {
            EXPECT_TRUE(capture.Contains(log::Level::Error, "Refused to open")) << c.url;
        }
    }
}

TEST(EngineApplication, HeadlessAlertsWaitForAnAnswerInOrder) {
    World world;
    std::vector<std::string> answers;
    auto ask = [&](const std::string& title) {
        AlertRequest r;
        r.title = title;
        r.positive = "Yes";
        r.negative = "No";
        // The title is captured by value because the answer arrives after ask has returned. The
        // answers vector outlives the alerts and is captured by reference.
        r.onAnswer = [&answers, title](AlertAnswer a) {
            answers.push_back(title + (a == AlertAnswer::Positive   ? "+"
                                       : a == AlertAnswer::Negative ? "-"
                                                                    : "~"));
        };
        world.App().ShowAlert(std::move(r));
    };
    ask("quit");
    ask("rate");
    auto& platform = dynamic_cast<HeadlessPlatform&>(world.App().GetPlatform());
    EXPECT_EQ(platform.PendingAlerts().size(), 2u);
    // Answers go to the oldest waiting alert, so "quit" gets the negative one. With none left the
    // call returns false.
    EXPECT_TRUE(platform.AnswerAlert(AlertAnswer::Negative));
    EXPECT_TRUE(platform.AnswerAlert(AlertAnswer::Neutral));
    EXPECT_FALSE(platform.AnswerAlert(AlertAnswer::Positive));
    EXPECT_EQ(answers, (std::vector<std::string>{"quit-", "rate~"}));
}

TEST(EngineApplication, SeededRandomIsRepeatableAndRangesAreSafe) {
    World a, b;
    // Each world has its own generator, so equal seeds must give equal sequences.
    a.App().Seed(7);
    b.App().Seed(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.App().RandomRange(0, 1000), b.App().RandomRange(0, 1000));
    EXPECT_EQ(a.App().RandomRange(5, 5), 5) << "an empty range yields its start";
    float f = a.App().RandomRange(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
}

}  // namespace
