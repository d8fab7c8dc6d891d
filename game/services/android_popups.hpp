#pragma once
// The questions asked with the system's own alert dialog rather than the game's interface: the
// rating prompt, the exit confirmation, the storage permission and its restart notice, and the
// missing expansion file. Titles, messages and button labels are localisation keys, translated
// when the dialog is shown; a button exists only when something listens to it.
//
// A dialog keeps itself alive until it is answered: make it with std::make_shared and Show() it.
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/platform.hpp"

namespace veldgrim {

class AndroidPopupBase : public std::enable_shared_from_this<AndroidPopupBase> {
  public:
    virtual ~AndroidPopupBase() = default;

    vg::Event<>::Id AddOnPositive(std::function<void()> f) { return OnPositive.Add(std::move(f)); }
    vg::Event<>::Id AddOnNegative(std::function<void()> f) { return OnNegative.Add(std::move(f)); }
    vg::Event<>::Id AddOnNeutral(std::function<void()> f) { return OnNeutral.Add(std::move(f)); }
    void RemoveOnPositive(vg::Event<>::Id id) { OnPositive.Remove(id); }
    void RemoveOnNegative(vg::Event<>::Id id) { OnNegative.Remove(id); }
    void RemoveOnNeutral(vg::Event<>::Id id) { OnNeutral.Remove(id); }

    // Localisation keys (or, where a dialog says so, fixed texts); empty: none.
    virtual std::string Title() const = 0;
    virtual std::string Message() const = 0;
    virtual std::string Positive() const = 0;
    virtual std::string Negative() const = 0;
    virtual std::string Neutral() const = 0;
    // Creates the dialog and hands it to the system.
    virtual void Show();

    // The dialog as the system shows it: texts translated, one button per listened list, and an
    // answer that keeps this object alive until it comes.
    vg::AlertRequest CreateDialog();

  protected:
    // Whether the texts are localisation keys.
    virtual bool Translated() const { return true; }

  private:
    std::string Text(const std::string& keyOrText) const;

    vg::Event<> OnPositive, OnNegative, OnNeutral;
};

class RateUsPopup : public AndroidPopupBase {
  public:
    RateUsPopup();
    std::string Title() const override { return "rateus_header"; }
    std::string Message() const override { return "rateus_message"; }
    std::string Positive() const override { return "rateus_yes"; }
    std::string Negative() const override { return "rateus_no"; }
    std::string Neutral() const override { return "rateus_later"; }
};

class ExitConfirmationPopup : public AndroidPopupBase {
  public:
    ExitConfirmationPopup();
    std::string Title() const override { return ""; }
    std::string Message() const override { return "exit_message"; }
    std::string Positive() const override { return "exit_yes"; }
    std::string Negative() const override { return "exit_no"; }
    std::string Neutral() const override { return ""; }
};

class RequestPermissionPopup : public AndroidPopupBase {
  public:
    RequestPermissionPopup();
    std::string Title() const override { return ""; }
    std::string Message() const override { return "permission_storage_message"; }
    std::string Positive() const override { return "permission_storage_grant"; }
    std::string Negative() const override { return "permission_storage_quit"; }
    std::string Neutral() const override { return ""; }
};

class RestartApplicationPopup : public AndroidPopupBase {
  public:
    RestartApplicationPopup();
    std::string Title() const override { return ""; }
    std::string Message() const override { return "permission_storage_restart"; }
    std::string Positive() const override { return "exit_yes"; }
    std::string Negative() const override { return ""; }
    std::string Neutral() const override { return ""; }
};

class ExpansionFileNotFoundPopup : public AndroidPopupBase {
  public:
    ExpansionFileNotFoundPopup();
    std::string Title() const override { return ""; }
    std::string Message() const override {
        return "Couldn't find expansion file. Please reinstall app";
    }
    std::string Positive() const override { return "OK"; }
    std::string Negative() const override { return ""; }
    std::string Neutral() const override { return ""; }

  protected:
    bool Translated() const override { return false; }
};

// The store page of the game: the services' configured page (by default "market://details?id=")
// and the package id.
std::string StorePageAddress();

}  // namespace veldgrim
