// The three locks of the vault, played on the shipped scene: the letter wheels take only the
// carved word, the coin plate only its three coins each in the socket of its picture, and the
// symbol box only the coins' signs; once the box is solved its windows still click but no longer
// turn. The whole vault is then solved by taps alone, out through the door to the next scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/locks/alphabet_panel.hpp"
#include "game/puzzles/locks/coin_puzzle.hpp"
#include "game/puzzles/locks/lock_controller.hpp"
#include "game/puzzles/locks/symbol_box_check.hpp"
#include "game/puzzles/locks/symbol_script.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/scene_taps.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/locks.json",
                                             "scenes/placeholder.json"};
constexpr const char* kLetters = "ADELNORV";
constexpr const char* kWord = "VELD";

// Scene points a player taps.
const glm::vec2 kConsole{-5.0f, -1.4f};
const glm::vec2 kFloorCoin{-0.2f, -2.25f};
const glm::vec2 kShelfCoin{1.6f, -0.3f};
const glm::vec2 kLocketCoin{-2.2f, 0.2f};
const glm::vec2 kPlate{3.4f, 0.0f};
const glm::vec2 kPlateRim{0.0f, 2.7f};
const glm::vec2 kBox{5.2f, -1.5f};
const glm::vec2 kDoor{7.6f, -1.0f};
const glm::vec2 kBoxCross{5.8f, 2.0f};
// The plate's sockets and the box's windows, left to right, as the close-ups show them.
glm::vec2 Socket(int i) { return {-3.125f + 3.125f * static_cast<float>(i), 0.6f}; }
glm::vec2 Window(int i) { return {-3.125f + 3.125f * static_cast<float>(i), -0.025f}; }
// The coin each socket wants (moon, star, sun) and the sign each window wants: the back of that
// coin (key, moon, eye).
const std::vector<std::string> kSocketCoins = {"Coin2", "Coin3", "Coin1"};
const std::vector<int> kWindowSigns = {5, 2, 4};

int LetterIndex(char c) { return static_cast<int>(std::string(kLetters).find(c)); }

class VaultLocksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("locks.json"), kSceneList, 1);
        run.Frames(2);
    }

    AlphabetPanelController& Panel() { return run.Get<AlphabetPanelController>("Letter Lock"); }
    AlphabetPanelLetter& Wheel(int i) { return *Panel().Letters[static_cast<size_t>(i)].Get(); }
    std::string Shown(int i) {
        const vg::Image* image = Wheel(i).TargetImage.Get();
        return image && image->Sprite ? image->Sprite->Name() : "";
    }
    CoinPuzzle& Plate() { return run.Get<CoinPuzzle>("Coin Plate"); }
    CoinSlot& SocketAt(int i) { return run.Get<CoinSlot>("Socket " + std::to_string(i + 1)); }
    SymbolScript& Column(int i) { return run.Get<SymbolScript>("Column " + std::to_string(i + 1)); }
    SymbolBoxCheck& Box() { return run.Get<SymbolBoxCheck>("Symbol Lock"); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    bool Playing(const std::string& sound) { return run.Get<vg::AudioSource>(sound).IsPlaying(); }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    bool LocketOpens() {
        return run.StepUntil(
            [&] { return run.Get<vg::Animator>("Locket").GetCurrentState().IsName("Open"); }, 60);
    }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    void Take(glm::vec2 at, const std::string& item) {
        run.TapWorld(at);
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory(item); }, 10))
            << "the hero takes " << item;
        run.Seconds(1.2f);
    }
    void Select(const std::string& name) {
        for (const ItemInstance& item : Items().Items)
            if (item.Def.Name == name) item.InvInput->SetSelect(true);
        run.Frames(2);
    }
    void Tap(glm::vec2 at) {
        run.TapWorld(at);
        run.Frames(2);
    }

    void OpenPanel() {
        run.TapWorld(kConsole);
        ASSERT_TRUE(WaitFor([&] { return run.Object("Letter Panel").ActiveSelf(); }, 8))
            << "the console's letter panel opens";
        run.Frames(2);
    }
    void TapArrow(int wheel, bool up) {
        const std::string path =
            "UI/Letter Panel/Wheel " + std::to_string(wheel + 1) + (up ? "/Up" : "/Down");
        run.TapScreen(test::CentreOf(run.Object(path)));
        run.Frames(2);
    }
    // Turns every wheel up to the word's letter, as a player reading the carving would.
    void SpellTheWord() {
        for (int i = 0; i < 4; ++i) {
            const int turns = (LetterIndex(kWord[i]) - Wheel(i).LetterVariable + 8) % 8;
            for (int n = 0; n < turns; ++n)
                TapArrow(i, true);
        }
    }
    void OpenPlate() {
        run.TapWorld(kPlate);
        ASSERT_TRUE(WaitFor([&] { return Plate().Open(); }, 8)) << "the coin plate opens close up";
        run.Frames(2);
    }
    void HoldCoins() {
        for (const char* coin : {"Coin1", "Coin2", "Coin3"})
            Items().AddItem(coin);
        run.Seconds(1);
    }
    void OpenBox() {
        run.TapWorld(kBox);
        ASSERT_TRUE(WaitFor([&] { return run.Object("Symbol Closeup").ActiveSelf(); }, 8))
            << "the symbol box opens close up";
        run.Seconds(0.3f);
    }

    PuzzleWorld run;
};

TEST_F(VaultLocksTest, WheelsTurnRoundTheirLettersBothWays) {
    OpenPanel();
    EXPECT_TRUE(Hero().DisableInput) << "the hero stands still while the panel is open";
    struct Case {
        const char* name;
        int from;
        bool up;
        int to;
    };
    for (const Case& c : {Case{"down from the first shows the last", 0, false, 7},
                          Case{"up from the last shows the first", 7, true, 0},
                          Case{"up", 2, true, 3}, Case{"down", 5, false, 4}}) {
        SCOPED_TRACE(c.name);
        Wheel(1).LetterVariable = c.from;
        Wheel(1).Refresh();
        TapArrow(1, c.up);
        EXPECT_EQ(Wheel(1).LetterVariable, c.to);
        EXPECT_EQ(Shown(1), std::string("locks/Letter") + kLetters[c.to]);
        EXPECT_TRUE(Playing("LetterSound"));
    }
}

TEST_F(VaultLocksTest, OnlyTheExactWordOpensTheLocket) {
    OpenPanel();
    // The last tap of each case turns the last wheel into place, which runs the check.
    for (const char* word : {"VELA", "AELD", "VOLD", "VEDL", "DLEV", "EVLD", "VEND", "VELD"}) {
        SCOPED_TRACE(word);
        for (int i = 0; i < 4; ++i) {
            Wheel(i).LetterVariable = (LetterIndex(word[i]) + (i == 3 ? 7 : 0)) % 8;
            Wheel(i).Refresh();
        }
        TapArrow(3, true);
        const bool exact = std::string(word) == kWord;
        EXPECT_EQ(Panel().DoneWell, exact);
        EXPECT_EQ(LocketOpens(), exact);
    }
    ASSERT_TRUE(Panel().DoneWell);
    EXPECT_FALSE(run.Get<vg::Collider2D>("Console").Enabled()) << "the console is done with";
    const int before = Wheel(0).LetterVariable;
    TapArrow(0, true);
    EXPECT_EQ(Wheel(0).LetterVariable, before) << "the solved wheels are locked";
    EXPECT_TRUE(WaitFor([&] { return !run.Object("Letter Panel").ActiveSelf(); }, 1))
        << "the panel closes half a second after the word is right";
    EXPECT_FALSE(Hero().DisableInput);
    EXPECT_EQ(Caption(), "locks.coins");
}

TEST_F(VaultLocksTest, TheRightWheelLastDoesNotMakeAWrongWordRight) {
    OpenPanel();
    // Every wheel right but the first, the last turned in last: the word is still wrong.
    for (int i = 1; i < 4; ++i) {
        Wheel(i).LetterVariable = LetterIndex(kWord[i]);
        Wheel(i).Refresh();
    }
    Wheel(0).LetterVariable = LetterIndex('A');
    Wheel(0).Refresh();
    TapArrow(3, true);
    TapArrow(3, false);
    EXPECT_TRUE(Wheel(3).IsTarget);
    EXPECT_FALSE(Panel().DoneWell);
    // A tap on the dim edge steps back out, the wheels as they were.
    run.TapScreen({40.0f, 300.0f});
    run.Frames(2);
    EXPECT_FALSE(run.Object("Letter Panel").ActiveSelf());
    EXPECT_FALSE(Hero().DisableInput);
    run.Seconds(1.5f);  // the hero's poke at the console ends
    OpenPanel();
    EXPECT_EQ(Wheel(0).LetterVariable, LetterIndex('A'));
}

TEST_F(VaultLocksTest, EachCoinBelongsInTheSocketOfItsPicture) {
    HoldCoins();
    OpenPlate();
    EXPECT_TRUE(Hero().DisableInputWithItemUsage);
    // An empty socket with no coin selected only clicks (the click is short: heard on the press).
    run.Press(run.ScreenOf(Socket(0)));
    EXPECT_TRUE(Playing("ClickSound"));
    run.Release(run.ScreenOf(Socket(0)));
    run.Frames(2);
    EXPECT_FALSE(SocketAt(0).Filled());
    EXPECT_TRUE(Plate().Open());
    EXPECT_EQ(Items().Items.size(), 3u);

    // Wrong places: every coin in, none right, nothing opens.
    const std::vector<std::string> wrong = {"Coin1", "Coin2", "Coin3"};
    for (int i = 0; i < 3; ++i) {
        Select(wrong[static_cast<size_t>(i)]);
        Tap(Socket(i));
        EXPECT_TRUE(SocketAt(i).Filled());
        EXPECT_FALSE(Items().InInventory(wrong[static_cast<size_t>(i)])) << "the coin went in";
    }
    EXPECT_FALSE(Plate().Solved());
    // Full sockets give their coins back.
    for (int i = 0; i < 3; ++i)
        Tap(Socket(i));
    for (const std::string& coin : wrong)
        EXPECT_TRUE(Items().InInventory(coin));

    // Two right, then the second taken out again before the last goes in: still shut.
    Select(kSocketCoins[0]);
    Tap(Socket(0));
    Select(kSocketCoins[1]);
    Tap(Socket(1));
    Tap(Socket(1));
    Select(kSocketCoins[2]);
    Tap(Socket(2));
    EXPECT_FALSE(Plate().Solved());
    // The check runs when a coin goes in: the second coin back in its socket solves it.
    Select(kSocketCoins[1]);
    test::DragItemTo(run, kSocketCoins[1], Socket(1));
    run.Frames(3);
    ASSERT_TRUE(Plate().Solved()) << "a coin dragged onto its socket counts as well";
    EXPECT_TRUE(Playing("PuzzleDone"));
    for (const char* coin : {"Coin1", "Coin2", "Coin3"})
        EXPECT_FALSE(Items().InInventory(coin));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(SocketAt(i).GetComponent<vg::Collider2D>()->Enabled());
}

TEST_F(VaultLocksTest, TheSolvedPlateTurnsItsCoinsOneByOneAndOpensTheBox) {
    HoldCoins();
    OpenPlate();
    for (int i = 0; i < 3; ++i) {
        Select(kSocketCoins[static_cast<size_t>(i)]);
        Tap(Socket(i));
    }
    ASSERT_TRUE(Plate().Solved());
    const auto turned = [&](int i) {
        return SocketAt(i).GetComponent<vg::SpriteRenderer>()->Sprite->Name() ==
               "locks/CoinBack" + std::string(1, kSocketCoins[static_cast<size_t>(i)].back());
    };
    const auto& boxArea = run.Get<vg::Collider2D>("Symbol Box");
    run.Seconds(0.7f);
    EXPECT_TRUE(turned(0));
    EXPECT_FALSE(turned(1)) << "one coin at a time";
    EXPECT_FALSE(boxArea.Enabled());
    run.Seconds(1.8f);
    EXPECT_TRUE(turned(1) && turned(2));
    EXPECT_TRUE(boxArea.Enabled()) << "one step after the last coin the box takes taps";
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
    EXPECT_TRUE(run.Get<vg::SpriteRenderer>("Mirror 1").Enabled())
        << "the box's small sockets show the coins too";
    Tap(kPlateRim);
    EXPECT_FALSE(Plate().Open());
    EXPECT_EQ(Caption(), "locks.box");
}

TEST_F(VaultLocksTest, WindowsCycleThroughFiveSignsUntilTheBoxIsSolved) {
    run.Get<vg::Collider2D>("Symbol Box").SetEnabled(true);
    OpenBox();
    EXPECT_TRUE(Hero().DisableInputWithItemUsage);
    Tap(kBoxCross);
    EXPECT_FALSE(run.Object("Symbol Closeup").ActiveSelf()) << "the cross steps back";
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
    // Stepped back, the box opens again once the hero comes back to it.
    run.TapWorld({0.0f, -2.4f});
    run.Seconds(3);
    OpenBox();
    ASSERT_TRUE(run.Object("Symbol Closeup").ActiveSelf()) << "and opens again";
    SymbolScript& column = Column(0);
    std::vector<int> seen;
    for (int n = 0; n < 5; ++n) {
        Tap(Window(0));
        EXPECT_TRUE(Playing("SymbolSwitch"));
        seen.push_back(column.Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));
    // With none of the first four showing, the fifth counts as showing: the next is the first.
    for (const vg::Ref<vg::SceneObject>* s :
         {&column.symbol1, &column.symbol2, &column.symbol3, &column.symbol4, &column.symbol5})
        (*s)->SetActive(false);
    Tap(Window(0));
    EXPECT_TRUE(column.symbol1->ActiveSelf());
    EXPECT_FALSE(column.symbol5->ActiveSelf());

    // The signs of the coins' backs solve it.
    for (int i = 0; i < 3; ++i)
        for (int n = 0; n < 5 && Column(i).Current() != kWindowSigns[static_cast<size_t>(i)]; ++n)
            Tap(Window(i));
    run.Frames(2);
    ASSERT_TRUE(Box().Opened());
    EXPECT_TRUE(Playing("LockerSound"));
    EXPECT_TRUE(WaitFor([&] { return !run.Object("Symbol Closeup").ActiveSelf(); }, 1))
        << "the close-up closes itself";
    EXPECT_EQ(run.Get<vg::Animator>("Latch").GetInteger("Position"), 1);
    EXPECT_TRUE(run.Get<vg::Collider2D>("Door").Enabled());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Symbol Box").Enabled()) << "the box stays shut";

    // Solved, a window still clicks but its sign stays.
    run.Get<vg::AudioSource>("SymbolSwitch").Stop();
    Column(1).Press();
    EXPECT_TRUE(Playing("SymbolSwitch"));
    EXPECT_EQ(Column(1).Current(), kWindowSigns[1]);
}

TEST_F(VaultLocksTest, TheLatchTogglesBetweenItsTwoPositions) {
    LockController& latch = run.Get<LockController>("Latch");
    struct Case {
        const char* name;
        int from;
        int after;
    };
    for (const Case& c : {Case{"shut springs", 0, 1}, Case{"sprung shuts", 1, 0},
                          Case{"any other position goes to shut", 10, 0}}) {
        SCOPED_TRACE(c.name);
        latch.LockState = c.from;
        latch.Move();
        run.Frames(1);
        EXPECT_EQ(latch.LockState, c.after);
        EXPECT_EQ(run.Get<vg::Animator>("Latch").GetInteger("Position"), c.after);
    }
    latch.OriginalState = 1;
    latch.RestartLock();
    run.Frames(1);
    EXPECT_EQ(run.Get<vg::Animator>("Latch").GetInteger("Position"), 1);
}

TEST_F(VaultLocksTest, TheVaultIsSolvedByTapsAloneAndLeadsOn) {
    OpenPanel();
    SpellTheWord();
    ASSERT_TRUE(Panel().DoneWell);
    ASSERT_TRUE(WaitFor([&] { return !run.Object("Letter Panel").ActiveSelf(); }, 2));
    run.Seconds(0.6f);
    Take(kLocketCoin, "Coin3");
    Take(kFloorCoin, "Coin1");
    Take(kShelfCoin, "Coin2");
    OpenPlate();
    for (int i = 0; i < 3; ++i) {
        // Tap the coin's icon in the bar, then its socket.
        for (const ItemInstance& item : Items().Items)
            if (item.Def.Name == kSocketCoins[static_cast<size_t>(i)])
                run.TapScreen(test::CentreOf(*item.GUIObject.Get()));
        run.Frames(2);
        Tap(Socket(i));
    }
    ASSERT_TRUE(Plate().Solved());
    run.Seconds(3);
    Tap(kPlateRim);
    ASSERT_FALSE(Plate().Open());
    run.Seconds(0.5f);
    OpenBox();
    for (int i = 0; i < 3; ++i)
        for (int n = 0; n < 5 && Column(i).Current() != kWindowSigns[static_cast<size_t>(i)]; ++n)
            Tap(Window(i));
    ASSERT_TRUE(WaitFor([&] { return Box().Opened(); }, 1));
    run.Seconds(1.5f);
    EXPECT_EQ(Caption(), "locks.out");
    run.TapWorld(kDoor);
    EXPECT_TRUE(WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 20))
        << "through the door to the next scene";
}

}  // namespace
}  // namespace veldgrim
