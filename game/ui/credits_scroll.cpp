/*
 * Moves a container each frame and performs the closing actions once it reaches CloseAtY. OnEnable
 * resets the position, the clock and the closed flag, which must happen before Update can run a
 * fresh showing. Update calls Scroll first and then tests the new position.
 */
#include "game/ui/credits_scroll.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

void CreditsScroll::OnEnable() {
    vg::SceneObject* container = CreditsContainer.Get();
    _MyRectTransform.Reset(container ? container->GetComponent<vg::RectTransform>() : nullptr);
    vg::RectTransform* rect = _MyRectTransform.Get();
    // The position is recorded only once, because on later showings the container is still where
    // the last scroll left it. If the container is missing, _FirstTime stays set and the next
    // enabling tries again.
    if (_FirstTime && rect) {
        _FirstTime = false;
        vg::log::Info("UI First Time");
        ContainerStartPosition = glm::vec3(rect->AnchoredPosition, 0.0f);
        ContainerStartPosition_Temp = ContainerStartPosition + glm::vec3(0.0f, 324.0f, 0.0f);
    }
    if (rect) rect->AnchoredPosition = glm::vec2(ContainerStartPosition);
    FirstFrame = true;
    _Closed = false;
}

void CreditsScroll::Scroll() {
    vg::RectTransform* rect = _MyRectTransform.Get();
    const auto now = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup);
    // The first call only notes the time and does not move anything, so the time spent hidden is
    // not counted as one big step.
    if (FirstFrame) {
        FirstFrame = false;
        TimeFirstFrame = now;
        return;
    }
    // Despite its name, TimeFirstFrame holds the time of the previous call. Calls at 90.00 and
    // 90.02 give a step of 0.02 seconds.
    ArtficialDeltaTime = now - TimeFirstFrame;
    // The product is subtracted, so the sign of ScrollSpeed sets the direction: -50 over 0.02
    // seconds raises y by 1.
    if (rect) rect->AnchoredPosition.y -= ScrollSpeed * ArtficialDeltaTime;
    TimeFirstFrame = now;
}

void CreditsScroll::Update() {
    if (!DoScroll) return;
    Scroll();
    const vg::RectTransform* rect = _MyRectTransform.Get();
    // Reaching CloseAtY exactly counts as arrived. With DoScroll off this test is not reached
    // either, so the panels stay as they are.
    if (_Closed || !rect || rect->AnchoredPosition.y < CloseAtY) return;
    _Closed = true;
    if (vg::SceneObject* panel = PanelToEnable.Get()) panel->SetActive(true);
    if (vg::SceneObject* panel = PanelToDisable.Get()) panel->SetActive(false);
    if (GameController* controller = GameController::Instance()) controller->DisplayRatingPopUp();
}

}  // namespace veldgrim

using veldgrim::CreditsScroll;

VG_COMPONENT(CreditsScroll, vg::Component) {
    t.Field("ContainerStartPosition", &CreditsScroll::ContainerStartPosition);
    t.Field("ContainerStartPosition_Temp", &CreditsScroll::ContainerStartPosition_Temp);
    t.Field("CreditsContainer", &CreditsScroll::CreditsContainer);
    t.Field("DoScroll", &CreditsScroll::DoScroll);
    t.Field("ScrollSpeed", &CreditsScroll::ScrollSpeed);
    t.Field("FirstFrame", &CreditsScroll::FirstFrame);
    t.Field("TimeFirstFrame", &CreditsScroll::TimeFirstFrame);
    t.Field("ArtficialDeltaTime", &CreditsScroll::ArtficialDeltaTime);
    t.Field("CloseAtY", &CreditsScroll::CloseAtY);
    t.Field("PanelToDisable", &CreditsScroll::PanelToDisable);
    t.Field("PanelToEnable", &CreditsScroll::PanelToEnable);
}
