/*
 * Links one handler at a time to the swipe tracker. Subscribe drops an earlier link, then keeps in
 * remove_ the action that undoes the new one; a filled remove_ is what counts as subscribed.
 */
#include "game/camera/swipe_subscription.hpp"

#include "engine/core/world.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim {

bool SwipeSubscription::Subscribe(Handler handler) {
    Unsubscribe();
    vg::World* world = vg::World::Current();
    // Found, never made: a scene without the game's tracker simply has no swiping.
    SwipeComponent* tracker = world ? world->FindObjectOfType<SwipeComponent>() : nullptr;
    if (!tracker) return false;
    const auto id = tracker->OnSwipe.Add(std::move(handler));
    // A reference instead of a plain pointer makes the removal do nothing once the tracker is
    // gone.
    vg::Ref<SwipeComponent> source(tracker);
    remove_ = [source, id] {
        if (SwipeComponent* alive = source.Get()) alive->OnSwipe.Remove(id);
    };
    return true;
}

void SwipeSubscription::Unsubscribe() {
    if (!remove_) return;
    auto remove = std::move(remove_);
    remove_ = nullptr;
    remove();
}

}  // namespace veldgrim
