/*
 * Holds tweens in two lists and moves them forward by a time step. Register puts a new tween in
 * pending_ and returns a weak reference for its handle; Run joins pending_ to active_, advances
 * the tweens whose mode fits the pass, then sweeps out those that ended or were nested in a
 * sequence. The calls that act by target or id share one walk over both lists, ForEachTopLevel.
 * Since ended tweens stay listed until a sweep, readers of the lists have to filter with IsLive.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <variant>

#include "engine/tween/sequence.hpp"

namespace vg {
namespace {

// A nested tween is left to its sequence; advancing it here as well would move it twice.
bool IsLive(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }

// A null target matches nothing: a missing reference must not reach every untargeted tween.
bool HasTarget(const Tween& tween, const void* target) {
    return target != nullptr && tween.Target() == target;
}

// Variant equality compares the held type first, so the number 7 and the name "7" are different
// ids.
bool HasId(const Tween& tween, const TweenId& id) {
    return !std::holds_alternative<std::monostate>(id) && tween.Id() == id;
}

// Clears a flag on every way out, so a throwing callback does not leave the manager locked.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Writes false instead of restoring the earlier value, so the flag must be false when the
    // scope begins; an inner scope on the same flag would clear it too early.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

TweenManager::TweenManager()
    : warningHandler_([](std::string_view message) { std::cerr << "tween: " << message << '\n'; }) {
}

// Tweens die with the manager without calling back: their owners may already be gone.
TweenManager::~TweenManager() = default;

SequenceHandle TweenManager::CreateSequence() {
    // The object made here has to be a Sequence, since SequenceHandle::Edit casts to that type
    // without a check.
    return SequenceHandle(Register(std::make_shared<Sequence>(*this)));
}

TweenHandle TweenManager::ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                        float duration, glm::vec3 strength, std::mt19937& random,
                                        const ShakeOptions& options) {
    return AddShake(std::move(getter), std::move(setter), duration, strength, random, options);
}

TweenHandle TweenManager::ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                        float duration, float strength, std::mt19937& random,
                                        const ShakeOptions& options) {
    return AddShake(std::move(getter), std::move(setter), duration,
                    glm::vec3(strength, strength, 0.0f), random, options);
}

TweenHandle TweenManager::ShakeRotation(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                        float duration, glm::vec3 strength, std::mt19937& random,
                                        const ShakeOptions& options) {
    // Takes the same path as ShakePosition with a vector; the getter and setter alone decide what
    // is shaken.
    return AddShake(std::move(getter), std::move(setter), duration, strength, random, options);
}

TweenHandle TweenManager::ShakeRotation(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                        float duration, float strength, std::mt19937& random,
                                        const ShakeOptions& options) {
    return AddShake(std::move(getter), std::move(setter), duration, glm::vec3(0.0f, 0.0f, strength),
                    random, options);
}

TweenHandle TweenManager::AddShake(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                   float duration, glm::vec3 strength, std::mt19937& random,
                                   const ShakeOptions& options) {
    // All offsets are drawn now, so the generator advances at creation and the tween keeps no
    // reference to it. With a seeded generator, the order in which shakes are created therefore
    // affects their paths.
    std::vector<glm::vec3> offsets = MakeShakeOffsets(duration, strength, options, random);
    return TweenHandle(
        Register(std::make_shared<ShakeTween>(*this, std::move(getter), std::move(setter), duration,
                                              std::move(offsets), options.snapping)));
}

void TweenManager::Update(float scaledDt, float unscaledDt) { Run(scaledDt, unscaledDt, false); }

// In a manual pass Run reads just the first step, as no unscaled tween gets that far.
void TweenManager::ManualUpdate(float dt) { Run(dt, dt, true); }

void TweenManager::Run(float scaledDt, float unscaledDt, bool manual) {
    // A nested pass would append to active_ and erase from it while the outer loop is still
    // walking it by index.
    if (updating_) return Warn("a tween update was started from inside a tween callback; ignored");
    // Must follow the check above, which would otherwise see the flag set by this very call.
    const FlagScope scope(updating_);
    std::move(pending_.begin(), pending_.end(), std::back_inserter(active_));
    // Moving out of the elements leaves null pointers behind, which the walks over pending_ would
    // dereference.
    pending_.clear();

    bool anyGone = false;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *active_[i];
        // Catches tweens that were killed or nested since the last sweep, including those killed
        // by a callback earlier in this pass.
        if (!IsLive(tween)) {
            anyGone = true;
            continue;
        }
        const UpdateMode mode = tween.GetUpdateMode();
        // Lets through manual tweens in a manual pass and the others in a normal one: for a Scaled
        // tween in ManualUpdate, false != true skips it.
        if ((mode == UpdateMode::Manual) != manual) continue;
        tween.Advance(mode == UpdateMode::Unscaled ? unscaledDt : scaledDt);
        // The step may have ended this tween. If its callback killed one earlier in the list
        // instead, that one may stay until the next pass finds it above.
        anyGone = anyGone || !IsLive(tween);
    }
    if (anyGone) {
        // Erasing waits until the walk is over, because it shifts the indexes of the tweens that
        // follow.
        std::erase_if(active_, [](const std::shared_ptr<Tween>& tween) { return !IsLive(*tween); });
    }
}

template <class Match, class Action>
int TweenManager::ForEachTopLevel(Match&& match, Action&& action) {
    // By index over a snapshot of the sizes: the action may run callbacks that add tweens,
    // which then are not touched by this call.
    int touched = 0;
    for (std::vector<std::shared_ptr<Tween>>* list : {&active_, &pending_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            // Points at the tween, not at its list entry: an action that adds a tween can make
            // pending_ reallocate, which would leave a reference to the entry dangling.
            Tween* tween = (*list)[i].get();
            // Tested at each tween's turn, so one killed by an earlier tween's callback is neither
            // acted on nor counted.
            if (!IsLive(*tween) || !match(*tween)) continue;
            action(*tween);
            // Counts matches, not changes: pausing a tween that is already paused still adds one.
            ++touched;
        }
    }
    return touched;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    return ForEachTopLevel([&](const Tween& t) { return HasTarget(t, target); },
                           [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteByTarget(const void* target, bool withCallbacks) {
    return ForEachTopLevel([&](const Tween& t) { return HasTarget(t, target); },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int TweenManager::PauseByTarget(const void* target) {
    return ForEachTopLevel([&](const Tween& t) { return HasTarget(t, target); },
                           [](Tween& t) { t.Pause(); });
}

int TweenManager::PlayByTarget(const void* target) {
    return ForEachTopLevel([&](const Tween& t) { return HasTarget(t, target); },
                           [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweeningTarget(const void* target, bool playingOnly) const {
    const auto matches = [&](const std::shared_ptr<Tween>& tween) {
        return IsLive(*tween) && HasTarget(*tween, target) && (!playingOnly || tween->IsPlaying());
    };
    // Looks in pending_ too, so a tween counts from the moment it is created, before its first
    // step.
    return std::any_of(active_.begin(), active_.end(), matches) ||
           std::any_of(pending_.begin(), pending_.end(), matches);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    return ForEachTopLevel([&](const Tween& t) { return HasId(t, id); },
                           [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteById(const TweenId& id, bool withCallbacks) {
    return ForEachTopLevel([&](const Tween& t) { return HasId(t, id); },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int TweenManager::PauseById(const TweenId& id) {
    return ForEachTopLevel([&](const Tween& t) { return HasId(t, id); },
                           [](Tween& t) { t.Pause(); });
}

int TweenManager::PlayById(const TweenId& id) {
    return ForEachTopLevel([&](const Tween& t) { return HasId(t, id); },
                           [](Tween& t) { t.Play(); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

std::size_t TweenManager::ActiveCount() const {
    const auto live = [](const std::shared_ptr<Tween>& tween) { return IsLive(*tween); };
    // Ended tweens awaiting a sweep are left out, so the result can be smaller than the two list
    // sizes together.
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenManager::SetWarningHandler(WarningHandler handler) {
    warningHandler_ = std::move(handler);
}

void TweenManager::Warn(std::string_view message) const {
    // An empty handler silences warnings; without this test, calling it would throw
    // std::bad_function_call.
    if (warningHandler_) warningHandler_(message);
}

std::weak_ptr<Tween> TweenManager::Register(std::shared_ptr<Tween> tween) {
    // Taken before the move, which leaves tween null and would yield a handle that is already
    // expired.
    std::weak_ptr<Tween> handle = tween;
    pending_.push_back(std::move(tween));
    return handle;
}

}  // namespace vg
