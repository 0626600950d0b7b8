#pragma once

#include <string>
#include <string_view>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

// The one sound-effect player of the run. It knows what is asked to play; the sound itself
// comes from the audio backend once that is attached.
class SFXPlayer {
  public:
    explicit SFXPlayer(Scheduler& scheduler);
    ~SFXPlayer();
    SFXPlayer(const SFXPlayer&) = delete;
    SFXPlayer& operator=(const SFXPlayer&) = delete;

    // The live instance of this thread.
    static SFXPlayer* self();

    // Plays "Audios/SFX/" + name; effects overlap freely.
    void PlayEffect(std::string_view name);
    // Plays it after delay seconds.
    void PlayEffectDelayed(std::string_view name, double delay);

    // Raised with the name of every effect that starts.
    Event<const std::string&> OnPlayEffect;

  private:
    HandleGroup handles_;
    static thread_local SFXPlayer* self_;
};

}  // namespace vb
