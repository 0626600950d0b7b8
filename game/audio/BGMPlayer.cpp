#include "game/audio/BGMPlayer.h"

namespace vb {

thread_local BGMPlayer* BGMPlayer::self_ = nullptr;

BGMPlayer::BGMPlayer() {
    self_ = this;
}

BGMPlayer::~BGMPlayer() {
    if (self_ == this) self_ = nullptr;
}

void BGMPlayer::PlayBGM(std::string_view clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
}

}  // namespace vb
