#pragma once

#include "game/data/ContentFile.h"
#include "game/data/ContentObject.h"
#include "game/data/GameDataReader.h"
#include "game/data/StageData.h"

namespace vb {

// Reads one stage file.
class StageDataReader {
  public:
    static StageData Read(ContentFile& file, int stage_num, const CharacterTable& characters);

  private:
    static void ReadNumbers(ContentObject& root, StageData& stage);
    static void ReadPlayers(ContentObject& root, const CharacterTable& characters,
                            StageData& stage);
    static void ReadRegions(ContentObject& root, StageData& stage);
    static RegionCharacteristics ReadRegion(const ContentValue& value);
    static void ReadAllies(ContentObject& root, const CharacterTable& characters, StageData& stage);
    static AllyBaseData ReadAlly(const ContentValue& value, const CharacterTable& characters,
                                 const StageData& stage);
    // Members that other subsystems read from the stage file: one line each.
    static void ReadSubsystemMembers(ContentObject& root, StageData& stage);
    // The board's own check, and that it agrees with the stage's regions, allies and stories.
    static void CheckBoard(const ContentValue& value, const StageData& stage);
};

}  // namespace vb
