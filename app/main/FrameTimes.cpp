// FrameTimes: the timed frames written as they end; the game named from the project navigator.
#include "app/main/FrameTimes.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/input/Screen.h"
#include "engine/render/Window.h"

#include <sys/resource.h>

namespace PipkinMain {

namespace {

// The hosted game while it is shown and settled; "-" for the shell and the ways in and out.
std::string ShownGame() {
    using PipkinApp::Project::ProjectNavigator;
    using PipkinApp::Project::ProjectNavigatorState;
    const auto navigator = ProjectNavigator::ExistingInstance();
    // Tested left to right: the pointer may be null, and the content info is dereferenced below,
    // so both are checked before use.
    if (!navigator || navigator->State() != ProjectNavigatorState::Content || !navigator->IsReady() ||
        !navigator->GetContentInfo())
        return "-";
    const std::string name = navigator->GetContentInfo()->SubmoduleName();
    // An empty name would leave a gap and shift the later columns for a reader that splits on
    // spaces.
    return name.empty() ? "-" : name;
}

} // namespace

// RunFrameLoop holds this object in its scripted branch, so leaving that branch writes the peak
// line.
FrameTimes::~FrameTimes() { Close(); }

bool FrameTimes::Open(const std::string& path, int from, int count) {
    m_File = std::fopen(path.c_str(), "a");
    if (!m_File) {
        std::fprintf(stderr, "pipkin: --frame-times cannot write %s\n", path.c_str());
        return false;
    }
    m_From = from;
    m_Count = count;
    // The last frame is inclusive: from 60 with count 120 prints "frames 60 to 179".
    std::fprintf(m_File, "# frame times: frames %d to %s, ms from the frame's start to the driver's finish\n", from,
                 count > 0 ? std::to_string(from + count - 1).c_str() : "the end");
    std::fflush(m_File);
    return true;
}

// False until Open succeeds, which lets the loop ask on every frame and keeps End from writing to
// a null file. From 10 with count 3 takes 10, 11 and 12.
bool FrameTimes::Timing(int frame) const {
    return m_File && frame >= m_From && (m_Count <= 0 || frame < m_From + m_Count);
}

void FrameTimes::Begin() { m_Began = std::chrono::steady_clock::now(); }

void FrameTimes::End(engine::Window& window, int frame) {
    // Must come before the clock is read, since GL may still be drawing after its calls return.
    window.WaitForGpu();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Began).count();
    std::fprintf(m_File, "%d %.3f %s %dx%d %dx%d\n", frame, ms, ShownGame().c_str(), window.windowWidth(),
                 window.windowHeight(), engine::Screen::width(), engine::Screen::height());
}

void FrameTimes::Close() {
    if (!m_File) return;
    // The peak covers the process's whole life, including frames before m_From.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(m_File, "peak_kb %ld\n", usage.ru_maxrss);
    std::fclose(m_File);
    m_File = nullptr;
}

} // namespace PipkinMain
