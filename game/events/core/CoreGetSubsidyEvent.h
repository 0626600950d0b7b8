#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The subsidy of a core visited for the first time on the route.
class CoreGetSubsidyEvent {
  public:
    // Pays Core_subsidy_money and returns it.
    static int GetSubsidy(PlayerSessionDataManager& P, const StageData& stage);
};

}  // namespace vb
