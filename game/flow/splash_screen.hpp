#pragma once
// The logos that open the game: each splash fades in, holds and fades out over the background,
// then the background holds and fades, and OnIntroComplete is raised (the game services sign in
// then). All fades run on unscaled time. The intro plays once per run: a main menu reached again
// later removes its splash at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class CanvasGroup;
}  // namespace vg

namespace veldgrim {

class SplashScreen : public vg::Component {
  public:
    static constexpr float kDefaultDuration = 3.0f;
    static constexpr float kFirstDelay = 0.5f;
    static constexpr float kFadeInSeconds = 2.0f;
    static constexpr float kFadeOutSeconds = 1.75f;
    static constexpr float kBackgroundFadeSeconds = 1.25f;

    float duration = 0;  // seconds each splash and the background hold; 0 means 3
    std::vector<vg::Ref<vg::CanvasGroup>> SplashScreenList;
    vg::Ref<vg::CanvasGroup> Background;

    int AddOnIntroComplete(std::function<void()> handler);
    void RemoveOnIntroComplete(int id);
    // Whether the intro of this run has been played (or is playing).
    static bool IntroPlayed(const vg::World& world);

    int Index() const { return _Index; }

    void Awake() override;
    void Start() override;

  private:
    friend struct SplashScreenDescription;
    void FadeCurrent(float to, float seconds, float delay, std::function<void()> done);
    void OnFadedIn();
    void OnFadedOut();
    void FadeBackground();

    static inline unsigned long long playedInWorld_ = 0;
    // Shared with the background fade, which outlives this component.
    std::shared_ptr<vg::Event<>> _OnIntroComplete = std::make_shared<vg::Event<>>();
    float _Alpha = 0;
    int _Index = 0;
    vg::Ref<vg::CanvasGroup> _CurrentCanvasGroup;
    bool _Replay = false;
};

}  // namespace veldgrim
