#pragma once

#include <functional>
#include <string>

#include "game/tutorial/TutorialActivity_Base.h"
#include "platform/events/Event.h"

namespace vb {

class TutorialManager;

// Decides when to teach which lesson and puts its highlights up. One lesson is shown at a
// time: asking for another finishes the shown one first, and that one counts as done.
class TutorialAgent {
  public:
    static constexpr const char* kTeachImageTemplate = "Tutorial/TeachImage";

    explicit TutorialAgent(TutorialManager& manager);
    virtual ~TutorialAgent();
    TutorialAgent(const TutorialAgent&) = delete;
    TutorialAgent& operator=(const TutorialAgent&) = delete;

    // The lesson on screen, and the one asked for last.
    TutorialActivity_Base* previousTutorial = nullptr;
    TutorialActivity_Base* currentTutorial = nullptr;

    // The only way a lesson starts.
    void TeachActivity(TutorialActivity_Base& activity);
    // Records the lesson on screen as done and takes its highlights down.
    void DoneTutorial();
    virtual void SetupImage();

    // Highlights under the tutorial layer. Each returns a handle that stays valid while
    // the highlight lives, whatever else is added or removed meanwhile.
    int CreateTeachImageChild(ui::Node& image);
    int CreateTeachImageChild(const TeachRect& rect);
    int CreateTeachImageChild(const std::string& picture, Vector2 position, Vector2 size);
    // An unknown or removed handle does nothing.
    void DestroyTeachImageChild(int index);
    // Every highlight; the layer's permanent child stays.
    void DestroyTeachImageChild();
    // Pulses target (none: no pulse) under the current pulse id, which it returns.
    int DoPingPong(ui::Node* target);
    void StopPingPong();

    TutorialManager& manager() const { return manager_; }
    bool Recorded(TutorialType type) const;

  protected:
    // Runs step once lesson is done when lesson is the one on screen, otherwise at once.
    void AfterLesson(const TutorialActivity_Base& lesson, std::function<void()> step);
    // Teaches next after lesson is done, unless next is recorded by then.
    void FollowWith(TutorialActivity_Base& lesson, TutorialActivity_Base& next);

  private:
    TutorialManager& manager_;
    EventToken doneToken_ = 0;
};

}  // namespace vb
