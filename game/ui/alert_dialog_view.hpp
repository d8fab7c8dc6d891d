#pragma once
// The game's own dialog box for the platform's dialogs (the rating prompt, the exit question, the
// notices) in a window: the oldest open one is drawn on top of everything with its title, message
// and up to three buttons, while the frame loop goes on. A button answers it through the platform,
// as the input script does headless (where nothing is drawn); the back key dismisses it (the UI
// controller's back key).
#include <string>

#include "engine/core/ref.hpp"
#include "game/core/singletons/singletons.hpp"

namespace vg {
class Button;
class Text;
}  // namespace vg

namespace veldgrim {

class AlertDialogView : public PersistentSingleton<AlertDialogView> {
  public:
    // Shown while a dialog is open.
    vg::Ref<vg::SceneObject> Root;
    vg::Ref<vg::Text> Title;
    vg::Ref<vg::Text> Message;
    // Each button's caption is the first text below it.
    vg::Ref<vg::Button> PositiveButton;
    vg::Ref<vg::Button> NegativeButton;
    vg::Ref<vg::Button> NeutralButton;

    bool Showing() const { return !_Shown.empty(); }

    void Init() {}
    void Start() override;
    void LateUpdate() override;

  private:
    void Present();

    // The texts of the dialog drawn now, empty while none is: another front of the queue is drawn
    // afresh.
    std::string _Shown;
};

}  // namespace veldgrim
