// The ghost house on a headless 1280x720 screen: how long a room switch takes (unloading the
// room, loading the next and drawing its first frame; the fades are not counted), the time per
// frame in a furnished room while the ghost floats after a finger, and the same while a victim
// walks in, is scared by a boo and runs out, the ghost floating about all along. Needs the built
// package and the ghost house's library. Prints room_switch_ms=<median>, how many of the moving
// ghost's frames were drawn in part and the median share of the screen they drew, the median
// processor time of the main thread and of the whole process (the rasterizer's threads
// included) per frame, the median draw calls and vertices of those frames, the victim's run with its own figures, the
// process's peak memory, and last ghost_cpu_ms_per_frame=<median time of a frame with the ghost moving>.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/victims/Victim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using bench::Median;
using bench::PeakKilobytes;

void Frame() {
    const double dt = 1.0 / 60.0;
    Clock::Advance(dt);
    Engine::Frame(dt);
}

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Frame times of one run: wall time, the main thread's processor time, the whole process's.
struct Timings {
    std::vector<double> wall, thread, process;
    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        const double thread0 = CpuMs(CLOCK_THREAD_CPUTIME_ID), process0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        ::Frame();
        thread.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - thread0);
        process.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Print(const char* name) const {
        std::printf("%s_thread_cpu_ms_per_frame=%.4f\n", name, Median(thread));
        std::printf("%s_process_cpu_ms_per_frame=%.4f\n", name, Median(process));
    }
};

// The ghost floating after a finger going round in circles.
void FloatGhost(int i) {
    const float a = static_cast<float>(i) * 0.05f;
    if (Wispen::GhostContainer::instance)
        Wispen::GhostContainer::instance->PlaceAt(Wispen::GhostContainer::instance->transform()->position() * 0.9f +
                                                  Vector3(std::cos(a) * 6.0f, std::sin(a) * 2.5f - 1.0f, -1.5f) * 0.1f);
}

Wispen::VictimContainer* TheVictim() {
    auto all = Object::FindObjectsOfType<Wispen::VictimContainer>();
    return all.size() == 1 ? all.front().get() : nullptr;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "pipkin-bench-ghost-house";
    std::filesystem::create_directories(home);
    ::setenv("PIPKIN_HOME", home.c_str(), 1);
    ::setenv("PIPKIN_PACKAGE_DIR", PIPKIN_BENCH_PACKAGE_DIR, 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.headless = true;
    if (!Window::Create(settings)) {
        std::fprintf(stderr, "bench_ghost_house: no headless GL context\n");
        return 1;
    }
    Clock::SetManual(true);
    Wispen::RegisterGhostHouseScenes();
    Wispen::MeshAssetLoader::EnsureScope(); // the ghost plays its animations, as in the game
    PlayerPrefs::SetInt(Wispen::RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    SceneManager::LoadScene(Wispen::SceneNames::Base);
    for (int i = 0; i < 120; ++i) Frame();

    // Room switches round the house, each timed from the unloading of the room to the first
    // drawn frame of the next.
    const std::vector<std::string> tour{"StairsEast",   "Attic",        "StairsEast",   "HallwayNorth", "BedRoom",
                                        "Closet",       "BedRoom",      "HallwayNorth", "Nursery",      "HallwayNorth",
                                        "StairsWest",   "HallwaySouth", "LivingRoom",   "HallwaySouth", "Kitchen",
                                        "HallwaySouth", "Toilet",       "HallwaySouth", "StairsWest",   "HallwayNorth"};
    std::vector<double> switches;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& next : tour) {
            auto start = std::chrono::steady_clock::now();
            if (auto* room = Wispen::RoomsHandler::GetCurrentRoom()) Object::Destroy(room->gameObject());
            Wispen::RoomsHandler::ForceLoadRoom(next);
            int guard = 0;
            while (Wispen::RoomsHandler::CurrentRoomName() != next && guard++ < 60) Frame();
            Frame(); // the first frame of the new room
            switches.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            for (int i = 0; i < 10; ++i) Frame();
        }
    }

    // The living room with the ghost floating after a finger going round in circles.
    if (auto* room = Wispen::RoomsHandler::GetCurrentRoom()) Object::Destroy(room->gameObject());
    Wispen::RoomsHandler::ForceLoadRoom("LivingRoom");
    for (int i = 0; i < 120; ++i) Frame();
    Timings ghost;
    std::vector<double> pixels, draws, vertices;
    const uint64_t partialBefore = RenderStats::Get().framesPartial, drawnBefore = RenderStats::Get().framesDrawn;
    for (int i = 0; i < 600; ++i) {
        FloatGhost(i);
        ghost.Frame();
        pixels.push_back(static_cast<double>(RenderStats::Get().pixelsRedrawn));
        draws.push_back(RenderStats::Get().drawCalls);
        vertices.push_back(RenderStats::Get().vertices);
    }
    const uint64_t ghostDrawn = RenderStats::Get().framesDrawn - drawnBefore;
    const uint64_t ghostPartial = RenderStats::Get().framesPartial - partialBefore;

    // The living room again with a victim coming in: it walks in, is scared by a boo two seconds
    // after it has arrived and runs out, while the ghost floats about.
    if (auto* room = Wispen::RoomsHandler::GetCurrentRoom()) Object::Destroy(room->gameObject());
    Wispen::VictimMetaData::currentVictim.clear(); // the last room's victim went with it
    Wispen::RoomsHandler::victimPositionsInitialized = true;
    Wispen::RoomsHandler::VictimsInRooms = {{"LivingRoom", "oldman"}};
    Wispen::RoomsHandler::ForceLoadRoom("LivingRoom");
    for (int guard = 0; (guard < 30 || !Wispen::RoomsHandler::GetCurrentRoom()) && guard < 120; ++guard) Frame();
    Timings victim;
    bool arrived = false, scared = false, left = false;
    int booAt = -1;
    for (int i = 0; i < 1800 && !left; ++i) {
        FloatGhost(i);
        victim.Frame();
        Wispen::VictimContainer* v = TheVictim();
        if (!v) continue;
        if (!arrived && v->StartSequenceDone()) arrived = true, booAt = i + 120;
        if (i == booAt) {
            Wispen::Messenger::Broadcast(Wispen::Events::HiddenBigBoo);
            scared = v->IsRunningOutFromRoom();
        }
        left = scared && v->State() == Wispen::VictimState::OFF_SCREEN;
    }

    std::printf("rooms=%zu switches=%zu current=%s\n", tour.size(), switches.size(),
                Wispen::RoomsHandler::CurrentRoomName().c_str());
    std::printf("room_switch_ms=%.3f\n", Median(switches));
    std::printf("frames_drawn=%llu frames_partial=%llu\n", static_cast<unsigned long long>(ghostDrawn),
                static_cast<unsigned long long>(ghostPartial));
    std::printf("screen_share_redrawn=%.3f\n", Median(pixels) / (1280.0 * 720.0));
    // The rasterizer's work grows with the triangles sent as much as with the pixels covered.
    std::printf("ghost_draw_calls_per_frame=%.0f ghost_vertices_per_frame=%.0f\n", Median(draws), Median(vertices));
    ghost.Print("ghost");
    std::printf("victim_frames=%zu victim_arrived=%d victim_scared=%d victim_ran_out=%d\n", victim.wall.size(),
                arrived ? 1 : 0, scared ? 1 : 0, left ? 1 : 0);
    victim.Print("victim");
    std::printf("victim_ms_per_frame=%.4f\n", Median(victim.wall));
    std::printf("peak_memory_mb=%.1f\n", PeakKilobytes() / 1024.0);
    std::printf("ghost_cpu_ms_per_frame=%.4f\n", Median(ghost.wall));
    std::filesystem::remove_all(home);
    return 0;
}
