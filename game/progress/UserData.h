/*
 * Holds the saved progress in private fields behind getters and setters of the same name, while
 * Visit pairs each stored field with its key for the JSON code. UserDataManager owns one such
 * record, replaces it as a whole when it loads or starts anew, and otherwise changes it through
 * the setters and the mutable list references. The inline setters store what they are given
 * without a range check.
 */
#pragma once

#include <string>
#include <vector>

#include "game/progress/StageDestinyRecord.h"
#include "game/progress/TutorialType.h"
#include "platform/events/Event.h"

namespace vb {

// The user's lasting progress across stages and runs, stored as the "UserData" file.
class UserData {
  public:
    // Raised whenever Stage_story_index is written; not stored.
    Event<> OnStageStoryProgressed;

    const std::string& User_name() const { return _user_name; }
    void User_name(std::string name) { _user_name = std::move(name); }
    int Game_progress() const { return _game_progress; }
    void Game_progress(int stage) { _game_progress = stage; }
    int Played_progress() const { return _played_progress; }
    void Played_progress(int stage) { _played_progress = stage; }
    int Current_stage() const { return _current_stage; }
    void Current_stage(int stage) { _current_stage = stage; }
    int Stage_story_index() const { return _stage_story_index; }
    void Stage_story_index(int index);
    int Next_Main_story_index() const { return _next_main_story_index; }
    void Next_Main_story_index(int index) { _next_main_story_index = index; }
    int Current_main_story_index() const { return _current_main_story_index; }
    void Current_main_story_index(int index) { _current_main_story_index = index; }
    // Callers may append through this reference; the rule that a lesson is listed once is kept by
    // UserDataManager::RecordTutorial, not here.
    std::vector<TutorialType>& TutorialRecord() { return _tutorial_record; }
    const std::vector<TutorialType>& TutorialRecord() const { return _tutorial_record; }
    std::vector<StageDestinyRecord>& Stage_destiny_records() { return _stage_destiny_record; }
    const std::vector<StageDestinyRecord>& Stage_destiny_records() const {
        return _stage_destiny_record;
    }
    std::vector<int>& Selected_starting_skills() { return _selected_starting_skills; }
    const std::vector<int>& Selected_starting_skills() const { return _selected_starting_skills; }

    template <class V>
    void Visit(V& v) {
        // These strings, not the member names, identify the stored values, so a member can be
        // renamed as long as its string stays.
        v("_user_name", _user_name);
        v("_tutorial_record", _tutorial_record);
        v("_game_progress", _game_progress);
        v("_played_progress", _played_progress);
        v("_current_stage", _current_stage);
        v("_stage_story_index", _stage_story_index);
        v("_next_main_story_index", _next_main_story_index);
        v("_current_main_story_index", _current_main_story_index);
        v("_stage_destiny_record", _stage_destiny_record);
        v("_selected_starting_skills", _selected_starting_skills);
    }

  private:
    std::string _user_name;
    std::vector<TutorialType> _tutorial_record;
    // -1 lies below stage 0 and means no stage was started: FirstTimeLoadGame tests for it, and
    // HasUnlockedStage(0) is false.
    int _game_progress = -1;
    int _played_progress = -1;
    int _current_stage = -1;
    int _stage_story_index = 0;
    int _next_main_story_index = 0;
    int _current_main_story_index = -1;
    // Indexed by stage number. After a load or a fresh start it has at least one entry per stage
    // of the game data.
    std::vector<StageDestinyRecord> _stage_destiny_record;
    // An index can occur twice, since SelectStartingSkill appends without looking.
    std::vector<int> _selected_starting_skills;
};

}  // namespace vb
