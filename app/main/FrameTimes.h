// FrameTimes: --frame-times, the wall time of each scripted frame for the frame benchmark. A frame
// is timed from its start (after the pace's wait, so the figure is the frame's work and never the
// pacer's sleep) until the driver has finished what it drew (glFinish): updates, drawing, the
// rasterizer's threads and any lockstep wait on a worker all count. Each run appends a block to
// the file: a header line, one line a timed frame ("FRAME MS GAME WINDOW DRAWN": the game by its
// submodule name while it is shown and ready, "-" for the shell and the ways in and out; the
// window's size and the size the screen is drawn at, smaller where a game asks for fewer pixels
// stretched to the window, both as WIDTHxHEIGHT), and the process's peak memory at the end
// ("peak_kb K").
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace engine {
class Window;
}

namespace PipkinMain {

class FrameTimes {
public:
    FrameTimes() = default;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();

    // Appends to `path` the header of a run timing frames `from` to `from + count - 1` (count 0:
    // every frame from `from` on); false, having said why, when the file cannot be written.
    bool Open(const std::string& path, int from, int count);
    bool Timing(int frame) const;
    // Around one frame's work: Begin as it starts, End once it has run (the driver finished here).
    void Begin();
    void End(engine::Window& window, int frame);
    // The peak line; the file is closed.
    void Close();

private:
    std::FILE* m_File = nullptr;
    int m_From = 0;
    int m_Count = 0;
    std::chrono::steady_clock::time_point m_Began;
};

} // namespace PipkinMain
