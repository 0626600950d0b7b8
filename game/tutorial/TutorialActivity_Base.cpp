/*
 * Base of a tutorial step that ends with its dialogue or with another chosen event. Attach comes
 * first, then Teach; whichever end event fires first leads to Done, which drops the subscriptions
 * and tells the listeners.
 */
#include "game/tutorial/TutorialActivity_Base.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialDialogueManager.h"

namespace vb {

TutorialActivity_Base::TutorialActivity_Base(TutorialType type, std::vector<std::string> lines,
                                             Vector2 position)
    : _dialogueLines(std::move(lines)), _position(position), _tutorialType(type) {}

TutorialActivity_Base::~TutorialActivity_Base() = default;

void TutorialActivity_Base::Attach(TutorialDialogueManager& dialogue) {
    dialogue_ = &dialogue;
    lineShown_ = dialogue.OnLineIdxShownEvent.Subscribe([this](int line) { OnLineIdxShown(line); });
}

void TutorialActivity_Base::Teach() {
    // Without Attach there is no dialogue to wait for, so nothing is subscribed.
    if (dialogue_ == nullptr) return;
    dialogueEnded_ = dialogue_->OnDialogueEndedEvent.Subscribe([this] { Done(); });
}

void TutorialActivity_Base::SetTargetImage(TutorialAgent& agent) {
    if (ui::Node* image = GetTargetImage()) agent.CreateTeachImageChild(*image);
}

void TutorialActivity_Base::Detach() {
    dialogueEnded_.Reset();
    lineShown_.Reset();
    ends_.clear();
    OnDetached();
}

void TutorialActivity_Base::Done() {
    // Detached before the event is raised, so the other end events can't call Done a second time.
    Detach();
    _Done_Event.Invoke();
}

void TutorialActivity_Base::EndOn(Event<>& ev) {
    // May be called for several events; the subscriptions are kept in ends_ until Detach.
    ends_.push_back(ev.Subscribe([this] { Done(); }));
}

void TutorialActivity_Base::MoveBox(Vector2 position) {
    if (dialogue_ != nullptr) dialogue_->Dialogue.SetPosition(position);
}

}  // namespace vb
