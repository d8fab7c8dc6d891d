/*
 * Runs the testers' actions on the live game: some change the game state, some go through the game
 * services, and one switches off the hero's collider. Each action looks up its target when it runs
 * and does nothing if there is none, so the table itself holds no pointers into a world.
 */
#include "game/debug/debug_actions.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/game_controller.hpp"
#include "game/services/game_services.hpp"

namespace veldgrim {
namespace {

GameState* State() {
    GameController* controller = GameController::Instance();
    // The pointer leads into the controller, so use it at once and do not keep it.
    return controller ? &controller->GetGameState() : nullptr;
}

GameServices* Services() {
    vg::World* world = vg::World::Current();
    return world ? world->Service<GameServices>() : nullptr;
}

}  // namespace

const std::vector<DebugActions::Action>& DebugActions::All() {
    static const std::vector<Action> actions = {
        {"UnlockGame", UnlockGame},
        {"ShowSavedGames", ShowSavedGames},
        {"ClearCloudSave", ClearCloudSave},
        {"ClearLocalSave", ClearLocalSave},
        {"AddFiveMinutesOfPlayTime", AddFiveMinutesOfPlayTime},
        {"ResetPlayTime", ResetPlayTime},
        {"MakePlayerImmune", MakePlayerImmune},
        {"UnlockAchievement", UnlockAchievement},
    };
    return actions;
}

void DebugActions::UnlockGame() {
    if (GameState* state = State()) state->SetLastScene(kUnlockedScene);
}

void DebugActions::ShowSavedGames() {
    if (GameServices* services = Services()) services->ShowSelectSnapshot(kSavedGamesTitle);
}

void DebugActions::ClearCloudSave() {
    GameServices* services = Services();
    if (!services) return;
    // The answer may come after the services are gone, so the callback holds a weak pointer and
    // locks it before use. This needs services owned by a shared_ptr; otherwise the lock fails and
    // nothing is deleted.
    std::weak_ptr<GameServices> weak = services->weak_from_this();
    services->Load([weak](const ListResult& list) {
        auto self = weak.lock();
        if (!self || !list.success) return;
        // Must stay ahead of front(), which needs at least one entry.
        if (list.snapshots.empty()) {
            vg::log::Warning("There was no snapshots to delete!");
            return;
        }
        self->Delete(list.snapshots.front(), [](const DeleteResult& deleted) {
            if (deleted.success)
                vg::log::Info("Deleted snapshot with Id: " + deleted.snapshotId);
            else
                vg::log::Error("Couldn't delete snapshot: " + deleted.message);
        });
    });
}

void DebugActions::ClearLocalSave() {
    // UserProgress::SetLastScene ignores a lower scene, so clearing takes a newly built record,
    // whose last scene is 0.
    if (GameState* state = State()) state->SetUserProgress(UserProgress());
}

void DebugActions::AddFiveMinutesOfPlayTime() {
    // Play time is in seconds, so 120 becomes 420.
    if (GameState* state = State()) state->SetTimePlayed(state->GetTimePlayed() + kFiveMinutes);
}

void DebugActions::ResetPlayTime() {
    if (GameState* state = State()) state->SetTimePlayed(0);
}

void DebugActions::MakePlayerImmune() {
    vg::World* world = vg::World::Current();
    vg::SceneObject* hero = world ? world->FindWithTag("Player") : nullptr;
    if (!hero) return;
    // Affects just the one collider that GetComponent returns for the hero object.
    if (auto* area = hero->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void DebugActions::UnlockAchievement() {
    if (GameController* controller = GameController::Instance())
        controller->UnlockAchievement(Achievement::Astronomer);
}

}  // namespace veldgrim
