// The main menu's Continue entry follows the progress the sign-in brings from the cloud.
#include <gtest/gtest.h>

#include "game/core/string_serialization_api.hpp"
#include "game/services/services_data.hpp"
#include "tests/game/services/services_world.hpp"
#include "tests/game/ui/ui_world.hpp"

namespace veldgrim {
namespace {

// The device starts without any progress, so Continue must be hidden at first and may appear only
// through what the sign-in brings. A cloud copy at scene 9 offers it; one still at scene 1 is
// treated like no copy at all, and a new game is offered instead.
TEST(CloudContinueSceneTest, ACloudCopyOnAFreshDeviceOffersToContinueItsGame) {
    struct Case {
        const char* name;
        std::optional<int> cloudScene;  // none: no snapshot
        bool continuable;
    };
    const Case cases[] = {
        {"the cloud copy reached scene 9", 9, true},
        {"the cloud copy is at the first scene", 1, false},
        {"no cloud copy", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir("cloud-continue");
        if (c.cloudScene) {
            UserProgress cloud;
            cloud.PlayerId = "g1";
            cloud.SetLastScene(*c.cloudScene);
            test::SeedSnapshot(dir.Path(), "g1", StringSerializationAPI::Serialize(cloud), 1);
        }
        // Created before the world, so that no line of the sign-in is missed.
        vg::log::Capture log;
        test::UiWorld ui;
        GameServicesConfig services;
        services.playerId = "g1";
        services.cloudDir = dir.Path();
        services.deviceDir = dir.Path() / "device";
        GameServices::Install(ui.World(), std::move(services));
        ui.Load("menu.json", 0);  // no splash intro: the sign-in starts at the first frame
        ui.Frames(2);
        EXPECT_FALSE(ui.Active("Continue")) << "nothing to continue on this device";
        // Waits up to 20 frames for either outcome, a loaded snapshot or the default progress
        // being claimed. The lambda is called on the spot so that the loop gives the assertion a
        // single result.
        ASSERT_TRUE([&] {
            for (int i = 0; i < 20; ++i, ui.Frame())
                if (log.Contains("Success! Game state loaded from cloud...") ||
                    log.Contains("Default game state found. Claiming..."))
                    return true;
            return false;
        }());
        EXPECT_EQ(ui.Active("Continue"), c.continuable);
        EXPECT_EQ(ui.Active("NewGameOnStart"), !c.continuable);
    }
}

}  // namespace
}  // namespace veldgrim
