#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/tutorial/TutorialActivity_Base.h"
#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {

// A lesson of given lines about target (none: no copy, no pulse).
struct LinesActivity : TutorialActivity_Base {
    explicit LinesActivity(std::vector<std::string> lines, TutorialType type = TutorialType::STORY)
        : TutorialActivity_Base(type, std::move(lines)) {}
    ui::Node* GetTargetImage() override { return target; }
    void OnLineIdxShown(int line) override { shown.push_back(line); }
    ui::Node* target = nullptr;
    std::vector<int> shown;
};

// The stage scene's tutorial of a stage fixture, with helpers that read and tap its box.
template <class Base>
struct WithTutorial : Base {
    using Base::game;
    using Base::log;
    using Base::Run;
    using Base::scene;

    TutorialManager& TM() { return scene->tutorial(); }
    TutorialDialogueManager& Box() { return TM().dialogue(); }
    const std::string& BoxText() { return Box().TextContent.text; }
    // Lets the current line type out.
    void TypeOut() { Run(5); }
    // Types every line out and taps on until the dialogue on screen has ended.
    void ReadToEnd() {
        int ended = 0;
        Subscription end = Box().OnDialogueEndedEvent.Subscribe([&] { ++ended; });
        for (int i = 0; i < 20 && ended == 0; ++i) {
            TypeOut();
            if (ended == 0) Box().Next();
        }
    }
    bool Recorded(TutorialType type) { return game->userData().CheckTutorialRecord(type); }
    // The "DONE" lines so far, in order.
    std::vector<std::string> DoneLines() {
        std::vector<std::string> done;
        for (const std::string& line : log.texts())
            if (line.rfind("DONE ", 0) == 0) done.push_back(line);
        return done;
    }
    // The lesson lines typed so far (every line the log shows that lesson lines holds).
    std::vector<std::string> Typed(const std::vector<std::string>& lines) {
        std::vector<std::string> typed;
        for (const std::string& line : log.texts())
            if (std::find(lines.begin(), lines.end(), line) != lines.end()) typed.push_back(line);
        return typed;
    }
    // lines without the markers.
    static std::vector<std::string> Spoken(const TutorialActivity_Base& lesson) {
        std::vector<std::string> spoken;
        for (const std::string& line : lesson.DialogueLines())
            if (line != "STOP" && line != "HIDE") spoken.push_back(line);
        return spoken;
    }
};

using TutorialFixture = WithTutorial<StageUIFixture>;

}  // namespace vb::test
