#include "game/tutorial/TutorialActivity_DV_EncounterSomething.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialActivity_DV_EncounterSomething::TutorialActivity_DV_EncounterSomething(
    const TutorialScreen& screen, TutorialAgent& agent)
    : TutorialActivity_Panel(
          screen, TutorialType::DV_ENCOUNTER_SOMETHING,
          {"這是睡龍山麓格子。\n睡龍山麓每隔幾天就可能會出現\n可怕的魔物或是珍貴的聚魔水晶。",
           "停留在聚魔水晶的格子上時，\n就能獲得一顆水晶。",
           "持有的水晶數量會記錄在這裡，\n身上最多一次只能攜帶9顆。",
           "聚魔水晶價值連城，如果發現水晶\n記得要趕快賣給麥塔倫商會，\n好好賺一筆！",
           "但停留在魔物的格子上時，\n就必須討伐魔物。",
           "討伐成功或失敗將在這留下記錄，\n會影響冒險者們對你的支持度。", "STOP"},
          Look{}),
      _TA(agent) {}

std::pair<int, int> TutorialActivity_DV_EncounterSomething::Point(ui::Node* a, ui::Node* b) {
    std::pair<int, int> handles{0, 0};
    if (a != nullptr) handles.first = _TA.CreateTeachImageChild(*a);
    if (b != nullptr) handles.second = _TA.CreateTeachImageChild(*b);
    _TA.DoPingPong(a);
    _TA.DoPingPong(b);
    MoveBox({281, -260});
    return handles;
}

void TutorialActivity_DV_EncounterSomething::OnLineIdxShown(int lineID) {
    if (lineID == 2) {
        std::tie(img_crystal_icon, img_crystal_num) =
            Point(screen_.crystalIcon, screen_.crystalNum);
    } else if (lineID == 3) {
        MoveBox({0, -260});
    } else if (lineID == 5) {
        // Old pulses stop before Point() starts the new ones, which this would otherwise end too.
        _TA.StopPingPong();
        _TA.DestroyTeachImageChild(img_crystal_icon);
        _TA.DestroyTeachImageChild(img_crystal_num);
        Point(screen_.monsterIcon, screen_.monsterRecord);
    }
}

}  // namespace vb
