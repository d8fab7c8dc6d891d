#pragma once
// A sign the hero reads: a tap makes him look it over and puts its line on the story caption for a
// few seconds, then the caption's own line comes back.
#include <string>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class StoryCaption;

class SignScript : public PropReaction {
  public:
    std::string Term;
    vg::Ref<StoryCaption> Caption;
    float Seconds = 4;

    void Use() override;
    void Update() override;

    bool Showing() const { return _Left > 0; }

  private:
    std::string _Before;
    float _Left = 0;
};

// The signpost at a fork of the way, read the same way.
class SignPostScript : public SignScript {};

}  // namespace veldgrim
