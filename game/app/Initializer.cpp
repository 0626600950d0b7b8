/*
 * Starts a run directly in a chosen scene. Start first lets Prepare put the user record into a
 * state that suits the scene, then has the game manager build it, then sets the music. Prepare
 * itself does not save, so its presets stay in memory until something else calls Save.
 */
#include "game/app/Initializer.h"

#include "game/app/AppSettings.h"
#include "game/app/Game.h"
#include "game/progress/SceneTags.h"
#include "platform/log/Log.h"

namespace vb {

Initializer::Initializer(Game& game) : game_(game) {
    Log::Infof("Persistent data path: {}", game.gameData()._data_folder);
}

void Initializer::Start(const std::string& scene) {
    GameManager& gm = game_.gameManager();
    if (!gm.Source_scene().empty()) return;
    // Must come before StartRun, which builds the scene at once from the record.
    Prepare(scene);
    gm.StartRun(scene);
    game_.bgm().ChangeBGMOnSceneLoaded(scene);
    // No GoToDialogueScene ran, so OnChangeScene had no story to play and one is loaded by hand.
    // Number -1 is not above any index from -1 up, so it does not count as a new chapter.
    if (scene == SceneTags::DIALOGUE) {
        StoryBaseEvent test;
        test._file_path = AppSettings::Load(game_.resources()).test_dialogue;
        test._story_num = -1;
        gm.LoadDialogue(test);
    }
}

void Initializer::Prepare(const std::string& scene) {
    GameManager& gm = game_.gameManager();
    UserDataManager& user = game_.userData();
    UserData& u = user.Data();
    for (std::size_t s = 0; s < SceneTags::STAGE.size(); ++s) {
        if (scene != SceneTags::STAGE[s]) continue;
        const int stage = static_cast<int>(s);
        Log::Infof("Init stage{}", stage);
        // Removes any old session, so the stage begins afresh. The read replaces the record, so
        // the presets have to follow it.
        gm.DeleteStageSessionFiles();
        gm.ReadUserData();
        if (stage == 2) {
            for (TutorialType t : {TutorialType::COUNTDOWN, TutorialType::ROLL_DICE,
                                   TutorialType::POPULATARITY, TutorialType::MONEY})
                user.RecordTutorial(t);
        }
        u.Game_progress(stage);
        u.Current_stage(stage);
        return;
    }
    if (scene == SceneTags::DIALOGUE) {
        Log::Info("Init DialogueScene");
        gm.ReadUserData();
    } else if (scene == SceneTags::STAGE_SELECT) {
        Log::Info("Init StageSelect");
        gm.ReadUserData();
        u.Current_stage(-1);
        u.Game_progress(3);
        u.Next_Main_story_index(6);
        // With index 5, story 6 is the next one that counts as new.
        u.Current_main_story_index(5);
        u.Stage_story_index(0);
    } else if (scene == SceneTags::STARTING_SKILLS) {
        Log::Info("Init StartingSkillsScene");
        gm.DeleteStageSessionFiles();
        gm.ReadUserData();
        u.Current_stage(2);
        u.Game_progress(0);
        u.Next_Main_story_index(1);
        u.Current_main_story_index(0);
        u.Stage_story_index(3);
        // The screen's start button needs a stage to start.
        gm.Is_in_starting_skills_stage(2);
    }
}

}  // namespace vb
