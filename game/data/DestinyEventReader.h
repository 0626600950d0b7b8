#pragma once

#include <string_view>
#include <vector>

#include "game/data/ContentObject.h"
#include "game/data/StageData.h"

namespace vb {

class Board;
class ContentFile;

// Reads a stage's destiny events and checks them against the rules that draw them and the
// record book that counts them.
class DestinyEventReader {
  public:
    // Fills stage._destiny_events; the stage's destiny stories must be read already.
    static void ReadList(ContentObject& root, StageData& stage);
    // What the events need of the stage's board: something to draw on its destiny squares,
    // and the chamber of commerce's core for an event that carries the candidate there.
    static void CheckBoard(ContentFile& file, const StageData& stage, const Board& board);

  private:
    // Record book numbers: general and special events count 0, 1, 2, ... in list order, and
    // story events play destiny stories 0, 1, 2, ... in list order.
    struct Numbering {
        int next_event = 0;
        int next_story = 0;
    };

    static DestinyBaseEvent Read(const ContentValue& value, const StageData& stage,
                                 Numbering& numbering);
    static void ReadKindMembers(ContentObject& object, const StageData& stage, Numbering& numbering,
                                DestinyBaseEvent& event);
    // False when the list is absent or not a list (already reported when required).
    static bool ReadResults(ContentObject& event, std::string_view key, bool required,
                            std::vector<DestinyResult>& results);
    static DestinyResult ReadResult(const ContentValue& value);
    static void CheckResults(ContentObject& event, std::string_view key,
                             const std::vector<DestinyResult>& results, float possibility,
                             bool user_only);
};

}  // namespace vb
