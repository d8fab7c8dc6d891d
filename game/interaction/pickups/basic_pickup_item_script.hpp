#pragma once
// The authored use reaction of most objects the hero takes or uses in a simple way: its fields say
// which items it needs, removes and adds, which animation the hero plays, what it switches on and
// whether it ends the scene.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class ClickableItem;
class InventoryCoinHack;

class BasicPickupItemScript : public UsableItem {
  public:
    // While selected, this item makes every pickup inert.
    static constexpr const char* kInertItem = "Twig2";

    std::string stateToPlay;
    std::string animtype;
    vg::WidgetEvent<> InvokeMethodAfterUse;
    vg::Ref<vg::SceneObject> SendUseMessageToObj;  // not read by the logic
    vg::Ref<vg::SceneObject> ItemToUse;
    vg::Ref<vg::SceneObject> ItemToTake;
    vg::Ref<vg::SceneObject> ItemToDestroy;
    vg::Ref<vg::SceneObject> ItemTodestroyIndependent;
    bool justanim = false;
    bool oneuse = false;
    vg::Ref<vg::Collider2D> ColliderToAcitvate;
    vg::Ref<vg::SceneObject> ObjectToActivate;
    bool ActivateOnAnimationUse = false;
    vg::Ref<ClickableItem> ObjectToMakeClickable;
    bool NeedsItem = false;
    std::string ItemNeeded;
    std::string ItemToRemove;
    bool RemovesItem = false;
    bool NeedsFewItems = false;
    std::vector<std::string> ItemsNeeded;
    bool RemovesFewItems = false;
    std::vector<std::string> ItemsToRemove;
    bool ChecksForItemPossesion = false;
    std::string ItemToCheck;
    bool ChecksPlayerPos = false;
    bool WasUsed = false;
    bool SetsBool = false;
    std::string BoolToSet;
    vg::Ref<vg::Animator> ObjectToSetBoolFor;
    bool BoolToSetSetting = false;
    vg::Ref<vg::SceneObject> ObjectToSendMessageTo;
    std::string MessageToSend;
    bool UseFinishes = false;
    std::string SoundToPlay;
    bool PlaysSound = false;
    bool TakesFewItems = false;
    std::vector<std::string> ItemsToGet;
    bool UnlocksAchievement = false;  // not read by the logic
    // Stacks the items to get into one coin item.
    vg::Ref<veldgrim::InventoryCoinHack> InventoryCoinHack;
    bool BoolHasBeenSet = false;

    bool IsActive() const override;
    void Use() override;

    void Start() override;
    void Update() override;

  private:
    void HandToHero();
    void ChangeInventory();
};

}  // namespace veldgrim
