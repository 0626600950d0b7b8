/*
 * Gives each effect its own backend source and a scheduled ending that closes it after the clip's
 * length. PlayEffect adds the record to effects_; the ending, StopEffect or CloseAll takes it out
 * again. The source id ties a timer to its record, since several effects may share a name.
 */
#include "game/audio/SFXPlayer.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vb {

thread_local SFXPlayer* SFXPlayer::self_ = nullptr;

SFXPlayer* SFXPlayer::self() {
    return self_;
}

SFXPlayer::SFXPlayer(Scheduler& scheduler) : handles_(scheduler) {
    self_ = this;
}

SFXPlayer::~SFXPlayer() {
    CloseAll();
    if (self_ == this) self_ = nullptr;
}

void SFXPlayer::SetBackend(AudioBackend* backend) {
    // Must run while backend_ is still the one that opened these sources.
    CloseAll();
    backend_ = backend;
    missing_.clear();
}

void SFXPlayer::CloseAll() {
    for (const Effect& effect : effects_) {
        // A timer left running would later call Remove with an id from a closed source.
        handles_.scheduler().Cancel(effect.ending);
        if (backend_ != nullptr) backend_->CloseSource(effect.source);
    }
    effects_.clear();
}

void SFXPlayer::PlayEffect(std::string_view name) {
    // Raised before the checks below, so listeners also hear of effects that stay silent.
    OnPlayEffect.Invoke(std::string(name));
    if (backend_ == nullptr || missing_.contains(name)) return;
    AudioBackend::LoadResult loaded = backend_->LoadClip(kPath + std::string(name));
    if (loaded.clip == 0) {
        // Asked once: the backend has said what is missing.
        missing_.emplace(name);
        Log::Warning(loaded.error);
        return;
    }
    Effect effect{std::string(name), backend_->OpenSource(), 0};
    backend_->Play(effect.source, loaded.clip, false, _volume);
    // The timer keeps the id, not a pointer, because records move within the vector as others come
    // and go.
    const AudioBackend::SourceId source = effect.source;
    effect.ending =
        handles_.After(backend_->ClipLength(loaded.clip), [this, source] { Remove(source); });
    effects_.push_back(std::move(effect));
}

void SFXPlayer::Remove(AudioBackend::SourceId source) {
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [source](const Effect& e) { return e.source == source; });
    if (it == effects_.end()) return;
    if (backend_ != nullptr) backend_->CloseSource(source);
    effects_.erase(it);
}

void SFXPlayer::SetVolume(float volume) {
    _volume = volume;
    if (backend_ == nullptr) return;
    for (const Effect& effect : effects_)
        backend_->SetVolume(effect.source, _volume);
}

void SFXPlayer::StopEffect(std::string_view name) {
    const Effect* effect = FindEffect(name);
    if (effect == nullptr) return;
    // Cancel comes first, as Remove erases the record that effect points to.
    handles_.scheduler().Cancel(effect->ending);
    Remove(effect->source);
}

void SFXPlayer::PlayEffectDelayed(std::string_view name, double delay) {
    // Copies the name, since the caller's view may not last until the delay is over.
    handles_.After(delay, [this, name = std::string(name)] { PlayEffect(name); });
}

const SFXPlayer::Effect* SFXPlayer::FindEffect(std::string_view name) const {
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [name](const Effect& e) { return e.name == name; });
    return it != effects_.end() ? &*it : nullptr;
}

}  // namespace vb
