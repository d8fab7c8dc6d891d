#pragma once
// The names the battery's pieces find each other and the items by.
namespace veldgrim::cannon {

inline constexpr const char* kContainer = "CannonContainer";
inline constexpr const char* kFrame = "CannonFrame";
inline constexpr const char* kMachine = "Machine";
inline constexpr const char* kTinder = "Tinder";
inline constexpr const char* kRamrod = "Ramrod";
inline constexpr const char* kBalls[] = {"CannonBall", "CannonBall2", "CannonBall3"};
inline constexpr const char* kTentacles[] = {"TentacleContainer1", "TentacleContainer2",
                                             "TentacleContainer3"};

}  // namespace veldgrim::cannon
