/*
 * Shows one step of the supervisor's event, picked by ChangeStyle, which turns on that step's form
 * and sound and, where needed, changes the confirm button. In the chance step there is no confirm
 * button: each die is thrown through the shared RollDiceCtrl, OnDiceRolled tells the two throws
 * apart by _idx, and the second one closes the panel after a delay. The two confirm buttons change
 * owner between confirms_ and the base class's ConfirmBtn, so a slot in confirms_ can be empty.
 */
#include "game/ui/panels/SupervisorPanelCtrl.h"

#include <fmt/format.h>

#include "game/audio/SFXPlayer.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

bool UsersTurn() {
    const StageManager* sm = StageManager::self();
    const PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    // Player 0 is the user. With no stage manager or no current player the turn also counts as the
    // user's.
    return current == nullptr || current->Player_idx() == 0;
}

}  // namespace

thread_local SupervisorPanelCtrl* SupervisorPanelCtrl::self_ = nullptr;

SupervisorPanelCtrl::SupervisorPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      Title(Bind<ui::Text>("Title")),
      PunishmentContext(Bind<ui::Text>("PunishmentForm/PunishmentContext")),
      DiceBtns{std::make_unique<ButtonClickOnce>(BindNode("ChanceDetermineForm/DiceBtn0")),
               std::make_unique<ButtonClickOnce>(BindNode("ChanceDetermineForm/DiceBtn1"))},
      DetentionForm(BindNode("DetentionForm")),
      FreezedForm(BindNode("FreezedForm")),
      ChanceDetermineForm(BindNode("ChanceDetermineForm")),
      ReleaseForm(BindNode("ReleaseForm")),
      PunishmentForm(BindNode("PunishmentForm")),
      DiceArrow(BindNode("ChanceDetermineForm/DiceArrow")),
      MoneyText(BindNode("PunishmentForm/MoneyText"), true),
      PopularityText(BindNode("PunishmentForm/PopularityText"), false),
      confirms_{std::make_unique<ButtonClickOnce>(BindNode("AcceptBtn")),
                std::make_unique<ButtonClickOnce>(BindNode("ConfirmBtn_M"))} {
    self_ = this;
    // Sprite names count from 1 and the array from 0, so DiceNumSprites[0] is
    // "Sprites/UI/DiceNum1". The image nodes below count from 0 like their array.
    for (std::size_t i = 0; i < DiceNumSprites.size(); ++i)
        DiceNumSprites[i] = fmt::format("Sprites/UI/DiceNum{}", i + 1);
    for (std::size_t i = 0; i < DiceNumImage.size(); ++i)
        DiceNumImage[i] = &Bind<ui::Image>(fmt::format("ChanceDetermineForm/DiceNumImage{}", i));
    for (int i = 0; i < 2; ++i)
        DiceBtns[static_cast<std::size_t>(i)]->onClick().Add([this, i] { ClickDiceBtn(i); });
    // The plain pointers are taken and the listeners added while both slots are still filled,
    // because UseAsConfirm below empties one. The pointers stay valid afterwards, since moving a
    // unique_ptr leaves the button itself in place.
    AcceptBtn = confirms_[kAccept].get();
    ConfirmBtn_M = confirms_[kConfirm_M].get();
    for (auto& button : confirms_)
        button->onClick().Add([this] { ClickConfirmBtn(); });
    UseAsConfirm(kConfirm_M);
}

SupervisorPanelCtrl::~SupervisorPanelCtrl() {
    StopListeningToDice();
    if (self_ == this) self_ = nullptr;
}

SupervisorPanelCtrl* SupervisorPanelCtrl::self() {
    return self_;
}

void SupervisorPanelCtrl::UseAsConfirm(Confirm which) {
    // The current button goes back to its own slot before the next one is taken out, so neither is
    // destroyed by the swap. Going from kConfirm_M to kAccept refills slot 1 and empties slot 0.
    // After kNone, ConfirmBtn is null, so the next call skips this line and -1 is not used as an
    // index.
    if (ConfirmBtn) confirms_[static_cast<std::size_t>(confirm_which_)] = std::move(ConfirmBtn);
    if (which != kNone) ConfirmBtn = std::move(confirms_[static_cast<std::size_t>(which)]);
    confirm_which_ = which;
}

void SupervisorPanelCtrl::PlaySound(const char* name) {
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffectDelayed(name, kSoundDelay);
}

// Each case only switches things on for its own step and does not hide the form of an earlier one.
void SupervisorPanelCtrl::ChangeStyle(Feature feature) {
    switch (feature) {
        case Feature::Detention:
            PlaySound("SP_Detained");
            DetentionForm.SetActive(true);
            break;
        case Feature::DetainedTurn:
            PlaySound("SP_Detained");
            FreezedForm.SetActive(true);
            break;
        case Feature::ChanceDetermine:
            PlaySound("SP_Chance");
            ChanceDetermineForm.SetActive(true);
            for (auto& dice : DiceBtns)
                dice->node().SetActive(true);
            // Hidden through the plain pointer, which works whichever unique_ptr owns the button.
            // This step ends through FinishedDiceRolling instead of a confirm.
            ConfirmBtn_M->node().SetActive(false);
            UseAsConfirm(kNone);
            break;
        case Feature::Release:
            PlaySound("SP_Released");
            ReleaseForm.SetActive(true);
            break;
        case Feature::Punishment:
            PlaySound("MonsterCrusade_failed2");
            ShowPunishment(UsersTurn());
            break;
        case Feature::ReducePunishment:
            // Reuses the punishment form with new texts. The buttons are not touched, so a new
            // panel keeps ConfirmBtn_M as its confirm.
            PunishmentForm.SetActive(true);
            PunishmentContext.text = kReducedContext;
            Title.text = kReducedTitle;
            break;
    }
}

void SupervisorPanelCtrl::ShowPunishment(bool users_turn) {
    PunishmentForm.SetActive(true);
    // For the opponent ConfirmBtn_M stays the confirm button, as the constructor set it.
    if (!users_turn) return;
    // The user may watch an ad for a lighter sentence; the opponent never is offered one.
    AcceptBtn->node().SetActive(true);
    if (AdBtn) AdBtn->node().SetActive(true);
    ConfirmBtn_M->node().SetActive(false);
    UseAsConfirm(kAccept);
}

void SupervisorPanelCtrl::SetPunishment(int money, int popularity) {
    // Both amounts come in as positive losses: 300 and 5 are shown as -300 and -5.
    MoneyText.SetNum(-money);
    PopularityText.SetNum(-popularity);
}

// The two dice.

void SupervisorPanelCtrl::ClickDiceBtn(int idx) {
    if (Closing() || (idx != 0 && idx != 1)) return;
    Log::Infof("DiceBtn{0}", idx);
    // The die reports only a value, so the button pressed is remembered here for OnDiceRolled.
    _idx = idx;
    DiceBtns[static_cast<std::size_t>(idx)]->SetEnabled(false);
    RollDiceCtrl* dice = RollDiceCtrl::self();
    if (dice == nullptr) {
        Log::Error("No dice to throw for the supervisor");
        return;
    }
    dice_ = dice->SubscribeOnDiceRolled([this](int num) { OnDiceRolled(num); });
    dice->RollDice();
}

void SupervisorPanelCtrl::OnDiceRolled(int num) {
    StopListeningToDice();
    dice_num = num;
    // A 4 takes DiceNumSprites[3], which is "Sprites/UI/DiceNum4". A value outside 1 to 6 gives an
    // empty name, and ShowFace then hides the image.
    const std::string face = num >= 1 && num <= 6 ? DiceNumSprites[num - 1] : "";
    if (_idx == 0) {
        Log::Infof("1st roll {0}", num);
        const ui::Node& second = DiceBtns[1]->node();
        // Only x follows the second button; the arrow keeps its own height.
        DiceArrow.SetPosition({second.position().x, DiceArrow.position().y});
        DiceBtns[1]->interactable(true);
        ShowFace(0, face);
        OnDiceBtnClickedEvent.Invoke(0, num);
        return;
    }
    Log::Infof("2nd roll {0}", num);
    DiceArrow.SetActive(false);
    ShowFace(1, face);
    // The first value is reported at once, but the second waits so that its face can be seen
    // before the panel closes. dice_num holds the value meanwhile.
    handles().After(kFinishedRollingDelay, [this] { FinishedDiceRolling(); });
}

// A die's face shows over its button once thrown; before, the button's own die shows.
void SupervisorPanelCtrl::ShowFace(int idx, const std::string& face) {
    ui::Image& image = *DiceNumImage[static_cast<std::size_t>(idx)];
    image.sprite = face;
    image.node().SetActive(!face.empty());
}

void SupervisorPanelCtrl::FinishedDiceRolling() {
    // The listeners get the second value before the panel starts to close.
    OnDiceBtnClickedEvent.Invoke(1, dice_num);
    ClosePanel();
}

void SupervisorPanelCtrl::StopListeningToDice() {
    if (RollDiceCtrl* dice = RollDiceCtrl::self()) dice->UnsubscribeOnDiceRolled(dice_);
    dice_ = 0;
}

}  // namespace vb
