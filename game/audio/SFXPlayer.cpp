#include "game/audio/SFXPlayer.h"

namespace vb {

thread_local SFXPlayer* SFXPlayer::self_ = nullptr;

SFXPlayer* SFXPlayer::self() {
    return self_;
}

SFXPlayer::SFXPlayer(Scheduler& scheduler) : handles_(scheduler) {
    self_ = this;
}

SFXPlayer::~SFXPlayer() {
    if (self_ == this) self_ = nullptr;
}

void SFXPlayer::PlayEffect(std::string_view name) {
    OnPlayEffect.Invoke(std::string(name));
}

void SFXPlayer::PlayEffectDelayed(std::string_view name, double delay) {
    handles_.After(delay, [this, name = std::string(name)] { PlayEffect(name); });
}

}  // namespace vb
