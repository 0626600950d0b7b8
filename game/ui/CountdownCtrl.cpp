#include "game/ui/CountdownCtrl.h"

#include <fmt/format.h>

#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"

namespace vb {

CountdownCtrl::CountdownCtrl(ui::Node& node, StageSessionDataManager& stageSession)
    : CountdownNum(node.Add<ui::Text>()), node_(node), stageSession_(stageSession) {}

void CountdownCtrl::OnEnable(StageManager& sm) {
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] {
        ChangeDayNumber(stageSession_.Data()._current_countdown);
        changed_ = stageSession_.OnCountdownDecrementedEvent.Subscribe(
            [this](int day) { ChangeDayNumber(day); });
    });
}

void CountdownCtrl::OnDisable() {
    loaded_.Reset();
    changed_.Reset();
}

std::string CountdownCtrl::DayText(int day) {
    return fmt::format("{0}天", day);
}

void CountdownCtrl::ChangeDayNumber(int day) {
    CountdownNum.text = DayText(day);
    if (normal_.a == 0) normal_ = CountdownNum.color;
    CountdownNum.color = day <= kLastDays ? kLastDaysCounterColor : normal_;
}

}  // namespace vb
