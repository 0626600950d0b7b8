/*
 * Keeps clips and sources in tables under small ids and turns requests into SDL_mixer calls on a
 * source's channel. LoadClip gives the ids that Play and ClipLength take; OpenSource gives those
 * the playback calls take. Unknown ids are ignored or answered with zero or false. Without an open
 * device, sources can still be opened, closed and given a volume, but the mixer is left alone.
 */
#include "frontend/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/resources/Resources.h"

namespace vb {

namespace {

constexpr int kFrequency = 48000;
constexpr int kChunkSize = 1024;

// Maps 0..1 to the mixer's 0..128, rounded to the nearest step: 0.5 gives 64, and 1.7 is held to
// 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(const Resources& resources) : resources_(resources) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        error_ = fmt::format("no sound: {}", Mix_GetError());
        Mix_Quit();
        return;
    }
    open_ = true;
    // Channels are handed out per source; none plays on its own.
    channels_ = Mix_AllocateChannels(0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Playback stops before the chunks it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_)
        Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

AudioBackend::LoadResult SdlAudioBackend::LoadClip(std::string_view resource_path) {
    // Only loaded clips are in the map, so one that failed is tried again on the next call.
    if (const auto known = by_path_.find(resource_path); known != by_path_.end()) {
        return {known->second, {}};
    }
    if (!open_) return {0, error_};
    // Asking first keeps a clip that is simply not there out of the error log.
    if (!resources_.Exists(resource_path, ResourceKind::Audio)) {
        return {0, fmt::format("no audio clip \"{}\"", resource_path)};
    }
    const auto file = resources_.ResolveAudio(resource_path);
    Mix_Chunk* chunk = file ? Mix_LoadWAV(file->c_str()) : nullptr;
    if (!chunk) return {0, fmt::format("audio clip \"{}\": {}", resource_path, Mix_GetError())};
    clips_.push_back({chunk, LengthOf(*chunk)});
    // The size after the push is the index plus one: the first clip gets id 1, which leaves 0 for
    // failure.
    const auto id = static_cast<ClipId>(clips_.size());
    by_path_.emplace(std::string(resource_path), id);
    return {id, {}};
}

double SdlAudioBackend::LengthOf(const Mix_Chunk& chunk) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    // Mix_LoadWAV converts clips to the opened format, so that format gives the length: 192000
    // bytes at 48000 Hz, 2 channels and 2 bytes a sample last 1 second.
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk.alen) / (static_cast<double>(frequency) * channels * bytes);
}

double SdlAudioBackend::ClipLength(ClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1].seconds : 0;
}

AudioBackend::SourceId SdlAudioBackend::OpenSource() {
    int channel = 0;
    if (!free_channels_.empty()) {
        channel = free_channels_.back();
        free_channels_.pop_back();
    } else {
        // Channels count from 0, so with 3 allocated the new source gets channel 3 and the total
        // grows to 4.
        channel = channels_;
        if (open_) channels_ = Mix_AllocateChannels(channels_ + 1);
    }
    // Channels are reused but source ids are not, so an id kept after CloseSource cannot reach the
    // channel's next owner.
    const SourceId id = next_source_++;
    sources_.emplace(id, Source{channel});
    return id;
}

void SdlAudioBackend::CloseSource(SourceId source) {
    const Source* s = Find(source);
    if (!s) return;
    if (open_) Mix_HaltChannel(s->channel);
    // The channel is read through s, which points into sources_, so the erase comes last.
    free_channels_.push_back(s->channel);
    sources_.erase(source);
}

void SdlAudioBackend::Play(SourceId source, ClipId clip, bool loop, float volume) {
    Source* s = Find(source);
    if (!s || !open_ || clip < 1 || clip > clips_.size()) return;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    // A channel keeps its mixer volume when it changes hands, so the volume is set before each
    // start.
    Mix_Volume(s->channel, MixVolume(s->volume));
    Mix_PlayChannel(s->channel, clips_[clip - 1].chunk, loop ? -1 : 0);
}

void SdlAudioBackend::Stop(SourceId source) {
    if (const Source* s = Find(source); s && open_) Mix_HaltChannel(s->channel);
}

void SdlAudioBackend::Pause(SourceId source) {
    if (const Source* s = Find(source); s && open_ && Mix_Playing(s->channel))
        Mix_Pause(s->channel);
}

void SdlAudioBackend::Resume(SourceId source) {
    if (const Source* s = Find(source); s && open_ && Mix_Paused(s->channel))
        Mix_Resume(s->channel);
}

void SdlAudioBackend::SetVolume(SourceId source, float volume) {
    Source* s = Find(source);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(s->channel, MixVolume(s->volume));
}

float SdlAudioBackend::Volume(SourceId source) const {
    const Source* s = Find(source);
    return s ? s->volume : 0;
}

bool SdlAudioBackend::IsPlaying(SourceId source) const {
    const Source* s = Find(source);
    // Mix_Playing also counts a paused channel, hence the second test.
    return s && open_ && Mix_Playing(s->channel) && !Mix_Paused(s->channel);
}

const SdlAudioBackend::Source* SdlAudioBackend::Find(SourceId source) const {
    const auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace vb
