#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vb {

// Measures a sound file's length without decoding it: WAV from its format and data chunks,
// Ogg Vorbis from the sample rate of its identification header and the granule position of
// its last page.
class AudioFileLength {
  public:
    struct Result {
        double seconds = 0;
        std::string error;  // set when the length could not be found
    };

    static Result Read(const std::filesystem::path& file);
    // The file's bytes, named for the error text.
    static Result Measure(std::string_view bytes, std::string_view name);
    static Result FromWav(std::string_view bytes);
    static Result FromOgg(std::string_view bytes);
};

}  // namespace vb
