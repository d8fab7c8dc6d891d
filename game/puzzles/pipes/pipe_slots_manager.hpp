#pragma once
// The pipe board (the scene object "PipeSlots", whose children are the rows). After a tap it
// traces the water from the inlet tile through the board; once the water reaches both PathZero
// and PathEnd with PathEnd turned across, the board locks and, _EndTimer seconds later, the lady
// walks off and the octagram that follows the board is closed over it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class PipeScript;

class PipeSlotsManager : public vg::Component {
  public:
    static constexpr const char* kObjectName = "PipeSlots";
    // The lady's animator trigger, and the octagram's method named by the board's end.
    static constexpr const char* kLadyTrigger = "Go";
    static constexpr const char* kOctagramMethod = "StartOctagram";

    std::vector<vg::Ref<vg::SceneObject>> Rows;
    std::vector<vg::Ref<vg::SceneObject>> Path;
    std::vector<vg::Ref<vg::SceneObject>> PossibleNodes;  // row by row: index = row * 5 + column
    vg::Ref<vg::SceneObject> PathZero;
    vg::Ref<vg::SceneObject> PathEnd;
    bool CheckCreation = false;
    vg::Ref<vg::SceneObject> Lady;  // the character with the animator that takes "Go"
    std::vector<vg::Ref<vg::BoxCollider2D>> Colliders;
    vg::Ref<vg::SceneObject> OctagramEnd;  // answers "StartOctagram"; may be empty

    // The tile at a row and column, or none.
    PipeScript* Tile(int row, int column) const;
    // Traces the water from the first tile into `Path`.
    void Trace();
    // Locks the board and starts the end timer when the traced path solves it.
    void Check();
    bool Solved() const { return _StartTimer; }

    void Awake() override;
    void Update() override;

  private:
    friend struct PipeSlotsManagerDescription;
    void ShowWater() const;
    void RunEnd();

    bool _StartTimer = false;
    float _EndTimer = 1.5f;
};

}  // namespace veldgrim
