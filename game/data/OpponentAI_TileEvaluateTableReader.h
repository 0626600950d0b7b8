#pragma once

namespace vb {

class ContentObject;
struct OpponentAI_TileEvaluateTable;

// Reads the game file's "_tile_evaluate_table": {"table": {"m_keys": [...], "m_values": [...]}},
// the stored form of every map of the game, with the cases named. Every case a rule can
// produce needs its weight; only ELE_OPP, which no rule produces, may be left out.
class OpponentAI_TileEvaluateTableReader {
  public:
    static constexpr const char* kMember = "_tile_evaluate_table";

    static void Read(ContentObject& gameRoot, OpponentAI_TileEvaluateTable& out);
};

}  // namespace vb
