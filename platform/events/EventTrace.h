#pragma once

#include <cstddef>
#include <source_location>

namespace vb {

// An opt-in trace of every event raised on one thread: where it was raised and how many
// listeners it had. Off unless a tool sets a hook; the game itself never does.
class EventTrace {
  public:
    using Hook = void (*)(const std::source_location& where, std::size_t listeners);

    // The calling thread's hook; null turns its trace off.
    static void Set(Hook hook) { hook_ = hook; }
    static void Raised(const std::source_location& where, std::size_t listeners) {
        if (hook_) hook_(where, listeners);
    }

  private:
    static inline thread_local Hook hook_ = nullptr;
};

}  // namespace vb
