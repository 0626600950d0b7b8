/*
 * Stands in for a sound system by keeping time without making sound. LoadClip measures each clip
 * once and numbers it, and Play and Resume go through Run, which sets a timer for the rest of a
 * clip that does not loop. Stop, Pause, CloseSource and a new Play go through Halt, which cancels
 * that timer. A source therefore has at most one end pending.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/AudioFileLength.h"

namespace vb {

SilentAudioBackend::SilentAudioBackend(Scheduler& scheduler, const Resources& resources)
    : scheduler_(scheduler), resources_(resources) {}

SilentAudioBackend::~SilentAudioBackend() {
    // The pending callbacks capture this and must not outlive it.
    for (auto& [id, source] : sources_)
        scheduler_.Cancel(source.ending);
}

AudioBackend::LoadResult SilentAudioBackend::LoadClip(std::string_view resource_path) {
    if (const auto known = by_path_.find(resource_path); known != by_path_.end()) {
        return {known->second, {}};
    }
    if (missing_.contains(resource_path)) {
        return {0, fmt::format("no audio clip \"{}\"", resource_path)};
    }
    // A clip that is not packaged is no error: the game is silent there, as a window is.
    const auto file = resources_.Exists(resource_path, ResourceKind::Audio)
                          ? resources_.ResolveAudio(resource_path)
                          : std::nullopt;
    if (!file) {
        // Looked up once: music asks for the same clip often.
        missing_.emplace(resource_path);
        return {0, fmt::format("no audio clip \"{}\"", resource_path)};
    }
    AudioFileLength::Result length = AudioFileLength::Read(*file);
    // Such a file is not entered in missing_, so the next request tries to read it again.
    if (!length.error.empty()) return {0, std::move(length.error)};
    clips_.push_back({std::string(resource_path), length.seconds});
    // The id is the clip's position plus one, which keeps 0 free for "no clip"; lookups subtract
    // one. Clips are only ever appended, so ids stay valid.
    const auto id = static_cast<ClipId>(clips_.size());
    by_path_.emplace(std::string(resource_path), id);
    return {id, {}};
}

double SilentAudioBackend::ClipLength(ClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1].seconds : 0;
}

std::string SilentAudioBackend::ClipPath(ClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1].path : std::string();
}

AudioBackend::SourceId SilentAudioBackend::OpenSource() {
    const SourceId id = next_source_++;
    sources_.emplace(id, Source{});
    return id;
}

void SilentAudioBackend::CloseSource(SourceId source) {
    if (Source* s = Find(source)) {
        // The timer must go before the entry does, because its callback looks the source up with
        // at, which throws for an erased id.
        Halt(*s);
        sources_.erase(source);
    }
}

void SilentAudioBackend::Play(SourceId source, ClipId clip, bool loop, float volume) {
    Source* s = Find(source);
    // An unknown clip returns before Halt, so the source goes on with what it was playing.
    if (!s || clip < 1 || clip > clips_.size()) return;
    // Otherwise the old clip's timer would mark the new one as ended.
    Halt(*s);
    s->clip = clip;
    s->loop = loop;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    s->left = clips_[clip - 1].seconds;
    Run(source, *s);
}

void SilentAudioBackend::Stop(SourceId source) {
    if (Source* s = Find(source)) Halt(*s);
}

void SilentAudioBackend::Pause(SourceId source) {
    Source* s = Find(source);
    if (!s || !s->playing) return;
    // A 10-second clip paused after 4 seconds has 6 left; resumed and paused again 1 second later,
    // it has 5. A looping clip needs no remainder, as Run sets no timer for it.
    if (!s->loop) s->left -= scheduler_.Now() - s->resumed_at;
    Halt(*s);
    // Set after Halt, which clears the flag.
    s->paused = true;
}

void SilentAudioBackend::Resume(SourceId source) {
    Source* s = Find(source);
    // Only a paused source resumes: after Stop, or once the clip has ended, this does nothing.
    if (s && s->paused) Run(source, *s);
}

void SilentAudioBackend::SetVolume(SourceId source, float volume) {
    if (Source* s = Find(source)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentAudioBackend::Volume(SourceId source) const {
    const Source* s = Find(source);
    return s ? s->volume : 0;
}

bool SilentAudioBackend::IsPlaying(SourceId source) const {
    const Source* s = Find(source);
    return s && s->playing;
}

AudioBackend::ClipId SilentAudioBackend::ClipOf(SourceId source) const {
    const Source* s = Find(source);
    return s ? s->clip : 0;
}

SilentAudioBackend::Source* SilentAudioBackend::Find(SourceId source) {
    const auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Source* SilentAudioBackend::Find(SourceId source) const {
    const auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
}

// Plays what is left of the clip; a looping clip never ends by itself.
void SilentAudioBackend::Run(SourceId id, Source& source) {
    source.playing = true;
    source.paused = false;
    source.resumed_at = scheduler_.Now();
    if (source.loop) return;
    // The callback finds the source by id instead of keeping a reference to it. It zeroes ending
    // so that a later Halt does not cancel a timer that has already fired.
    source.ending = scheduler_.After(source.left, [this, id] {
        Source& ended = sources_.at(id);
        ended.ending = 0;
        ended.playing = false;
        ended.left = 0;
    });
}

// Leaves clip, volume and left as they are, so ClipOf still names the last clip after a stop and
// Pause can keep its remainder.
void SilentAudioBackend::Halt(Source& source) {
    scheduler_.Cancel(source.ending);
    source.ending = 0;
    source.playing = false;
    source.paused = false;
}

}  // namespace vb
