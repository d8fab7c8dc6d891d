#pragma once
// A ladder set up at its spot and taken down again: set up, it opens its way and the ladder item
// leaves the inventory at the hero's key frame; taken down, the way closes and the item comes back.
// A tap shortly after one is ignored so that a double tap does not undo the step.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class ClickableItem;

class LaddersScript : public PropReaction {
  public:
    std::string AnimType = "LadderPut";
    std::string ItemName = "Ladder";
    bool IsPlaced = false;
    vg::Ref<Edge> MyEdge;
    bool IsStarting = false;
    bool AllowGhosting = false;
    std::string AnimSound = "PickUpSound";
    std::string AnimSoundPick = "PickUpSound";
    bool IsCliffyLadder = false;
    vg::Ref<vg::SceneObject> ChlopekLadderObject;  // the ladder the hero carries in his animation
    vg::SpritePtr LadderSprite;
    vg::SpritePtr DifferentSprite;
    bool HasDifferentSprite = false;

    bool IsActive() const override;
    void Use() override;
    void Start() override;
    void Update() override;

    // Animation events of the ladder.
    void ShowSprites();
    void HideSprites();
    // Through the hero's usage component: the carried ladder looks like this one.
    void SetSprite();

    bool DelayRunning() const { return _DelayUse; }

  private:
    friend struct LaddersScriptDescription;
    void ShowParts(bool visible);

    bool _DelayUse = false;
    float _UseDelay = 2.0f;
    float _TimerOfDelay = 0.0f;
    vg::Ref<ClickableItem> _Clickable;
};

}  // namespace veldgrim
