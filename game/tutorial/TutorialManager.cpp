/*
 * Owns the tutorial layer, the lesson box and the agents, and carries out what the agents ask for.
 * Showing a lesson switches the layer on and starts its dialogue; finishing one records it for the
 * user and hides both. Highlights live under TeachImage and are keyed by handle, and a handle may
 * also have a lift, the saved canvas state of an element raised above the shade. Pulses run apart
 * from the handles and are stopped together.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>

#include "game/app/Game.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/events/EventHandler.h"
#include "game/events/SquareAnswers.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialActivity_Base.h"
#include "game/tutorial/TutorialAgent_Ability.h"
#include "game/tutorial/TutorialAgent_Core.h"
#include "game/tutorial/TutorialAgent_DV.h"
#include "game/tutorial/TutorialAgent_Destiny.h"
#include "game/tutorial/TutorialAgent_Electoral.h"
#include "game/tutorial/TutorialAgent_HQ.h"
#include "game/tutorial/TutorialAgent_StageStart.h"
#include "game/tutorial/TutorialAgent_Story.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/ui/StageUIManager.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Templates.h"

namespace vb {

namespace {
// A panel's backdrop (its first child, filling it) stands for the panel: lifting the
// backdrop alone would hide the panel's texts and buttons under it.
ui::Node& Whole(ui::Node& image) {
    ui::Node* parent = image.parent();
    // The parent must itself have a parent, so a top-level node is not taken for a panel. A first
    // child that is smaller or shifted is highlighted on its own.
    if (parent && parent->parent() && parent->child(0) == &image &&
        image.size() == parent->size() && image.position() == Vector2{})
        return *parent;
    return image;
}

}  // namespace

thread_local TutorialManager* TutorialManager::self_ = nullptr;

TutorialManager* TutorialManager::self() {
    return self_;
}

TutorialManager::TutorialManager(Game& game, Tweener& tweener, const StageData* stage)
    : View(game.templates(), kTemplate, nullptr),
      TeachImage(BindNode("TeachImage")),
      user_(game.userData()),
      tweener_(tweener),
      sfx_(game.sfx()),
      stage_(stage),
      templates_(game.templates()),
      pulseRests_(game.scheduler()) {
    self_ = this;
    root().Add<ui::Canvas>().sortingOrder = kSortingOrder;
    game.ui().AddCanvas(root().shared_from_this());
    TeachImage.SetActive(false);
    dialogue_ =
        std::make_unique<TutorialDialogueManager>(game.scheduler(), game.templates(), &root());
    dialogue_->UseTextSpeed(game.playerSettings().Get().text_speed);
    ui::Canvas& box = dialogue_->root().Add<ui::Canvas>();
    box.overrideSorting = true;
    box.sortingOrder = kDialogueOrder;
    // The agents are built last because their constructors take this manager and read from it,
    // such as stage() for the countdown.
    stageStart_ = std::make_unique<TutorialAgent_StageStart>(*this);
    electoral_ = std::make_unique<TutorialAgent_Electoral>(*this);
    core_ = std::make_unique<TutorialAgent_Core>(*this);
    hq_ = std::make_unique<TutorialAgent_HQ>(*this);
    destiny_ = std::make_unique<TutorialAgent_Destiny>(*this);
    dv_ = std::make_unique<TutorialAgent_DV>(*this);
    story_ = std::make_unique<TutorialAgent_Story>(*this);
    ability_ = std::make_unique<TutorialAgent_Ability>(*this);
}

TutorialManager::~TutorialManager() {
    // Raised elements belong to other views, so their canvases are put back before the saved state
    // goes.
    RemoveHighlights();
    for (Scheduler::Handle pulse : pulses_)
        tweener_.Kill(pulse);
    if (self_ == this) self_ = nullptr;
}

void TutorialManager::OnEnable(StageManager& sm, Board& board) {
    stageStart_->OnEnable(sm);
    // Every square has its handler by the time the session is loaded.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &board] { AttachAgents(board); });
}

void TutorialManager::AttachAgents(Board& board) {
    // There is no lesson on the supervisor's square.
    const SquareAnswers agents{electoral_.get(), core_.get(), hq_.get(),
                               destiny_.get(),   nullptr,     dv_.get()};
    // Squares without a handler are skipped.
    for (const auto& tile : board.Tiles())
        if (EventHandler* handler = tile->GetEventHandler()) handler->AttachTutorial(agents);
}

bool TutorialManager::CheckTutorialRecord(TutorialType type) const {
    return user_.CheckTutorialRecord(type);
}

void TutorialManager::ShowTutorial(TutorialActivity_Base& activity, bool show) {
    // The lesson box and the turn's banner would speak at once: the lesson has the word.
    if (show && screen.stageUI != nullptr) screen.stageUI->DropTurnBanner();
    TeachImage.SetActive(show);
    showing_ = show ? std::optional(activity.tutorialType()) : std::nullopt;
    sfx_.PlayEffect("WindowOpen");
    // A lesson without lines leaves the dialogue box as it is, both when shown and when hidden.
    if (activity.DialogueLines().empty()) return;
    if (show) {
        dialogue_->StartDialogue(activity);
    } else {
        dialogue_->ShowDialogue(false);
    }
}

void TutorialManager::DoneTutorial(TutorialActivity_Base& activity) {
    const TutorialType type = activity.tutorialType();
    // The type is used as an index, so kTutorialTypeNames must stay in the order of the enum.
    Log::Infof("DONE {}", kTutorialTypeNames[static_cast<std::size_t>(type)]);
    // Recorded before the layer is hidden and before the agent's chained steps, which may look the
    // record up.
    user_.RecordTutorial(type);
    ShowTutorial(activity, false);
}

void TutorialManager::OnStageBegin() {
    stageStart_->TeachStageBegin();
}

void TutorialManager::EndStageBeginTutorial() {
    StageBeginTutorialEndEvent.Invoke();
    // Cleared after the call, so listeners hear the end of one chain and have to be added again
    // for another.
    StageBeginTutorialEndEvent.Clear();
}

ui::Node& TutorialManager::NewHighlight() {
    // Stores the node under next_highlight_ without advancing it; the caller does that when it
    // returns the handle. Leaving that out would make the next highlight overwrite this entry.
    std::shared_ptr<ui::Node> node = templates_.Instantiate(TutorialAgent::kTeachImageTemplate);
    if (node == nullptr) node = ui::Node::Create("TeachImage");
    ui::Node* added = TeachImage.AddChild(std::move(node));
    // Taps must pass through the glow to the element it marks.
    added->Add<ui::Image>().raycastTarget = false;
    highlights_[next_highlight_] = added->Ref();
    return *added;
}

// The element itself is raised above the shade, children included, so it shows live
// (texts, pulse) and takes its own taps; the highlight is a glow behind it on the layer.
int TutorialManager::AddHighlightCopy(ui::Node& image) {
    ui::Node& whole = Whole(image);
    ui::Node& glow = NewHighlight();
    glow.SetSize({whole.size().x + kGlowMargin, whole.size().y + kGlowMargin});
    glow.SetScale(whole.scale());
    // The element and the layer have different parents, so its origin goes to world space and back
    // through the layer's inverse. If the layer's transform cannot be inverted, the glow keeps its
    // initial position.
    const Vector2 world = whole.WorldTransform().Apply({});
    if (auto inverse = TeachImage.WorldTransform().Inverse())
        glow.SetPosition(inverse->Apply(world));
    Raise(whole, next_highlight_);
    return next_highlight_++;
}

void TutorialManager::Raise(ui::Node& node, int handle) {
    // The state is saved before the canvas is touched. A node with no canvas of its own is saved
    // with Lift's defaults, which Lower later writes to the canvas added here.
    Lift lift{node.Ref()};
    if (const ui::Canvas* own = node.Get<ui::Canvas>())
        lift = {node.Ref(), own->enabled, own->overrideSorting, own->sortingOrder};
    ui::Canvas& canvas = node.Add<ui::Canvas>();
    canvas.enabled = true;
    canvas.overrideSorting = true;
    // An element already sorted above kLiftedOrder keeps its higher place.
    canvas.sortingOrder = std::max(canvas.sortingOrder, kLiftedOrder);
    lifts_[handle] = lift;
}

void TutorialManager::Lower(int handle) {
    auto it = lifts_.find(handle);
    // Picture and rectangle highlights raise nothing, so they have no entry here.
    if (it == lifts_.end()) return;
    const Lift& lift = it->second;
    // The element may have been destroyed while raised; then just the entry is dropped.
    if (ui::Node* node = lift.node.get()) {
        ui::Canvas& canvas = node->Add<ui::Canvas>();
        canvas.enabled = lift.enabled;
        canvas.overrideSorting = lift.overrideSorting;
        canvas.sortingOrder = lift.sortingOrder;
    }
    lifts_.erase(it);
}

int TutorialManager::AddHighlight(const std::string& picture, Vector2 position, Vector2 size) {
    ui::Node& box = NewHighlight();
    // With an empty picture, as for a plain rectangle, the template's own image stays.
    if (!picture.empty()) box.Add<ui::Image>().sprite = picture;
    box.SetPosition(position);
    box.SetSize(size);
    return next_highlight_++;
}

void TutorialManager::RemoveHighlight(int handle) {
    auto it = highlights_.find(handle);
    if (it == highlights_.end()) return;
    if (ui::Node* node = it->second.get()) node->Destroy();
    highlights_.erase(it);
    Lower(handle);
}

void TutorialManager::RemoveHighlights() {
    // Starts at index 1 to spare the layer's permanent first child.
    TeachImage.DestroyChildren(1);
    highlights_.clear();
    // Lower erases the entry it handles, so the loop takes the first one afresh instead of keeping
    // an iterator.
    while (!lifts_.empty())
        Lower(lifts_.begin()->first);
}

int TutorialManager::DoPingPong(ui::Node* target) {
    // The present scale becomes the resting size of the pulse. StopPingPong advances the id, so
    // pulses started between two stops share one.
    if (target != nullptr) Pulse(target->Ref(), target->scale());
    return ping_pong_id_;
}

// A few beats draw the eye, then the target holds still for a while (and the screen with it)
// before it beats again.
void TutorialManager::Pulse(ui::NodeRef ref, Vector2 start) {
    auto set = [ref, start](float p) {
        // p = 0 gives the start scale and p = 1 gives kPulseScale times it; were kPulseScale 1.2,
        // p = 0.5 would give 1.1.
        const float f = 1 + (kPulseScale - 1) * p;
        if (ui::Node* node = ref.get()) node->SetScale({start.x * f, start.y * f});
    };
    TweenOptions options;
    options.ease = Ease::Linear;
    // One beat is a pass out and a pass back, so 3 beats would take 6 passes. The even count
    // brings the target to rest at its start scale.
    options.loops = 2 * kPulseBeats;
    options.loop_type = LoopType::Yoyo;
    options.on_complete = [this, ref, start] {
        // Passes the original start on instead of reading the scale again, so repeated rounds
        // cannot drift. The cycle goes on until StopPingPong.
        pulseRests_.After(kPulseRestSeconds, [this, ref, start] { Pulse(ref, start); });
    };
    // Each round adds a handle, so finished ones are removed to keep the list from growing.
    std::erase_if(pulses_, [this](Scheduler::Handle pulse) { return !tweener_.IsActive(pulse); });
    pulses_.push_back(tweener_.To<float>(0, 1, kPulseSeconds, set, options));
}

void TutorialManager::StopPingPong() {
    for (Scheduler::Handle pulse : pulses_)
        tweener_.Kill(pulse, KillMode::Rewind);
    pulses_.clear();
    // A target between rounds has no running tween, just a waiting callback, which would start the
    // pulse again if left alone.
    pulseRests_.CancelAll();
    ++ping_pong_id_;
}

}  // namespace vb
