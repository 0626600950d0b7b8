#pragma once

namespace vb {

class ContentObject;
struct OpponentAI_StageSettings;

// Reads a stage file's "_opponent_ai" member: the four thresholds are required (they have
// no value in code), the press speed is optional.
class OpponentAI_StageSettingsReader {
  public:
    static constexpr const char* kMember = "_opponent_ai";

    static void Read(ContentObject& stageRoot, OpponentAI_StageSettings& out);
};

}  // namespace vb
