#pragma once

#include <array>
#include <memory>

#include "game/ui/CharacterHeadCtrl.h"
#include "game/ui/NumberCounter.h"
#include "game/ui/ResultCtrl.h"
#include "game/ui/VotingResultPanel_ClickDetection.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The voting-day show: both candidates' popularity counted up, the winner's mark, the
// result with its music, and the confirm that ends the stage session. A tap during the
// count makes both counters jump to their totals.
class VotingResultPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/VotingResultPanel";
    static constexpr double kConfirmGrowSeconds = 0.3;
    static constexpr const char* kTapHint = "TapHint";

    // PM: both candidates, whose totals are counted.
    VotingResultPanelCtrl(const Host& host, const StageData& stage,
                          std::array<const PlayerSessionDataManager*, 2> PM);
    ~VotingResultPanelCtrl() override;

    // The live instance of this thread.
    static VotingResultPanelCtrl* self();

    std::array<std::unique_ptr<CharacterHeadCtrl>, 2> PlayerHead;
    std::array<ui::Text*, 2> PlayerPopularity{};
    std::array<ui::Node*, 2> WinIcon{};
    std::unique_ptr<VotingResultPanel_ClickDetection> ClickDetection;
    std::unique_ptr<ResultCtrl> resultCtrl;
    std::array<std::unique_ptr<NumberCounter>, 2> PopularityCounter;

    // The heads and the open sound; the show itself opens the panel.
    void OpenPanel(bool skip) override;
    Routine Vote(bool win, bool first_time_stage_clear);
    // Plays the show on the panel's own clock, so a panel that goes mid-count stops it.
    void StartVote(bool win, bool first_time_stage_clear);
    Routine CountVotes();
    void EndCounting();
    void ShowResult(bool win, bool first_time_stage_clear);
    void ShowConfirmBtn();
    void ShowTapHint(bool show);

  private:
    bool AnimPlaying() const;

    const StageData& stage_;
    std::array<const PlayerSessionDataManager*, 2> PM_;
    Subscription endCounting_;
    static thread_local VotingResultPanelCtrl* self_;
};

}  // namespace vb
