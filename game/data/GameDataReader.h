#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/CharacterDefinition.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentObject.h"
#include "game/data/GameData.h"

namespace vb {

// The game file's characters by name; stage files refer to them by name.
using CharacterTable = std::map<std::string, CharacterDefinition, std::less<>>;

// Reads the game file: everything of GameData but the stages, which it only names.
class GameDataReader {
  public:
    // Fills data and characters; answers the stage file names in play order.
    static std::vector<std::string> Read(ContentFile& file, GameData& data,
                                         CharacterTable& characters);

  private:
    static std::vector<std::string> ReadStageFiles(ContentObject& root);
    static void ReadCharacters(ContentObject& root, CharacterTable& characters);
    static void ReadAbilities(ContentObject& root, std::vector<AbilityDefinition>& abilities);
    static void ReadStartingSkills(ContentObject& root, int stage_count,
                                   std::vector<BaseStartingSkill>& skills);
    static BaseStartingSkill ReadStartingSkill(const ContentValue& value, int stage_count);
    static void ReadTileEvaluateTable(ContentObject& root, OpponentAI_TileEvaluateTable& table);
    static void CheckMainStoryUnlocks(ContentObject& root, const GameData& data, int stage_count);
};

}  // namespace vb
