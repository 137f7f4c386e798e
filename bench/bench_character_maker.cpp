// The character maker hosted by the app on a headless screen, from the built package, on the
// device profile with 700 MB or more (2048-texel head and body layers). One process enters the
// editor from the game's tile and goes home five times. On the first visit the head is zoomed,
// painted, given six face parts and a sticker, a sticker is dragged across it while a catalogue
// row plays, and the head is left (saved). Prints:
//   editor_enter_ms               the loader's start to the end of the first frame with the saved
//                                 character restored (paint, stickers, face parts), the frames of
//                                 the loader's 0.1 s wait left out; median of visits 2 to 5
//   zoom_out_frame_ms             the longest main-thread frame, its drawing left out, from
//                                 leaving the zoomed head to its images written
//   peak_memory_mb                the process's peak resident memory
//   visit_growth_mb               resident memory at home after the 5th visit less after the 2nd
//                                 (and before it the same once the allocator has handed back what
//                                 it keeps unused, which tells a leak from a cache)
//   sticker_drag_cpu_ms_per_frame (last) the main thread's processor time per frame, drawing left
//                                 out, of a sticker dragged across the zoomed head with six face
//                                 parts on it and a row playing; median of 300 frames
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"
#include "CharacterBench.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/flow/SceneFlow.h"

#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using namespace bench::character;
using bench::Median;
using bench::ThreadCpuMs;

constexpr int kWidth = 1024, kHeight = 640;

// The resident memory now, in kilobytes (VmRSS).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The saved character is back: the head's restored paint layer and its six face parts.
bool Restored() {
    if (!InEditor()) return false;
    auto head = GameObject::Find("Head");
    auto paint = head ? Dolbo::PaintLayerOf(*head) : nullptr;
    return paint && paint->name() == "Head_paint" && Dolbo::FaceStamps::faceStamps().size() == 6;
}

// The loader is there and has not begun the editor's load yet.
bool LoaderWaiting() {
    auto go = GameObject::Find(Dolbo::SceneNames::LoadingScene);
    auto loader = go ? go->GetComponent<Dolbo::LoadingScene>() : nullptr;
    return loader && !loader->load();
}

// Bands of colour round the head's paint layer, as strokes lay them.
void PaintHead() {
    auto head = GameObject::Find("Head");
    auto paint = head ? Dolbo::PaintLayerOf(*head) : nullptr;
    if (!paint || !paint->isReadable()) Fail("the head has no readable paint layer");
    const int h = paint->height();
    const Color32 colours[] = {{240, 90, 60, 255}, {60, 180, 240, 255}, {250, 210, 60, 255}};
    for (int i = 0; i < 6; ++i) Dolbo::LinePaint::FillBand(*paint, {h * i / 6, h / 12}, colours[i % 3]);
}

// The two stickers that take turns: the scene's when it has them, else made here as the editor
// hands them its copies of the layers and its memories.
Ref<Dolbo::StampPaint> Sticker(const Ref<Dolbo::UserInteraction>& ui, const char* name) {
    if (auto existing = GameObject::Find(name))
        if (auto s = existing->GetComponent<Dolbo::StampPaint>()) return s;
    auto go = GameObject::Create(name);
    go->SetLayer(Dolbo::StampPaintBase::kLooseLayer);
    auto s = go->AddComponent<Dolbo::StampPaint>();
    Dolbo::UserInteraction* editor = ui.get();
    s->editor.savePreviousStampTexture = [editor](const std::string& part) { editor->SavePreviousStampTexture(part); };
    s->editor.restorePreviousStampTexture = [editor](const std::string& part) {
        editor->RestorePreviousStampTexture(part);
    };
    s->editor.previousScaleForGameStateAndStamp = &ui->previousScaleForGameStateAndStamp;
    s->editor.previousRotationForGameStateAndStamp = &ui->previousRotationForGameStateAndStamp;
    s->editor.stampTakeClip = ui->stampTakeClip;
    s->editor.facepartTake2Clip = ui->facepartTake2Clip;
    s->editor.facepartAwayClip = ui->facepartAwayClip;
    return s;
}

void SendDrag(const Ref<Dolbo::StampPaint>& s, GesturePhase phase, Vector2 at, Vector2 delta) {
    Gesture g;
    g.kind = GestureKind::Drag;
    g.phase = phase;
    g.startPosition = at;
    g.position = at;
    g.deltaPosition = delta;
    SendMessage(*s->gameObject(), "Drag", Dolbo::TFDragEvent(g, s->gameObject()));
}

// The catalogue row with the most keys on its eye and mouth tracks, played on the character.
void PlayRow() {
    auto character = GameObject::Find("Character");
    auto control = character ? character->GetComponent<Dolbo::AnimControl>() : nullptr;
    if (!control) Fail("no AnimControl on the character");
    const auto keys = [](const Dolbo::Animations3DRow& r) { return r->faceExprEyes.size() + r->faceExprMouth.size(); };
    Dolbo::Animations3DRow best;
    for (const auto& entry : Dolbo::Animation3D::Entries()) {
        Dolbo::Animations3DRow row;
        if (entry.row) row = *entry.row;
        else if (entry.set && !entry.set->empty()) row = entry.set->front();
        if (row && (!best || keys(row) > keys(best))) best = row;
    }
    if (!best) Fail("the catalogue has no rows");
    control->Play3D(best, false);
}

bool RowPlaying() {
    auto rig = GameObject::Find("friends_rig");
    auto anim = rig ? rig->GetComponent<Animation>() : nullptr;
    return anim && anim->isPlaying();
}

struct Figures {
    double zoomOutMaxWall = 0, zoomOutMaxCpu = 0;
    int zoomOutFrames = 0, dragOnPart = 0, rowsPlayed = 0;
    std::vector<double> dragCpu, dragWall;
};

// The first visit's work on the zoomed head.
void EditTheHead(Figures& figures) {
    auto ui = Editor();
    Frames(90); // the start routine, the buttons and input
    ui->ZoomHead();
    Frames(150);
    if (Dolbo::Game::gameState != Dolbo::GameState::ZoomedInHead) Fail("the head did not zoom");
    auto head = GameObject::Find("Head");
    auto layer = head ? Dolbo::StampLayerOf(*head) : nullptr;
    if (!layer || layer->width() != 2048) Fail("the head's sticker layer is not 2048 texels");
    PaintHead();
    const auto found = FindHead();
    if (!found) Fail("the zoomed head is nowhere on the screen");
    const HeadOnScreen onScreen = *found;
    if (const std::string missing = PutFaceParts(onScreen); !missing.empty()) Fail(missing);
    Frames(2);

    // A sticker baked near the top of the head (shown 120 pixels above the finger).
    auto stamp1 = Sticker(ui, "Stamp1");
    auto stamp2 = Sticker(ui, "Stamp2");
    Frames(1);
    const Vector2 offset(0.0f, stamp1->dragOffset);
    const Vector2 bakeAt = onScreen.centre + Vector2(-0.3f * onScreen.half.x, 0.5f * onScreen.half.y) - offset;
    stamp1->DragStarted("Stamp5", bakeAt);
    Frame([&] { SendDrag(stamp1, GesturePhase::Updated, bakeAt, {0, 0}); });
    Frame([&] { SendDrag(stamp1, GesturePhase::Ended, bakeAt, {0, 0}); });
    Frames(30);

    // The other sticker carried across the head and back, a row playing all along, along the
    // height where a sticker of its size lies on the head (its band is narrow there).
    PlayRow();
    const float middle = (Dolbo::StampPaint::MinYValueForState(Dolbo::GameState::ZoomedInHead) +
                          Dolbo::StampPaint::MaxYValueForState(Dolbo::GameState::ZoomedInHead)) /
                         2.0f;
    float rowY = 0.0f, nearest = 1e9f;
    for (int k = -60; k <= 60; ++k) {
        RaycastHit hit;
        const float fy = static_cast<float>(k) / 100.0f;
        if (!HitHead(onScreen.centre + Vector2(0.0f, fy * onScreen.half.y), hit)) continue;
        const float off = std::fabs(hit.textureCoord2().y - middle);
        if (off < nearest) nearest = off, rowY = fy;
    }
    const Vector2 from = onScreen.centre + Vector2(-0.45f * onScreen.half.x, rowY * onScreen.half.y) - offset;
    const Vector2 to = onScreen.centre + Vector2(0.45f * onScreen.half.x, rowY * onScreen.half.y) - offset;
    stamp2->DragStarted("Stamp3", from);
    Vector2 last = from;
    for (int i = 0; i < 330; ++i) {
        const float t = 0.5f - 0.5f * std::cos(static_cast<float>(i) / 60.0f * 3.14159265f);
        const Vector2 at = from + (to - from) * t;
        if (!RowPlaying()) PlayRow(), ++figures.rowsPlayed;
        const FrameTimes ft = Frame([&] { SendDrag(stamp2, GesturePhase::Updated, at, at - last); });
        last = at;
        if (i >= 30) figures.dragCpu.push_back(ft.cpuMs), figures.dragWall.push_back(ft.wallMs);
        figures.dragOnPart += stamp2->gameObject()->layer() == Dolbo::StampPaintBase::kOnPartLayer ? 1 : 0;
    }
    if (!stamp2->Shown()) Fail("the dragged sticker is not shown");
    if (figures.dragOnPart < 270) Fail("the dragged sticker was off the head most of the way");
    Frame([&] { SendDrag(stamp2, GesturePhase::Ended, last, {0, 0}); });
    Frames(60);

    // Out of the zoomed head until both of its images are on disk.
    const fs::path folder = Dolbo::CharacterFiles::Folder();
    const fs::path paintFile = folder / "Head_paint.png", stampsFile = folder / "Head_stamps.png";
    std::error_code ec;
    fs::remove(paintFile, ec);
    fs::remove(stampsFile, ec);
    bool left = false;
    for (int i = 0; i < 600; ++i) {
        const FrameTimes ft = Frame([&] {
            if (!left) ui->BackToEditCharacter();
            left = true;
        });
        figures.zoomOutMaxWall = std::max(figures.zoomOutMaxWall, ft.wallMs);
        figures.zoomOutMaxCpu = std::max(figures.zoomOutMaxCpu, ft.cpuMs);
        ++figures.zoomOutFrames;
        if (fs::exists(paintFile) && fs::exists(stampsFile) && Dolbo::CharacterFiles::PendingWrites() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!fs::exists(paintFile) || !fs::exists(stampsFile)) Fail("leaving the head wrote no images");
    Frames(150);
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = fs::temp_directory_path() / "pipkin-bench-character-maker";
    Start("bench_character_maker", home, PIPKIN_BENCH_PACKAGE_DIR, kWidth, kHeight);
    Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
    Frames(2);

    // The loader's start.
    SteadyClock::time_point loaderStarted{};
    bool loaderSeen = false;
    Event<Scene, LoadSceneMode>::Handler noted{[&](Scene scene, LoadSceneMode) {
        if (scene.name() == Dolbo::SceneNames::LoadingScene) loaderStarted = SteadyClock::now(), loaderSeen = true;
    }};
    SceneManager::sceneLoaded += noted;

    Figures figures;
    std::vector<double> enters, resident, trimmed;
    for (int visit = 0; visit < 5; ++visit) {
        loaderSeen = false;
        EnterGame();
        // Frames until the editor shows the saved character, the loader's waiting frames timed.
        double waitMs = 0;
        bool arrived = false;
        for (int i = 0; i < 3000 && !arrived; ++i) {
            const bool waitingBefore = loaderSeen && LoaderWaiting();
            const auto start = SteadyClock::now();
            Frame();
            if (waitingBefore && LoaderWaiting()) waitMs += Ms(SteadyClock::now() - start).count();
            arrived = visit == 0 ? InEditor() : Restored();
            if (!arrived) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!arrived) Fail(visit == 0 ? "the editor never came" : "the saved character did not come back");
        if (!loaderSeen) Fail("the loader never started");
        if (visit > 0) enters.push_back(Ms(SteadyClock::now() - loaderStarted).count() - waitMs);
        if (visit == 0) EditTheHead(figures);
        else Frames(60);

        Editor()->NavigateToProject();
        if (!FramesUntil([] { return NavigatorSettled(NavState::Project); })) Fail("the way home did not end");
        Frames(60);
        resident.push_back(static_cast<double>(ResidentKilobytes()) / 1024.0);
        // What the allocator keeps but does not use, for telling a leak from a cache.
        malloc_trim(0);
        trimmed.push_back(static_cast<double>(ResidentKilobytes()) / 1024.0);
        std::printf("visit=%d resident_after_trim_mb=%.1f\n", visit + 1, trimmed.back());
        std::printf("visit=%d resident_mb=%.1f%s\n", visit + 1, resident.back(),
                    visit > 0 ? (" enter_ms=" + std::to_string(enters.back())).c_str() : "");
    }
    SceneManager::sceneLoaded -= noted;

    std::printf("drag_frames_on_head=%d of 330, rows_started=%d\n", figures.dragOnPart, figures.rowsPlayed);
    std::printf("zoom_out_frames=%d zoom_out_frame_cpu_ms=%.2f\n", figures.zoomOutFrames, figures.zoomOutMaxCpu);
    std::printf("sticker_drag_ms_per_frame=%.4f\n", Median(figures.dragWall));
    std::printf("editor_enter_ms=%.1f\n", Median(enters));
    std::printf("zoom_out_frame_ms=%.2f\n", figures.zoomOutMaxWall);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("visit_growth_after_trim_mb=%.1f\n", trimmed[4] - trimmed[1]);
    std::printf("visit_growth_mb=%.1f\n", resident[4] - resident[1]);
    std::printf("sticker_drag_cpu_ms_per_frame=%.4f\n", Median(figures.dragCpu));
    std::fflush(stdout);
    fs::remove_all(home);
    return 0;
}
