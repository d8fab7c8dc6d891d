/*
 * Builds the game's system alert dialogs and carries out what the player answers. Each popup's
 * constructor registers listeners for its buttons; Show() turns the popup into an alert request,
 * and the answer comes back through that request's callback, which invokes the matching list. The
 * listeners then change and save the game state, open the store page, ask for the storage
 * permission or quit. Without a current world nothing is shown.
 */
#include "game/services/android_popups.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "game/services/game_services.hpp"
#include "game/services/services_data.hpp"

namespace veldgrim {
namespace {

void Quit() {
    if (vg::World* world = vg::World::Current()) world->App().Quit();
}

// The game controller's state and saves, when a controller can exist.
GameController* Controller() { return GameController::Instance(); }

}  // namespace

std::string StorePageAddress() {
    vg::World* world = vg::World::Current();
    const ServicesData* data = world ? ServicesData::Of(world->Config().dataDir) : nullptr;
    return data ? data->storePage + data->packageId : std::string();
}

std::string AndroidPopupBase::Text(const std::string& keyOrText) const {
    // An empty key stays empty rather than being looked up, so a dialog without a title gets none.
    if (keyOrText.empty() || !Translated()) return keyOrText;
    vg::World* world = vg::World::Current();
    const vg::Localization* localization = world ? world->Service<vg::Localization>() : nullptr;
    return localization ? localization->Translate(keyOrText) : keyOrText;
}

vg::AlertRequest AndroidPopupBase::CreateDialog() {
    vg::AlertRequest dialog;
    dialog.title = Text(Title());
    dialog.message = Text(Message());
    if (!OnPositive.Empty()) dialog.positive = Text(Positive());
    if (!OnNegative.Empty()) dialog.negative = Text(Negative());
    if (!OnNeutral.Empty()) dialog.neutral = Text(Neutral());
    // The request's callback owns the popup, not the popup itself, so no ownership cycle forms.
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns the object.
    std::shared_ptr<AndroidPopupBase> self = shared_from_this();
    dialog.onAnswer = [self](vg::AlertAnswer answer) {
        switch (answer) {
            case vg::AlertAnswer::Positive:
                self->OnPositive.Invoke();
                break;
            case vg::AlertAnswer::Negative:
                self->OnNegative.Invoke();
                break;
            case vg::AlertAnswer::Neutral:
                self->OnNeutral.Invoke();
                break;
            case vg::AlertAnswer::Cancelled:
                break;  // closed with the back key: no button's action
        }
    };
    return dialog;
}

void AndroidPopupBase::Show() {
    vg::World* world = vg::World::Current();
    if (!world) return;
    world->App().ShowAlert(CreateDialog());
}

namespace {

// The rating prompt's answers that are given for good: the flag is set and saved at once.
void AnswerForGood(void (GameState::*set)(bool), const char* line) {
    GameController* controller = Controller();
    if (!controller) return;
    (controller->GetGameState().*set)(true);
    // Saving at once keeps the answer even if the game is closed right after it.
    controller->SaveGame();
    vg::log::Info(line);
}

}  // namespace

RateUsPopup::RateUsPopup() {
    AddOnPositive([] {
        AnswerForGood(&GameState::SetIsRated, "The game was rated!");
        GameController* controller = Controller();
        // With no controller or an empty address OpenUrl is not called, and the same error is
        // logged as when it fails.
        const std::string address = StorePageAddress();
        if (!controller || address.empty() || !controller->GetWorld().App().OpenUrl(address))
            vg::log::Error("The store page could not be opened");
    });
    AddOnNegative(
        [] { AnswerForGood(&GameState::SetIsRatingDeclined, "No thanks. Don't want to rate."); });
    AddOnNeutral([] {
        GameController* controller = Controller();
        if (!controller) return;
        // Not saved here: the next save stores it.
        controller->GetGameState().GetUserProgress().PopUpDisplayedTimes += 1;
        vg::log::Info("Remind me later");
    });
}

ExitConfirmationPopup::ExitConfirmationPopup() {
    AddOnPositive(Quit);
    // The empty listener is still needed: CreateDialog labels the button only when its list has
    // one.
    AddOnNegative([] {});  // closes the dialog and nothing more
}

RequestPermissionPopup::RequestPermissionPopup() {
    // Captures plain this because the popup stores this listener itself; a shared_ptr here would
    // keep the popup alive for ever.
    AddOnPositive([this] {
        vg::World* world = vg::World::Current();
        GameServices* services = world ? world->Service<GameServices>() : nullptr;
        if (!services || services->HasStoragePermission()) return;
        // The dialog stays alive until the system's answer comes.
        std::shared_ptr<AndroidPopupBase> self = shared_from_this();
        // A refusal shows this same popup again, so the question repeats until the permission is
        // granted or the player leaves the dialog another way.
        services->RequestStoragePermission([self](bool granted) {
            if (granted)
                std::make_shared<RestartApplicationPopup>()->Show();
            else
                self->Show();
        });
    });
    AddOnNegative(Quit);
}

RestartApplicationPopup::RestartApplicationPopup() { AddOnPositive(Quit); }

ExpansionFileNotFoundPopup::ExpansionFileNotFoundPopup() { AddOnPositive(Quit); }

}  // namespace veldgrim
