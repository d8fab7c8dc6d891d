#include "game/ui/alert_dialog_view.hpp"

#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/language_fonts.hpp"

namespace veldgrim {
namespace {

// Canvas units between the middles of two buttons.
constexpr float kButtonSpacing = 220.0f;

void SetText(vg::World& world, vg::Text* text, const std::string& content) {
    if (!text) return;
    text->SetContent(content);
    // Already translated by the dialog: only the script's font is still to choose.
    ApplyLanguageFont(world, *text, std::string());
}

std::string Signature(const std::deque<vg::AlertRequest>& pending) {
    if (pending.empty()) return "";
    const vg::AlertRequest& r = pending.front();
    return r.title + '\n' + r.message + '\n' + r.positive + '\n' + r.negative + '\n' + r.neutral;
}

}  // namespace

void AlertDialogView::Start() {
    struct Choice {
        vg::Button* button;
        vg::AlertAnswer answer;
    };
    for (Choice c : {Choice{PositiveButton.Get(), vg::AlertAnswer::Positive},
                     Choice{NegativeButton.Get(), vg::AlertAnswer::Negative},
                     Choice{NeutralButton.Get(), vg::AlertAnswer::Neutral}}) {
        if (!c.button) continue;
        c.button->OnClick.AddListener([this, answer = c.answer] {
            // The answer may show the next dialog at once; it is drawn on the next frame.
            _Shown.clear();
            GetWorld().App().GetPlatform().AnswerAlert(answer);
        });
    }
    if (vg::SceneObject* root = Root.Get()) root->SetActive(false);
}

void AlertDialogView::LateUpdate() {
    // Headless, the input script answers; a box covering the widgets would only stand in its way.
    if (GetWorld().App().IsHeadless()) return;
    std::string shown = Signature(GetWorld().App().GetPlatform().PendingAlerts());
    if (shown == _Shown) return;
    _Shown = std::move(shown);
    Present();
}

void AlertDialogView::Present() {
    vg::SceneObject* root = Root.Get();
    if (!root) return;
    const auto& pending = GetWorld().App().GetPlatform().PendingAlerts();
    root->SetActive(!pending.empty());
    if (pending.empty()) return;
    const vg::AlertRequest& request = pending.front();
    vg::World& world = GetWorld();
    SetText(world, Title.Get(), request.title);
    if (Title) Title->Object().SetActive(!request.title.empty());
    SetText(world, Message.Get(), request.message);
    struct Choice {
        vg::Button* button;
        const std::string* label;
    };
    std::vector<vg::Button*> shown;
    for (Choice c : {Choice{PositiveButton.Get(), &request.positive},
                     Choice{NeutralButton.Get(), &request.neutral},
                     Choice{NegativeButton.Get(), &request.negative}}) {
        if (!c.button) continue;
        c.button->Object().SetActive(!c.label->empty());
        SetText(world, c.button->Object().GetComponentInChildren<vg::Text>(true), *c.label);
        if (!c.label->empty()) shown.push_back(c.button);
    }
    // The buttons shown stand side by side, centred: two leave no gap where the third was.
    const float middle = (static_cast<float>(shown.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->GetComponent<vg::RectTransform>())
            rect->AnchoredPosition.x = (static_cast<float>(i) - middle) * kButtonSpacing;
}

}  // namespace veldgrim

using veldgrim::AlertDialogView;

VG_COMPONENT(AlertDialogView, vg::Component) {
    t.Field("Root", &AlertDialogView::Root);
    t.Field("Title", &AlertDialogView::Title);
    t.Field("Message", &AlertDialogView::Message);
    t.Field("PositiveButton", &AlertDialogView::PositiveButton);
    t.Field("NegativeButton", &AlertDialogView::NegativeButton);
    t.Field("NeutralButton", &AlertDialogView::NeutralButton);
    t.Method("Init", &AlertDialogView::Init);
}
