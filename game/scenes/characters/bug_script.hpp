#pragma once
// The bugs shot out of the air with the cloud thrower: each bug in position can be aimed at, the
// destroyer aims at all of them at once, the shooter fires, and a shot bug falls to its floor.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Collider2D;
}

namespace veldgrim {

class ShootBugsScript;

class BugScript : public UsableItem {
  public:
    static constexpr const char* kThrower = "CloudThrower";
    static constexpr float kFallSpeed = 5;

    bool OnRight = false;
    float DestY = -4.5f;  // the floor it falls to
    // Set by its flight while it hangs where it can be hit.
    bool inposition = true;

    // The thrower is selected and the bug is in position.
    bool IsActive() const override;
    // Turns the hero to the bug's side and puts the bug on the shooter's list.
    void Use() override;
    // The shot hit it: it falls to its floor.
    void Shot();
    bool Falling() const { return _Falling; }

    void Update() override;

  private:
    friend struct BugScriptDescription;
    bool _Falling = false;
};

class BugDestroyer : public UsableItem {
  public:
    std::vector<vg::Ref<BugScript>> Bugs;

    bool IsActive() const override;
    // Aims at every bug, fires "Shoot" on the hero and uses the thrower up.
    void Use() override;
};

class ShootBugsScript : public vg::Component {
  public:
    static constexpr const char* kSound = "ShootBugsSound";
    static constexpr size_t kSwarmSilenced = 8;

    vg::Ref<vg::SceneObject> Projectile;
    vg::Ref<vg::SceneObject> ShotPoint;

    void AddBug(BugScript& bug);
    const std::vector<vg::Ref<BugScript>>& Listed() const { return _Bugs; }
    // Animation events of the hero's shot.
    void Shot();
    void ShootBugs();

  private:
    friend struct ShootBugsScriptDescription;
    std::vector<vg::Ref<BugScript>> _Bugs;
};

class BugWithStickScript : public vg::Component {
  public:
    vg::Ref<vg::Collider2D> Stick;
    vg::Ref<BugScript> Bug;

    // Animation events.
    void DropStick();
    void TriggerBugEvent();
};

}  // namespace veldgrim
