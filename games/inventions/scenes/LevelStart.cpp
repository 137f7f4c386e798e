// The main scene's opening: the tutorial decision and the new-level count (wake), the hidden
// menus (start), the camera pan down to the selected character, then the menus and tools, or the
// scripted tutorial and the menus revealed step by step.
//
// [SECTION] Lookup and the level reader's two settings
// [SECTION] Wake and start
// [SECTION] Camera pan
// [SECTION] Menus and tools
// [SECTION] Tutorial
#include "games/inventions/scenes/LevelStart.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/PlatformUtil.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts {

using engine::Vector3;
using PipkinContent::PlatformUtil;

namespace {

// Both keys name values kept between runs. Changing one loses what was stored: the count would
// start again at 0, or the tutorial would play once more.
constexpr const char* kNewLevelsStartedKey = "tinkra_newLevelsStarted";
constexpr const char* kHasPlayedTutorialKey = "tinkra_hasPlayedTutorial";

// Normalized linear interpolation of two rotations, along the shorter way.
engine::Quaternion NlerpRotation(engine::Quaternion a, engine::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round, so one end is flipped.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

// The rotation of `cam` when it looks from where it stands at `target` (it is left turned so).
engine::Quaternion LookFrom(engine::Transform& cam, Vector3 target) {
    const Vector3 dir = target - cam.position();
    // A target at the camera's own position gives no direction to look in, so the rotation is left
    // as it is.
    if (glm::dot(dir, dir) > 1e-12f) cam.LookAt(target);
    return cam.rotation();
}

} // namespace

// [SECTION] Lookup and the level reader's two settings ----------------------------------------------------------------

LevelStart* LevelStart::Find() {
    auto go = VumoNavigation::SceneObjectUtil::Find("LevelStart");
    return go ? go->GetComponent<LevelStart>().get() : nullptr;
}

// Ignored during the tutorial, which uses its own offset. The distance passed on is the offset's
// length: (3, 0, 4) gives 5.
void LevelStart::SetCameraOffset(Vector3 offset) {
    if (playTutorial) return;
    cameraOffsetFromCharacter = offset;
    if (stage.setInitialDistance) stage.setInitialDistance(glm::length(offset));
}

// Ignored during the tutorial, so that the jump man picked in Start stays selected.
void LevelStart::SetSelectedCharacter(engine::GameObject* character) {
    if (playTutorial) return;
    selectedCharacter = character;
}

void LevelStart::DeactivateTutorialOnSpecificDevices() {
    if (PlatformUtil::IsZaruredir) playTutorial = false;
}

// [SECTION] Wake and start -----------------------------------------------------------------------------

void LevelStart::Awake() {
    if (PlatformUtil::IsZaruredir && mainMenuHolder) {
        mainMenuHolder->SetActive(true);
        if (photoButton) photoButton->SetActive(false);
        mainMenuHolder->SetActive(false);
    }
    newLevelsStarted = engine::PlayerPrefs::GetInt(kNewLevelsStartedKey, 0);
    const int hasPlayedTutorial = engine::PlayerPrefs::GetInt(kHasPlayedTutorialKey, 0);
    // When a saved level is waiting to be loaded, neither the tutorial nor the count is touched;
    // newLevelsStarted keeps the stored value.
    if (!Map::GameState::Instance().levelToLoad.empty()) return;
    // The tutorial is the jump man's: a scene without him leaves it undecided for a later visit.
    const bool canPlayTutorial = stage.jumpMan && stage.jumpMan() != nullptr;
    if (hasPlayedTutorial == 0 && canPlayTutorial) {
        playTutorial = true;
        // Noted when the tutorial is decided on, not when it ends, so one that is broken off isn't
        // played again.
        engine::PlayerPrefs::SetInt(kHasPlayedTutorialKey, 1);
    }
    // Keeps the count between 0 and 9999: after 9999 comes 0.
    newLevelsStarted = (newLevelsStarted + 1) % 10000;
    engine::PlayerPrefs::SetInt(kNewLevelsStartedKey, newLevelsStarted);
    engine::PlayerPrefs::Save();
}

void LevelStart::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main().get();
    if (!runLevelStart) {
        StartCoroutine(NoOpening());
        return;
    }
    // Has to come before playTutorial is read below, since it can still turn the tutorial off.
    DeactivateTutorialOnSpecificDevices();
    if (mainMenuHolder) mainMenuHolder->SetActive(false);
    if (colorMenuHolder) colorMenuHolder->SetActive(false);
    // Characters can't be picked in the world until AfterPan or, after the tutorial, EndedTutorial
    // allows it again.
    if (stage.selectCharactersInWorld) stage.selectCharactersInWorld(false);
    if (playTutorial) {
        if (stage.deactivateTools) stage.deactivateTools();
        // Fields are set directly here because SetSelectedCharacter and SetCameraOffset do nothing
        // while playTutorial is true.
        if (stage.jumpMan) selectedCharacter = stage.jumpMan();
        cameraOffsetFromCharacter = cameraOffsetInTutorial;
    }
    StartCoroutine(CameraPan());
}

// The subscribed callback holds this object's pointer, so it must be withdrawn before the object
// goes.
void LevelStart::OnDestroy() {
    if (m_UnsubscribeToolChange) m_UnsubscribeToolChange();
    m_UnsubscribeToolChange = nullptr;
}

// [SECTION] Camera pan -----------------------------------------------------------------------------------

engine::Transform* LevelStart::CameraTransform() const { return mainCamera ? mainCamera->transform().get() : nullptr; }

// Holds the camera at a waiting place until the level is loaded, then flies it from far out to the
// selected character over cameraPanTime. Both ways out turn the camera controller back on, set
// CameraPanDone and call AfterPan, so the menus don't depend on there being a character.
engine::Routine LevelStart::CameraPan() {
    if (stage.setCameraControllerEnabled) stage.setCameraControllerEnabled(false);
    CameraPanDone = false;
    if (auto* cam = CameraTransform()) {
        const Vector3 e = cam->eulerAngles();
        cam->SetPosition({0, 20, 50});
        cam->SetRotation(engine::Quat::Euler(310.0f, e.y, e.z));
    }
    while (!levelLoaded) co_await engine::NextFrame();

    // Read only after the wait, so a character selected while the level was loading is the one
    // flown to.
    auto* cam = CameraTransform();
    auto* character = selectedCharacter;
    if (!cam || !character) {
        // Nothing to fly to: the opening ends where it stands.
        if (stage.setCameraControllerEnabled) stage.setCameraControllerEnabled(true);
        CameraPanDone = true;
        AfterPan();
        co_return;
    }
    // A copy, so that a SetCameraOffset call during the pan doesn't shift the flight's end.
    const Vector3 offset = cameraOffsetFromCharacter;
    Vector3 d{offset.x, 0.0f, offset.z};
    const float flat = glm::length(d);
    // An offset straight up has no flat direction; d is then zero instead of a division by zero,
    // and the flight starts right above the character.
    d = flat > 0.00001f ? d / flat : Vector3{0.0f};
    // Starts 80 units out on the offset's side and 20 up: an offset of (3, 5, 4) gives d (0.6, 0,
    // 0.8) and a start at the character plus (48, 20, 64).
    const Vector3 p0 = character->transform()->position() + 80.0f * d + Vector3{0, 20, 0};
    cam->SetPosition(p0);
    const Vector3 look = engine::Quat::ToEuler(LookFrom(*cam, character->transform()->position()));
    // Takes over only the y and z angles of the look at the character; the x angle stays at the
    // 310 of the waiting pose, and the pan blends it away.
    const engine::Quaternion startRotation = engine::Quat::Euler(310.0f, look.y, look.z);
    cam->SetRotation(startRotation);
    if (stage.setInitialDistance) stage.setInitialDistance(glm::length(offset));
    co_await engine::NextFrame();

    if (stage.selectCharacter) stage.selectCharacter(character, false);
    if (stage.willBecomeActive) stage.willBecomeActive(character);
    float t = 0.0f;
    co_await engine::NextFrame();

    while (true) {
        // t is the share of cameraPanTime gone by; the lower bound keeps a pan time of 0 from
        // dividing by zero.
        t += engine::Time::deltaTime() / std::max(cameraPanTime, 1e-4f);
        // Looked up every frame, so the flight keeps aiming at a character that moves.
        engine::Transform* follow = stage.followObject ? stage.followObject(character) : nullptr;
        const Vector3 at = follow ? follow->position() : character->transform()->position();
        const Vector3 target = stage.heightOffsettedPosition ? stage.heightOffsettedPosition(at)
                                                             : Vector3{at.x, (at.y + 2.0f) * 0.5f, at.z};
        // This also turns the camera, but one of the two branches below sets the rotation that
        // counts.
        const engine::Quaternion r = LookFrom(*cam, target);
        const float tc = std::clamp(t, 0.0f, 1.0f);
        if (tc < 0.5f) {
            // Eases out over the first half of the pan: at tc 0.25, k is 0.75, and it reaches 1 at
            // tc 0.5, where the other branch takes over without a jump.
            const float k = 1.0f - (1.0f - 2.0f * tc) * (1.0f - 2.0f * tc);
            cam->SetRotation(NlerpRotation(startRotation, r, k));
        } else {
            cam->SetRotation(r);
        }
        // Also eases out: halfway through the time, three quarters of the way is done. At tc 1 the
        // camera stands exactly at target plus offset.
        cam->SetPosition(p0 + (target + offset - p0) * (1.0f - (1.0f - tc) * (1.0f - tc)));
        // Tests t, not the clamped tc, and only after the camera is placed, so the last pass has
        // put it at its end position.
        if (t > 1.0f) break;
        co_await engine::NextFrame();
    }
    if (stage.setCameraControllerEnabled) stage.setCameraControllerEnabled(true);
    CameraPanDone = true;
    AfterPan();
}

// The way in without a pan: waits for the end of the frame, then shows the character menu and
// selects the character, if there is one. The back button needs a character too.
engine::Routine LevelStart::NoOpening() {
    co_await engine::WaitForEndOfFrame();
    ActivateCharacterMenu();
    if (stage.selectCharacter && selectedCharacter) stage.selectCharacter(selectedCharacter, true);
    if (backButton && selectedCharacter) backButton->SetActive(true);
}

// Without the tutorial everything is shown at once. With it the menus stay hidden: Tutorial hands
// out the tools at its end, and the menus follow from LateMenus or ToolUsageWatch, whichever comes
// first.
void LevelStart::AfterPan() {
    if (!playTutorial) {
        ActivateCharacterMenu();
        ActivateMainMenu();
        ActivateColorMenu();
        ActivateTools();
        if (stage.selectCharactersInWorld) stage.selectCharactersInWorld(true);
        return;
    }
    if (stage.onToolChangedActiveCharacter)
        m_UnsubscribeToolChange =
            stage.onToolChangedActiveCharacter([this](engine::GameObject* c) { HandleToolchangedActiveCharacter(c); });
    StartCoroutine(Tutorial());
    if (stage.forceStretchHeight) stage.forceStretchHeight(2);
}

// [SECTION] Menus and tools --------------------------------------------------------------------------------

void LevelStart::ActivateCharacterMenu() {
    // LateMenus and ToolUsageWatch can both get here; the check on the active holder keeps the
    // panel from being shown a second time.
    if (!characterMenuHolder || characterMenuHolder->activeSelf()) return;
    characterMenuHolder->SetActive(true);
    if (stage.showCharacterPanel) stage.showCharacterPanel();
}

void LevelStart::ActivateMainMenu() {
    if (mainMenuHolder) mainMenuHolder->SetActive(true);
}

void LevelStart::ActivateColorMenu() {
    if (colorMenuHolder) colorMenuHolder->SetActive(true);
}

void LevelStart::ActivateTools() {
    // Without a selected character both the tools and the back button stay as they are.
    if (!selectedCharacter) return;
    if (stage.activateTools) stage.activateTools(selectedCharacter);
    // A character is active now, so a save has one to record: back may be pressed.
    if (backButton) backButton->SetActive(true);
}

// [SECTION] Tutorial ------------------------------------------------------------------------------------------

void LevelStart::EndedTutorial() {
    // From here on HandleToolchangedActiveCharacter counts changes of character.
    isPlayingTutorial = false;
    if (stage.setCameraLimits) stage.setCameraLimits(false, 7.0f, 80.0f);
    if (stage.selectCharactersInWorld) stage.selectCharactersInWorld(true);
}

void LevelStart::HandleToolchangedActiveCharacter(engine::GameObject*) {
    if (isPlayingTutorial) return;
    // Changes during the tutorial aren't counted. The second one after it starts LateMenus, and
    // the subscription then ends, so the menus are brought in this way once.
    if (++numberOfTimesChangedCharacter != 2) return;
    StartCoroutine(LateMenus());
    if (m_UnsubscribeToolChange) m_UnsubscribeToolChange();
    m_UnsubscribeToolChange = nullptr;
}

engine::Routine LevelStart::LateMenus() {
    co_await engine::WaitForSeconds(2.0f);
    ActivateColorMenu();
    ActivateMainMenu();
    ActivateCharacterMenu();
}

// Plays the character's controls by timed presses, about 12.3 seconds in all. Each walk or jump
// press has its release further down; leaving one out would keep that control held.
engine::Routine LevelStart::Tutorial() {
    auto walk = [this](bool pressed) {
        if (stage.walk) stage.walk(pressed);
    };
    auto jump = [this](bool pressed) {
        if (stage.jump) stage.jump(pressed);
    };
    auto turn = [this](bool right) {
        if (stage.turn) stage.turn(right);
    };
    // Set before the first wait, so that changes of character made during the script aren't
    // counted.
    isPlayingTutorial = true;
    if (stage.setCameraLimits) stage.setCameraLimits(true, 14.0f, 34.0f);
    co_await engine::WaitForSeconds(0.5f);
    walk(true);
    co_await engine::WaitForSeconds(1.0f);
    walk(false);
    co_await engine::WaitForSeconds(1.0f);
    turn(false);
    co_await engine::WaitForSeconds(0.5f);
    walk(true);
    co_await engine::WaitForSeconds(0.3f);
    walk(false);
    jump(true);
    co_await engine::WaitForSeconds(1.0f);
    jump(false);
    co_await engine::WaitForSeconds(0.5f);
    walk(true);
    co_await engine::WaitForSeconds(0.5f);
    walk(false);
    jump(true);
    co_await engine::WaitForSeconds(2.5f);
    jump(false);
    co_await engine::WaitForSeconds(0.5f);
    walk(true);
    co_await engine::WaitForSeconds(2.0f);
    walk(false);
    co_await engine::WaitForSeconds(1.0f);
    turn(true);
    co_await engine::WaitForSeconds(1.0f);
    // Comes before the tools are handed out, so the camera limits are lifted and world selection
    // is on by the time the player takes over.
    EndedTutorial();
    ActivateTools();
    StartCoroutine(ToolUsageWatch());
}

// Brings in the character menu once every control has been used for 3 seconds, or after two
// minutes at the latest, checking each half second.
engine::Routine LevelStart::ToolUsageWatch() {
    auto allUsed = [this] {
        if (!stage.controlUsageTimes) return false;
        const auto times = stage.controlUsageTimes();
        // An empty list counts as all used, while a missing controlUsageTimes counts as not used
        // and leaves only the time limit.
        return std::all_of(times.begin(), times.end(), [](float s) { return s >= 3.0f; });
    };
    bool used = allUsed();
    float timer = 0.0f;
    while (true) {
        co_await engine::WaitForSeconds(0.5f);
        timer += 0.5f;
        // Looks at the result of the pass before, so the menu comes half a second after the use
        // was noticed. The time limit strikes at 120.5, the first step above 120.
        if (timer > 120.0f || used) {
            ActivateCharacterMenu();
            co_return;
        }
        used = allUsed();
    }
}

} // namespace Tinkra::Scripts
