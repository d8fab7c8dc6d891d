#pragma once
#include <algorithm>
#include <vector>

namespace veldgrim {

class IObserver {
  public:
    virtual ~IObserver() = default;
    virtual void OnNotify() = 0;
};

// An observer list: each observer at most once, notified in the order added.
class Subject {
  public:
    void AddObserver(IObserver* observer) {
        if (observer &&
            std::find(_Observers.begin(), _Observers.end(), observer) == _Observers.end())
            _Observers.push_back(observer);
    }
    void RemoveObserver(IObserver* observer) { std::erase(_Observers, observer); }
    void Notify() {
        auto snapshot = _Observers;  // an observer may unsubscribe while notified
        for (IObserver* o : snapshot)
            if (std::find(_Observers.begin(), _Observers.end(), o) != _Observers.end())
                o->OnNotify();
    }
    size_t ObserverCount() const { return _Observers.size(); }

  private:
    std::vector<IObserver*> _Observers;
};

}  // namespace veldgrim
