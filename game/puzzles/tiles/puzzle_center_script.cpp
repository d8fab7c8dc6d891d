/*
 * Follows the camera in x and y in the late update and closes the coin puzzle on a pointer
 * release.
 */
#include "game/puzzles/tiles/puzzle_center_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/camera.hpp"
#include "game/puzzles/locks/coin_puzzle.hpp"

namespace veldgrim {

void PuzzleCenterScript::LateUpdate() {
    const vg::Camera* camera = _MyCamera.Get();
    if (!camera) return;
    const glm::vec3 centre = camera->GetTransform().Position();
    // The object keeps its own depth: camera (3, 2, -10), offset (1, 0) and z 5 give (4, 2, 5).
    const float z = GetTransform().Position().z;
    GetTransform().SetPosition({centre.x + _Offset.x, centre.y + _Offset.y, z});
}

void PuzzleCenterScript::OnPointerUp() {
    if (CoinPuzzle* puzzle = _CoinPuzzle.Get()) puzzle->Close();
}

VG_COMPONENT(PuzzleCenterScript, vg::Component) {
    t.Field("_MyCamera", &PuzzleCenterScript::_MyCamera);
    t.Field("_Offset", &PuzzleCenterScript::_Offset);
    t.Field("_CoinPuzzle", &PuzzleCenterScript::_CoinPuzzle);
}

}  // namespace veldgrim
