#pragma once

#include <string>

#include "platform/events/Subscription.h"

namespace vb {

class Game;
class StageScene;
class StageSelectScene;
class StartingSkillsScene;

// Plays the whole game as a player would, one press a frame: the title, every story in skip
// mode, on the map a new chapter first and otherwise the stage being challenged, the
// starting-skill screen's start, each question on the user's turn answered yes and the
// voting result confirmed; the stages themselves are played by the user's autopilot. Done
// once the map is shown again after the end scene.
class FlowPilot {
  public:
    struct Options {
        // Stage plays allowed before the whole game must be won.
        int maxPlays = 60;
        // Dice drawn at once instead of thrown, where nobody watches them.
        bool fastDice = true;
    };

    FlowPilot(Game& game, Options options);
    FlowPilot(const FlowPilot&) = delete;
    FlowPilot& operator=(const FlowPilot&) = delete;

    bool Done() const { return done_ || !problem_.empty(); }
    // Why the game could not be played to its end; empty while it goes well.
    const std::string& problem() const { return problem_; }
    // Once a frame: the press the scene shown waits for, if any is due.
    void Step();

  private:
    void OnLoaded(const std::string& scene);
    void OnStageSelect(StageSelectScene& select);
    void OnStartingSkills(StartingSkillsScene& skills);
    void AnswerPanel(StageScene& stage);

    Game& game_;
    Options options_;
    Subscription loaded_;
    int plays_ = 0;
    bool ended_ = false;
    bool done_ = false;
    bool acted_ = false;
    std::string problem_;
};

}  // namespace vb
