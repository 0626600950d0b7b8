#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/clock/Scheduler.h"
#include "platform/resources/Resources.h"

namespace vb {

// Plays nothing, but knows each clip's length from its file and keeps every source's
// playing state on the scheduler's virtual time, so that headless runs and tests can wait
// for the end of a clip exactly as a real window would. The scheduler and the resources
// must outlive it.
class SilentAudioBackend : public AudioBackend {
  public:
    SilentAudioBackend(Scheduler& scheduler, const Resources& resources);
    ~SilentAudioBackend() override;
    SilentAudioBackend(const SilentAudioBackend&) = delete;
    SilentAudioBackend& operator=(const SilentAudioBackend&) = delete;

    LoadResult LoadClip(std::string_view resource_path) override;
    // Nothing is decoded here, so a stream is an ordinary clip.
    LoadResult LoadStream(std::string_view resource_path) override {
        return LoadClip(resource_path);
    }
    double ClipLength(ClipId clip) const override;

    SourceId OpenSource() override;
    void CloseSource(SourceId source) override;

    void Play(SourceId source, ClipId clip, bool loop, float volume) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void Resume(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    float Volume(SourceId source) const override;
    bool IsPlaying(SourceId source) const override;

    // The clip a source was last given (0 for none), for tests that check what plays.
    ClipId ClipOf(SourceId source) const;
    std::string ClipPath(ClipId clip) const;

  private:
    struct Clip {
        std::string path;
        double seconds;
    };
    struct Source {
        ClipId clip = 0;
        bool loop = false;
        float volume = 1;
        bool playing = false;
        bool paused = false;
        double left = 0;               // seconds of the clip still to play
        double resumed_at = 0;         // when it last started or resumed
        Scheduler::Handle ending = 0;  // the end of a clip that does not loop
    };

    Source* Find(SourceId source);
    const Source* Find(SourceId source) const;
    void Run(SourceId id, Source& source);
    void Halt(Source& source);

    Scheduler& scheduler_;
    const Resources& resources_;
    std::vector<Clip> clips_;  // clip id - 1
    std::map<std::string, ClipId, std::less<>> by_path_;
    std::set<std::string, std::less<>> missing_;
    std::map<SourceId, Source> sources_;
    SourceId next_source_ = 1;
};

}  // namespace vb
