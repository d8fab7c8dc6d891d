#pragma once
// The river scene's end pieces: the raft building spot, where the hero hammers the raft together
// and, once he holds the oar, boards it; and the finish that waits until the hero is out of the
// water and the fish is ready.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class ScenePart : public UsableItem {
  public:
    static constexpr float dethtime = 4.0f;
    static constexpr float kSoundDelay = 2.0f;
    static constexpr float kPiecesForARaft = 5.0f;

    bool DestroyMe = false;
    vg::Ref<vg::SceneObject> sceneparttwopath;
    bool readytoswim = true;
    std::vector<vg::Ref<vg::SceneObject>> RaftPieces;
    std::vector<vg::Ref<vg::Animator>> Animators;  // the pieces' floating motion
    float raftpiecesready = 0;
    vg::Ref<vg::SceneObject> PointOfSwim;
    vg::Ref<vg::SceneObject> Player;
    vg::Ref<vg::Component> RowChecker;

    bool IsActive() const override;
    void Use() override;
    void DelaySound();
    void DraftComplete() {}

    void Update() override;

  private:
    friend struct ScenePartDescription;
    bool HoldsItem(const char* item) const;
    void AssembleRaft();
    void BoardWhenTheOarIsHeld();

    float _Timer = 0;
    float _EdgeDeactivationDelay = 1;
    bool _Timeset = false;
    bool _PositionChanged = false;
    float _Dethtimer = 0;
};

class FinishScriptFloat : public UsableItem {
  public:
    vg::Ref<vg::Component> WaterScript;  // implements UnderWaterReport
    vg::Ref<vg::SceneObject> Finish;
    bool Finished = false;
    bool fishready = false;
    float TimeToFadeOut = 0.5f;  // authored; not read

    void Use() override;
    void Update() override;
};

}  // namespace veldgrim
