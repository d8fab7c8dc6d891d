#pragma once
// The game's tunable numbers, read by scripts at run time in every build and edited live in the
// debug panel (not saved). One instance per run: TuningOptions::Current().
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.hpp"

namespace veldgrim {

class GameState;
struct Collectable;

class TuningOptions {
  public:
    static TuningOptions& Current();

    // Raised by OnPropertyChanged for the debug panel; the setters don't raise it.
    vg::Event<const std::string&> PropertyChanged;
    void OnPropertyChanged(const std::string& propertyName) {
        PropertyChanged.Invoke(propertyName);
    }

#define VG_TUNING(TYPE, NAME, DEFAULT)              \
  public:                                           \
    TYPE NAME() const { return _##NAME; }           \
    void Set##NAME(TYPE value) { _##NAME = value; } \
                                                    \
  private:                                          \
    TYPE _##NAME = DEFAULT;

    VG_TUNING(float, ArtemisiaVisibilityTime, 3.0f)
    VG_TUNING(int, RateUsPlayTime, 15)
    VG_TUNING(int, RateUsAddTime, 5)
    VG_TUNING(int, ReminderNumber, 3)
    VG_TUNING(int, SwipeVelocity, 25)
    VG_TUNING(float, WaterLevelPlayerSpeed, 2.5f)
    VG_TUNING(int, HighlightCooldownSeconds, 60)
    VG_TUNING(float, TutorialSwipeSeconds, 3.0f)
    VG_TUNING(int, HighlightNumber, 3)
    VG_TUNING(float, DragHighlightStrength, 0.5f)
    VG_TUNING(float, InventoryScale, 1.1f)
    VG_TUNING(int, TopOffset, -10)
    VG_TUNING(int, RightOffset, -70)
    VG_TUNING(float, ItemAlpha, 0.5f)
    VG_TUNING(int, AreaHeight, 280)
    VG_TUNING(int, InitialOffset, 16)
    VG_TUNING(float, ScrollSpeed, 6.0f)
    VG_TUNING(int, FontSize, 54)
    VG_TUNING(int, LineSpacing, 0)
#undef VG_TUNING

  public:
    // The panel's view of a tunable entry.
    struct Entry {
        std::string name;
        std::string category;
        int position;
        std::optional<double> step;
        bool isInteger;
        std::function<double(const TuningOptions&)> get;
        std::function<void(TuningOptions&, double)> set;
    };
    static const std::vector<Entry>& Entries();
    static const Entry* FindEntry(std::string_view name);

    // Sets an entry; false, leaving it as it was, for a value the entry cannot hold (not finite,
    // or outside the range of the entry's type).
    bool SetValue(const Entry& entry, double value);
    // Sets an entry from text ("--tune NAME=VALUE", the script's `tune`); false with `error` for an
    // unknown name or a value that is not a number of the entry's kind.
    bool SetFromText(std::string_view name, std::string_view value, std::string* error);

    // The panel's read-only status entries: values of the game controller's state, as text.
    struct StatusEntry {
        std::string name;
        std::function<std::string(const GameState&)> text;
    };
    static const std::vector<StatusEntry>& StatusEntries();
    // The game controller's state (asking for the controller makes it); null while no game
    // controller can exist (no world, or the run is ending).
    static const GameState* State();

    // "{hours}h {minutes}min {seconds}sec" of the hours (0 to 23), minutes and seconds parts;
    // whole days are not shown.
    static std::string TimePlayedText(double seconds);
    // Each id followed by " | ", in collection order.
    static std::string CollectablesIdText(const std::vector<Collectable>& items);
    // "1 | " or "0 | " for each achievement in order.
    static std::string AchievementsText(const std::vector<bool>& flags);
};

}  // namespace veldgrim
