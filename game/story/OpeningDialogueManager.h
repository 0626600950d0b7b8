#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/story/StartStageAnimationCtrl.h"
#include "game/story/TypedDialogue.h"
#include "platform/anim/Animator.h"

namespace vb {

class Resources;
namespace ui {
class Templates;
class View;
}  // namespace ui

// The briefing that opens a new stage over the board: the start-of-stage animation, then
// the opening lines with the speaker's head, which jumps when the speaker changes. It
// takes its screen ("Dialogue/OpeningDialogue") away when it ends.
class OpeningDialogueManager : public TypedDialogue {
  public:
    // A speaker's head picture.
    struct CharacterHead {
        std::string character_name;
        std::string head;  // picture resource path

        static constexpr std::string_view kHeadRoot = "Sprites/Characters/Heads/Head_";
        // Name to picture suffix.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 14>
            character_directory{{
                {"岳希德", "Sid"},
                {"博魯多", "Boruto"},
                {"貝莉", "Bellie"},
                {"艾絲蒂亞", "Eistya"},
                {"奧蘿拉", "Aurora"},
                {"加爾多", "Garuto"},
                {"貝爾", "Bale"},
                {"狄蘭", "Dilan"},
                {"尚恩", "Shaun"},
                {"瓦萊塔", "Varaita"},
                {"貴族A", "Other"},
                {"貴族B", "Other"},
                {"貴族C", "Other"},
                {"手下A", "Other"},
            }};
        // The head of a name in the table, or none.
        static std::optional<CharacterHead> Of(std::string_view name);
    };

    static constexpr const char* kHeadJump = "OpeningDialogue_HeadJump";

    // Builds the screen under parent (the stage screen) from templates.
    OpeningDialogueManager(Scheduler& scheduler, const Resources& resources,
                           ui::Templates& templates, ui::Node* parent);
    ~OpeningDialogueManager() override;

    // Loads the briefing at a resource path ("OpeningDialogueFiles/Stage0_Opening"); false,
    // with "Failed to load story" logged, when there is none.
    bool ReadStoryFile(const std::string& filename);
    void PlayStartStageAnimation();
    void StartDialogue();
    void Next() override;

    ui::Image* SpeakerHead = nullptr;
    ui::Node* Dialogue = nullptr;
    std::vector<CharacterHead> Heads;
    std::string _current_speaker_name;
    std::unique_ptr<StartStageAnimationCtrl> StartStage;

    // The head's animator (the jump), for the window to draw.
    const Animator& HeadAnimator() const { return headAnimator_; }
    // The screen has left the stage: the briefing has ended.
    bool Removed() const { return removed_; }

  private:
    void ChangeHead(const std::string& name);
    void OnEnded() override;

    const Resources& resources_;
    std::unique_ptr<ui::View> view_;
    Animator headAnimator_;
    bool removed_ = false;
};

}  // namespace vb
