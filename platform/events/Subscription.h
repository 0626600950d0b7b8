#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace vb {

// Names one listener of one event. 0 is never a live token.
using EventToken = std::uint64_t;

// What a subscription needs of an event: removing its listener, if the event still exists.
class EventListeners {
  public:
    virtual ~EventListeners() = default;
    virtual void Remove(EventToken token) = 0;
};

// Keeps one listener subscribed while it lives: a component holds one while it is enabled
// and resets it when disabled. Outliving the event is harmless.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventListeners> listeners, EventToken token)
        : listeners_(std::move(listeners)), token_(token) {}
    Subscription(Subscription&& other) noexcept
        : listeners_(std::move(other.listeners_)), token_(std::exchange(other.token_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            listeners_ = std::move(other.listeners_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener now.
    void Reset() {
        if (auto listeners = listeners_.lock(); listeners && token_ != 0) listeners->Remove(token_);
        listeners_.reset();
        token_ = 0;
    }
    bool Active() const { return token_ != 0 && !listeners_.expired(); }

  private:
    std::weak_ptr<EventListeners> listeners_;
    EventToken token_ = 0;
};

}  // namespace vb
