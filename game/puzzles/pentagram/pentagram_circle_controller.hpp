#pragma once
// One of the pentagram's four rings: a push turns it on by one of its five settings (and, when
// linked, its friend as well); the left board compares the settings after every turn.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class LeftPentagramController;

class PentagramCircleController : public UsableItem {
  public:
    static constexpr int kLastSetting = 4;
    static constexpr const char* kBoardObject = "LeftPentagram";
    static constexpr const char* kSound = "WheelTurnSound";
    static constexpr const char* kPush = "PushHigh";
    static constexpr const char* kSettingInt = "MySettingNumber";

    bool SetFriend = false;
    vg::Ref<PentagramCircleController> MyFriend;
    int MySettingNumber = 0;
    bool ChangedPosition = false;
    bool IAmSpecial = false;

    // The rings turn whatever the hands hold.
    bool IsActive() const override { return true; }
    void Use() override;
    // Animation event after the push.
    void ChangePosition();
    // Advances the setting (firstSet only shows it) and updates the board.
    void SetMe(bool firstSet);
    void SetMyFriend();

    void Start() override;

  private:
    friend struct PentagramCircleControllerDescription;
    vg::Ref<LeftPentagramController> _MyController;
};

}  // namespace veldgrim
