// The debug lines' store: drawn lines wait here until their frame or their time is over.
#include "games/plant_lab/kit/DebugDraw.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Gruvio {

namespace {

// Each rectangle becomes four lines in one process-wide vector, built on first use. The Rect and
// GizmoRect overloads go through AddRect, which stamps an expiry time and the current frame number
// on the lines. Lines drops what has expired as it is read, so the store shrinks only there or in
// the registered reset. What it returns is the store itself, so drawing another rectangle while
// walking it can invalidate the iterators.
std::vector<DebugDraw::Line>& DebugLines() {
    static std::vector<DebugDraw::Line> lines;
    return lines;
}

const bool kDebugLinesReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "debug draw: the lines", [] { DebugLines().clear(); });

void AddRect(const engine::Rect& r, const engine::Color& color, float duration, float z, bool gizmo) {
    const float xMin = r.x, yMin = r.y, xMax = r.x + r.width, yMax = r.y + r.height;
    DebugDraw::Line line;
    line.color = color;
    // A duration of 2 drawn at time 5 gives 7. Zero or a negative duration gives -1, which makes
    // the line live by its frame number instead.
    line.until = duration > 0.0f ? engine::Time::time() + duration : -1.0f;
    line.frame = engine::Time::frameCount();
    line.gizmo = gizmo;
    const engine::Vector3 ends[4][2] = {{{xMax, yMax, z}, {xMin, yMax, z}},
                                        {{xMax, yMin, z}, {xMin, yMin, z}},
                                        {{xMax, yMax, z}, {xMax, yMin, z}},
                                        {{xMin, yMax, z}, {xMin, yMin, z}}};
    for (const auto& e : ends) {
        line.from = e[0];
        line.to = e[1];
        DebugLines().push_back(line);
    }
}

} // namespace

void DebugDraw::Rect(const engine::Rect& rect, const engine::Color& color) { AddRect(rect, color, 0.0f, 0.0f, false); }

void DebugDraw::Rect(const engine::Rect& rect, const engine::Color& color, float duration) {
    AddRect(rect, color, duration, 0.0f, false);
}

void DebugDraw::Rect(const engine::Rect& rect, const engine::Color& color, float duration, float z) {
    AddRect(rect, color, duration, z, false);
}

void DebugDraw::GizmoRect(const engine::Rect& rect, const engine::Color& color) {
    AddRect(rect, color, 0.0f, 0.0f, true);
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() {
    auto& lines = DebugLines();
    const float now = engine::Time::time();
    const int frame = engine::Time::frameCount();
    // The end time is inclusive: a line lasting until 7 is kept at exactly 7. An untimed line from
    // frame 10 goes at the first call in frame 11, whether or not it was ever read.
    std::erase_if(lines, [&](const Line& l) { return l.until >= 0.0f ? now > l.until : l.frame != frame; });
    return lines;
}

} // namespace Gruvio
