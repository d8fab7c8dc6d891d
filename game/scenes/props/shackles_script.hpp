#pragma once
// The shackles opened with the key: the hero reaches for them, the key is used up, the way
// "Edge12" opens, and from then on the scene's "Finish" is marked finished. The objects are found
// by their fixed names.
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class ShacklesScript : public PropReaction {
  public:
    static constexpr const char* kKey = "Key";
    static constexpr const char* kShackles = "Shackles";
    static constexpr const char* kWay = "Edge12";
    static constexpr const char* kFinish = "Finish";
    static constexpr const char* kSound = "ShackleSound";

    bool Finished = false;

    bool IsActive() const override;
    void Use() override;
    void Update() override;

    // Animation event: the shackles spring open.
    void Open();

  private:
    void OpenTheWay() const;
};

}  // namespace veldgrim
