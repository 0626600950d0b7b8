/*
 * Shows player 0's black-market points. Enabling only waits for the session's load; the load looks
 * up the player, writes the number once and then follows its changes until OnDisable drops both
 * subscriptions.
 */
#include "game/ui/BlackMarketPointUICtrl.h"

#include <fmt/format.h>

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"

namespace vb {

BlackMarketPointUICtrl::BlackMarketPointUICtrl(ui::Node& node)
    : BlackMarketPointNum(node.Add<ui::Text>()), node_(node) {}

void BlackMarketPointUICtrl::OnEnable(StageManager& sm) {
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] {
        PM = sm.GetPlayerData(0);
        // Without player data the text stays as it was and no change is followed.
        if (PM == nullptr) return;
        SetBlackMarketPoint();
        changed_ = PM->OnBlackMarketPointChangedEvent.Subscribe([this] { SetBlackMarketPoint(); });
    });
}

void BlackMarketPointUICtrl::OnDisable() {
    loaded_.Reset();
    changed_.Reset();
}

void BlackMarketPointUICtrl::SetBlackMarketPoint() {
    if (PM != nullptr)
        BlackMarketPointNum.text = fmt::format("黑市贊助點數：{0}", PM->BlackMarketPoint());
}

}  // namespace vb
