/*
 * Covers the screen while one scene replaces another. LoadScene starts a routine that plays an out
 * clip, shows the loading picture, waits for the scene manager and plays an in clip, while the
 * music fades and changes unless it is kept. The animator only supplies the clip's name and time;
 * ShowProgress turns them into the mask's opacity every frame. The canvas is active only while a
 * cover is needed.
 */
#include "game/app/LoadingScenesCtrl.h"

#include "game/app/SceneManager.h"
#include "game/app/TransitionType.h"
#include "game/audio/BGMPlayer.h"
#include "game/progress/SceneTags.h"

namespace vb {

namespace {

// The clips hold just a name and a length, since ShowProgress computes the visible change.
AnimatorController TransitionClips() {
    AnimatorController controller;
    for (std::string_view name : {TransitionType::FADE_IN, TransitionType::FADE_OUT,
                                  TransitionType::UPSCALE, TransitionType::DOWNSCALE}) {
        controller.states.push_back(
            {.name = std::string(name),
             .clip = Clip{.name = std::string(name), .length = LoadingScenesCtrl::kClipSeconds}});
    }
    return controller;
}

bool IsInClip(std::string_view clip) {
    return clip == TransitionType::FADE_IN || clip == TransitionType::UPSCALE;
}

}  // namespace

LoadingScenesCtrl::LoadingScenesCtrl(Scheduler& scheduler, ui::Templates& templates,
                                     ui::Node& canvas, SceneManager& scenes, BGMPlayer& bgm)
    : View(templates, kTemplate, &canvas),
      _icon(Bind<ui::Image>("LoadingImage/Icon")),
      _loading_image(BindNode("LoadingImage")),
      anim(scheduler, TransitionClips()),
      canvas_(canvas),
      mask_(Bind<ui::Image>("Mask")),
      scenes_(scenes),
      bgm_(bgm),
      handles_(scheduler) {
    _loading_image.SetActive(false);
    canvas_.SetActive(false);
    handles_.EveryFrame([this](double) { ShowProgress(); });
}

LoadingScenesCtrl::~LoadingScenesCtrl() = default;

// Stage select to dialogue gives DOWNSCALE and then FADE_IN; dialogue to stage select gives
// FADE_OUT and then UPSCALE. Title to dialogue and dialogue to the end scene keep the plain fades
// and the default icon.
LoadingScenesCtrl::Transition LoadingScenesCtrl::GetTransitionType(
    std::string_view sourceScene, std::string_view destinationScene) {
    Transition t{TransitionType::FADE_OUT, TransitionType::FADE_IN, kIcon};
    if (destinationScene == SceneTags::DIALOGUE && sourceScene != SceneTags::TITLE) {
        t.out = TransitionType::DOWNSCALE;
        t.icon = ICON_DIALOGUE;
    }
    if (sourceScene == SceneTags::DIALOGUE && destinationScene != SceneTags::END) {
        t.in = TransitionType::UPSCALE;
        t.icon = ICON_DIALOGUE;
    }
    return t;
}

bool LoadingScenesCtrl::KeepsMusic(std::string_view sourceScene,
                                   std::string_view destinationScene) {
    return (sourceScene == SceneTags::STAGE_SELECT &&
            destinationScene == SceneTags::STARTING_SKILLS) ||
           (sourceScene == SceneTags::STARTING_SKILLS &&
            destinationScene == SceneTags::STAGE_SELECT);
}

void LoadingScenesCtrl::LoadScene(const std::string& sourceScene,
                                  const std::string& destinationScene) {
    handles_.Start(LoadSceneAsync(sourceScene, destinationScene));
}

// The names are taken by value because the routine runs on over many frames, while the caller's
// strings, such as the manager's _source_scene, change in the meantime.
Routine LoadingScenesCtrl::LoadSceneAsync(std::string sourceScene, std::string destinationScene) {
    _doing_transition = true;
    const Transition t = GetTransitionType(sourceScene, destinationScene);
    LoadIcon(t.icon);
    Play(t.out);
    const bool keep = KeepsMusic(sourceScene, destinationScene);
    if (!keep) bgm_.FadeOut(BGMPlayer::kFadeSeconds);
    // The old scene must be fully covered before it is replaced.
    co_await WaitUntil{[this] { return anim.ClipEnded(); }};
    _loading_image.SetActive(true);
    co_await WaitSeconds{kLoadingPictureSeconds};
    // The frame keeps the operation; the wait only looks at it (g++ 12 mishandles a
    // shared_ptr captured in an awaited temporary).
    const auto op = scenes_.LoadSceneAsync(destinationScene);
    const SceneManager::LoadOperation* loading = op.get();
    co_await WaitUntil{[loading] { return loading->isDone; }};
    // Waits for the load, so the new music starts with the new scene.
    if (!keep) bgm_.ChangeBGMOnSceneLoaded(destinationScene);
    Play(t.in);
    _loading_image.SetActive(false);
    co_await WaitUntil{[this] { return anim.ClipEnded(); }};
    canvas_.SetActive(false);
    // Cleared last, so FinishedTransition stays false from the first clip to the hidden canvas.
    _doing_transition = false;
}

bool LoadingScenesCtrl::FinishedTransition() const {
    // An empty state means that no clip has been played yet, which counts as finished.
    return !_doing_transition && (anim.CurrentState().empty() || anim.ClipEnded());
}

void LoadingScenesCtrl::LoadIcon(std::string_view icon) {
    _icon.sprite = std::string(icon);
}

void LoadingScenesCtrl::PlayIn() {
    Play(TransitionType::FADE_IN);
    handles_.WaitUntil([this] { return anim.ClipEnded(); },
                       [this] {
                           // A transition begun during this clip now uses the canvas, and hiding
                           // it would uncover the scene change.
                           if (!_doing_transition) canvas_.SetActive(false);
                       });
}

void LoadingScenesCtrl::Play(std::string_view clip) {
    canvas_.SetActive(true);
    anim.Play(std::string(clip));
    // Sets the opacity at once, so the canvas does not appear with the value left by the previous
    // clip.
    ShowProgress();
}

// The cover darkens on the way out and clears on the way in.
void LoadingScenesCtrl::ShowProgress() {
    const std::string& clip = anim.CurrentState();
    if (clip.empty()) return;
    float t = static_cast<float>(anim.StateTime() / kClipSeconds);
    // Clamped, because the state's time can run past the clip's length. At 0.1 of 0.4 seconds t is
    // 0.25, giving an opacity of 0.25 on the way out and 0.75 on the way in.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    mask_.color.a = IsInClip(clip) ? 1 - t : t;
}

}  // namespace vb
