/*
 * Keeps one lesson on screen at a time and hands drawing, recording and pulsing to the manager.
 * previousTutorial is the lesson on screen and drives DoneTutorial, while currentTutorial is the
 * one asked for last and drives SetupImage. Control moves on through a lesson's _Done_Event:
 * TeachActivity adds DoneTutorial to it, and later steps are chained behind that.
 */
#include "game/tutorial/TutorialAgent.h"

#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialAgent::TutorialAgent(TutorialManager& manager) : manager_(manager) {}

// The lessons are the subclasses' own members: they go with their listeners.
TutorialAgent::~TutorialAgent() = default;

bool TutorialAgent::Recorded(TutorialType type) const {
    return manager_.CheckTutorialRecord(type);
}

void TutorialAgent::TeachActivity(TutorialActivity_Base& activity) {
    // Set before the rest because SetupImage reads it. DoneTutorial works on previousTutorial, so
    // the outgoing lesson is still the one recorded.
    currentTutorial = &activity;
    if (previousTutorial != nullptr && previousTutorial != &activity) DoneTutorial();
    if (previousTutorial == nullptr) previousTutorial = &activity;
    // Added before callers can chain their own steps, so listeners run in order of adding find the
    // lesson recorded and previousTutorial null.
    doneToken_ = activity._Done_Event.Add([this] { DoneTutorial(); });
    activity.Attach(manager_.dialogue());
    SetupImage();
    manager_.ShowTutorial(activity, true);
    activity.Teach();
}

void TutorialAgent::DoneTutorial() {
    // With no lesson on screen a repeated call does nothing, so nothing is recorded twice.
    TutorialActivity_Base* lesson = previousTutorial;
    if (lesson == nullptr) return;
    lesson->_Done_Event.Remove(doneToken_);
    doneToken_ = 0;
    lesson->Detach();
    manager_.DoneTutorial(*lesson);
    StopPingPong();
    DestroyTeachImageChild();
    previousTutorial = nullptr;
}

void TutorialAgent::SetupImage() {
    if (currentTutorial == nullptr) return;
    currentTutorial->SetTargetImage(*this);
    DoPingPong(currentTutorial->GetPingPongTransform());
}

int TutorialAgent::CreateTeachImageChild(ui::Node& image) {
    return manager_.AddHighlightCopy(image);
}

int TutorialAgent::CreateTeachImageChild(const TeachRect& rect) {
    return manager_.AddHighlight({}, {rect.x, rect.y}, {rect.width, rect.height});
}

int TutorialAgent::CreateTeachImageChild(const std::string& picture, Vector2 position,
                                         Vector2 size) {
    return manager_.AddHighlight(picture, position, size);
}

void TutorialAgent::DestroyTeachImageChild(int index) {
    manager_.RemoveHighlight(index);
}

void TutorialAgent::DestroyTeachImageChild() {
    manager_.RemoveHighlights();
}

int TutorialAgent::DoPingPong(ui::Node* target) {
    return manager_.DoPingPong(target);
}

void TutorialAgent::StopPingPong() {
    manager_.StopPingPong();
}

void TutorialAgent::AfterLesson(const TutorialActivity_Base& lesson, std::function<void()> step) {
    if (previousTutorial == &lesson) {
        previousTutorial->_Done_Event.Add(std::move(step));
    } else {
        step();
    }
}

void TutorialAgent::FollowWith(TutorialActivity_Base& lesson, TutorialActivity_Base& next) {
    // The record is looked up when lesson ends, not when the chain is set up. next is held by
    // reference and must outlive this listener.
    lesson._Done_Event.Add([this, &next] {
        if (!Recorded(next.tutorialType())) TeachActivity(next);
    });
}

}  // namespace vb
