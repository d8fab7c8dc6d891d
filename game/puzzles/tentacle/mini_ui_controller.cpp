/*
 * Finds the running Gameloop by object name at start, then maps its stage flags to the scene
 * number to load when a button is pressed. Restart ignores the loop's state, while RestartFromLast
 * does nothing without a loop or a matching state.
 */
#include "game/puzzles/tentacle/mini_ui_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"

namespace veldgrim {

void MiniUI_Controller::Start() {
    // The spelling is the lookup key and must match the object's name in the scene.
    _GameMenager.Reset(GetWorld().Find("GAME MENAGER"));
    _Gameloop.Reset(_GameMenager ? _GameMenager->GetComponent<Gameloop>() : nullptr);
}

void MiniUI_Controller::Restart() { SceneLoader::LoadLevel(kFirstStageScene); }

int MiniUI_Controller::RestartScene(const Gameloop& loop) {
    // Several of these can hold at once; the first decides, as one load runs at a time.
    if (loop.StartStage || (loop.SecondCountdown && loop.Gameover)) return kFirstStageScene;
    // A run lost in the second stage has StartStage and SecondCountdown already cleared and
    // StartNextStage set, so it falls through to here and gives 20.
    if (loop.StartNextStage || (loop.FinalCountdown && loop.Gameover)) return kSecondStageScene;
    if (loop.StartFinalStage && loop.Gameover) return kFinalStageScene;
    return -1;
}

void MiniUI_Controller::RestartFromLast() {
    const Gameloop* loop = _Gameloop.Get();
    if (!loop) return;
    if (const int scene = RestartScene(*loop); scene >= 0) SceneLoader::LoadLevel(scene);
}

// A friend of the controller, so it can register the private references.
struct MiniUIControllerDescription {
    static void Describe(vg::TypeBuilder<MiniUI_Controller>& t) {
        t.Field("_GameMenager", &MiniUI_Controller::_GameMenager);
        t.Field("_Gameloop", &MiniUI_Controller::_Gameloop);
        t.Method("Restart", &MiniUI_Controller::Restart);
        t.Method("RestartFromLast", &MiniUI_Controller::RestartFromLast);
    }
};

}  // namespace veldgrim

using veldgrim::MiniUI_Controller;

VG_COMPONENT(MiniUI_Controller, vg::Component) {
    veldgrim::MiniUIControllerDescription::Describe(t);
}
