#pragma once
// The old cannon's muzzle, where a ball goes in: one load at a time; the third ball, two chained
// together, is a double load.
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class CannonLoadScript : public PropReaction {
  public:
    static constexpr const char* kSound = "LoadBallsSound";

    bool rammed = false;
    int ballcount = 0;
    bool loaded = false;

    void Use() override;
    // The shot has left the barrel.
    void Emptied();
    int BallNo() const { return _BallNo; }

  private:
    friend struct CannonLoadScriptDescription;
    // The ball number (1–3) of the selected ball; 0 when none is selected.
    int SelectedBall() const;
    void ShowLoad() const;

    int _BallNo = 0;
};

}  // namespace veldgrim
