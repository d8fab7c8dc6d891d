/*
 * Checks the credits from the document to the moving label. A reader turns JSON into a document or
 * names the place of the first mistake, BuildCreditsText turns the document and a layout into one
 * string with size tags, and the scene tests load a fixture where that text scrolls past.
 * Scrolling is checked by comparing positions with speed times elapsed seconds, also with the
 * game's time scale at 0. A separate scroller moves a container and swaps two panels when it gets
 * far enough.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/credits.hpp"
#include "game/ui/credits_scroll.hpp"
#include "tests/game/ui/ui_world.hpp"

namespace veldgrim {
namespace {

using test::UiWorld;

std::string Lines(int n) { return std::string(n, '\n'); }

// The fixture document (tests/fixtures/ui/data/credits.json) with the default layout.
const std::string kFixtureCreditsText =
    "<size=100>T</size>\n<size=85>S</size>\n" + Lines(5) +  // title block
    Lines(4) + "<size=75>Studio\n</size>" + Lines(4) +      // company
    "<size=65>Code\n</size><size=8>\n</size><size=55>Ann\nBo\n</size>" + Lines(3) + Lines(4) +
    "<size=75>Alone\n</size>" + Lines(4);  // a company without disciplines

TEST(CreditsText, TheSmallDocumentGivesTheGoldenText) {
    UiWorld ui;
    ui.Load("credits.json");
    ui.Frame();
    EXPECT_EQ(ui.Get<vg::Text>("CreditsText").Content, kFixtureCreditsText);
}

TEST(CreditsText, ACompanyWithoutDisciplinesIsItsNameBetweenBlankLines) {
    CreditsDocument document;
    document.Companies.push_back({"Alone", {}});
    // An empty title and subtitle still produce their tags and line ends, followed by the title
    // block's five blank lines.
    const std::string head = "<size=100></size>\n<size=85></size>\n" + Lines(5);
    EXPECT_EQ(BuildCreditsText(document, {}),
              head + Lines(4) + "<size=75>Alone\n</size>" + Lines(4));
}

TEST(CreditsText, SizesAndSpacingComeFromTheLayout) {
    CreditsDocument document{"A", "B", {{"C", {{"D", {"E"}}}}}};
    // The numbers differ where a mix-up should show. The first five are the text sizes of A to E
    // in order, and the last, 6, is the size of the empty line between D and E. The values between
    // them add one blank line before the company and two at the end.
    CreditsLayout layout{1, 2, 3, 4, 5, 0, 1, 0, 2, 6};
    EXPECT_EQ(BuildCreditsText(document, layout),
              "<size=1>A</size>\n<size=2>B</size>\n\n<size=3>C\n</size><size=4>D\n</size>"
              "<size=6>\n</size><size=5>E\n</size>\n\n");
}

TEST(CreditsDocumentReader, NamesThePlaceOfEveryShapeError) {
    struct Case {
        const char* json;
        const char* where;
    };
    // Places are written as paths from the root, with array positions counted from 0, so the
    // number 2 after "a" is Contributors/1. A missing member is reported at the object that lacks
    // it, an unknown or mistyped one at its own path.
    const Case cases[] = {
        {R"({"Subtitle": "", "Companies": []})", "/: missing \"Title\""},
        {R"({"Title": 1, "Subtitle": "", "Companies": []})", "/Title: expected a string"},
        {R"({"Title": "", "Subtitle": "", "Companies": {}})", "/Companies: expected an array"},
        {R"({"Title": "", "Subtitle": "", "Companies": [], "Extra": 1})", "/Extra: unknown member"},
        {R"({"Title": "", "Subtitle": "", "Companies": [{"Name": "x"}]})",
         "/Companies/0: missing \"Disciplines\""},
        {R"({"Title": "", "Subtitle": "", "Companies": [{"Name": "x", "Disciplines":
             [{"Name": "y", "Contributors": ["a", 2]}]}]})",
         "/Companies/0/Disciplines/0/Contributors/1: expected a string"},
        {R"([])", "/: expected an object"},
    };
    for (const Case& c : cases) {
        try {
            ReadCreditsDocument(nlohmann::json::parse(c.json));
            // Reached only when the reader accepts the document; an exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const CreditsFormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.where) << c.json;
        }
    }
}

TEST(CreditsText, ABrokenDocumentKeepsTheAuthoredTextAndSaysWhere) {
    UiWorld ui;
    // The capture begins before the scene is loaded, so no message of the loading is missed.
    vg::log::Capture log;
    ui.Load("credits.json");
    ui.Object("BrokenCredits").SetActive(true);
    ui.Frame();
    EXPECT_EQ(ui.Get<vg::Text>("BrokenText").Content, "authored");
    EXPECT_TRUE(log.Contains(vg::log::Level::Error,
                             "broken_credits.json: /Companies/0/Disciplines/0/Contributors/1"));
}

float LabelY(UiWorld& ui) { return ui.Get<vg::RectTransform>("CreditsText").AnchoredPosition.y; }

TEST(CreditsScrollingSceneTest, RunsOnUnscaledTimeAndRestartsFromTheStartWhenShownAgain) {
    UiWorld ui;
    ui.Load("credits.json");
    ui.World().SetTimeScale(0);  // the game is paused behind the menu
    ui.Seconds(1);
    // From -200, one second brings the label to -140. The tolerance of 1.5 units is worth 0.025
    // seconds of scrolling.
    EXPECT_NEAR(LabelY(ui), -200 + 60, 1.5f);  // 60 units a second
    EXPECT_TRUE(ui.Get<Credits>("CreditsArea").IsScrolling());

    ui.Object("CreditsArea").SetActive(false);
    ui.Frame();
    // Hiding puts the label back at its start, so showing it again needs no reset of its own.
    EXPECT_FLOAT_EQ(LabelY(ui), Credits::_InitialYPosition);
    EXPECT_FALSE(ui.Get<Credits>("CreditsArea").IsScrolling());

    ui.Object("CreditsArea").SetActive(true);
    ui.Seconds(0.5f);
    // Half a second from the start gives -170; had the scroll gone on from where it was hidden,
    // the label would be near -110.
    EXPECT_NEAR(LabelY(ui), -200 + 30, 1.5f);
}

TEST(CreditsScrollingSceneTest, RaisesTheEndEventOnceTheTextHasLeftTheArea) {
    UiWorld ui;
    ui.Load("credits.json");
    // 400 (text) + 600 (area) + 200 above the start of -200: 1400 units at 60 a second.
    ui.Seconds(23);
    EXPECT_FALSE(ui.Active("Done"));
    ui.Seconds(0.5f);
    EXPECT_TRUE(ui.Active("Done"));
}

float ContainerY(UiWorld& ui) { return ui.Get<vg::RectTransform>("Container").AnchoredPosition.y; }

TEST(CreditsScrollerSceneTest, SwapsThePanelsOnceTheContainerReachesTheLineAlsoWhilePaused) {
    UiWorld ui;
    ui.StartGame();
    ui.Load("credits.json");
    ui.World().SetTimeScale(0);
    ui.Seconds(0.9f);
    EXPECT_TRUE(ui.Active("ScrollPanel"));
    // The container has passed 80 and the panels are still in place, so the line lies further on.
    // It is reached within the next 0.2 seconds.
    EXPECT_GT(ContainerY(ui), 80);
    ui.Seconds(0.2f);
    EXPECT_FALSE(ui.Active("ScrollPanel"));
    EXPECT_TRUE(ui.Active("AfterPanel"));

    // Shown again, it starts from the recorded position.
    ui.Object("AfterPanel").SetActive(false);
    ui.Object("ScrollPanel").SetActive(true);
    ui.Frame();
    // The frame just run may already have moved the container a little, hence the tolerance.
    EXPECT_NEAR(ContainerY(ui), 0, 2);
}

TEST(CreditsScrollerSceneTest, NeverSwapsWithoutScrolling) {
    UiWorld ui;
    ui.Load("credits.json");
    ui.Get<CreditsScroll>("ScrollPanel").DoScroll = false;
    // Three seconds are far more than the 1.1 in which the test above sees the swap, so standing
    // still is not a matter of too little time.
    ui.Seconds(3);
    EXPECT_TRUE(ui.Active("ScrollPanel"));
    EXPECT_FALSE(ui.Active("AfterPanel"));
    EXPECT_FLOAT_EQ(ContainerY(ui), 0);
}

}  // namespace
}  // namespace veldgrim
