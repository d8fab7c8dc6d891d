#pragma once
// The crate with the number lock: a use opens the lock's close-up (the hero stands still while it
// shows); the dungeon's controller opens the crate once the wheels are right.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/puzzles/exit_mini_scene.hpp"

namespace veldgrim {

class CrateScript : public UsableItem, public CloseUpInitiator {
  public:
    static constexpr const char* kTreasure = "Diamond";

    std::string AnimType = "PokeMed";
    vg::Ref<vg::SceneObject> NumberLock;
    // The hero's path mover; the hero's own when the scene leaves it empty.
    vg::Ref<PathMover> Player;
    vg::Ref<vg::SceneObject> Helper1_1;
    vg::Ref<vg::SceneObject> Helper2_2;
    bool Helper1Taken = false;
    bool Helper2Taken = false;
    bool IsOpen = false;

    void Use() override;
    void StartMechanism();
    void StopMechanism();
    void PauseMechanism();
    void Open();
    // Animation event of the opening lid.
    void OpenUp();

    PathMover* InitiatorPlayer() const override;

  private:
    friend struct CrateScriptDescription;
    void SetHeroInput(bool disabled) const;

    bool _OpenedUp = false;
};

}  // namespace veldgrim
