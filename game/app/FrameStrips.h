#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vb {

class Game;
class StageScene;
class Tile;

// The frame strips of the screen catalogue: several frames of one action taken as it plays,
// to be laid side by side. Each strip is taken once, from the first stage frame its action
// starts in, at even steps over the time the action plays.
class FrameStrips {
  public:
    struct Strip {
        std::string name;
        int frames = 6;
        // How long the action plays from this frame on, in seconds; 0 while it has not begun.
        std::function<double(StageScene&)> begins;
        // The square the frames are cut round, asked as the action begins; none (or no
        // square) takes the whole screen.
        std::function<const Tile*(StageScene&)> square = {};
    };
    // A frame of a strip due now: the picture on screen is its frame'th of frames.
    struct Shot {
        std::string name;
        int frame = 0;
        int frames = 0;
        double at = 0;  // seconds since the action began
        const Tile* square = nullptr;
    };

    explicit FrameStrips(Game& game);

    // The user's dice from the throw to the steps shown, the user's piece hopping over its
    // first squares, a toll paid, and the first grab's badge turning over, cut round its
    // square.
    static std::vector<Strip> Catalogue();

    void Add(Strip strip);
    // Once a frame, after the clock's tick: the frames due now.
    std::vector<Shot> Step();
    // The strips not taken yet.
    std::vector<std::string> Missing() const;

  private:
    struct Running {
        Strip strip;
        const StageScene* stage = nullptr;
        const Tile* square = nullptr;
        double start = -1;
        double length = 0;
        int taken = 0;
    };

    Game& game_;
    std::vector<Running> strips_;
};

}  // namespace vb
