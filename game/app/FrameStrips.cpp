#include "game/app/FrameStrips.h"

#include <algorithm>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/ui/ChangeFeedback.h"

namespace vb {

namespace {

// From the throw, past the 0.7 s the face rests, to the steps beside the day counter.
constexpr double kRollSeconds = 3.6;
// Two steps of the user's piece.
constexpr double kMoveSeconds = 1.05;

}  // namespace

FrameStrips::FrameStrips(Game& game) : game_(game) {}

std::vector<FrameStrips::Strip> FrameStrips::Motion() {
    return {
        {"strip-roll", 9,
         [](StageScene& stage) {
             const bool rolling =
                 stage.stageSession().WhoseTurn() == 0 && !stage.rollDice().DiceObjs().empty();
             return rolling ? kRollSeconds : 0;
         }},
        {"strip-move", 8,
         [](StageScene& stage) { return stage.moveCtrl(0).Moving() ? kMoveSeconds : 0; }},
        {"strip-toll", 6,
         [](StageScene& stage) {
             const ChangeFeedback& feedback = stage.changeFeedback();
             if (feedback.Payments() == 0) return 0.0;
             return (ChangeFeedback::kFlightSeconds + ChangeFeedback::kCountSeconds) *
                    feedback.Pace();
         }},
    };
}

void FrameStrips::Add(Strip strip) {
    strips_.push_back({std::move(strip)});
}

std::vector<FrameStrips::Shot> FrameStrips::Step() {
    std::vector<Shot> due;
    auto* session = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene());
    const double now = game_.scheduler().Now();
    for (Running& run : strips_) {
        const int frames = std::max(run.strip.frames, 2);
        if (run.taken >= frames) continue;
        if (run.start < 0) {
            // A strip begun in one stage is taken there or not at all.
            if (session == nullptr) continue;
            run.length = run.strip.begins(session->stage());
            if (run.length <= 0) continue;
            run.start = now;
        } else if (session == nullptr) {
            run = {run.strip};
            continue;
        }
        const double at = now - run.start;
        if (at + 1e-9 < run.length * run.taken / (frames - 1)) continue;
        due.push_back({run.strip.name, run.taken, frames, at});
        ++run.taken;
    }
    return due;
}

std::vector<std::string> FrameStrips::Missing() const {
    std::vector<std::string> missing;
    for (const Running& run : strips_)
        if (run.taken < std::max(run.strip.frames, 2)) missing.push_back(run.strip.name);
    return missing;
}

}  // namespace vb
