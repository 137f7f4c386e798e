// The editor controller's views, menus, panel choreographies, back key and exits (see the header).
// The resources and shared editing values are in UserInteractionResources.cpp. Timed steps are
// routines and named timed calls of this component; tweens ease with framework/core/Easing.
#include "games/character_maker/editor/UserInteraction.h"

#include "games/character_maker/base/MenuSceneState.h"

#include "games/character_maker/editor/InputManager.h"

#include "games/kit/screen/GuiNotchPositioner.h"
#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/tween/Tween.h"

#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Exponential.h"
#include "framework/core/Easing/Linear.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Dolbo {

namespace {
// Moves the editor between the full-body view, the zoomed views and their menus. SwitchState is
// the hub: it activates the panels of both the old and the new state, then changes Game::menuState
// and after it Game::gameState, because the second step reads the first. previousMenu and
// previousState remember what was left, and the slide choreographies use them to know what to put
// away. Those choreographies run as routines and named delayed calls that switch input off at
// their start and on again near their end. Work outside the controller goes through optional
// hooks, which are tested before they are called.
constexpr const char* kMusicEnabledKey = "dolbo_music_enabled";
constexpr const char* kStampMenuVisitCountKey = "dolbo_stampMenuVisitCount";
constexpr float kMusicVolume = 1.1f;
constexpr float kWheelHiddenOffset = 200.0f;

using Ease = float (*)(float, float, float);
// Unscoped on purpose of use: its values convert to the plain int that the tween routines take.
enum PanelEase { EaseOutBack, EaseInBack, EaseInExpo, EaseOutQuint, EaseLinear };
// The casts pick the float overload of each easing; the camera move uses Quintic with vectors
// instead. EaseLinear and unknown values share the default case.
Ease PanelEaseFor(int name) {
    switch (name) {
    case EaseOutBack: return static_cast<Ease>(&VumoEasing::Back::EaseOut);
    case EaseInBack: return static_cast<Ease>(&VumoEasing::Back::EaseIn);
    case EaseInExpo: return static_cast<Ease>(&VumoEasing::Exponential::EaseIn);
    case EaseOutQuint: return static_cast<Ease>(&VumoEasing::Quintic::EaseOut);
    default: return static_cast<Ease>(&VumoEasing::Linear::EaseIn);
    }
}

// Everything except EditCharacter counts as zoomed, so a new GameState value would be treated as a
// zoomed view too.
bool IsZoomedView(GameState view) { return view != GameState::EditCharacter; }

void SetCollidersEnabled(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (!object) return;
    for (auto& collider : object->GetComponents<engine::Collider>()) collider->SetEnabled(enabled);
}

// Moves a transform's local position (or one axis of it) from where it is to `to` over `duration`
// seconds along `ease`, after `delay` seconds.
engine::Routine TweenLocalPosition(engine::Ref<engine::Transform> target, engine::Vector3 to, float delay,
                                   float duration, int ease) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!target) co_return;
    // Read after the delay, so the slide starts from wherever an earlier movement has left the
    // target by then.
    engine::Vector3 from = target->localPosition();
    Ease curve = PanelEaseFor(ease);
    for (float t = 0.0f; t < duration;) {
        co_await engine::NextFrame();
        // The target may be destroyed while the routine is suspended, so it is tested again after
        // each wait.
        if (!target) co_return;
        t += engine::Time::deltaTime();
        // Clamped because the last frame usually overshoots: with a duration of 0.3 and t at 0.32
        // the ratio would be 1.07, and the curve would be read past its end.
        float p = std::min(1.0f, t / duration);
        target->SetLocalPosition({curve(from.x, to.x, p), curve(from.y, to.y, p), curve(from.z, to.z, p)});
    }
    // Lands exactly on the goal whatever the curve returned, and covers a duration of 0, for which
    // the loop body does not run.
    target->SetLocalPosition(to);
}

engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float to, float delay, float duration) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!group) co_return;
    // The fade starts from the alpha found after the delay, so a half-faded group continues
    // without a jump.
    float from = group->alpha();
    for (float t = 0.0f; t < duration;) {
        co_await engine::NextFrame();
        if (!group) co_return;
        t += engine::Time::deltaTime();
        group->SetAlpha(VumoEasing::Linear::EaseIn(from, to, std::min(1.0f, t / duration)));
    }
    group->SetAlpha(to);
}
} // namespace

// ---- set-up and start -------------------------------------------------------------------------

void UserInteraction::Awake() {
    // 1. The back button hidden and unpressable.
    if (newBackButtonRaycaster) newBackButtonRaycaster->SetEnabled(false);
    if (newBackButton) StartCoroutine(FadeCanvasGroup(newBackButton, 0.0f, 0.0f, 0.2f));
    // 2. The shown panels clear the notch.
    if (auto notch = GetComponent<GamesKit::GuiNotchPositioner>()) {
        // The offset is added to the "in" heights, so this must run once and before any panel
        // slides in. The "out" heights stay as they are.
        int offset = EditorLimits::NotchCompensation(notch->GetNotchOffsetInPixels());
        MENUPANEL_Y_POSITION_IN += offset;
        BUTTONPANEL_Y_POSITION_IN += offset;
    }
    // 3. The game is in the editor now.
    MenuSceneState::activeScene = MenuSceneState::kInGame;
    // 4. Atlases.
    PrepareToLoadGUIAtlases();
    LoadAtlasAlwaysUnload(true, guiPanelAtlas, atlasNames.guiPanel);
    // 5. Music.
    if (auto music = engine::GameObject::Find("Music")) musicSource = music->GetComponent<engine::AudioSource>();
    if (musicSource) {
        // A missing key reads as 1, so music is on until it has been switched off. At volume 0 the
        // source is not started at all.
        musicSource->SetVolume(engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1 ? kMusicVolume : 0.0f);
        if (musicSource->volume() > 0.0f) musicSource->Play();
    }
    // 6., 7. The scene's objects, the hidden panels at their "out" heights.
    FindSceneObjects();
    // 8. The strips for the screen's aspect.
    LayOutStrips();
    // 9. The maps; the full-body camera at once on a tall screen.
    BuildMaps();
    // Needs the camera from FindSceneObjects and the positions from BuildMaps, so it comes after
    // both. A 1080 x 1920 screen gives 1.78 and passes the test; 1536 x 2048 gives 1.33 and does
    // not. Only the z of the full-body position is applied.
    if (mainCamera && engine::Screen::width() > 0 &&
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) > 1.7f) {
        auto t = mainCamera->transform();
        auto p = t->position();
        t->SetPosition({p.x, p.y, cameraZoomPosDictionary[GameState::EditCharacter].z});
    }
    // 10.
    Game::editedBodyPart = "None";
}

void UserInteraction::FindSceneObjects() {
    // When the search finds nothing, a character handed in earlier is kept.
    if (auto c = engine::GameObject::Find("Character")) character = c;
    mainCamera = engine::Camera::main();
    if (mainCamera) inputManager = mainCamera->GetComponent<InputManager>();
    stamp1 = engine::GameObject::Find("Stamp1");
    stamp2 = engine::GameObject::Find("Stamp2");
    currentStamp = stamp2;
    if (auto photo = engine::GameObject::Find("Photo")) photoObj = photo; // else as the scene handed it in
    bodyColliders = engine::GameObject::FindGameObjectsWithTag("BodyColliders");
    bodyPoseColliders = engine::GameObject::FindGameObjectsWithTag("BodyPart");
    buttonColorWheel = engine::GameObject::Find("WheelPivotButton");
    // The wheel button starts untouchable; ShowColorWheel turns its colliders on when the stamp
    // menu opens.
    SetCollidersEnabled(buttonColorWheel, false);
    buttonPhoto = engine::GameObject::Find("Button_Photo");
    buttonPattern = engine::GameObject::Find("Button_Pattern");

    // Changes only the height, since the later slides of these panels also change only the height.
    // A panel that isn't found gives null, which the code using these fields tolerates.
    auto hideAt = [](const char* name, float y) {
        auto panel = engine::GameObject::Find(name);
        if (panel) {
            auto p = panel->transform()->localPosition();
            panel->transform()->SetLocalPosition({p.x, y, p.z});
        }
        return panel;
    };
    panelBackDrop = hideAt("Sprite (PanelBackdrop)", static_cast<float>(BACKDROP_Y_POSITION_OUT));
    panelZoomedInHead = hideAt("Panel_ZoomedInHead", static_cast<float>(BUTTONPANEL_Y_POSITION_OUT));
    panelZoomedInArm = hideAt("Panel_ZoomedInArm", static_cast<float>(BUTTONPANEL_Y_POSITION_OUT));
    panelZoomedInLegs = hideAt("Panel_ZoomedInLegs", static_cast<float>(BUTTONPANEL_Y_POSITION_OUT));
    panelZoomedInChest = hideAt("Panel_ZoomedInChest", static_cast<float>(BUTTONPANEL_Y_POSITION_OUT));
    panelStamps = hideAt("Panel_Stamps", static_cast<float>(MENUPANEL_Y_POSITION_OUT));
    panelColorPicker = hideAt("Panel_ColorPicker", static_cast<float>(MENUPANEL_Y_POSITION_OUT));
    panelFaceStamps = hideAt("Panel_FaceStamps", static_cast<float>(MENUPANEL_Y_POSITION_OUT));
    panelColorWheel = engine::GameObject::Find("Panel_ColorWheel");
    // Recorded before the wheel is first slid, because showing and hiding both compute their goal
    // from this x.
    if (panelColorWheel) colorWheelHomeX = panelColorWheel->transform()->localPosition().x;
    panelEditCharacter = engine::GameObject::Find("Panel_EditCharacter");
    panelEditCharBottom = engine::GameObject::Find("Panel_Bottom");
}

void UserInteraction::BuildMaps() {
    // The chest, both arms and the legs share one button panel. Moving between them therefore
    // needs no button slide, which is why SwitchToGameState slides buttons between zoomed views
    // only when the head is involved.
    zoomPanelsDictionary = {
        {GameState::EditCharacter, "Panel_EditCharacter"},    {GameState::ZoomedInHead, "Panel_ZoomedInHead"},
        {GameState::ZoomedInBody, "Panel_ZoomedInChest"},     {GameState::ZoomedInLeftArm, "Panel_ZoomedInChest"},
        {GameState::ZoomedInRightArm, "Panel_ZoomedInChest"}, {GameState::ZoomedInLegs, "Panel_ZoomedInChest"}};
    menuPanelsDictionary = {{MenuState::Faceparts, "Panel_FaceStamps"},
                            {MenuState::Paint, "Panel_ColorPicker"},
                            {MenuState::Stamps, "Panel_Stamps"}};
    // The full-body view has no entry, so SaveZoomedPart finds no part name for it.
    stateBodyPartsDictionary = {{GameState::ZoomedInBody, "Body"},
                                {GameState::ZoomedInHead, "Head"},
                                {GameState::ZoomedInLeftArm, "ArmL"},
                                {GameState::ZoomedInRightArm, "ArmR"},
                                {GameState::ZoomedInLegs, "Legs"}};
    const GameState views[] = {GameState::EditCharacter,   GameState::ZoomedInHead,     GameState::ZoomedInBody,
                               GameState::ZoomedInLeftArm, GameState::ZoomedInRightArm, GameState::ZoomedInLegs};
    // Computed from the screen size at wake-up; ZoomStart later reads both maps by the current
    // view.
    for (GameState view : views) {
        cameraZoomPosDictionary[view] =
            EditorLimits::CameraZoomPosition(view, engine::Screen::width(), engine::Screen::height());
        cameraZoomRotDictionary[view] = EditorLimits::CameraZoomRotation(view);
    }
    checkboxesDictionary[MenuState::Stamps] = engine::GameObject::FindGameObjectsWithTag("ButtonStamps");
    checkboxesDictionary[MenuState::Paint] = engine::GameObject::FindGameObjectsWithTag("ButtonPaint");
    checkboxesDictionary[MenuState::Faceparts] = engine::GameObject::FindGameObjectsWithTag("ButtonFaceparts");
}

void UserInteraction::Start() { StartCoroutine(StartRoutine()); }

engine::Routine UserInteraction::StartRoutine() {
    LoadAtlasAlwaysUnload(true, guiPanelNoAlphaAtlas, atlasNames.guiPanelNoAlpha);
    if (hooks.fadeFromWhite) hooks.fadeFromWhite();
    // Must be filled before SwitchState below, because DisableMenusForState goes through this list
    // to switch off what isn't needed. The bottom panel is left out and so stays active.
    itemsToDeactivate = {panelZoomedInHead, panelZoomedInArm,  panelZoomedInLegs, panelZoomedInChest,
                         panelColorPicker,  panelStamps,       panelFaceStamps,   panelBackDrop,
                         panelColorWheel,   panelEditCharacter};
    SetStartColor({0.33f, 0.6f, 0.99f, 1.0f});
    // In the full-body view a tap should choose a body part, so the coarse colliders are on and
    // the pose colliders off.
    for (auto& c : bodyColliders) SetCollidersEnabled(c, true);
    for (auto& c : bodyPoseColliders) SetCollidersEnabled(c, false);
    SwitchState(GameState::EditCharacter, MenuState::None);
    // SwitchState keeps the panels of the menu being left active. If Game::menuState still held
    // Paint from before, both of these would have stayed up, so they are switched off explicitly.
    if (panelBackDrop) panelBackDrop->SetActive(false);
    if (panelColorPicker) panelColorPicker->SetActive(false);
    // SwitchToMenuState may just have stored such a leftover menu here. Cleared, the first zoom
    // falls back to Paint.
    previousMenu = MenuState::None;
    GamesKit::Tweens::Init();
    if (hooks.createRenderTextures) hooks.createRenderTextures();
    CreateStampBackups();
    if (panelEditCharBottom) panelEditCharBottom->transform()->Translate({0.0f, -0.5f, 0.0f}, true);
    // HideAllButtons(false) below turns input on again. With showButtonsAtStart unset that is left
    // to a later EnableInput call.
    DisableInput();
    co_await engine::NextFrame();
    DisableEditCharacterButtonColliders(true);
    if (showButtonsAtStart) HideAllButtons(false, 0.0f);
}

// ---- the back key, quit and pause -------------------------------------------------------------

bool UserInteraction::zooming() const { return hooks.isZooming ? hooks.isZooming() : m_Zooming; }

void UserInteraction::Update() {
    // Ignored during a camera move, so a second press cannot start another view change halfway
    // through.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || zooming()) return;
    // The cases go from the innermost screen outwards: an open photo closes first, then a zoomed
    // view returns to the full body, and from there the key leaves the editor.
    if (photoObj && photoObj->activeInHierarchy()) {
        ButtonPhotoDone();
    } else if (IsZoomedView(Game::gameState) || ExitPending()) {
        ZoomFullBody();
        TweenToEditCharacterState();
    } else {
        NavigateToProject();
    }
}

void UserInteraction::SaveZoomedPart() {
    // Uses Game::gameState to name the part, so it must be called while that still holds the view
    // being left.
    if (!IsZoomedView(Game::gameState)) return;
    // An unset saveEnabled hook means saving is allowed.
    if (hooks.saveEnabled && !hooks.saveEnabled()) return;
    auto part = stateBodyPartsDictionary.find(Game::gameState);
    if (part == stateBodyPartsDictionary.end()) return;
    // The hook replaces the "Save" message; the two are not both sent.
    if (hooks.savePart) hooks.savePart(part->second);
    else if (character)
        engine::SendMessage(*character, "Save", part->second, engine::SendMessageOptions::DontRequireReceiver);
}

void UserInteraction::OnApplicationQuit() {
    SaveZoomedPart();
    ResetAtlases();
}

void UserInteraction::OnApplicationPause(bool paused) {
    // Saving on pause matters because a suspended app may be ended by the platform without a quit
    // call. Resuming saves nothing.
    if (paused) SaveZoomedPart();
}

// ---- taps and zooms ---------------------------------------------------------------------------

void UserInteraction::Tap(const TFTapEvent& e) {
    if (!enabled() || !e.item) return;
    const auto& item = e.item;
    // Tapping a part other than the selected one selects it and may zoom; tapping the selected
    // part again falls through to the paint branch. So the first tap on HeadCollider zooms in, and
    // the second, with the paint menu open, is passed to the collider as "Tap".
    if (item->CompareTag("BodyColliders") && (!selectedBodyPart || selectedBodyPart->name() != item->name())) {
        selectedBodyPart = item;
        const std::string& name = item->name();
        // Both legs share one view. Tapping the other leg there just moves the selection, so the
        // next tap on it can paint.
        if (name.find("Leg") != std::string::npos && Game::gameState == GameState::ZoomedInLegs) return;
        PlayClip(charTapClip);
        if (name == "HeadCollider") ZoomHead();
        else if (name == "BodyCollider") ZoomChest();
        else if (name == "ArmLCollider") ZoomLeftArm();
        else if (name == "ArmRCollider") ZoomRightArm();
        else if (name == "LegLCollider" || name == "LegRCollider") ZoomLegs();
    } else if (item->CompareTag("BodyColliders") && Game::menuState == MenuState::Paint) {
        engine::SendMessage(*item, "Tap", e, engine::SendMessageOptions::DontRequireReceiver);
    }
}

void UserInteraction::ZoomInto(GameState view, std::string_view poseWord) {
    MenuState menu = Game::menuState;
    // The menu is the open one, else the last one used, else Paint. After closing the view with
    // Stamps open, the next zoom opens Stamps again.
    if (menu == MenuState::None) menu = previousMenu;
    if (menu == MenuState::None) menu = MenuState::Paint;
    SwitchState(view, menu);
    if ((view == GameState::ZoomedInLeftArm || view == GameState::ZoomedInRightArm) && hooks.resetRotation)
        hooks.resetRotation();
    // After SwitchState, because ZoomStart picks the camera goal from the new Game::gameState.
    ZoomStart();
    SetPoseColliders(poseWord);
}

void UserInteraction::ZoomHead() { ZoomInto(GameState::ZoomedInHead, "Head"); }
void UserInteraction::ZoomChest() { ZoomInto(GameState::ZoomedInBody, "Body"); }
void UserInteraction::ZoomLeftArm() { ZoomInto(GameState::ZoomedInLeftArm, "ArmL"); }
void UserInteraction::ZoomRightArm() { ZoomInto(GameState::ZoomedInRightArm, "ArmR"); }
// "Leg" is matched as a part of the name, so one word can enable the pose colliders of both legs.
void UserInteraction::ZoomLegs() { ZoomInto(GameState::ZoomedInLegs, "Leg"); }

void UserInteraction::SetPoseColliders(std::string_view word) {
    // Everything is switched off first, so colliders of the part zoomed before do not stay
    // touchable.
    for (auto& c : bodyPoseColliders) SetCollidersEnabled(c, false);
    for (auto& c : bodyPoseColliders) {
        if (c && c->name().find(word) != std::string::npos) SetCollidersEnabled(c, true);
    }
}

void UserInteraction::ZoomFullBody() {
    // Without this, tapping the same part again would not count as a new selection and would not
    // zoom.
    selectedBodyPart = nullptr;
    // Called before the switch, since the hook is given the view being left.
    if (hooks.stopCharacterPose) hooks.stopCharacterPose(Game::gameState);
    SwitchState(GameState::EditCharacter, MenuState::None);
    if (hooks.resetRotation) hooks.resetRotation();
    ZoomStart();
    for (auto& c : bodyColliders) SetCollidersEnabled(c, true);
    for (auto& c : bodyPoseColliders) SetCollidersEnabled(c, false);
}

void UserInteraction::BackToEditCharacter() {
    // Must come first: it stores the closing menu and view in previousMenu and previousState,
    // which the tween reads to know what to slide out.
    ZoomFullBody();
    TweenToEditCharacterState();
}

void UserInteraction::RotateCharacter(const TFDragEvent& e) {
    if (hooks.rotateCharacter) hooks.rotateCharacter(e);
}

// ---- state switch -----------------------------------------------------------------------------

void UserInteraction::SwitchState(GameState gState, MenuState mState) {
    // Face parts belong to the head. Going from the head with Faceparts open to an arm therefore
    // arrives with Paint, and the rest of the switch works with that corrected value.
    if (mState == MenuState::Faceparts && gState != GameState::EditCharacter && gState != GameState::ZoomedInHead)
        mState = MenuState::Paint;
    // Compares the coming state with the one still stored in Game, so it has to run before either
    // value changes.
    DisableMenusForState(gState, mState);
    if (hooks.colorWheelOpen && hooks.colorWheelOpen() && hooks.closeColorWheel) hooks.closeColorWheel();
    // The menu changes before the view because SwitchToGameState and the slides it starts read
    // Game::menuState and previousMenu.
    if (mState != Game::menuState) SwitchToMenuState(mState);
    if (gState != Game::gameState) SwitchToGameState(gState);
    if (Game::menuState != MenuState::None) {
        // The tabs found for the open menu are ticked together, so the right one shows on
        // whichever button panel is active.
        for (auto& tab : checkboxesDictionary[Game::menuState]) {
            auto box = tab ? tab->GetComponent<GamesKit::UICheckbox>() : nullptr;
            if (box) box->Set(true);
        }
    }
}

// Returns null for an unknown name or a panel that was not found; SlidePanel then does nothing, so
// callers need no test of their own.
engine::Ref<engine::GameObject> UserInteraction::PanelNamed(const std::string& name) const {
    const engine::Ref<engine::GameObject>* panels[] = {
        &panelEditCharacter, &panelZoomedInHead, &panelZoomedInArm, &panelZoomedInLegs, &panelZoomedInChest,
        &panelColorWheel,    &panelStamps,       &panelColorPicker, &panelFaceStamps,   &panelEditCharBottom};
    for (auto* panel : panels) {
        if (*panel && (*panel)->name() == name) return *panel;
    }
    if (name == "Sprite (PanelBackdrop)") return panelBackDrop;
    return nullptr;
}

void UserInteraction::DisableMenusForState(GameState nextGameState, MenuState nextMenuState) {
    GameState view = Game::gameState;
    MenuState menu = Game::menuState;
    // Taken only when the old and the new view are both the full body. On the way out of a zoom
    // the old view is still a zoomed one, so this is skipped while its papers slide away.
    if (nextGameState == GameState::EditCharacter && view == GameState::EditCharacter) {
        LoadAtlas(false, stampsAtlas1, atlasNames.stamps1);
        LoadAtlas(false, facePartsAtlas, atlasNames.faceParts);
    }
    if (IsZoomedView(nextGameState)) {
        FadeButton(newBackButton, newBackButtonRaycaster, 1.0f, 0.0f);
        LoadDelayedAtlases();
    } else {
        FadeButton(newBackButton, newBackButtonRaycaster, 0.0f, 0.0f);
    }
    // Collects the panels of the old and the new state together, because a leaving panel must stay
    // active while it slides out. Going from head with Faceparts to legs with Paint keeps the head
    // buttons, chest buttons, face stamps, colour picker and backdrop, and switches off the edit,
    // stamp and wheel panels among others.
    std::vector<engine::Ref<engine::GameObject>> keep;
    // True when the value is on either side of the change; the auto parameters let it serve views
    // and menus alike.
    auto either = [&](auto a, auto b, auto value) { return a == value || b == value; };
    auto bodyView = [](GameState s) {
        return s == GameState::ZoomedInBody || s == GameState::ZoomedInLeftArm || s == GameState::ZoomedInRightArm ||
               s == GameState::ZoomedInLegs;
    };
    if (either(nextGameState, view, GameState::EditCharacter)) keep.push_back(panelEditCharacter);
    if (either(nextGameState, view, GameState::ZoomedInHead))
        keep.insert(keep.end(), {panelZoomedInHead, panelBackDrop});
    if (bodyView(nextGameState) || bodyView(view)) keep.insert(keep.end(), {panelZoomedInChest, panelBackDrop});
    if (either(nextMenuState, menu, MenuState::Faceparts)) {
        LoadAtlas(true, facePartsAtlas, atlasNames.faceParts);
        keep.insert(keep.end(), {panelFaceStamps, panelBackDrop});
    }
    if (either(nextMenuState, menu, MenuState::Stamps)) {
        LoadAtlas(true, stampsAtlas1, atlasNames.stamps1);
        keep.insert(keep.end(), {panelStamps, panelColorWheel, panelBackDrop});
    }
    if (either(nextMenuState, menu, MenuState::Paint)) keep.insert(keep.end(), {panelColorPicker, panelBackDrop});
    auto kept = [&](const engine::Ref<engine::GameObject>& p) {
        for (auto& k : keep) {
            // Compares object identity. A null entry in the list does no harm, as both loops below
            // test the panel first.
            if (k.get() == p.get()) return true;
        }
        return false;
    };
    for (auto& panel : keep) {
        if (panel && !panel->activeSelf()) panel->SetActive(true);
    }
    for (auto& panel : itemsToDeactivate) {
        if (panel && !kept(panel)) panel->SetActive(false);
    }
}

void UserInteraction::SwitchToMenuState(MenuState state) {
    // None is not stored, so closing the menus keeps the last real one: Stamps to None sets
    // previousMenu to Stamps, and None to Stamps leaves it there. ZoomInto and the slide-out rely
    // on this.
    if (Game::menuState != MenuState::None) previousMenu = Game::menuState;
    Game::menuState = state;
    if (state == MenuState::Paint) {
        if (hooks.centreColorPicker) hooks.centreColorPicker();
    } else if (state == MenuState::Stamps) {
        ShowColorWheel();
    } else {
        // Named so that ShowColorWheel can cancel it if the stamp menu opens again within 0.2
        // seconds. The button's colliders go off at once, without waiting for the slide.
        InvokeNamed("HideColorWheel", 0.2f, [this] { HideColorWheel(); });
        SetCollidersEnabled(buttonColorWheel, false);
    }
}

void UserInteraction::SwitchToGameState(GameState state) {
    GameState current = Game::gameState;
    // Catches the correction made in SwitchState: the menu is already Paint and previousMenu is
    // Faceparts, so no tap on a tab has exchanged the papers. The slide is started here instead.
    if (state != GameState::ZoomedInHead && state != GameState::EditCharacter && IsZoomedView(current) &&
        Game::menuState == MenuState::Paint && previousMenu == MenuState::Faceparts) {
        Game::menuState = MenuState::Paint;
        TweenPaperInOut("Panel_ColorPicker");
    }
    // Before the view changes below, because the part to save is named by the current view.
    if (IsZoomedView(current)) SaveZoomedPart();
    if (IsZoomedView(state) && current == GameState::EditCharacter) {
        // Set early because TweenFromEditCharacterState chooses the button panel by
        // Game::gameState. As a result previousState below also receives the new view on this
        // path.
        Game::gameState = state;
        if (hooks.centreColorPicker) hooks.centreColorPicker();
        if (hooks.resetRotation) hooks.resetRotation();
        TweenFromEditCharacterState();
    } else if (IsZoomedView(state) && (state == GameState::ZoomedInHead || current == GameState::ZoomedInHead)) {
        // Runs while Game::gameState still holds the old view, which is how TweenButtonsInOut
        // knows which panel to slide out.
        TweenButtonsInOut(zoomPanelsDictionary[state]);
    }
    previousState = Game::gameState;
    Game::gameState = state;
}

// ---- camera -----------------------------------------------------------------------------------

void UserInteraction::ZoomStart() {
    if (mainCamera) {
        auto camera = mainCamera->transform();
        // An unfinished move is stopped, so two routines do not write the same transform. The new
        // one starts from where the camera is.
        StopCoroutine("ZoomCamera");
        engine::Vector3 toPosition = cameraZoomPosDictionary[Game::gameState];
        engine::Vector3 toRotation = cameraZoomRotDictionary[Game::gameState];
        // The lambda captures nothing and takes its values as parameters. Parameters are copied
        // into the routine's frame, while captures would be lost with the temporary lambda at the
        // first suspension.
        StartCoroutine("ZoomCamera",
                       [](UserInteraction* self, engine::Ref<engine::Transform> t, engine::Vector3 to,
                          engine::Vector3 rotation) -> engine::Routine {
                           engine::Vector3 from = t->position();
                           // The views turn about x alone, by a few degrees: their Euler angles ease as they are.
                           engine::Vector3 fromRotation = engine::Quat::ToEuler(t->rotation());
                           // Brings angles into the range up to 180, so that easing takes the
                           // short way: 355 becomes -5, and going to 5 turns 10 degrees instead of
                           // 350 the other way.
                           for (float* angle : {&fromRotation.x, &fromRotation.y, &fromRotation.z}) {
                               if (*angle > 180.0f) *angle -= 360.0f;
                           }
                           // The move takes one second, so the elapsed time serves directly as the
                           // progress.
                           for (float time = 0.0f; time < 1.0f;) {
                               co_await engine::NextFrame();
                               if (!t) co_return;
                               time += engine::Time::deltaTime();
                               float p = std::min(1.0f, time);
                               t->SetPosition(VumoEasing::Quintic::EaseOut(from, to, p));
                               t->SetRotation(
                                   engine::Quat::Euler(VumoEasing::Quintic::EaseOut(fromRotation, rotation, p)));
                           }
                           self->ZoomComplete();
                       }(this, camera, toPosition, toRotation));
    }
    if (hooks.clearTutorial) hooks.clearTutorial();
    // Set after the routine has started, which is fine because the routine waits at least one
    // frame before it can reach ZoomComplete and clear the flag.
    m_Zooming = true;
    if (hooks.setZooming) hooks.setZooming(true);
    if (IsZoomedView(Game::gameState)) {
        if (hooks.playCharacterPose) hooks.playCharacterPose();
        if (hooks.resetFaceAnimation) hooks.resetFaceAnimation();
    }
    // With no camera there is no routine to finish the zoom. Ending it here keeps the zooming flag
    // from staying up and blocking the back key.
    if (!mainCamera) ZoomComplete();
}

void UserInteraction::ZoomComplete() {
    m_Zooming = false;
    if (hooks.setZooming) hooks.setZooming(false);
    if (Game::gameState == GameState::EditCharacter) {
        // The reaction depends on the part edited, so it is played before the name is reset to
        // "None" below.
        if (hooks.playReaction) hooks.playReaction(Game::editedBodyPart);
        engine::Resources::UnloadUnusedAssets();
    }
    Game::editedBodyPart = "None";
}

// ---- choreographies ---------------------------------------------------------------------------

void UserInteraction::PlayClip(const engine::Ref<engine::AudioClip>& clip, float delay) {
    if (!clip) return;
    // Captures the reference by value, so the clip is held until a delayed call has run. The audio
    // manager is looked up at that later moment.
    auto play = [clip] {
        if (auto audio = VumoAudio::AudioManager::Instance()) audio->Play(clip);
    };
    if (delay <= 0.0f) play();
    else Invoke(play, delay);
}

void UserInteraction::InvokeNamed(const char* name, float delay, std::function<void()> fn) {
    // The name is what CancelInvoke takes later, as for "ShowBackButton" and "HideColorWheel".
    Invoke(std::move(fn), delay, name);
}

void UserInteraction::SlidePanel(const engine::Ref<engine::GameObject>& panel, float y, float delay, float duration,
                                 int ease) {
    if (!panel) return;
    auto t = panel->transform();
    // The x and z are those of the moment the slide starts, as the routine reads them after its delay.
    StartCoroutine(
        [](engine::Ref<engine::Transform> target, float toY, float wait, float length, int curve) -> engine::Routine {
            if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
            if (!target) co_return;
            auto p = target->localPosition();
            // The wait is already over here, so the inner tween gets a delay of 0 and does not
            // wait twice.
            co_await TweenLocalPosition(target, {p.x, toY, p.z}, 0.0f, length, curve);
        }(t, y, delay, duration, ease));
}

void UserInteraction::FadeButton(const engine::Ref<engine::CanvasGroup>& button,
                                 const engine::Ref<engine::GraphicRaycaster>& hit, float alpha, float delay) {
    // Touch is changed only for an immediate call. With a delay the raycaster is left alone, and
    // the caller has to switch it.
    if (hit && delay <= 0.0f) hit->SetEnabled(alpha > 0.0f);
    if (!button) return;
    // Without a delay the alpha jumps to its value; only the delayed form fades, over 0.2 seconds.
    if (delay <= 0.0f) {
        button->SetAlpha(alpha);
        return;
    }
    StartCoroutine(FadeCanvasGroup(button, alpha, delay, 0.2f));
}

// Staggers the entrance: buttons slide from 0.4 to 0.7 seconds, the backdrop from 0.55 to 1.05,
// the paper from 0.8 to 1.2, and the back button fades in from 1.0 to 1.2. Input returns at 1.3,
// after the last of them, so changing a delay or duration means checking that final time too.
void UserInteraction::TweenFromEditCharacterState() {
    DisableInput();
    DisableEditCharacterButtonColliders(true);
    InvokeNamed("ShowBackButton", 1.0f, [this] {
        if (newBackButton) StartCoroutine(FadeCanvasGroup(newBackButton, 1.0f, 0.0f, 0.2f));
        if (newBackButtonRaycaster) newBackButtonRaycaster->SetEnabled(true);
    });
    TweenEditCharacterButtons(0.01f, 0.0f);
    SlidePanel(PanelNamed(zoomPanelsDictionary[Game::gameState]), static_cast<float>(BUTTONPANEL_Y_POSITION_IN), 0.4f,
               0.3f, EaseOutBack);
    SlidePanel(panelBackDrop, static_cast<float>(BACKDROP_Y_POSITION_IN), 0.55f, 0.5f, EaseOutBack);
    PlayClip(toolsBGInClip, 0.35f);
    // Reads the menu SwitchState has just set; None has no paper in the map and slides nothing.
    auto paper = menuPanelsDictionary.find(Game::menuState);
    if (paper != menuPanelsDictionary.end())
        SlidePanel(PanelNamed(paper->second), static_cast<float>(MENUPANEL_Y_POSITION_IN), 0.8f, 0.4f, EaseOutBack);
    PlayClip(toolsPapersInClip, 0.6f);
    InvokeNamed("EnableInput", 1.3f, [this] { EnableInput(); });
}

void UserInteraction::TweenToEditCharacterState() {
    // The back button appears a second after zooming in. Leaving sooner would otherwise let it
    // show up, touchable, over the full-body view.
    CancelInvoke("ShowBackButton");
    if (newBackButton) StartCoroutine(FadeCanvasGroup(newBackButton, 0.0f, 0.0f, 0.2f));
    if (newBackButtonRaycaster) newBackButtonRaycaster->SetEnabled(false);
    DisableInput();
    // A menu that was never opened (previousMenu None, as when the back key meets a pending exit
    // before any zoom) has no paper to slide out, and the full body no zoom buttons to put away.
    auto paper = menuPanelsDictionary.find(previousMenu);
    if (paper != menuPanelsDictionary.end())
        SlidePanel(PanelNamed(paper->second), static_cast<float>(MENUPANEL_Y_POSITION_OUT), 0.0f, 0.3f, EaseInExpo);
    auto buttons = zoomPanelsDictionary.find(previousState);
    // Button panels leave from 0.2 to 0.4 seconds, between the paper at 0 to 0.3 and the edit
    // buttons, which come back from 0.5.
    if (buttons != zoomPanelsDictionary.end() && previousState != GameState::EditCharacter)
        SlidePanel(PanelNamed(buttons->second), static_cast<float>(BUTTONPANEL_Y_POSITION_OUT), 0.2f, 0.2f, EaseInExpo);
    PlayClip(toolsButtonsOutClip, 0.2f);
    SlidePanel(panelBackDrop, static_cast<float>(BACKDROP_Y_POSITION_OUT), 0.2f, 0.3f, EaseInExpo);
    PlayClip(toolsBGOutClip, 0.2f);
    TweenEditCharacterButtons(0.5f, 1.0f);
    // Input returns at 0.6 seconds, while the bottom panel is still sliding until 0.9.
    InvokeNamed("EnableInput", 0.6f, [this] {
        DisableEditCharacterButtonColliders(false);
        EnableInput();
    });
}

void UserInteraction::TweenButtonsInOut(const std::string& panel) {
    DisableInput();
    // The outgoing panel is looked up by Game::gameState, so the caller must not have stored the
    // new view yet. It leaves by 0.3 seconds, the other arrives by 0.7, and input returns at 0.75.
    SlidePanel(PanelNamed(zoomPanelsDictionary[Game::gameState]), static_cast<float>(BUTTONPANEL_Y_POSITION_OUT), 0.0f,
               0.3f, EaseInExpo);
    PlayClip(toolsButtonsOutClip);
    SlidePanel(PanelNamed(panel), static_cast<float>(BUTTONPANEL_Y_POSITION_IN), 0.3f, 0.4f, EaseOutBack);
    PlayClip(toolsButtonsInClip, 0.3f);
    InvokeNamed("EnableInput", 0.75f, [this] { EnableInput(); });
}

void UserInteraction::TweenPaperInOut(const std::string& panel) {
    DisableInput();
    PlayClip(toolsPapersInClip, 0.1f);
    // Expects SwitchState to have run, so that previousMenu names the paper to remove. One leaves
    // by 0.2 seconds, the next is in by 0.5, and input returns at 0.51.
    auto paper = menuPanelsDictionary.find(previousMenu);
    if (paper != menuPanelsDictionary.end())
        SlidePanel(PanelNamed(paper->second), static_cast<float>(MENUPANEL_Y_POSITION_OUT), 0.0f, 0.2f, EaseInExpo);
    SlidePanel(PanelNamed(panel), static_cast<float>(MENUPANEL_Y_POSITION_IN), 0.2f, 0.3f, EaseOutBack);
    InvokeNamed("EnableInput", 0.51f, [this] { EnableInput(); });
}

void UserInteraction::TappedOnPaintMenu(engine::Ref<engine::GameObject>) {
    // Tapping the tab of the open menu must do nothing; otherwise its paper would slide again and
    // input would be blocked for half a second.
    if (Game::menuState == MenuState::Paint) return;
    SwitchState(Game::gameState, MenuState::Paint);
    TweenPaperInOut("Panel_ColorPicker");
}

void UserInteraction::TappedOnStampMenu(engine::Ref<engine::GameObject>) {
    if (Game::menuState == MenuState::Stamps) return;
    // First the state, then the slide: this activates the new panel and records the old menu that
    // TweenPaperInOut puts away.
    SwitchState(Game::gameState, MenuState::Stamps);
    TweenPaperInOut("Panel_Stamps");
}

void UserInteraction::TappedOnFaceStampMenu(engine::Ref<engine::GameObject>) {
    if (Game::menuState == MenuState::Faceparts) return;
    SwitchState(Game::gameState, MenuState::Faceparts);
    TweenPaperInOut("Panel_FaceStamps");
}

// ---- colour wheel -----------------------------------------------------------------------------

void UserInteraction::TappedOnColorSelectWheel() {
    // When the colorWheelOpen hook is unset the wheel counts as closed, so a tap tries to open it.
    if (hooks.colorWheelOpen && hooks.colorWheelOpen()) {
        if (hooks.closeColorWheel) hooks.closeColorWheel();
    } else if (hooks.openColorWheel) {
        hooks.openColorWheel();
    }
}

void UserInteraction::ShowColorWheel() {
    // A hide may still be waiting from the menu left just before; it would slide the wheel away
    // after it has been shown.
    CancelInvoke("HideColorWheel");
    if (panelColorWheel) {
        auto p = panelColorWheel->transform()->localPosition();
        StartCoroutine(
            TweenLocalPosition(panelColorWheel->transform(), {colorWheelHomeX, p.y, p.z}, 0.0f, 0.3f, EaseOutBack));
    }
    SetCollidersEnabled(buttonColorWheel, true);
    stampMenuVisitCount = engine::PlayerPrefs::GetInt(kStampMenuVisitCountKey, 0);
    // The stored count grows only on visits where the wheel opens by itself. Once the limit says
    // no, the count stays as it is and later visits leave the wheel closed.
    if (EditorLimits::WheelOpensByItself(stampMenuVisitCount)) {
        engine::PlayerPrefs::SetInt(kStampMenuVisitCountKey, stampMenuVisitCount + 1);
        if (hooks.openColorWheel) hooks.openColorWheel();
        PlayClip(palettebOpenClip);
    }
}

void UserInteraction::HideColorWheel() {
    if (!panelColorWheel) return;
    // The goal is measured from the home x, not from the present one, so hiding twice does not
    // move the wheel further: a home of -300 gives -500 both times.
    auto p = panelColorWheel->transform()->localPosition();
    StartCoroutine(TweenLocalPosition(panelColorWheel->transform(), {colorWheelHomeX - kWheelHiddenOffset, p.y, p.z},
                                      0.0f, 0.3f, EaseInBack));
}

// ---- edit buttons, bottom panel -----------------------------------------------------------------

void UserInteraction::DisableEditCharacterButtonColliders(bool hide) {
    // The flag is inverted throughout: hide = true switches touch off, false switches it on. The
    // home button stops reacting at once while its fade takes 0.2 seconds.
    SetCollidersEnabled(buttonPhoto, !hide);
    SetCollidersEnabled(buttonPattern, !hide);
    engine::Debug::Log(std::string("HIDE = ") + (hide ? "True" : "False"));
    if (newHomeButton) StartCoroutine(FadeCanvasGroup(newHomeButton, hide ? 0.0f : 1.0f, 0.0f, 0.2f));
    if (NewHomeButtonRaycaster) NewHomeButtonRaycaster->SetEnabled(!hide);
}

void UserInteraction::TweenEditCharacterButtons(float delay, float target) {
    StartCoroutine([](UserInteraction* self, float wait, float to) -> engine::Routine {
        if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
        // The target works as a switch, not as a position: 0 puts the bottom panel away at y =
        // -530, anything else brings it to y = -30.
        self->PlayClip(to == 0.0f ? self->toolsPapersOutClip : self->toolsPapersInClip);
        if (self->panelEditCharBottom) {
            engine::Vector3 goal =
                to == 0.0f ? engine::Vector3{0.0f, -530.0f, 0.0f} : engine::Vector3{0.0f, -30.0f, 0.0f};
            co_await TweenLocalPosition(self->panelEditCharBottom->transform(), goal, 0.0f, 0.4f, EaseOutBack);
        }
    }(this, delay, target));
}

void UserInteraction::HideAllButtons(bool hide, float delay) {
    StartCoroutine([](UserInteraction* self, bool hidden, float wait) -> engine::Routine {
        if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
        if (hidden) self->DisableInput();
        else self->EnableInput();
        self->DisableEditCharacterButtonColliders(hidden);
        // The wait has been spent above, so the slide gets a delay of 0 and starts together with
        // the input change.
        self->TweenEditCharacterButtons(0.0f, hidden ? 0.0f : 1.0f);
    }(this, hide, delay));
}

void UserInteraction::DisableInput() {
    if (inputManager) inputManager->DisableInput();
}

void UserInteraction::EnableInput() {
    if (inputManager) inputManager->EnableInput();
}

// ---- buttons handed on ------------------------------------------------------------------------

void UserInteraction::ButtonPhoto() {
    if (hooks.photoClicked) hooks.photoClicked();
}
void UserInteraction::ButtonPhotoDone() {
    if (hooks.photoDone) hooks.photoDone();
}
void UserInteraction::ButtonSaveScreenshot() { ButtonPhotoDone(); }
void UserInteraction::ClearCharacter() {
    if (hooks.clearCharacter) hooks.clearCharacter();
}
void UserInteraction::ClearCharacterButton() { ClearCharacter(); }
void UserInteraction::SwitchBackgroundPattern() {
    if (hooks.switchBackgroundPattern) hooks.switchBackgroundPattern();
}

// ---- exits ------------------------------------------------------------------------------------

void UserInteraction::NavigateToProject() {
    if (m_Leaving) return;
    // Set before anything is freed, so a repeated back press or a start-menu exit finishing later
    // finds it and does not free things twice.
    m_Leaving = true;
    // The home exit frees what the start-menu exit frees: the atlases, the body-part layers and the
    // stamp backups.
    UnloadAtlases();
    UnloadRenderTextures();
    // Comes last, once the resources are released, because it hands control to the navigation
    // outside.
    if (hooks.navigateToProject) hooks.navigateToProject();
}

void UserInteraction::BackToStartMenu() {
    // A second press while an exit is under way is ignored, so the box does not slide out again.
    if (m_Leaving || ExitPending()) return;
    float length = hooks.slideBoxOut ? hooks.slideBoxOut() : 0.0f;
    // The exit is a chain of delayed calls: if slideBoxOut reports 0.8 seconds, the fade to white
    // starts at 0.8 and the editor is left at 1.8. Without the hook the first wait is 0.
    InvokeNamed("LoadStartMenu", length, [this] { LoadStartMenu(); });
}

void UserInteraction::LoadStartMenu() {
    if (hooks.fadeToWhite) hooks.fadeToWhite();
    InvokeNamed("ActuallyLoadStartMenu", 1.0f, [this] { ActuallyLoadStartMenu(); });
}

void UserInteraction::ActuallyLoadStartMenu() { NavigateToProject(); }

// ---- operations by name -----------------------------------------------------------------------

void RegisterUserInteraction() {
    using UI = UserInteraction;
    // Senders reach these methods by text, so a name changed here must also be changed wherever it
    // is sent; the compiler does not notice a mismatch.
    engine::MessageTable::Register("Tap", &UI::Tap);
    engine::MessageTable::Register("ZoomHead", &UI::ZoomHead);
    engine::MessageTable::Register("ZoomChest", &UI::ZoomChest);
    engine::MessageTable::Register("ZoomLeftArm", &UI::ZoomLeftArm);
    engine::MessageTable::Register("ZoomRightArm", &UI::ZoomRightArm);
    engine::MessageTable::Register("ZoomLegs", &UI::ZoomLegs);
    engine::MessageTable::Register("ZoomFullBody", &UI::ZoomFullBody);
    engine::MessageTable::Register("BackToEditCharacter", &UI::BackToEditCharacter);
    engine::MessageTable::Register("TappedOnPaintMenu", &UI::TappedOnPaintMenu);
    engine::MessageTable::Register("TappedOnStampMenu", &UI::TappedOnStampMenu);
    engine::MessageTable::Register("TappedOnFaceStampMenu", &UI::TappedOnFaceStampMenu);
    engine::MessageTable::Register("TappedOnColorSelectWheel", &UI::TappedOnColorSelectWheel);
    engine::MessageTable::Register("ShowColorWheel", &UI::ShowColorWheel);
    engine::MessageTable::Register("HideColorWheel", &UI::HideColorWheel);
    engine::MessageTable::Register("DisableInput", &UI::DisableInput);
    engine::MessageTable::Register("EnableInput", &UI::EnableInput);
    engine::MessageTable::Register("ButtonPhoto", &UI::ButtonPhoto);
    engine::MessageTable::Register("ButtonPhotoDone", &UI::ButtonPhotoDone);
    engine::MessageTable::Register("ButtonSaveScreenshot", &UI::ButtonSaveScreenshot);
    engine::MessageTable::Register("ClearCharacter", &UI::ClearCharacter);
    engine::MessageTable::Register("ClearCharacterButton", &UI::ClearCharacterButton);
    engine::MessageTable::Register("SwitchBackgroundPattern", &UI::SwitchBackgroundPattern);
    engine::MessageTable::Register("NavigateToProject", &UI::NavigateToProject);
    engine::MessageTable::Register("BackToStartMenu", &UI::BackToStartMenu);
    engine::MessageTable::Register("SwitchCurrentStamp", &UI::SwitchCurrentStamp);
    engine::MessageTable::Register("DisablePreviousStamp", &UI::DisablePreviousStamp);
    // The cast selects the overload without arguments, since the bare name would be ambiguous
    // here.
    engine::MessageTable::Register("CheckMaxFaceparts", static_cast<void (UI::*)()>(&UI::CheckMaxFaceparts));
}

} // namespace Dolbo
