#pragma once
// The three-stick tower close-up: four pieces named "1" (smallest) to "4" start on stick 0 and
// must reach stick 2 one at a time, never on a smaller piece. A press on a stick lifts its top
// piece onto the pointer; the release drops it on the stick under the pointer. Solving opens the
// gate, closes the close-up and, in at most kBestMoves moves, earns the tower achievement.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class Camera;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class Edge;
class FinishScript;
class MiniSceneController;
class PlayerGoToFinish;

// The scene's gate: opening it lets the hero walk out to the finish.
class GateScript : public vg::Component {
  public:
    vg::Ref<vg::Animator> GateAnimator;
    vg::Ref<Edge> FinalEdge;  // the way out, closed until the gate opens
    vg::Ref<Edge> GateEdge;   // the edge through the gate
    vg::Ref<FinishScript> Finish;
    vg::Ref<PlayerGoToFinish> GoToFinish;

    void Open();
};

class HanoiMiniScene : public vg::Component {
  public:
    static constexpr int kSticks = 3;
    static constexpr int kBestMoves = 15;
    static constexpr float kPressBlockSeconds = 0.5f;
    static constexpr float kCarriedDepth = 8.0f;
    static constexpr const char* kSound = "HanoiSounds";

    std::array<std::vector<vg::Ref<vg::SceneObject>>, kSticks> Pieces;
    std::vector<vg::Ref<vg::SpriteRenderer>> Sticks;
    vg::Ref<vg::SceneObject> CurrentPiece;
    std::vector<vg::Ref<vg::SceneObject>> InitialPieces;
    bool IsRunning = false;
    bool IsRunningUp = false;
    bool IsSolved = false;
    vg::Ref<GateScript> _GateScript;
    int _Count = 4;

    void OnStickClick(int index);
    void OnStickMouseUp(int origin, int destination);
    void CheckWin();

    int MoveCount() const { return _MoveCount; }
    glm::vec3 LastPiecePosition() const { return _LastPiecePosition; }

    void Start() override;
    void Update() override;

  private:
    friend struct HanoiMiniSceneDescription;
    vg::Routine Press(int index);
    bool ValidStick(int index) const;
    vg::SceneObject* Top(int stick) const;
    // Where a piece put on `stick` stands: the stick's height, or on top of its top piece.
    glm::vec3 DropPosition(int stick) const;

    glm::vec3 _LastPiecePosition{0.0f};
    vg::Ref<MiniSceneController> _SceneController;
    int _MoveCount = 0;
};

class HanoiStickController : public vg::Component {
  public:
    vg::Ref<vg::Camera> MyCamera;
    int Index = 0;

    void Start() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

  private:
    vg::Ref<HanoiMiniScene> _Scene;
};

}  // namespace veldgrim
