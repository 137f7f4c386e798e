// The chroma-key picture and the filmed reactions.
#include "games/sushi/developer/Marketing.h"

#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/kit/Materials.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Maroki {

namespace {

void SetLayers(const std::function<std::vector<engine::Ref<engine::GameObject>>()>& list, int layer) {
    // An unset hook or a negative layer number leaves the objects where they are, so callers can
    // pass hooks and looked-up layers without checking them first.
    if (!list || layer < 0) return;
    for (const auto& go : list())
        if (go) SceneObjectExtensions::SetLayerRecursively(*go, layer);
}

// The first entry stands for no reaction, so a list index is one above the stored value: "Love" is
// at index 4 and is kept as 3. The other two lists follow the same rule.
const std::vector<std::string>& FoodReactionNames() {
    static const std::vector<std::string> n = {"None", "Hate", "Dislike", "Like", "Love"};
    return n;
}
const std::vector<std::string>& SuperReactionNames() {
    static const std::vector<std::string> n = {"None", "Spicy"};
    return n;
}
const std::vector<std::string>& PlateReactionNames() {
    static const std::vector<std::string> n = {"None", "Empty", "Unsure", "Indiffrent", "Happy"};
    return n;
}

} // namespace

Marketing::Hooks& Marketing::hooks() {
    static Hooks h;
    return h;
}

// A single slot shared by the food and plate requests. Assigning it discards whatever was waiting,
// which is how a later request replaces an earlier one of either kind.
Marketing::Routine& Marketing::waitRoutine() {
    static Routine r;
    return r;
}

Marketing::Routine& Marketing::trigger() {
    static Routine r;
    return r;
}

// Puts back the stored state and drops both pending routines without running them. It leaves the
// camera, the objects' layers and the hooks as they are.
void Marketing::Reset() {
    renderChroma = Chroma::None;
    normalReaction = 0;
    physicalReaction = plateReaction = -1;
    _cameraAntialiasing = 0;
    _cameraCullingMask = -1;
    waitRoutine() = {};
    trigger() = {};
}

void Marketing::Setup() {
    auto* gui = DebugGUI::Instance();
    if (!gui) return;
    // The chroma toggle.
    gui->Toggle(
        "Toggle Chroma", [](bool on) { SetRenderChroma(on ? Chroma::Character : Chroma::None); },
        [] { return renderChroma != Chroma::None; }, "Marketing");
    auto& h = hooks();
    // Without a game root the panel gets the chroma toggle and none of the reaction controls.
    if (!h.hasGameRoot || !h.hasGameRoot()) return;
    gui->Dropdown(
        "Food reaction", FoodReactionNames(), [](int i) { normalReaction = i - 1; }, normalReaction + 1, "Marketing");
    gui->Dropdown(
        "Super Reaction", SuperReactionNames(), [](int i) { physicalReaction = i - 1; }, physicalReaction + 1,
        "Marketing");
    gui->Button(
        "Food Anim", [] { PressFoodAnim(); }, "Marketing");
    gui->Dropdown(
        "Plate React", PlateReactionNames(), [](int i) { ChoosePlateReaction(i - 1); }, plateReaction + 1, "Marketing");
}

void Marketing::PressFoodAnim() {
    WaitAndRun(0.1f, [] {
        if (hooks().hideHud) hooks().hideHud();
        TriggerAnimation();
    });
}

void Marketing::ChoosePlateReaction(int plate) {
    // The choice is stored at once but read when the delay ends, so the reaction played is the
    // value held at that moment.
    plateReaction = plate;
    WaitAndRun(0.5f, [] {
        if (hooks().hideHud) hooks().hideHud();
        TriggerPlateReaction();
    });
}

void Marketing::SetRenderChroma(Chroma chroma) {
    // Asking for the current mode again does nothing.
    if (chroma == renderChroma) return;
    renderChroma = chroma;
    auto& h = hooks();
    const bool hasRoot = h.hasGameRoot && h.hasGameRoot();
    // Everything goes back to its ordinary layer before the new mode moves its own objects.
    // Otherwise switching from Character to Food would leave the customers on the chroma layer and
    // in the picture.
    if (hasRoot) {
        SetLayers(h.characters, engine::LayerMask::NameToLayer("Default"));
        SetLayers(h.sceneFoods, engine::LayerMask::NameToLayer("Vumo8"));
        SetLayers(h.platingFoods, engine::LayerMask::NameToLayer("Vumo12"));
    }
    auto camera = h.mainCamera ? h.mainCamera() : engine::Camera::main();
    if (!camera) return;
    // Shifted as unsigned because layer 31 is the top bit of a 32-bit mask.
    constexpr int kChromaOnly = static_cast<int>(1u << kChromaLayer);
    // Going from Character to Food finds the chroma mask already on the camera. Storing that would
    // lose the real one, so it is skipped here, and likewise a zero anti-aliasing level below.
    if (camera->cullingMask() != kChromaOnly) _cameraCullingMask = camera->cullingMask();
    if (engine::QualitySettings::antiAliasing() != 0) _cameraAntialiasing = engine::QualitySettings::antiAliasing();
    if (chroma == Chroma::None) {
        camera->SetAllowMSAA(true);
        engine::QualitySettings::SetAntiAliasing(_cameraAntialiasing);
        camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        camera->SetCullingMask(_cameraCullingMask);
        return;
    }
    camera->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    // Smoothed edges would mix the subject's colour with the green and spoil the key, so both the
    // camera's multisampling and the global level are switched off.
    camera->SetAllowMSAA(false);
    engine::QualitySettings::SetAntiAliasing(0);
    if (chroma == Chroma::Character) SetLayers(h.characters, kChromaLayer);
    else if (hasRoot) {
        SetLayers(h.sceneFoods, kChromaLayer);
        SetLayers(h.platingFoods, kChromaLayer);
    }
    camera->SetCullingMask(kChromaOnly);
}

void Marketing::TriggerAnimation() {
    auto& h = hooks();
    if (!h.hasCharacterManager || !h.hasCharacterManager()) return;
    // Cancels the chew still pending from an earlier reaction, so it can't complete in the middle
    // of the new one.
    trigger() = {};
    if (h.triggerAnimation) h.triggerAnimation(normalReaction, physicalReaction);
    trigger() = {1.0f, [] {
                     if (hooks().chewCompleted) hooks().chewCompleted();
                 }};
}

void Marketing::TriggerPlateReaction() {
    auto& h = hooks();
    if (!h.hasCharacterManager || !h.hasCharacterManager()) return;
    // A plate reaction also cancels a pending chew, but schedules none of its own.
    trigger() = {};
    if (h.triggerPlateAnimation) h.triggerPlateAnimation(plateReaction);
}

void Marketing::WaitAndRun(float seconds, std::function<void()> action) {
    // A negative remaining time means an idle slot, so a bad or negative delay becomes zero, which
    // fires on the next Step, rather than being stored and ignored.
    waitRoutine() = {std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f, std::move(action)};
}

void Marketing::Step(float deltaTime) {
    // A bad delta counts as no time passing; a NaN subtracted from the remaining time would stay
    // there for good.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    // The chew first: a delayed request that fires now schedules a new one, a whole second away.
    for (Routine* r : {&trigger(), &waitRoutine()}) {
        if (r->remaining < 0.0f) continue;
        r->remaining -= deltaTime;
        if (r->remaining > 0.0f) continue;
        // The action is moved out and the slot cleared before the call, because the action may
        // fill a slot itself. Clearing afterwards could wipe out a request it had just made.
        auto action = std::move(r->action);
        *r = {};
        if (action) action();
    }
}

} // namespace Maroki

namespace Maroki {

void MarketingRoutines::Start() { Marketing::Setup(); }

void MarketingRoutines::Update() { Marketing::Step(engine::Time::deltaTime()); }

// Pending actions are dropped with the component, so none is left to run against a scene that is
// being torn down.
void MarketingRoutines::OnDestroy() { Marketing::Reset(); }

} // namespace Maroki
