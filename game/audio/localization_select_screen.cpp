/*
 * Switches the referenced screen object on and off. Showing and hiding are registered by name, so
 * they can be called from outside the code, and both do nothing while the reference is empty.
 */
#include "game/audio/localization_select_screen.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void LocalizationSelectScreen::ShowLanguageSelectScreen() {
    if (vg::SceneObject* screen = LanguageSelectScreen.Get()) screen->SetActive(true);
}

void LocalizationSelectScreen::HideLanguageSelectScreen() {
    if (vg::SceneObject* screen = LanguageSelectScreen.Get()) screen->SetActive(false);
}

void LocalizationSelectScreen::Update() {
    // Polled without checking whether the screen is showing; hiding it again leaves it hidden.
    if (GetWorld().GetInput().BackPressed()) HideLanguageSelectScreen();
}

}  // namespace veldgrim

using veldgrim::LocalizationSelectScreen;

VG_COMPONENT(LocalizationSelectScreen, vg::Component) {
    t.Field("LanguageSelectScreen", &LocalizationSelectScreen::LanguageSelectScreen);
    t.Method("ShowLanguageSelectScreen", &LocalizationSelectScreen::ShowLanguageSelectScreen);
    t.Method("HideLanguageSelectScreen", &LocalizationSelectScreen::HideLanguageSelectScreen);
}
