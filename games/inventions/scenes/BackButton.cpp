// BackButton: the back press, the save pair and the pause save over the kit's LevelFiles.
#include "games/inventions/scenes/BackButton.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/scenes/WorldSaveContainer.h"

#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/physics/BoxCollider.h"

namespace Tinkra::Scripts::MainScene {

namespace fs = std::filesystem;
using Map::GameState;
using Map::LevelFiles;

namespace {

// The picture a level gets when no camera is there to take one: the island's calm sky.
bool WritePlainThumbnail(const fs::path& thumbnail) {
    // The cast makes the product a size_t rather than an int; the buffer holds three bytes, red,
    // green and blue, for each pixel of the square.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(LevelFiles::kThumbnailSize) * LevelFiles::kThumbnailSize * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 158, rgb[i + 1] = 212, rgb[i + 2] = 237;
    const std::string png = LevelFiles::EncodeThumbnail(rgb);
    // An empty encoding counts as failure and leaves the disk untouched, so SavePair hears false
    // from here just as it would from a camera hook that failed.
    return !png.empty() && engine::AtomicFile::Write(thumbnail, png).ok();
}

} // namespace

void BackButton::Start() {
    auto root = transform()->root();
    auto notch = root ? root->gameObject()->GetComponentInChildren<GamesKit::GuiNotchPositioner>(true)
                      : engine::Ref<GamesKit::GuiNotchPositioner>();
    if (!notch) return;
    // The positioner may not have started before this button, so it is set up here if needed; the
    // offset has to be read after that.
    if (!notch->isInitialized) notch->Setup();
    const float offset = notch->GetOffsetLeft() * 0.6f;
    engine::Debug::Log("Offset: " + std::to_string(offset));
    transform()->SetPosition(transform()->position() + engine::Vector3(offset, 0, 0));
}

void BackButton::Update() {
    if (!didClickBack && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClick();
}

void BackButton::OnApplicationPause(bool paused) {
    if (paused) TryForceSave();
}

void BackButton::OnClick() {
    // Every refusal comes before the first change, so a refused press leaves the photo flag, the
    // inputs and the fade as they were. The disableTime test also covers the back key, which a
    // disabled collider cannot stop.
    if (didClickBack || disableTime > 0.0f) return;
    if (hooks.canTakePhoto && !hooks.canTakePhoto()) return; // a photo is being taken
    if (!HasActiveCharacter()) return;                       // the opening is still under way
    if (hooks.clearCanTakePhoto) hooks.clearCanTakePhoto();
    // Set before the fade starts: from here on a second press, a pause save and DisableTemporarily
    // all turn away, leaving SaveAfterFade to run alone. Save clears it again only when a new
    // level could not be written.
    didClickBack = true;
    if (hooks.disableInput) hooks.disableInput();
    if (hooks.fadeOut) hooks.fadeOut();
    StartCoroutine(SaveAfterFade());
}

engine::Routine BackButton::SaveAfterFade() {
    while (!FadeDone()) co_await engine::WaitForEndOfFrame{};
    Save(true);
}

bool BackButton::Save(bool reportAndExit) {
    const std::string old = GameState::Instance().levelToLoad;
    const fs::path path = LevelFiles::NextPath(LevelFiles::Folder(), old, Map::LevelClock::Now());
    Map::WorldSaveContainer container;
    const std::string document = container.Document();
    // One arm is a plain function, so the conditional yields a std::function of its own; the const
    // reference keeps that alive until Save ends.
    const auto& write = hooks.writeThumbnail ? hooks.writeThumbnail : WritePlainThumbnail;
    const auto saved = LevelFiles::SavePair(path, old, document, write);
    if (reportAndExit && !saved.ok && old.empty()) {
        // Nothing of this level is on disk: leaving now would lose it.
        engine::Debug::LogWarning("The new level could not be saved; it stays open");
        didClickBack = false;
        if (hooks.resume) hooks.resume();
    } else if (reportAndExit) {
        StartCoroutine(ReturnToMenu());
    } else if (saved.ok) {
        // The next Save reads this path as its old one, so repeated pause saves replace each
        // other's pair instead of piling up.
        GameState::Instance().levelToLoad = saved.path.string();
    }
    return saved.ok;
}

engine::Routine BackButton::ReturnToMenu() {
    co_await engine::WaitForSeconds(kReturnDelay);
    if (hooks.returnToMenu) hooks.returnToMenu();
    while (hooks.navigatorBusy && hooks.navigatorBusy()) co_await engine::NextFrame{};
}

void BackButton::ReportSavedWorldsAndExit() { StartCoroutine(ReturnToMenu()); }

void BackButton::TryForceSave() {
    if (disableTime > 0.0f || !FadeDone() || didClickBack) return;
    const float now = engine::Time::timeSinceLevelLoad();
    // The stamp starts at 0 and the clock at the scene's load, so no pause save happens in the
    // first 10 seconds. After one at 12 s, the next needs a time above 22 s.
    if (!(now - lastForcedSaveTime > kForcedSaveInterval)) return;
    if (!HasActiveCharacter()) return;
    // Stamped before the result is known, so a failed save also uses up the interval.
    lastForcedSaveTime = now;
    Save(false);
}

void BackButton::DisableTemporarily() {
    // Once back was pressed the save and the return are under way in this button's routines:
    // stopping them would strand the child in a faded-out scene.
    if (didClickBack) return;
    // Assigned, not added: a second call during a block starts again from 2.5 s.
    disableTime = kDisableSeconds;
    auto collider = gameObject()->GetComponent<engine::BoxCollider>();
    if (collider) collider->SetEnabled(false);
    // An earlier ReEnable must go before the new one starts. Two of them would both subtract each
    // frame and end a 2.5 s block after about 1.25 s.
    StopAllCoroutines();
    StartCoroutine(ReEnable());
}

engine::Routine BackButton::ReEnable() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        disableTime -= engine::Time::deltaTime();
        // The timer may end slightly below zero, for example 0.010 - 0.016 = -0.006, which is why
        // the other methods test for disableTime above 0 and not for equality.
        if (disableTime <= 0.0f) break;
    }
    if (auto collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
}

void BackButton::TryDeleteFile(const fs::path& path) {
    // The error_code overloads report failure without throwing; the code is dropped, so a file
    // that is absent or cannot be removed passes silently.
    std::error_code ec;
    if (fs::exists(path, ec)) fs::remove(path, ec);
}

} // namespace Tinkra::Scripts::MainScene
