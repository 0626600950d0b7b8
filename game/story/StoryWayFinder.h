#pragma once

#include <array>
#include <functional>

namespace vb {

class StageStoryHandler;
class Tile;

// Points a run that plays itself towards the next stage story: at a fork, the open way
// whose walk reaches a square of the story's location in the fewest steps. The walk goes
// as a piece goes, along one-way links and never straight back to the square it came from.
class StoryWayFinder {
  public:
    explicit StoryWayFinder(const StageStoryHandler& stories) : stories_(stories) {}

    // The direction (by CheckPos) among the open ones from current towards the next story;
    // -1 when no story is left or no open way leads to one.
    int ChooseDirection(const Tile& current, const std::array<bool, 4>& open) const;

    // The open direction towards the nearest square that goal accepts, or -1. Ties go to
    // the lower direction.
    static int NearestWay(const Tile& current, const std::array<bool, 4>& open,
                          const std::function<bool(const Tile&)>& goal);

  private:
    const StageStoryHandler& stories_;
};

}  // namespace vb
