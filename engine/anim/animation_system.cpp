#include "engine/anim/animation_system.hpp"

#include <algorithm>
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace vg {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    hook_ = world_.AddHook(Phase::Animate, [this] { Step(); });
}

// The world removes its services while its hooks still stand, so the hook goes with us.
AnimationSystem::~AnimationSystem() { world_.RemoveHook(hook_); }

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* existing = world.Service<AnimationSystem>()) return *existing;
    return world.SetService(std::make_shared<AnimationSystem>(world));
}

void AnimationSystem::Track(Animator& animator) {
    for (const Ref<Animator>& a : animators_)
        if (a == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationSystem::Step() {
    const Time& time = world_.GetTime();
    const float scaled = time.deltaTime;
    const float unscaled = std::min(time.unscaledDeltaTime, Time::kMaxDeltaTime);
    // By index and up to the count at the start: events may wake further animators, which
    // take their first frame next time.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        // Nothing reads the animator after its tick, which may destroy it: no Ref copy needed.
        Animator* animator = animators_[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Tick(animator->UpdateMode == AnimatorUpdateMode::UnscaledTime ? unscaled
                                                                                : scaled);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace vg
