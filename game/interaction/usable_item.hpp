#pragma once
// The base of every use reaction: whether the action can be done now and doing it. The hero's
// mover uses an object's first reaction when he arrives at it.
#include <string>

#include "engine/core/component.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

class ClickableItem;
class ChlopekUseItemWithAnimation;
class PathMover;

class UsableItem : public vg::Component, public ArrivalUse {
  public:
    // Marks an item use for the cursor and shows every inventory icon at full size. Reactions
    // call it first when they want that reset.
    void Use() override;
    // The hero's hands are empty.
    virtual bool IsActive() const;
    // The object's clickable is tied to an achievement.
    virtual bool ChecksAchievement() const;

    // Opens up another clickable: the active object of that name takes taps again.
    void ActivateClickableObject(const std::string& name);

  protected:
    // The hero's mover and usage component; none in a scene without a hero.
    PathMover* HeroMover() const;
    ChlopekUseItemWithAnimation* HeroUsage() const;
    // Fires an action trigger on the hero's animator.
    void FireHeroTrigger(const std::string& trigger) const;
    // The active scene object of that name; none (and a warning naming this reaction) when missing.
    vg::SceneObject* SceneObjectNamed(const std::string& name) const;
};

}  // namespace veldgrim
