#pragma once

namespace vg {

// Frame timing as game code reads it. Scaled frame time is capped so a stall never becomes one
// giant step; unscaled time keeps running while the game is paused (time scale 0).
struct Time {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 0.02f;

    float deltaTime = 0;          // scaled, capped
    float unscaledDeltaTime = 0;  // real frame time
    double time = 0;              // game time: sum of deltaTime
    double unscaledTime = 0;      // sum of unscaledDeltaTime
    double realtimeSinceStartup = 0;
    double fixedTime = 0;  // game time of the current fixed step
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace vg
