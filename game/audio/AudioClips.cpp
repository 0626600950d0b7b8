/*
 * Lists the audio clips the game can ask for and reports those the resources lack. Wanted gathers
 * fixed music, named effects and the music lines of story scripts through one Collector, and
 * Missing filters that list by existence.
 */
#include "game/audio/AudioClips.h"

#include <set>
#include <string_view>

#include "game/audio/BGMPlayer.h"
#include "game/audio/BGM_TAGS.h"
#include "game/audio/SFXPlayer.h"
#include "game/data/GameData.h"
#include "game/story/StoryScript.h"
#include "platform/resources/Resources.h"

namespace vb {

namespace {

// The effects the code plays by name.
constexpr std::string_view kEffects[] = {
    "WindowOpen",
    "Dice2",
    "PlayersTurn2",
    "SelectDirection",
    "SelectTile2",
    "Magic_0",
    "Counting",
    "Win",
    "Lose",
    "StageClear",
    "MonsterCrusade_success",
    "MonsterCrusade_failed2",
    "MonsterRecord_success",
    "MonsterRecord_failed",
    "SP_Chance",
    "SP_Detained",
    "SP_Released",
    "AllyForm",
    "AllyBreak",
    "UseAbility2",
    "Coins",
    "GrabTile",
    "Destiny",
};

struct Collector {
    // A path is listed once, under whoever asked first: a stage clip that a story also names keeps
    // "the stage music". The set copies the path, so moving it into the list afterwards is fine.
    void Add(std::string_view folder, std::string_view name, std::string asked_by) {
        std::string path = std::string(folder) + std::string(name);
        if (seen_.insert(path).second) clips_.push_back({std::move(path), std::move(asked_by)});
    }
    // The clips named by the music lines ("BGM,<clip>[,...]") of every script in folder.
    void AddStoryMusic(const Resources& resources, std::string_view folder) {
        for (const std::string& file : resources.List(folder, ResourceKind::Text)) {
            const auto text = resources.LoadText(file);
            // A script that cannot be loaded adds no clips and does not stop the scan.
            if (!text) continue;
            for (const std::string& line : StoryScript::SplitLines(*text)) {
                const auto columns = StoryScript::SplitColumns(line);
                // A line "BGM,Calm" adds Calm with the script as its asker; "BGM" alone has too
                // few columns, and "無" (none) names no clip.
                if (columns.size() >= 2 && columns[0] == "BGM" && columns[1] != "無")
                    Add(BGMPlayer::kPath, columns[1], file);
            }
        }
    }
    std::vector<AudioClips::Clip> clips_;
    std::set<std::string> seen_;
};

}  // namespace

std::vector<AudioClips::Clip> AudioClips::Wanted(const Resources& resources) {
    Collector c;
    for (std::string_view stage : BGM_TAGS::STAGE)
        c.Add(BGMPlayer::kPath, stage, "the stage music");
    for (std::string_view clip : {BGM_TAGS::TITLE, BGM_TAGS::STAGESELECT, BGM_TAGS::VICTORY,
                                  BGM_TAGS::DEFEAT, BGM_TAGS::ALARM, BGM_TAGS::BEFOREVOTING})
        c.Add(BGMPlayer::kPath, clip, "the music player");
    for (std::string_view effect : kEffects)
        c.Add(SFXPlayer::kPath, effect, "the game");
    c.AddStoryMusic(resources, GameData::_story_directory);
    c.AddStoryMusic(resources, GameData::_opening_dialogue_directory);
    // The explicit move is needed because a member of a local is not moved implicitly on return.
    return std::move(c.clips_);
}

std::vector<AudioClips::Clip> AudioClips::Missing(const Resources& resources) {
    std::vector<Clip> missing;
    // The loop keeps the returned list alive, so its clips can be moved out instead of copied.
    for (Clip& clip : Wanted(resources))
        if (!resources.Exists(clip.path, ResourceKind::Audio)) missing.push_back(std::move(clip));
    return missing;
}

}  // namespace vb
