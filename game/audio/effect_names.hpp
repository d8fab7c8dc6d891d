#pragma once
// The effects that game code plays by name. A scene holds one object per effect, named exactly
// so and tagged "Sound"; its source plays the clip of the same name without spaces or brackets
// ("Swirl [Audio]" plays data/audio/SwirlAudio.wav). Animation events name further effects.
#include <array>
#include <string>
#include <string_view>

namespace veldgrim::Effects {

inline constexpr std::string_view kItemPickUpSound = "ItemPickUpSound";
inline constexpr std::string_view kSwirl = "Swirl [Audio]";
inline constexpr std::string_view kUI = "UI";

inline constexpr std::array<std::string_view, 42> kPlayedByCode = {
    "BigClickSound",
    "BirdFlySound",
    "BreakClockSound",
    "CageFallSound",
    "ClickMaskSound",
    "ClickSound",
    "CutRopeSound",
    "DoorSound",
    "FallOnLeavesSound",
    "FishCutSound",
    "GateOpenSound",
    "GateTrySound",
    "GoldSound",
    "GrabLeavesSound",
    "HammerTheNailsSound",
    "HangStone",
    "HanoiSounds",
    "ItemGrabSound",
    "ItemPickUpSound",
    "LockerSound",
    "MakeFlourSound",
    "MaskSound",
    "MechanismSound",
    "MonsterGrowl2",
    "OpenBridgeSound",
    "OutOfWater",
    "PickUpSound",
    "PinSound",
    "PipeSound",
    "PuzzleDone",
    "RatSound",
    "ShowKey",
    "Swirl [Audio]",
    "SymbolSwitch",
    "SymbolSwitch 2",
    "TabletMoveSound",
    "ThrowStickSound",
    "TongueSlideSound",
    "ToothMoveSound",
    "UI",
    "WaterSound",
    "WaterSprinkleSound",
};

// The random groups of the hero's held items: "HoldableSounds" followed by the item's index.
// Each group lists the variants kHoldableVariants.
std::string HoldableSounds(int index);
inline constexpr std::array<std::string_view, 3> kHoldableVariants = {"Holdable1", "Holdable2",
                                                                      "Holdable3"};

// The clip an effect object plays: its name without spaces and brackets.
std::string ClipNameFor(std::string_view effect);

}  // namespace veldgrim::Effects
