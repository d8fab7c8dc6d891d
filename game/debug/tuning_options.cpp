/*
 * Gives the typed tuning values one uniform shape, so they can be listed, looked up by name and
 * set as doubles or text. Each entry wraps a getter and setter of TuningOptions and takes the
 * instance as an argument, so the shared entry list holds no values itself. Text goes through
 * SetFromText, which parses it and passes the number to SetValue; that applies the range checks
 * before the entry's setter runs.
 */
#include "game/debug/tuning_options.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace veldgrim {

TuningOptions& TuningOptions::Current() {
    static TuningOptions current;
    return current;
}

namespace {

// T is deduced from the getter and setter together, so both must use the same type. The setter
// casts the double to T, which is undefined for values T cannot hold; SetValue checks the range
// first, and a direct call to set skips that check.
template <class T>
TuningOptions::Entry MakeEntry(const char* name, const char* category, int position,
                               std::optional<double> step, T (TuningOptions::*getter)() const,
                               void (TuningOptions::*setter)(T)) {
    return {name,
            category,
            position,
            step,
            std::is_integral_v<T>,
            [getter](const TuningOptions& t) { return static_cast<double>((t.*getter)()); },
            [setter](TuningOptions& t, double v) { (t.*setter)(static_cast<T>(v)); }};
}

}  // namespace

// The one name yields the entry's text, its getter and its Set function, so an entry cannot show
// one value and change another.
#define VG_ENTRY(NAME, CATEGORY, POSITION, STEP) \
    MakeEntry(#NAME, CATEGORY, POSITION, STEP, &TuningOptions::NAME, &TuningOptions::Set##NAME)

// Built on first call and constant afterwards, so the pointers FindEntry returns stay valid. A
// value added in the header appears here only if it gets its own line.
const std::vector<TuningOptions::Entry>& TuningOptions::Entries() {
    static const std::vector<Entry> entries = {
        VG_ENTRY(ArtemisiaVisibilityTime, "Settings", 0, std::nullopt),
        VG_ENTRY(RateUsPlayTime, "Settings", 1, std::nullopt),
        VG_ENTRY(RateUsAddTime, "Settings", 2, std::nullopt),
        VG_ENTRY(ReminderNumber, "Settings", 3, std::nullopt),
        VG_ENTRY(SwipeVelocity, "Settings", 4, std::nullopt),
        VG_ENTRY(WaterLevelPlayerSpeed, "Settings", 5, 0.25),
        VG_ENTRY(HighlightCooldownSeconds, "Settings", 6, 1.0),
        VG_ENTRY(TutorialSwipeSeconds, "Settings", 7, 0.1),
        VG_ENTRY(HighlightNumber, "Settings", 8, 1.0),
        VG_ENTRY(DragHighlightStrength, "Settings", 9, 0.1),
        VG_ENTRY(InventoryScale, "Settings", 10, 0.05),
        VG_ENTRY(TopOffset, "Settings", 11, 1.0),
        VG_ENTRY(RightOffset, "Settings", 12, 1.0),
        VG_ENTRY(ItemAlpha, "Settings", 13, 0.05),
        VG_ENTRY(AreaHeight, "Cutscene", 0, 10.0),
        VG_ENTRY(InitialOffset, "Cutscene", 1, 1.0),
        VG_ENTRY(ScrollSpeed, "Cutscene", 2, 0.5),
        VG_ENTRY(FontSize, "Cutscene", 3, 1.0),
        VG_ENTRY(LineSpacing, "Cutscene", 4, 1.0),
    };
    return entries;
}
#undef VG_ENTRY

const TuningOptions::Entry* TuningOptions::FindEntry(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

bool TuningOptions::SetValue(const Entry& entry, double value) {
    if (!std::isfinite(value)) return false;
    // Fractions pass this check and are cut by the cast in the setter: 2.7 becomes 2.
    if (entry.isInteger && (value < INT32_MIN || value > INT32_MAX)) return false;
    if (!entry.isInteger && std::fabs(value) > std::numeric_limits<float>::max()) return false;
    entry.set(*this, value);
    return true;
}

bool TuningOptions::SetFromText(std::string_view name, std::string_view value, std::string* error) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        if (error) *error = "unknown tuning value \"" + std::string(name) + "\"";
        return false;
    }
    double parsed = 0;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    bool ok = false;
    if (entry->isInteger) {
        long long i = 0;
        // The parse must use up the whole text: "2.5" for an integer stops at the dot and is
        // refused, as are "12abc", a leading space or a plus sign.
        auto r = std::from_chars(begin, end, i);
        ok = r.ec == std::errc() && r.ptr == end && i >= INT32_MIN && i <= INT32_MAX;
        parsed = static_cast<double>(i);
    } else {
        auto r = std::from_chars(begin, end, parsed);
        ok = r.ec == std::errc() && r.ptr == end && std::isfinite(parsed);
    }
    // SetValue runs last, so it sees only text that parsed. It can still refuse: "1e39" is a
    // finite double but lies beyond the float range, and gives the same error.
    if (!ok || value.empty() || !SetValue(*entry, parsed)) {
        if (error)
            *error = "tuning value \"" + std::string(name) + "\" takes " +
                     (entry->isInteger ? "an integer" : "a number") + ", got \"" +
                     std::string(value) + "\"";
        return false;
    }
    return true;
}

}  // namespace veldgrim
