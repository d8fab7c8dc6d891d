#pragma once
// A multicast callback list. Handlers may add or remove handlers (themselves included) while the
// event is being invoked; removed handlers are not called again.
#include <functional>
#include <memory>
#include <vector>

namespace vg {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Add(Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(handler), true}));
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e->id == id) e->alive = false;
        std::erase_if(entries_, [](const auto& e) { return !e->alive; });
    }
    void Clear() {
        for (auto& e : entries_)
            e->alive = false;
        entries_.clear();
    }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->alive) e->handler(args...);
    }

  private:
    struct Entry {
        Id id;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace vg
