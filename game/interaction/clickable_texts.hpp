#pragma once
// What the player reads about a clickable: its name beside the pointer, and the line that says
// why a tap on it was refused. Each comes from the object's own key in the scene data when it has
// one, else from a key for the kind of its first reaction ("name.LockDoor"), else from a generic
// line, so objects authored without keys still read sensibly.
#include <string>

namespace veldgrim {

class ClickableItem;

inline constexpr const char* kDefaultNameKey = "name.default";
inline constexpr const char* kDefaultRefusalKey = "refusal.default";
inline constexpr const char* kHandsFullKey = "refusal.hands_full";
inline constexpr const char* kWrongItemKey = "refusal.wrong_item";
inline constexpr const char* kNotYetKey = "refusal.not_yet";

std::string NameKeyOf(const ClickableItem& clickable);
// Decided when the tap is refused: what the hero carries and the player holds matters then.
std::string RefusalKeyOf(const ClickableItem& clickable);
// Shows the refusal's line on the feedback caption, when the game has one.
void ExplainRefusal(const ClickableItem& clickable);

}  // namespace veldgrim
