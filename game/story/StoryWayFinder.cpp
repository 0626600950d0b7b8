/*
 * Breadth-first search over the board that answers which way to turn at a fork. ChooseDirection()
 * hands NearestWay() a goal test, and each queued Walker carries the first direction of its walk,
 * so the answer is at hand when a goal is reached.
 */
#include "game/story/StoryWayFinder.h"

#include <deque>
#include <set>
#include <utility>

#include "game/board/Tile.h"
#include "game/story/StageStoryHandler.h"

namespace vb {

namespace {

// A piece on a square together with the square it came from: where it may step next
// depends on both.
struct Walker {
    const Tile* at;
    const Tile* from;
    int first_direction;
};

}  // namespace

int StoryWayFinder::ChooseDirection(const Tile& current, const std::array<bool, 4>& open) const {
    if (stories_.GetStoryLocation() == nullptr) return -1;
    return NearestWay(current, open,
                      [this](const Tile& tile) { return stories_.CheckStoryLocation(tile); });
}

int StoryWayFinder::NearestWay(const Tile& current, const std::array<bool, 4>& open,
                               const std::function<bool(const Tile&)>& goal) {
    std::deque<Walker> queue;
    std::set<std::pair<const Tile*, const Tile*>> seen;
    for (int k = 0; k < 4; ++k) {
        const Tile* next = current.GetNeighbourTile(k);
        if (!open[static_cast<std::size_t>(k)] || next == nullptr) continue;
        if (seen.insert({next, &current}).second) queue.push_back({next, &current, k});
    }
    while (!queue.empty()) {
        const Walker w = queue.front();
        queue.pop_front();
        if (goal(*w.at)) return w.first_direction;
        for (const Tile* next : w.at->NeighbourTiles()) {
            // Steps are marked by square and origin together: a square may be entered again from
            // another side, as that opens other onward ways. Loops still end, since each pair is
            // queued once.
            if (next == nullptr || next == w.from || !seen.insert({next, w.at}).second) continue;
            queue.push_back({next, w.at, w.first_direction});
        }
    }
    return -1;
}

}  // namespace vb
