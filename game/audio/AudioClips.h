#pragma once

#include <string>
#include <vector>

namespace vb {

class Resources;

// Every music and effect clip the game can ask for: the music of the scenes and stages,
// the effects the code plays, and the music lines of the story files.
class AudioClips {
  public:
    struct Clip {
        std::string path;      // a resource path such as "Audios/SFX/Dice2"
        std::string asked_by;  // who plays it, for messages
    };

    // Each clip once, the first asker named.
    static std::vector<Clip> Wanted(const Resources& resources);
    // The wanted clips that are not packaged.
    static std::vector<Clip> Missing(const Resources& resources);
};

}  // namespace vb
