#pragma once

#include <string>

namespace vb {

// SDL with its image and font libraries, up for as long as this lives. Sound is optional
// and opened by the audio backend; a machine without a sound device still runs.
class SdlSystem {
  public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    bool sdl_ = false, ttf_ = false, img_ = false;
    std::string error_;
};

}  // namespace vb
