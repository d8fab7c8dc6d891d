// The game controller and the records authored in its template, registered in one place so the
// records exist before the controller's fields name them (registration order across files is not
// fixed). The records' fields are their saved members, under their save names.
#include "game/core/game_controller.hpp"
#include "game/core/registered_members.hpp"
#include "game/interaction/sprite_higlight_controller.hpp"
#include "game/services/cloud_loader.hpp"

using veldgrim::AsFields;
using veldgrim::Collectable;
using veldgrim::GameController;
using veldgrim::GameState;
using veldgrim::InternalStorage;
using veldgrim::LocalSettings;
using veldgrim::StorageController;
using veldgrim::UserProgress;

VG_RECORD(Collectable) { Collectable::Describe(AsFields(t)); }
VG_RECORD(UserProgress) { UserProgress::Describe(AsFields(t)); }
VG_RECORD(LocalSettings) { LocalSettings::Describe(AsFields(t)); }
VG_RECORD(GameState) { GameState::Describe(AsFields(t)); }
VG_RECORD(InternalStorage) { InternalStorage::DescribeAuthored(AsFields(t)); }
VG_RECORD(StorageController) { StorageController::DescribeAuthored(AsFields(t)); }

VG_COMPONENT(GameController, vg::Component) {
    GameController::DescribeAuthored(AsFields(t));
    t.Method("SaveGame", &GameController::SaveGame);
    t.Method("SaveToCloud", &GameController::SaveToCloud);
    t.Method("LoadGame", &GameController::LoadGame);
    t.Method("ShowAchievements", &GameController::ShowAchievements);
    t.Method("DisplayRatingPopUp", &GameController::DisplayRatingPopUp);
    t.Method("IntroCompleted", &GameController::IntroCompleted);
}
