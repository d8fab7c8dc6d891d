#pragma once
// The interaction button's cooldown: a routine on a long-lived host adds scaled frame time until
// TuningOptions.HighlightCooldownSeconds (read afresh every frame) is reached.
#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace veldgrim {

class Cooldown {
  public:
    explicit Cooldown(vg::Component& asyncRunner);

    // Calls `method` and starts a cooldown, unless one is running (then nothing happens).
    void Trigger(const std::function<void()>& method);
    bool IsOnCooldown() const { return state_->isOnCooldown; }
    float CooldownPercentage() const;
    float CurrentValue() const { return state_->currentValue; }
    vg::Event<>& AfterCooldown() { return state_->afterCooldown; }

  private:
    // Shared with the running routine: the routine lives on the runner (which outlives scenes),
    // the cooldown with its button, which may go first.
    struct State {
        float currentValue = 0;
        bool isOnCooldown = false;
        vg::Event<> afterCooldown;
    };
    static vg::Routine Run(std::shared_ptr<State> state, vg::World& world);

    vg::Ref<vg::Component> _AsyncRunner;
    std::shared_ptr<State> state_;
};

}  // namespace veldgrim
