// The character maker's show hosted by the app on a headless screen, from the built package, on
// the device profile with 700 MB or more. Prints:
//   tile_ready_ms                 the tile's loader (its stage standing, after a tap on the game's
//                                 icon) to the end of the first frame with three dressed preview
//                                 rigs ("friends_rig_low_<n>" with a drawn, painted mesh); "nan"
//                                 while the tile has none
//   new_character_frame_ms        the longest main-thread frame, its drawing left out, of the clear's
//                                 box cycle (the outro, the clear, the intro), from the press on
//   photo_frame_ms                the same from the camera button's press to the photo's file in the
//                                 album (the PNG is encoded by a worker; the off-screen camera's
//                                 render counts as drawing and is printed on its own)
//   peak_memory_mb                the process's peak resident memory
//   editor_idle_whole_character_cpu_ms_per_frame  the same as the last figure on the whole
//                                 character (the director idling; the wheel is not shown there)
//   editor_idle_cpu_ms_per_frame  (last) the main thread's processor time per frame, drawing left
//                                 out, of the editor at rest: the box shown, the director holding the
//                                 head's pose, six face parts on the head, the stamp menu's colour
//                                 wheel open and spinning, a background pattern's transition; median
//                                 of 300 frames
// What the scene does not have yet (no box, no wheel, no pattern) is left out of the frames and
// said on a line of its own, so the figures say what they measured.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"
#include "CharacterBench.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/TFEvents.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/show/PhotoButton.h"
#include "games/character_maker/show/PhotoFrame.h"

#include "menu/scene/MenuScene.h"
#include "menu/scene/tests/MenuInAppDriving.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using namespace bench::character;
using bench::Median;

constexpr int kWidth = 1280, kHeight = 720;

// The preview's rigs in the loaded scenes that are dressed: drawn with a textured material.
int DressedPreviewRigs() {
    int dressed = 0;
    for (const auto& scene : SceneManager::GetLoadedScenes())
        for (const auto& root : scene.GetRootGameObjects()) {
            if (!root) continue;
            for (const auto& renderer : root->GetComponentsInChildren<SkinnedMeshRenderer>()) {
                auto rig = renderer->transform();
                bool inPreviewRig = false;
                for (auto t = rig; t && !inPreviewRig; t = t->parent())
                    inPreviewRig = t->gameObject()->name().rfind("friends_rig_low", 0) == 0 &&
                                   t->gameObject()->activeInHierarchy();
                auto material = renderer->sharedMaterial();
                if (inPreviewRig && renderer->enabled() && material && material->mainTexture()) ++dressed;
            }
        }
    return dressed;
}

// How many preview rigs have at least one dressed part (three once the tile shows them all).
int PreviewRigsShown() {
    int rigs = 0;
    for (const auto& scene : SceneManager::GetLoadedScenes())
        for (const auto& root : scene.GetRootGameObjects()) {
            if (!root) continue;
            for (const auto& t : root->GetComponentsInChildren<Transform>()) {
                const std::string& name = t->gameObject()->name();
                if (name.rfind("friends_rig_low", 0) != 0 || !t->gameObject()->activeInHierarchy()) continue;
                bool dressed = false;
                for (const auto& r : t->gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>())
                    dressed = dressed || (r->enabled() && r->sharedMaterial() && r->sharedMaterial()->mainTexture());
                rigs += dressed;
            }
        }
    return rigs;
}

// [SECTION] The editor's work ----------------------------------------------------------------------

// The box's clip player, when the scene has the box.
Ref<Animation> BoxClips() {
    auto box = GameObject::Find("root_box");
    return box ? box->GetComponent<Animation>() : nullptr;
}

fs::path Album() { return Paths::picturesPath() / "Pipkin"; }

int AlbumPhotos() {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Album(), ec)) n += entry.path().extension() == ".png";
    return n;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = fs::temp_directory_path() / "pipkin-bench-character-show";
    Start("bench_character_show", home, PIPKIN_BENCH_PACKAGE_DIR, kWidth, kHeight);

    // The home menu, then the character maker's icon as a child taps it: its tile's preview.
    Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
    FramesUntil([] { return menu_test::ShowingMenuView() != nullptr; }, 600);
    Frames(30);
    double tileReadyMs = std::numeric_limits<double>::quiet_NaN(), tileFromTapMs = tileReadyMs;
    if (menu_test::ShowingMenuView()) {
        menu_test::MenuMouse mouse{[](int n) { Frames(n); }};
        const auto tapped = SteadyClock::now();
        mouse.ClickAt(menu_test::IconPixel("Dolbo"));
        SteadyClock::time_point loaderStarted{};
        bool loaderSeen = false;
        for (int i = 0; i < 900; ++i) {
            Frame();
            if (!loaderSeen && (GameObject::Find("DolboPreviewStage") || GameObject::Find("DolboPreview"))) {
                loaderSeen = true;
                loaderStarted = SteadyClock::now();
            }
            if (PreviewRigsShown() >= 3) {
                tileFromTapMs = Ms(SteadyClock::now() - tapped).count();
                tileReadyMs = loaderSeen ? Ms(SteadyClock::now() - loaderStarted).count() : tileFromTapMs;
                break;
            }
        }
    }
    std::printf("tile_preview_rigs=%d dressed_parts=%d tile_from_tap_ms=%.1f%s\n", PreviewRigsShown(),
                DressedPreviewRigs(), tileFromTapMs,
                std::isnan(tileReadyMs) ? " (the tile shows no preview rigs: not measured)" : "");
    if (!NavigatorSettled(NavState::Project)) FramesUntil([] { return NavigatorSettled(NavState::Project); }, 600);

    // Into the editor, six face parts on the head, back to the whole body.
    EnterGame();
    if (!FramesUntil(&InEditor)) Fail("the editor never came");
    auto ui = Editor();
    Frames(300); // the box's intro (or the start routine), the buttons and input
    ui->ZoomHead();
    Frames(150);
    const auto head = FindHead();
    if (!head || !PutFaceParts(*head).empty()) Fail("no six face parts on the head");
    Frames(2);

    const bool hasBox = BoxClips() != nullptr;
    const bool hasWheel = static_cast<bool>(ui->hooks.openColorWheel);
    const bool hasPattern = static_cast<bool>(ui->hooks.switchBackgroundPattern);
    // A finger's flick on an arm of the open wheel now and then keeps it spinning.
    auto flickWheel = [] {
        auto arm = GameObject::Find("Button_WheelArm_1");
        if (!arm) return;
        Gesture g;
        g.kind = GestureKind::Drag;
        g.phase = GesturePhase::Updated;
        g.deltaPosition = {0.0f, 40.0f};
        SendMessage(*arm, "Drag", Dolbo::TFDragEvent(g, arm), SendMessageOptions::DontRequireReceiver);
    };
    auto armAngle = [] {
        auto arm = GameObject::Find("Button_WheelArm_1");
        return arm ? arm->transform()->eulerAngles().z : 0.0f;
    };
    // 300 frames at rest with a pattern's transition at their start and the wheel flicked now and
    // then: the median processor time, and how far the wheel turned.
    auto atRest = [&](const char* view) {
        std::vector<double> cpu;
        float turned = 0.0f, lastAngle = armAngle();
        for (int i = 0; i < 360; ++i) {
            const FrameTimes ft = Frame([&] {
                if (i == 60 && hasPattern) ui->SwitchBackgroundPattern();
                if (hasWheel && i >= 30 && i % 30 == 0) flickWheel();
            });
            const float angle = armAngle();
            turned += std::fabs(std::remainder(angle - lastAngle, 360.0f));
            lastAngle = angle;
            if (i >= 60) cpu.push_back(ft.cpuMs);
        }
        std::printf("idle_scene(%s): box=%s wheel=%s (turned %.0f degrees) pattern=%s face_parts=%zu\n", view,
                    hasBox ? "yes" : "no (not measured)", hasWheel ? "yes" : "no (not measured)", turned,
                    hasPattern ? "yes" : "no (not measured)", Dolbo::FaceStamps::faceStamps().size());
        return Median(cpu);
    };

    // The whole character idling, then the stamp menu of the zoomed head, where the wheel shows
    // and spins; the main figure is the second, which has everything.
    ui->BackToEditCharacter();
    Frames(200);
    if (hasWheel) ui->hooks.openColorWheel();
    const double idleWholeCpu = atRest("whole character");
    ui->ZoomHead();
    Frames(150);
    ui->TappedOnStampMenu(nullptr);
    Frames(90);
    if (hasWheel && !(ui->hooks.colorWheelOpen && ui->hooks.colorWheelOpen())) ui->hooks.openColorWheel();
    Frames(60);
    const double idleCpu = atRest("stamp menu");
    ui->BackToEditCharacter();
    Frames(200);

    // The photo, from the press to its file in the album.
    // The off-screen camera's render is drawing: timed and left out like the screen's.
    auto button = GameObject::Find("Button_Photo");
    auto photoButton = button ? button->GetComponent<Dolbo::PhotoButton>() : nullptr;
    if (!photoButton) Fail("no camera button");
    double photoRenderMs = 0;
    const auto render = photoButton->returnScreenshot;
    photoButton->returnScreenshot = [&] {
        const auto started = SteadyClock::now();
        auto picture = render();
        photoRenderMs = Ms(SteadyClock::now() - started).count();
        return picture;
    };
    const int photosBefore = AlbumPhotos();
    double photoMax = 0;
    int photoFrames = 0;
    bool pressed = false;
    for (; photoFrames < 1200; ++photoFrames) {
        photoRenderMs = 0;
        const FrameTimes ft = Frame([&] {
            if (!pressed) ui->ButtonPhoto();
            pressed = true;
        });
        photoMax = std::max(photoMax, ft.wallMs - photoRenderMs);
        if (photoRenderMs > 0) std::printf("photo_render_ms=%.2f (drawing, left out)\n", photoRenderMs);
        if (AlbumPhotos() > photosBefore && Dolbo::PhotoButton::PendingAlbumWrites() == 0) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (AlbumPhotos() <= photosBefore) Fail("the photo never reached the album");
    auto photoObject = GameObject::Find("Photo");
    auto frame = photoObject ? photoObject->GetComponent<Dolbo::PhotoFrame>() : nullptr;
    FramesUntil([&] { return !frame || !frame->disablePress; }, 600);
    ui->ButtonPhotoDone();
    FramesUntil([&] { return !photoButton || !photoButton->isTakingScreenshot; }, 600);
    Frames(60);

    // The clear's box cycle.
    double clearMax = 0;
    int clearFrames = 0, clearWorst = 0;
    bool cleared = false, boxPlayed = false;
    int boxQuiet = 0;
    for (; clearFrames < 1200; ++clearFrames) {
        const FrameTimes ft = Frame([&] {
            if (cleared) return;
            cleared = true;
            if (ui->hooks.clearCharacter) {
                ui->ClearCharacterButton();
            } else if (auto clear = ui->GetComponent<Dolbo::ClearCharacter>()) {
                clear->DoTheDeed();
            }
        });
        if (ft.wallMs > clearMax) clearWorst = clearFrames;
        clearMax = std::max(clearMax, ft.wallMs);
        if (!hasBox) {
            if (clearFrames >= 120) break;
            continue;
        }
        const bool playing = BoxClips() && BoxClips()->isPlaying();
        boxPlayed = boxPlayed || playing;
        boxQuiet = playing ? 0 : boxQuiet + 1;
        if (boxPlayed && boxQuiet >= 30) break;
    }
    std::printf("new_character_frames=%d (the longest the %d-th after the press)%s\n", clearFrames, clearWorst,
                hasBox ? "" : " (no box in the scene yet: the clear alone, 2 s of frames)");
    Frames(60);

    std::printf("photo_frames=%d\n", photoFrames);

    ui->NavigateToProject();
    if (!FramesUntil([] { return NavigatorSettled(NavState::Project); })) Fail("the way home did not end");

    std::printf("tile_ready_ms=%.1f\n", tileReadyMs);
    std::printf("new_character_frame_ms=%.2f\n", clearMax);
    std::printf("photo_frame_ms=%.2f\n", photoMax);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("editor_idle_whole_character_cpu_ms_per_frame=%.4f\n", idleWholeCpu);
    std::printf("editor_idle_cpu_ms_per_frame=%.4f\n", idleCpu);
    std::fflush(stdout);
    fs::remove_all(home);
    return 0;
}
