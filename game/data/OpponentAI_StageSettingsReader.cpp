#include "game/data/OpponentAI_StageSettingsReader.h"

#include "game/data/ContentObject.h"
#include "game/data/ContentRanges.h"
#include "game/data/OpponentAI_StageSettings.h"

namespace vb {

namespace {

// A press faster than a frame or slower than a few seconds is a typing error.
constexpr Range<float> kClickSpeed{0.01f, 5.0f};

}  // namespace

void OpponentAI_StageSettingsReader::Read(ContentObject& stageRoot, OpponentAI_StageSettings& out) {
    auto member = stageRoot.RequiredMember(kMember);
    if (!member) return;
    ContentObject object(*member);
    object.Required("moneyThreshold", out.moneyThreshold, kMoney);
    object.Required("popularityThreshold", out.popularityThreshold, kPopularity);
    object.Required("occupyMoneyThreshold", out.occupyMoneyThreshold, kMoney);
    object.Required("upgradeMoneyThreshold", out.upgradeMoneyThreshold, kMoney);
    object.Optional("_original_clickBtnSpeed", out._original_clickBtnSpeed, kClickSpeed);
    object.ReportUnknownMembers();
}

}  // namespace vb
