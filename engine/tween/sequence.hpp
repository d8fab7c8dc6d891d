#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween.hpp"

namespace vg {

// A timeline of tweens and callbacks, itself a tween (so it can loop, be delayed or be nested).
// It owns the tweens put in it; they take their time from it and ignore their own clock.
// It can only be built before it first plays.
//
// Callbacks placed on it fire when the timeline plays forward over them; the backward half of
// a yoyo loop only re-arms them.
class Sequence final : public Tween {
  public:
    explicit Sequence(TweenManager& owner);
    ~Sequence() override;

    // After everything so far.
    void Append(std::shared_ptr<Tween> tween);
    // At the same time as the previously added tween or interval.
    void Join(std::shared_ptr<Tween> tween);
    void Insert(float time, std::shared_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float time, TweenCallback callback);

  protected:
    void Startup() override {}
    void Render(long long loop, double local, bool fire, bool rewind) override;
    bool UsesEase() const override { return false; }

  private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<Tween> tween;
        std::shared_ptr<const TweenCallback> callback;
        bool passed = false;  // callbacks: the playhead went over it in this loop
    };

    bool CanEdit(std::string_view what) const;
    bool CanAdopt(const std::shared_ptr<Tween>& tween) const;
    double CheckedTime(float time, std::string_view what) const;
    void Place(double start, std::shared_ptr<Tween> tween);
    void AddEntry(Entry entry);
    void ResetToStart();
    // Moves the playhead, driving the tweens and callbacks it passes; false when a callback
    // interrupted the sequence.
    bool MoveTo(double target, bool fire, unsigned serial);
    bool MoveForward(double target, bool fire, unsigned serial);
    bool MoveBackward(double target, bool fire, unsigned serial);

    std::vector<Entry> entries_;
    double lastInsertTime_ = 0.0;
    double playhead_ = 0.0;
    long long playheadLoop_ = 0;
};

}  // namespace vg
