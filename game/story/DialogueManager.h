#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/data/StoryBaseEvent.h"
#include "game/story/BacklogCtrl.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/PortraitCtrl.h"
#include "game/story/StoryBG.h"
#include "game/story/TypedDialogue.h"
#include "platform/anim/Animator.h"

namespace vb {

class BGMPlayer;
class Resources;
class Tweener;
namespace ui {
class Templates;
}

// The story player of the dialogue scene: plays a story script with its background, three
// portrait slots, the speaker's name, the typed sentence, music and transitions, with an
// auto button and a backlog of the lines shown so far.
//
// Script lines that cannot be played (too few columns, a count or face that is no number,
// a key or word no table knows) are logged with their line number and passed over, so a
// damaged script still plays to its end.
class DialogueManager : public TypedDialogue {
  public:
    // Builds the screen from the "Dialogue/..." templates under parent. Music lines go to
    // bgm when there is one.
    DialogueManager(Scheduler& scheduler, Tweener& tweener, const Resources& resources,
                    ui::Templates& templates, ui::Node* parent, BGMPlayer* bgm);
    ~DialogueManager() override;

    // The live instance of this thread.
    static DialogueManager* self();

    // Loads "StoryFiles/" + the story's file; false, with "Failed to load story", without one.
    bool ReadStoryFile(const StoryBaseEvent& story);
    // Reads the two list lines and plays from the third.
    void StartDialogue();
    void Next() override;

    ui::Image* BackgroundImage = nullptr;
    ui::Node* Transition = nullptr;
    std::array<std::unique_ptr<PortraitCtrl>, 3> portraitCtrls;
    std::string _speaking_mode;
    std::array<std::string, 3> current_character_in_pos;
    std::vector<std::unique_ptr<CharacterPortrait>> characterPortraits;
    std::vector<StoryBG> BGs;
    ui::Button* AutoBtn = nullptr;
    ui::Button* BacklogBtn = nullptr;
    std::unique_ptr<BacklogCtrl> backlog;

    // The animator of the transition layer, for the window to draw.
    const Animator& TransitionAnimator() const { return transition_; }
    // Logs "Character Portrait of <key> does not exists." when the script lacks it.
    CharacterPortrait* FindPortrait(const std::string& key);

  private:
    enum class Flow { Continue, Wait };

    Flow PlayLine(const std::vector<std::string>& columns);
    Flow PlayTransition(const std::vector<std::string>& columns);
    Flow PlayCrossfade(const std::vector<std::string>& columns);
    Flow PlayMusic(const std::vector<std::string>& columns);
    Flow PlayRename(const std::vector<std::string>& columns);
    Flow PlaySpeech(const std::vector<std::string>& columns);
    void UpdateSlot(const std::vector<std::string>& columns, int slot);
    Flow ChangeBackground(const std::vector<std::string>& columns, const std::string& key,
                          bool crossfade);
    // The first of the script's backgrounds with that key; none for a key it does not list.
    const StoryBG* FindBackground(const std::string& key) const;
    void ReadPortraitList(const std::string& line);
    void ReadBackgroundList(const std::string& line);
    // The entries of a list line as its count allows, with a warning for a bad count.
    std::vector<std::string> ListEntries(const std::string& line);
    void OnEnding() override;
    bool Paused() const override;
    void ClickAutoBtn();
    // The cover as the transition playing has it: black falling or lifting, or a white flash.
    // Clear in skip mode, which leaves transitions out.
    void ShowCover();

    Tweener& tweener_;
    const Resources& resources_;
    BGMPlayer* bgm_;
    std::vector<std::unique_ptr<ui::View>> views_;
    ui::Node* name_plate_ = nullptr;
    // The script line last written into the backlog: a tap while it types plays it again.
    std::int32_t backlogLine_ = -1;
    Animator transition_;
    // Draws the transition playing on its cover, every frame.
    HandleGroup cover_;
    Tweener::Handle crossfade_ = 0;
    static thread_local DialogueManager* self_;
};

}  // namespace vb
