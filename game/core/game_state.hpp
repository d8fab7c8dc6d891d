/*
 * Puts the device settings and the player's progress behind one object, so a caller need not know
 * which record holds a value. Reads and writes go straight through to the two records: nothing is
 * cached, checked for range or saved here, and a change reaches the device only when the storage
 * code writes the records out. The non-const getters hand out the record itself, so an edit
 * through such a reference takes effect at once. Loading swaps a whole record in place, and every
 * later read then sees the new values.
 */
#pragma once
// Everything that outlives a scene: the device settings and the current player's progress.
// Callers go through these accessors each time; the records are replaced as wholes on load, so a
// copy kept elsewhere goes stale.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/local_settings.hpp"
#include "game/core/user_progress.hpp"

namespace veldgrim {

class GameState {
  public:
    static constexpr std::string_view kSaveName = "GameState";

    const LocalSettings& GetLocalSettings() const { return localSettings_; }
    LocalSettings& GetLocalSettings() { return localSettings_; }
    void SetLocalSettings(LocalSettings settings) { localSettings_ = std::move(settings); }

    const UserProgress& GetUserProgress() const { return userProgress_; }
    UserProgress& GetUserProgress() { return userProgress_; }
    // Takes the record by value and moves it in, so a caller that passes a temporary pays for no
    // copy. Iterators and element references taken earlier from the collectables or achievements
    // must not be used afterwards.
    void SetUserProgress(UserProgress progress) { userProgress_ = std::move(progress); }

    // Progress.
    int GetLastVisitedScene() const { return userProgress_.LastVisitedScene; }
    void SetLastVisitedScene(int scene) { userProgress_.LastVisitedScene = scene; }
    // Goes through the record's own LastScene(), unlike the pair above, which reads and writes the
    // LastVisitedScene field directly.
    int GetLastScene() const { return userProgress_.LastScene(); }
    void SetLastScene(int scene) { userProgress_.SetLastScene(scene); }
    const std::vector<Collectable>& GetCollectables() const { return userProgress_.Collectables; }
    std::vector<Collectable>& GetCollectables() { return userProgress_.Collectables; }
    void SetCollectables(std::vector<Collectable> items) {
        userProgress_.Collectables = std::move(items);
    }
    const std::vector<bool>& GetAchievements() const { return userProgress_.Achievements; }
    // The flags are a std::vector<bool>, so indexing this reference yields a proxy, not a bool&.
    // Storing it with auto keeps a link into the vector; name the type bool to take a copy.
    std::vector<bool>& GetAchievements() { return userProgress_.Achievements; }
    void SetAchievements(std::vector<bool> flags) { userProgress_.Achievements = std::move(flags); }
    bool GetIsRated() const { return userProgress_.IsRated; }
    void SetIsRated(bool rated) { userProgress_.IsRated = rated; }
    bool GetIsRatingDeclined() const { return userProgress_.IsRatingDeclined; }
    void SetIsRatingDeclined(bool declined) { userProgress_.IsRatingDeclined = declined; }
    int GetGameRuns() const { return userProgress_.GameRuns; }
    void SetGameRuns(int runs) { userProgress_.GameRuns = runs; }
    const std::optional<std::string>& GetPlayerId() const { return userProgress_.PlayerId; }
    // No id and an empty id differ: InternalStorage::SaveProgress ignores a progress without an
    // id, but stores one whose id is the empty string.
    void SetPlayerId(std::optional<std::string> id) { userProgress_.PlayerId = std::move(id); }
    double GetTimePlayed() const { return userProgress_.TimePlayed; }
    // A double keeps small additions over long totals. Past 524288 seconds (about 146 hours) a
    // float moves in steps of 0.0625, so adding a frame of 1/60 second would change nothing.
    void SetTimePlayed(double seconds) { userProgress_.TimePlayed = seconds; }

    // Settings.
    bool GetMusicOn() const { return localSettings_.MusicEnabled; }
    // The switch and the volume are separate fields, so turning music off keeps the chosen volume
    // for when it is turned on again. Sound and speech work the same way.
    void SetMusicOn(bool on) { localSettings_.MusicEnabled = on; }
    bool GetSoundFXOn() const { return localSettings_.SoundEnabled; }
    void SetSoundFXOn(bool on) { localSettings_.SoundEnabled = on; }
    bool GetSpeechOn() const { return localSettings_.SpeechEnabled; }
    void SetSpeechOn(bool on) { localSettings_.SpeechEnabled = on; }
    float GetMusicVolume() const { return localSettings_.MusicVolume; }
    void SetMusicVolume(float volume) { localSettings_.MusicVolume = volume; }
    float GetSoundVolume() const { return localSettings_.SoundVolume; }
    void SetSoundVolume(float volume) { localSettings_.SoundVolume = volume; }
    float GetSpeechVolume() const { return localSettings_.SpeechVolume; }
    void SetSpeechVolume(float volume) { localSettings_.SpeechVolume = volume; }
    SpeechLanguage::LanguageType GetVoiceLanguage() const { return localSettings_.CurrentLanguage; }
    void SetVoiceLanguage(SpeechLanguage::LanguageType language) {
        localSettings_.CurrentLanguage = language;
    }
    TextLanguage::LanguageType GetTextLanguage() const {
        return localSettings_.TextCurrentLanguage;
    }
    void SetTextLanguage(TextLanguage::LanguageType language) {
        localSettings_.TextCurrentLanguage = language;
    }

    // Compares the settings first, then the progress, each with its own ==; if either record lost
    // that operator, this one would be deleted.
    bool operator==(const GameState&) const = default;

    // The saved members, in save order.
    template <class Visit>
    static void Describe(Visit&& visit) {
        // The visitor receives a name and a member pointer, never an object, so one description
        // serves any instance. The strings are the save names: renaming the C++ member leaves
        // saves readable, changing the string does not.
        visit("_LocalSettings", &GameState::localSettings_);
        visit("_UserProgress", &GameState::userProgress_);
    }

  private:
    LocalSettings localSettings_;
    UserProgress userProgress_;
};

}  // namespace veldgrim
