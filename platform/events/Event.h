#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <source_location>
#include <utility>

#include "platform/events/EventTrace.h"
#include "platform/events/Subscription.h"

namespace vb {

// A multicast event: listeners are called in the order they were added.
//
// Changes during a raise: a listener removed while the event is being raised is not called
// afterwards in that raise; a listener added is first called by the next raise. A listener
// may destroy the event itself; the raise then stops.
//
// A one-shot event drops its listeners after each raise: those that this raise called.
// A listener added during the raise has not been called yet, so it stays for the next one.
template <class... Args>
class Event {
  public:
    using Token = EventToken;
    using Listener = std::function<void(Args...)>;

    Event() = default;
    explicit Event(bool one_shot) : one_shot_(one_shot) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept : core_(std::move(other.core_)), one_shot_(other.one_shot_) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Stop();
            core_ = std::move(other.core_);
            one_shot_ = other.one_shot_;
        }
        return *this;
    }
    ~Event() { Stop(); }

    // Returns 0 for an empty listener, which is not added.
    Token Add(Listener listener) {
        if (!listener) return 0;
        if (!core_) core_ = std::make_shared<Core>();
        return core_->Add(std::move(listener));
    }
    void Remove(Token token) {
        if (core_) core_->Remove(token);
    }
    // Adds a listener that stays until the returned subscription goes.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        Token token = Add(std::move(listener));
        return token ? Subscription(core_, token) : Subscription();
    }
    void Clear() {
        if (core_) core_->Clear();
    }

    // Calls every listener; does nothing when there is none. where names the raise for the
    // event trace.
    void Invoke(Args... args, std::source_location where = std::source_location::current()) {
        EventTrace::Raised(where, ListenerCount());
        if (!HasListeners()) return;
        auto core = core_;  // keeps the listeners alive should a listener destroy this event
        core->Raise(one_shot_, args...);
    }

    bool HasListeners() const { return core_ && core_->live > 0; }
    std::size_t ListenerCount() const { return core_ ? core_->live : 0; }
    void SetOneShot(bool one_shot) { one_shot_ = one_shot; }
    bool IsOneShot() const { return one_shot_; }

  private:
    struct Slot {
        Token token;  // 0 once removed
        Listener listener;
    };

    struct Core : EventListeners {
        // A list keeps the running listener in place when others are added meanwhile, and
        // costs one small allocation a listener (most events have one or two).
        std::list<Slot> slots;
        std::size_t live = 0;
        Token next = 1;
        int raising = 0;
        bool alive = true;

        Token Add(Listener listener) {
            slots.push_back({next, std::move(listener)});
            ++live;
            return next++;
        }
        void Remove(Token token) override {
            if (token == 0) return;
            for (auto& slot : slots) {
                if (slot.token == token) {
                    Drop(slot);
                    break;
                }
            }
            Compact();
        }
        void Clear() {
            for (auto& slot : slots)
                Drop(slot);
            Compact();
        }
        void Raise(bool one_shot, Args&... args) {
            ++raising;
            const std::size_t count = slots.size();
            auto slot = slots.begin();
            for (std::size_t i = 0; i < count && alive; ++i, ++slot) {
                if (slot->token != 0) slot->listener(args...);
            }
            --raising;
            if (one_shot) {
                slot = slots.begin();
                for (std::size_t i = 0; i < count; ++i, ++slot)
                    Drop(*slot);
            }
            Compact();
        }
        void Drop(Slot& slot) {
            if (slot.token == 0) return;
            slot.token = 0;
            --live;
        }
        // Removed slots are only erased when no raise is walking the list.
        void Compact() {
            if (raising > 0) return;
            std::erase_if(slots, [](const Slot& slot) { return slot.token == 0; });
        }
    };

    void Stop() {
        if (core_) core_->alive = false;
    }

    std::shared_ptr<Core> core_;
    bool one_shot_ = false;
};

}  // namespace vb
