#pragma once
// One of the four bowl positions of the scale: the player places a bowl there and puts white and
// black eggs into it; a tap with nothing to add empties the bowl, and one on an empty bowl takes
// it away. Every change moves the clock and the balance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace vg

namespace veldgrim {

class ClickableItem;
class ScaleController;

class BowlScript : public UsableItem {
  public:
    enum class BowlState : std::int32_t {
        first_pos = 0,
        second_pos = 1,
        third_pos = 2,
        fourth_pos = 3
    };

    static constexpr const char* kBowl = "Bowl";
    static constexpr const char* kWhiteEgg = "WhiteEgg";
    static constexpr const char* kBlackEgg = "BlackEgg";
    static constexpr const char* kSound = "PickUpSound";

    std::vector<vg::Ref<vg::SceneObject>> WhiteEggs;
    std::vector<vg::Ref<vg::SceneObject>> BlackEggs;
    std::vector<vg::Ref<vg::SceneObject>> WhiteEggsAvaiable;
    std::vector<vg::Ref<vg::SceneObject>> BlackEggsAvaiable;
    bool IsThere = false;
    BowlState MyBowlState = BowlState::first_pos;
    vg::Ref<ScaleController> Controller;

    float CurrentBowlWeight() const { return _CurrentBowlWeight; }
    int BlackEggsPlaced() const { return _BVar; }
    int WhiteEggsPlaced() const { return _WVar; }

    bool IsActive() const override;
    void Use() override;
    // Animation event.
    void PutMe();
    void StartingSetting(int myState);
    // Shows the eggs in the bowl; with `takesEggs` every egg goes back to the inventory first.
    void EggUpdate(bool takesEggs);
    // The clock reads the bowls again.
    void UpdateWeight();

    void Start() override;
    void Update() override;

  private:
    friend struct BowlScriptDescription;
    void ShowBowl(bool shown);
    bool AddEgg(const char* item, float weight, std::vector<vg::Ref<vg::SceneObject>>& placed,
                const std::vector<vg::Ref<vg::SceneObject>>& available, int& counter);

    float _CurrentBowlWeight = 0;
    int _BVar = 0;
    int _WVar = 0;
    float _ClickCooldown = 0.1f;
    float _ClickTimer = 0;
    bool _CheckClick = false;
    bool _ClickReady = true;
    vg::Ref<ClickableItem> _Clickable;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::BowlScript::BowlState, "first_pos", "second_pos", "third_pos",
              "fourth_pos");
