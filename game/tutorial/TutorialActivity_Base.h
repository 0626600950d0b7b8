#pragma once

#include <string>
#include <vector>

#include "game/progress/TutorialType.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector2.h"

namespace vb {

namespace ui {
class Node;
}
class TutorialAgent;
class TutorialDialogueManager;

// A box on the tutorial layer, (x, y) its centre, as the lessons place their highlights.
struct TeachRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// One lesson: its lines for the tutorial box, the screen element it is about (copied as a
// highlight) and what it pulses. By default it ends with its dialogue.
class TutorialActivity_Base {
  public:
    // The box of a lesson that gives it no place: high up, clear of the stage panels.
    static constexpr Vector2 kBoxPosition{0, 400};

    TutorialActivity_Base(TutorialType type, std::vector<std::string> lines,
                          Vector2 position = kBoxPosition);
    virtual ~TutorialActivity_Base();
    TutorialActivity_Base(const TutorialActivity_Base&) = delete;
    TutorialActivity_Base& operator=(const TutorialActivity_Base&) = delete;

    // The highlight a lesson about a board square puts on the square.
    TeachRect HighlightTileImageRect{0, -18, 300, 220};
    // Raised when the lesson is over; the agent's own listener comes first.
    Event<> _Done_Event;

    virtual std::vector<std::string> DialogueLines() const { return _dialogueLines; }
    // Starts listening for the lesson's end; the default is the dialogue's end.
    virtual void Teach();
    // lineID has just started typing, or its marker has been reached.
    virtual void OnLineIdxShown(int /*lineID*/) {}
    virtual void SetTargetImage(TutorialAgent& agent);
    virtual ui::Node* GetTargetImage() = 0;
    virtual ui::Node* GetPingPongTransform() { return GetTargetImage(); }

    // Called by the agent before the lesson is shown: the dialogue it will be typed in.
    void Attach(TutorialDialogueManager& dialogue);
    // Stops listening for the end: the agent finished the lesson some other way.
    void Detach();
    void Done();
    Vector2 Position() const { return _position; }
    TutorialType tutorialType() const { return _tutorialType; }

  protected:
    // The lesson is over or given up: whatever it changed on the screen goes back.
    virtual void OnDetached() {}
    TutorialDialogueManager* dialogue() const { return dialogue_; }
    // The box moves while the lesson is shown.
    void MoveBox(Vector2 position);
    // The lesson also ends when ev is raised (a panel button).
    void EndOn(Event<>& ev);

    std::vector<std::string> _dialogueLines;
    Vector2 _position;
    TutorialType _tutorialType;

  private:
    TutorialDialogueManager* dialogue_ = nullptr;
    Subscription dialogueEnded_;
    Subscription lineShown_;
    std::vector<Subscription> ends_;
};

}  // namespace vb
