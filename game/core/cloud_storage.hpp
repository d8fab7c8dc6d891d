#pragma once
// Where a signed-in player's progress is kept off the device. The game controller subscribes to
// both events, starts Load() after a sign-in and Save() through SaveToCloud(). The game services'
// saved games implement it (AndroidCloud); the game controller installs that in the storage
// controller when the world has game services.
#include <string>

#include "engine/core/event.hpp"

namespace veldgrim {

class CloudStorage {
  public:
    virtual ~CloudStorage() = default;

    // Raised with the downloaded progress text.
    vg::Event<const std::string&> OnGameLoaded;
    // Raised when there is no copy to download, or opening it failed.
    vg::Event<> OnGameStateNotFound;

    virtual void Initialize() = 0;
    virtual void Save(const std::string& data, double timePlayed) = 0;
    // Answers later through one of the two events.
    virtual void Load() = 0;
};

}  // namespace veldgrim
