/*
 * Tells its caller which pictures to take so that an action is caught at even intervals. Strips
 * from Catalogue enter through Add; Step, run once a frame, polls each waiting strip's begins
 * callback, starts the strip when the answer is positive, and returns the shots due. Length and
 * square are fixed at that start, and a strip with all its frames is passed over from then on.
 */
#include "game/app/FrameStrips.h"

#include <algorithm>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/ui/ChangeFeedback.h"
#include "game/ui/SquareReactions.h"

namespace vb {

namespace {

// From the throw, past the 0.7 s the face rests, to the steps beside the day counter.
constexpr double kRollSeconds = 3.6;
// Two steps of the user's piece.
constexpr double kMoveSeconds = 1.05;

// The grab's flip now playing at its own pace (a skipped turn's is over before it is seen).
const SquareReactions::Entry* Flip(StageScene& stage) {
    for (const SquareReactions::Entry& e : stage.squareReactions().Live()) {
        if (e.what.kind == SquareReactions::Kind::Flip &&
            e.seconds >= SquareReactions::kFlipSeconds)
            return &e;
    }
    return nullptr;
}

}  // namespace

FrameStrips::FrameStrips(Game& game) : game_(game) {}

std::vector<FrameStrips::Strip> FrameStrips::Catalogue() {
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
             // Written 0.0 because a lambda without a stated return type needs the same type from
             // both returns.
             if (feedback.Payments() == 0) return 0.0;
             return (ChangeFeedback::kFlightSeconds + ChangeFeedback::kCountSeconds) *
                    feedback.Pace();
         }},
        {"strip-grab", 6,
         [](StageScene& stage) { return Flip(stage) ? SquareReactions::kFlipSeconds : 0; },
         [](StageScene& stage) {
             // Step asks for the square right after begins found the flip, within the same call.
             const SquareReactions::Entry* flip = Flip(stage);
             return flip ? flip->what.tile : nullptr;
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
        // At least two frames, or the division by frames - 1 below would divide by zero; Missing
        // applies the same floor.
        const int frames = std::max(run.strip.frames, 2);
        if (run.taken >= frames) continue;
        StageScene* stage = session ? &session->stage() : nullptr;
        // The remembered stage is only compared, never followed, as it may be gone by now.
        // Starting over resets taken, so shots already handed out come again from frame 0.
        if (run.start >= 0 && stage != run.stage) {
            // A strip begun in one stage is taken there or begun again.
            run = {run.strip};
        }
        if (run.start < 0) {
            if (stage == nullptr) continue;
            run.length = run.strip.begins(*stage);
            if (run.length <= 0) continue;
            run.start = now;
            run.stage = stage;
            run.square = run.strip.square ? run.strip.square(*stage) : nullptr;
        }
        const double at = now - run.start;
        // Nine frames over 3.6 s fall due at 0, 0.45, 0.9 and so on up to 3.6; the 1e-9 absorbs
        // rounding. A call yields at most one shot per strip, so after a slow frame the overdue
        // ones follow on the next calls, with at giving their real time.
        if (at + 1e-9 < run.length * run.taken / (frames - 1)) continue;
        due.push_back({run.strip.name, run.taken, frames, at, run.square});
        ++run.taken;
    }
    return due;
}

std::vector<std::string> FrameStrips::Missing() const {
    std::vector<std::string> missing;
    // A strip broken off halfway counts as missing, just like one that never began.
    for (const Running& run : strips_)
        if (run.taken < std::max(run.strip.frames, 2)) missing.push_back(run.strip.name);
    return missing;
}

}  // namespace vb
