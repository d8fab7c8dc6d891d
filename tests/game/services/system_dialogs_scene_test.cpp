// The system dialogs as native alerts answered through the headless platform: their texts from
// every shipped language table, and what each answer does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/localization.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/services/android_popups.hpp"
#include "game/services/internet_button.hpp"
#include "game/services/obb_lookup.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::ServicesWorld;

ServicesWorld::Setup SetupIn(const ScratchDir& dir) {
    ServicesWorld::Setup setup = ServicesWorld::In(dir);
    setup.playerId.reset();  // signed out: nothing but the dialogs is asked of the services
    return setup;
}

// Gives the newest open dialog, while Answer takes the oldest, so the two agree only while a
// single dialog is open. With none open it records a failure and returns an empty request, which
// lets the test go on without reading from an empty list. Read the result before answering, since
// an answer changes the pending list.
const vg::AlertRequest& LastDialog(ServicesWorld& run) {
    static const vg::AlertRequest none;
    const auto& pending = run.Platform().PendingAlerts();
    EXPECT_FALSE(pending.empty()) << "no dialog is open";
    return pending.empty() ? none : pending.back();
}

TEST(SystemDialogsSceneTest, EveryDialogTakesItsTextsFromTheLanguageTables) {
    struct Case {
        const char* name;
        // A factory instead of a finished popup, so each language gets a new object and no text
        // can linger from the language before.
        std::function<std::shared_ptr<AndroidPopupBase>()> make;
        // Localisation keys; empty: none.
        const char *title, *message, *positive, *negative, *neutral;
    };
    const Case cases[] = {
        {"rating prompt", [] { return std::make_shared<RateUsPopup>(); }, "rateus_header",
         "rateus_message", "rateus_yes", "rateus_no", "rateus_later"},
        {"exit confirmation", [] { return std::make_shared<ExitConfirmationPopup>(); }, "",
         "exit_message", "exit_yes", "exit_no", ""},
        {"storage permission", [] { return std::make_shared<RequestPermissionPopup>(); }, "",
         "permission_storage_message", "permission_storage_grant", "permission_storage_quit", ""},
        {"restart notice", [] { return std::make_shared<RestartApplicationPopup>(); }, "",
         "permission_storage_restart", "exit_yes", "", ""},
    };
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    vg::Localization& text = *run.World().Service<vg::Localization>();
    const auto languages = text.AvailableLanguages();
    // With a single language the loop could not show that the texts follow a language change.
    ASSERT_GE(languages.size(), 2u);
    for (const vg::LanguageInfo& language : languages) {
        ASSERT_TRUE(text.SetLanguage(language.name));
        for (const Case& c : cases) {
            SCOPED_TRACE(language.name + ", " + c.name);
            // Turns a key into the text expected in the current language. An empty key stands for
            // a part the dialog does not have and gives an empty text. A translation equal to its
            // own key is taken as a missing table entry, which would otherwise go unnoticed, since
            // the dialog would show the same key.
            const auto translated = [&](const char* key) {
                if (!*key) return std::string();
                const std::string t = text.Translate(key);
                EXPECT_NE(t, key) << "the table has no \"" << key << "\"";
                return t;
            };
            // CreateDialog only builds the request, so every combination can be compared without
            // opening or answering anything.
            const vg::AlertRequest dialog = c.make()->CreateDialog();
            EXPECT_EQ(dialog.title, translated(c.title));
            EXPECT_EQ(dialog.message, translated(c.message));
            EXPECT_EQ(dialog.positive, translated(c.positive));
            EXPECT_EQ(dialog.negative, translated(c.negative));
            EXPECT_EQ(dialog.neutral, translated(c.neutral));
        }
    }
    // The expansion-file notice has fixed English texts in every language.
    const vg::AlertRequest notice = std::make_shared<ExpansionFileNotFoundPopup>()->CreateDialog();
    EXPECT_EQ(notice.message, "Couldn't find expansion file. Please reinstall app");
    EXPECT_EQ(notice.positive, "OK");
    EXPECT_TRUE(notice.negative.empty() && notice.neutral.empty() && notice.title.empty());
}

TEST(SystemDialogsSceneTest, AButtonWithoutListenersIsLeftOut) {
    // Names a key for every part but adds no listeners itself, unlike the shipped popups. What the
    // dialog shows therefore depends on the listeners the test adds.
    class Bare : public AndroidPopupBase {
      public:
        std::string Title() const override { return "rateus_header"; }
        std::string Message() const override { return "rateus_message"; }
        std::string Positive() const override { return "rateus_yes"; }
        std::string Negative() const override { return "rateus_no"; }
        std::string Neutral() const override { return "rateus_later"; }
    };
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    auto dialog = std::make_shared<Bare>();
    int neutral = 0;
    // The one listener added, so of the three named buttons only the neutral one keeps its text.
    // The other two come out empty although their keys have translations.
    dialog->AddOnNeutral([&] { ++neutral; });
    const vg::AlertRequest shown = dialog->CreateDialog();
    EXPECT_TRUE(shown.positive.empty());
    EXPECT_TRUE(shown.negative.empty());
    EXPECT_EQ(shown.neutral, "Remind me later");
    // The request is answered directly, without the platform, to show that it carries the route
    // back to the popup's listeners.
    shown.onAnswer(vg::AlertAnswer::Neutral);
    EXPECT_EQ(neutral, 1);
}

// Postponing raises a counter in memory, while declining sets a flag and saves at once. The test
// compares the state in memory with the stored text after each kind of answer.
TEST(SystemDialogsSceneTest, TheRatingPromptPostponedThreeTimesThenDeclinedNeverShowsAgain) {
    ScratchDir dir("dialogs");
    vg::log::Capture log;
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    GameController& controller = run.Controller();
    for (int later = 1; later <= 3; ++later) {
        controller.DisplayRatingPopUp();
        // Exactly one open dialog means that the earlier answer closed its prompt and that this
        // call opened a new one.
        ASSERT_EQ(run.Platform().PendingAlerts().size(), 1u);
        EXPECT_EQ(LastDialog(run).neutral, "Remind me later");
        run.Answer(vg::AlertAnswer::Neutral);
        EXPECT_EQ(run.State().GetUserProgress().PopUpDisplayedTimes, later);
    }
    EXPECT_EQ(log.Count("Remind me later"), 3u);
    // Reads the stored text anew on each call, so the same lambda shows the state before and after
    // the save. It relies on progress already being stored for the signed-out player, because the
    // result is dereferenced unchecked.
    const auto stored = [&] {
        return *StringSerializationAPI::Deserialize<UserProgress>(
            test::StoredProgressText(run.Prefs(), ""));
    };
    EXPECT_EQ(stored().PopUpDisplayedTimes, 0) << "postponing is saved by the next save";

    controller.DisplayRatingPopUp();
    run.Answer(vg::AlertAnswer::Negative);
    EXPECT_TRUE(run.State().GetIsRatingDeclined());
    EXPECT_TRUE(log.Contains("No thanks. Don't want to rate."));
    EXPECT_TRUE(stored().IsRatingDeclined) << "saved at once";
    // Declining saves the whole progress, so the three postponements that were only in memory
    // reach the store with it: 0 before this answer, 3 after it.
    EXPECT_EQ(stored().PopUpDisplayedTimes, 3);

    controller.DisplayRatingPopUp();
    EXPECT_TRUE(run.Platform().PendingAlerts().empty()) << "never again";
    EXPECT_TRUE(run.Platform().openedUrls.empty());
}

// The back key closes the rating prompt without choosing: it is neither postponed nor declined,
// and it comes back when it is due again.
TEST(SystemDialogsSceneTest, TheRatingPromptClosedWithTheBackKeyChoosesNothing) {
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    run.Controller().DisplayRatingPopUp();
    // Cancelled is an answer of its own, distinct from the negative button. Treating the two alike
    // would turn a press of the back key into a lasting refusal.
    run.Answer(vg::AlertAnswer::Cancelled);
    EXPECT_TRUE(run.Platform().PendingAlerts().empty());
    EXPECT_FALSE(run.State().GetIsRatingDeclined());
    EXPECT_FALSE(run.State().GetIsRated());
    EXPECT_EQ(run.State().GetUserProgress().PopUpDisplayedTimes, 0);
    run.Controller().DisplayRatingPopUp();
    EXPECT_EQ(run.Platform().PendingAlerts().size(), 1u) << "asked again";
}

TEST(SystemDialogsSceneTest, RatingTheGameOpensItsStorePage) {
    ScratchDir dir("dialogs");
    vg::log::Capture log;
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    run.Controller().DisplayRatingPopUp();
    run.Answer(vg::AlertAnswer::Positive);
    EXPECT_TRUE(run.State().GetIsRated());
    EXPECT_TRUE(log.Contains("The game was rated!"));
    // Comparing the whole list also proves that the page was opened once and that nothing else
    // was.
    EXPECT_EQ(run.Platform().openedUrls,
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.veldgrim.game"});
    // The test asks for no save, so the rating has to store itself when the answer arrives.
    EXPECT_TRUE(
        StringSerializationAPI::Deserialize<UserProgress>(test::StoredProgressText(run.Prefs(), ""))
            ->IsRated);
    // Being rated stops the prompt just as declining does.
    run.Controller().DisplayRatingPopUp();
    EXPECT_TRUE(run.Platform().PendingAlerts().empty());
}

TEST(SystemDialogsSceneTest, TheExitConfirmationQuitsOnlyWhenConfirmed) {
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    // The pointer made here is gone at the end of the statement, so the open dialog itself has to
    // keep alive whatever its answer needs.
    std::make_shared<ExitConfirmationPopup>()->Show();
    EXPECT_EQ(LastDialog(run).negative, "No");
    run.Answer(vg::AlertAnswer::Negative);
    EXPECT_FALSE(run.World().App().QuitRequested());
    EXPECT_TRUE(run.Platform().PendingAlerts().empty()) << "closed";
    // Each answer closes its dialog, so a new popup is shown for every one. The positive answer
    // comes last because the quit request would spoil the checks for the other two.
    std::make_shared<ExitConfirmationPopup>()->Show();
    run.Answer(vg::AlertAnswer::Cancelled);  // the back key
    EXPECT_FALSE(run.World().App().QuitRequested());
    EXPECT_TRUE(run.Platform().PendingAlerts().empty()) << "closed";
    std::make_shared<ExitConfirmationPopup>()->Show();
    run.Answer(vg::AlertAnswer::Positive);
    EXPECT_TRUE(run.World().App().QuitRequested());
}

// Two dialogs take turns: the game's own explanation, then the system's question with its Allow
// button. A refusal of the second brings the first back a frame later, and permission leads to the
// restart notice, whose button quits.
TEST(SystemDialogsSceneTest, ThePermissionDialogComesBackAfterEveryRefusal) {
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    const std::string permissionMessage =
        "The game needs access to the device's storage to read "
        "its data files.";
    std::make_shared<RequestPermissionPopup>()->Show();
    for (int refusal = 1; refusal <= 2; ++refusal) {
        SCOPED_TRACE(refusal);
        ASSERT_EQ(LastDialog(run).message, permissionMessage);
        run.Answer(vg::AlertAnswer::Positive);  // grant: the system asks
        ASSERT_EQ(LastDialog(run).positive, "Allow");
        run.Answer(vg::AlertAnswer::Negative);  // the player refuses
        EXPECT_TRUE(run.Platform().PendingAlerts().empty()) << "the answer comes a frame later";
        // The refusal is delivered in this frame. The returned explanation is checked at the top
        // of the next round, and after the second refusal by the check that follows the loop.
        run.Frames(1);
        EXPECT_FALSE(run.Services().HasStoragePermission());
    }
    ASSERT_EQ(LastDialog(run).message, permissionMessage);
    // The same answer is given twice to different dialogs: first to the game's explanation, which
    // opens the system's question, then to that question.
    run.Answer(vg::AlertAnswer::Positive);
    run.Answer(vg::AlertAnswer::Positive);  // allowed
    run.Frames(1);
    EXPECT_TRUE(run.Services().HasStoragePermission());
    ASSERT_EQ(LastDialog(run).message, "Permission granted. Please start the game again.");
    // Permission alone does not end the program. It keeps running until the player confirms the
    // notice.
    EXPECT_FALSE(run.World().App().QuitRequested());
    run.Answer(vg::AlertAnswer::Positive);
    EXPECT_TRUE(run.World().App().QuitRequested());

    // Granted already: nothing more is asked.
    std::make_shared<RequestPermissionPopup>()->Show();
    // With the permission already held, agreeing opens neither the system's question nor another
    // restart notice, even after two more frames.
    run.Answer(vg::AlertAnswer::Positive);
    run.Frames(2);
    EXPECT_TRUE(run.Platform().PendingAlerts().empty());
}

TEST(SystemDialogsSceneTest, QuittingFromThePermissionDialogOrTheExpansionNotice) {
    ScratchDir dir("dialogs");
    for (int which = 0; which < 2; ++which) {
        // A new world for each round, because a quit request left by the first would make the
        // second pass without testing anything.
        ServicesWorld run(SetupIn(dir));
        if (which == 0) {
            std::make_shared<RequestPermissionPopup>()->Show();
            run.Answer(vg::AlertAnswer::Negative);
        } else {
            std::make_shared<ExpansionFileNotFoundPopup>()->Show();
            run.Answer(vg::AlertAnswer::Positive);
        }
        EXPECT_TRUE(run.World().App().QuitRequested()) << which;
    }
}

// The address is judged by its scheme: web and store links open, while file and script addresses,
// plain paths and an empty text are refused with an error in the log.
TEST(SystemDialogsSceneTest, AnInternetButtonOpensOnlyWebAndStoreAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://veldgrim.example/credits", true},
        {"http://veldgrim.example", true},
        {"market://details?id=com.veldgrim.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    ScratchDir dir("dialogs");
    ServicesWorld run(SetupIn(dir));
    auto* button = run.World().CreateObject("Link").AddComponent<InternetButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // One world and one button serve all cases, so the list of opened addresses is emptied and
        // a new log capture started each time. Otherwise an earlier case would count towards the
        // next.
        run.Platform().openedUrls.clear();
        vg::log::Capture log;
        button->UrlToOpen = c.url;
        EXPECT_TRUE(button->CallMethod("OpenTargetURL")) << "bound to the button by name";
        EXPECT_EQ(run.Platform().openedUrls.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Contains(vg::log::Level::Error, "Refused to open"), !c.opened);
    }
}

TEST(SystemDialogsSceneTest, TheExpansionFilesAreTheInstalledGameData) {
    ScratchDir dir("dialogs");
    {
        ServicesWorld run(SetupIn(dir));
        // The lookup is given nothing, so it has to find the services of the running world by
        // itself. The inner scope ends that world before the one without services is built.
        ObbLookup lookup;
        EXPECT_TRUE(lookup.IsDownloaderAvailable());
        EXPECT_TRUE(lookup.IsExternalStorageAvailable());
        EXPECT_TRUE(lookup.IsMainOBBAvailable());
    }
    ServicesWorld::Setup setup = SetupIn(dir);
    // Without the services the lookup answers false, so callers can ask before knowing whether any
    // services exist.
    setup.withServices = false;
    ServicesWorld run(setup);
    ObbLookup lookup;
    EXPECT_FALSE(lookup.IsDownloaderAvailable());
    EXPECT_FALSE(lookup.IsMainOBBAvailable());
}

}  // namespace
}  // namespace veldgrim
