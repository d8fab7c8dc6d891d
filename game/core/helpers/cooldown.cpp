/*
 * Runs an action at most once per cooldown: Trigger calls it and starts a routine that counts
 * frame time in the shared state, which the getters read.
 */
#include "game/core/helpers/cooldown.hpp"

#include "engine/core/world.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {

Cooldown::Cooldown(vg::Component& asyncRunner)
    : _AsyncRunner(&asyncRunner), state_(std::make_shared<State>()) {}

void Cooldown::Trigger(const std::function<void()>& method) {
    if (state_->isOnCooldown) return;
    if (method) method();
    // With the runner gone, the method has still run but no cooldown starts.
    if (vg::Component* runner = _AsyncRunner.Get())
        runner->StartRoutine(Run(state_, runner->GetWorld()));
}

vg::Routine Cooldown::Run(std::shared_ptr<State> state, vg::World& world) {
    state->isOnCooldown = true;
    while (state->currentValue <
           static_cast<float>(TuningOptions::Current().HighlightCooldownSeconds())) {
        state->currentValue += world.GetTime().deltaTime;
        co_await vg::NextFrame{};
    }
    // Resets before the event, so a handler may call Trigger again at once.
    state->currentValue = 0;
    state->isOnCooldown = false;
    state->afterCooldown.Invoke();
}

float Cooldown::CooldownPercentage() const {
    // For example, 0.5 seconds into a limit of 2 gives 0.25; a limit of 0 gives 0 instead of
    // dividing by it.
    int limit = TuningOptions::Current().HighlightCooldownSeconds();
    return limit > 0 ? state_->currentValue / static_cast<float>(limit) : 0.0f;
}

}  // namespace veldgrim
