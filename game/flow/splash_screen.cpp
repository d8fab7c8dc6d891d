/*
 * Plays the intro as a chain of tweens in which each completion handler starts the next one. Awake
 * decides whether the intro runs at all, Start begins the first fade, and OnFadedIn and OnFadedOut
 * take turns through SplashScreenList by _Index until FadeBackground closes the chain. One value,
 * _Alpha, is carried from fade to fade and copied into the current canvas group. The tweens hold
 * Refs instead of relying on a bare this, because the component can go while they run.
 */
#include "game/flow/splash_screen.hpp"

#include <cmath>
#include <limits>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace veldgrim {

// The id returned is what RemoveOnIntroComplete takes. On a replay the event is not raised,
// because Start returns before any fade.
int SplashScreen::AddOnIntroComplete(std::function<void()> handler) {
    return _OnIntroComplete->Add(std::move(handler));
}

void SplashScreen::RemoveOnIntroComplete(int id) { _OnIntroComplete->Remove(id); }

bool SplashScreen::IntroPlayed(const vg::World& world) {
    // The mark starts at 0, so a world must have a generation other than 0 for its intro to play.
    return playedInWorld_ == world.Generation();
}

void SplashScreen::Awake() {
    if (IntroPlayed(GetWorld())) {
        // Start checks this flag, so no fade begins even if Start is still called on the object
        // being destroyed.
        _Replay = true;
        // The intro's screens stay out of the way of a menu reached again.
        for (const auto& splash : SplashScreenList)
            if (splash) GetWorld().Destroy(splash->Object());
        if (Background) Background->Object().SetActive(false);
        GetWorld().Destroy(Object());
        return;
    }
    playedInWorld_ = GetWorld().Generation();
    _Index = 0;
    // Catches zero and values too small to be normal floats: 0 becomes 3, while 0.5 stays as
    // authored.
    if (std::abs(duration) < std::numeric_limits<float>::min()) duration = kDefaultDuration;
    _CurrentCanvasGroup =
        SplashScreenList.empty() ? vg::Ref<vg::CanvasGroup>() : SplashScreenList[0];
}

// Hides the cursor for the length of the intro; the end of the background fade shows it again, so
// both ways out of here must lead to FadeBackground.
void SplashScreen::Start() {
    if (_Replay) return;
    GetWorld().App().SetCursorVisible(false);
    for (const auto& splash : SplashScreenList)
        if (vg::CanvasGroup* group = splash.Get()) group->Alpha = 0;
    if (SplashScreenList.empty()) {
        FadeBackground();
        return;
    }
    FadeCurrent(1, kFadeInSeconds, kFirstDelay, [this] { OnFadedIn(); });
}

// The tween reads its starting value from _Alpha, so each fade begins where the last one ended: 0
// to 1, then 1 to 0, ready for the next splash. An empty canvas group is skipped, but its fade
// still takes its time.
void SplashScreen::FadeCurrent(float to, float seconds, float delay, std::function<void()> done) {
    vg::Ref<SplashScreen> self(this);
    vg::Tweens::Of(GetWorld())
        .To([self] { return self ? self->_Alpha : 0.0f; },
            [self](float a) {
                if (!self) return;
                self->_Alpha = a;
                if (vg::CanvasGroup* group = self->_CurrentCanvasGroup.Get()) group->Alpha = a;
            },
            to, seconds)
        .SetDelay(delay)
        .SetUpdate(vg::UpdateMode::Unscaled)
        .SetTarget(this)
        .OnComplete([self, done = std::move(done)] {
            // The handlers passed in capture a bare this, so they may run only while the component
            // still exists.
            if (self) done();
        });
}

void SplashScreen::OnFadedIn() {
    FadeCurrent(0, kFadeOutSeconds, duration, [this] { OnFadedOut(); });
}

void SplashScreen::OnFadedOut() {
    ++_Index;
    // With two splashes, _Index 1 starts the second and _Index 2 leads to the background.
    if (_Index < static_cast<int>(SplashScreenList.size())) {
        // The group is changed while _Alpha is 0, and before the fade starts, so the new splash
        // comes up from dark.
        _CurrentCanvasGroup = SplashScreenList[static_cast<size_t>(_Index)];
        FadeCurrent(1, kFadeInSeconds, 0, [this] { OnFadedIn(); });
        return;
    }
    FadeBackground();
}

void SplashScreen::FadeBackground() {
    // This object goes now; the background fade carries on with what it needs.
    vg::World* world = &GetWorld();
    vg::Ref<vg::CanvasGroup> background = Background;
    vg::Ref<vg::SceneObject> splash(&Object());
    std::shared_ptr<vg::Event<>> complete = _OnIntroComplete;
    _CurrentCanvasGroup = Background;
    _Alpha = 1;
    if (background) background->Alpha = 1;
    // Takes the place of _Alpha, which is destroyed with the component while this fade is still
    // running.
    auto alpha = std::make_shared<float>(1.0f);
    vg::Tweens::Of(*world)
        .To([alpha] { return *alpha; },
            [alpha, background](float a) {
                *alpha = a;
                if (background) background->Alpha = a;
            },
            0.0f, kBackgroundFadeSeconds)
        .SetDelay(duration)
        .SetUpdate(vg::UpdateMode::Unscaled)
        .OnComplete([world, background, splash, complete] {
            complete->Invoke();
            world->App().SetCursorVisible(true);
            // The Ref is normally empty by now, as the object was destroyed when the fade began;
            // the test avoids destroying it twice.
            if (splash) world->Destroy(*splash);
            // The faded background would still catch the taps meant for the menu below.
            if (background) background->Object().SetActive(false);
        });
    world->Destroy(Object());
}

struct SplashScreenDescription {
    static void Describe(vg::TypeBuilder<SplashScreen>& t) {
        using S = SplashScreen;
        t.Field("duration", &S::duration);
        t.Field("SplashScreenList", &S::SplashScreenList);
        t.Field("Background", &S::Background);
        t.Field("_Alpha", &S::_Alpha);
        t.Field("_Index", &S::_Index);
    }
};

VG_COMPONENT(SplashScreen, vg::Component) { SplashScreenDescription::Describe(t); }

}  // namespace veldgrim
