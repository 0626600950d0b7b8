#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

// The one sound-effect player of the run. It knows what is asked to play; the sound itself
// comes from the audio backend once that is attached.
class SFXPlayer {
  public:
    static constexpr const char* kPath = "Audios/SFX/";

    // One effect that is playing, on a source of its own.
    struct Effect {
        std::string name;
        AudioBackend::SourceId source = 0;
        Scheduler::Handle ending = 0;
    };

    explicit SFXPlayer(Scheduler& scheduler);
    ~SFXPlayer();
    SFXPlayer(const SFXPlayer&) = delete;
    SFXPlayer& operator=(const SFXPlayer&) = delete;

    // The live instance of this thread.
    static SFXPlayer* self();

    // The sound system from now on (none: silent); it must outlive the player.
    void SetBackend(AudioBackend* backend);

    // Plays kPath + name; effects overlap freely, each removed after its clip's length. A
    // clip the backend cannot load plays nothing, is logged as a warning once, and is not
    // asked for again.
    void PlayEffect(std::string_view name);
    // Plays it after delay seconds.
    void PlayEffectDelayed(std::string_view name, double delay);
    // The first playing effect of that name, or none.
    const Effect* FindEffect(std::string_view name) const;
    // Ends the first playing effect of that name at once.
    void StopEffect(std::string_view name);
    const std::vector<Effect>& effects() const { return effects_; }

    float _volume = 1;
    // Sets _volume, for the effects that are playing too.
    void SetVolume(float volume);

    // Raised with the name of every effect that is asked to start.
    Event<const std::string&> OnPlayEffect;

  private:
    void Remove(AudioBackend::SourceId source);
    void CloseAll();

    HandleGroup handles_;
    AudioBackend* backend_ = nullptr;
    std::vector<Effect> effects_;
    std::set<std::string, std::less<>> missing_;
    static thread_local SFXPlayer* self_;
};

}  // namespace vb
