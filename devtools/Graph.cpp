/*
 * Collects samples into series and draws them in an ImGui window. Start registers the window,
 * LateUpdate pulls a value from the series that have a callback, and DrawWindow has Plan turn the
 * stored points into rectangles and segments, which Render puts on the draw list. Plan and Render
 * are static and work on what they are given, so other windows can plot their own data with them.
 * Plan's coordinates have y going up, ImGui's have it going down; Render converts between them.
 */
#include "devtools/Graph.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VumoDebug {

const engine::Color32 Graph::GraphFormatParams::AutoColors[12] = {
    {255, 0, 0, 192},     {0, 0, 255, 192},   {255, 255, 0, 192},   {0, 255, 0, 192},
    {255, 0, 255, 192},   {0, 255, 255, 192}, {255, 128, 0, 192},   {0, 128, 255, 192},
    {255, 255, 128, 192}, {128, 255, 0, 192}, {255, 128, 255, 192}, {128, 255, 255, 192},
};

Graph::GraphFormatParams::GraphFormatParams(std::string title, std::string xAxis, std::string yAxis)
    : Title(std::move(title)) {
    XAxis.Name = std::move(xAxis);
    YAxis.Name = std::move(yAxis);
}

engine::Color32 Graph::GraphFormatParams::NextAutoColor() {
    // The thirteenth series gets the first colour again. Series added with an explicit colour do
    // not advance the index.
    engine::Color32 c = AutoColors[m_NextAutoColorIndex];
    m_NextAutoColorIndex = (m_NextAutoColorIndex + 1) % 12;
    return c;
}

// Call it before AddSeries or SetYAxisRange: it empties the series list and replaces the whole
// format, manual range and colour index included. Start calls it if nobody has, with the same
// effect.
void Graph::Init(const std::string& title, const std::string& xAxisName, const std::string& yAxisName, int maxSamples) {
    if (m_IsInitialized) return;
    SeriesList.clear();
    Format = GraphFormatParams(title, xAxisName, yAxisName);
    MaxSamples = maxSamples;
    m_IsInitialized = true;
}

int Graph::AddSeries(const std::string& name, GraphStyle style) { return AddSeries(name, nullptr, style); }

int Graph::AddSeries(const std::string& name, std::function<float()> sampleCallback, GraphStyle style) {
    return AddSeries(name, std::move(sampleCallback), Format.NextAutoColor(), style);
}

int Graph::AddSeries(const std::string& name, std::function<float()> sampleCallback, engine::Color32 color,
                     GraphStyle style) {
    SeriesList.push_back({{name, color, style}, {}, std::move(sampleCallback)});
    return SeriesCount() - 1;
}

void Graph::RemoveSeries(int index) {
    // Later series move down one place, so indices that AddSeries returned for them no longer
    // match.
    if (index >= 0 && index < SeriesCount()) SeriesList.erase(SeriesList.begin() + index);
}

void Graph::AddPoint(int seriesIndex, engine::Vector2 point) {
    if (seriesIndex < 0 || seriesIndex >= SeriesCount()) return;
    std::vector<engine::Vector2>& data = SeriesList[seriesIndex].Data;
    // A MaxSamples of 0 or less keeps every point. With 500, a series holding 501 points drops one
    // and is back at 501 after the append.
    if (MaxSamples > 0 && static_cast<int>(data.size()) >= MaxSamples)
        data.erase(data.begin(), data.begin() + (static_cast<int>(data.size()) - MaxSamples));
    data.push_back(point);
}

void Graph::AddPoint(int seriesIndex, float y) { AddPoint(seriesIndex, engine::Vector2(engine::Time::time(), y)); }

std::pair<float, float> Graph::CalcYRange(const std::vector<Series>& series, const GraphFormatParams& format,
                                          int visible) {
    float min, max;
    if (format.UseManualYAxisRange) {
        std::tie(min, max) = format.ManualYAxisRange;
    } else {
        min = std::numeric_limits<float>::max();
        max = std::numeric_limits<float>::lowest();
        for (const Series& s : series) {
            int n = static_cast<int>(s.Data.size());
            for (int i = std::max(0, n - visible); i < n; ++i) {
                min = std::min(min, s.Data[i].y);
                max = std::max(max, s.Data[i].y);
            }
        }
    }
    // Applies to a manual range too: {30, 60} becomes {0, 60}, and {-5, -2} becomes {-5, 0}. The
    // zero line, from which bars grow, thus lies within the range.
    if (min > 0) min = 0;
    else if (max < 0) max = 0;
    return {min, max};
}

Graph::RenderPlan Graph::Plan(const std::vector<Series>& series, int maxSamples, const GraphFormatParams& format,
                              engine::Rect r) {
    RenderPlan plan;
    int bars = static_cast<int>(
        std::count_if(series.begin(), series.end(), [](const Series& s) { return s.Format.Style == GraphStyle::Bar; }));
    int perPoint = maxSamples > 0 ? static_cast<int>(std::floor(r.width / static_cast<float>(maxSamples))) : 0;
    // ppd is the width of one sample. It holds a slot per bar series plus one spare, at least 6 px
    // each: with one bar series, 120 samples and a 284 px area, max(2, 12) = 12, so vis is 23 and
    // barSlot 6.
    plan.ppd = std::max(perPoint, 6 * (bars + 1));
    plan.vis = static_cast<int>(std::floor(r.width / static_cast<float>(plan.ppd)));
    std::tie(plan.min, plan.max) = CalcYRange(series, format, plan.vis);
    auto fraction = [&](float y) {
        // A flat range would divide by zero. The clamp below keeps points outside a manual range
        // at the plot's edge.
        if (plan.max == plan.min) return 0.0f;
        return std::clamp((y - plan.min) / (plan.max - plan.min), 0.0f, 1.0f);
    };
    float bottom = r.y, top = r.y + r.height, left = r.x, right = r.x + r.width;
    float zero = bottom + r.height * fraction(0);
    plan.xAxis = {{left, zero}, {right, zero}, format.XAxis.LineColor};
    plan.yAxis = {{left, bottom}, {left, top}, format.YAxis.LineColor};
    plan.barSlot = plan.ppd / (bars + 1);
    int k = 0;
    for (const Series& s : series) {
        int n = static_cast<int>(s.Data.size());
        if (n == 0) {
            // An empty bar series still uses up its slot, so the others keep their places when it
            // gets data.
            if (s.Format.Style == GraphStyle::Bar) ++k;
            continue;
        }
        // Points are aligned to the right edge, so a short series starts part of the way across.
        int x0 = static_cast<int>(right) - plan.ppd * std::min(plan.vis, n);
        int d = n - plan.vis;
        if (s.Format.Style == GraphStyle::Bar) {
            // Half of the spare slot goes on either side: with 6 px slots, a single bar covers 3
            // to 9 of its 12 px cell.
            float from = (k + 0.5f) * plan.barSlot, to = (k + 1.5f) * plan.barSlot;
            for (int i = std::max(0, d); i < n; ++i) {
                float cell = static_cast<float>(x0 + plan.ppd * (i - std::max(0, d)));
                float height = bottom + r.height * fraction(s.Data[i].y);
                plan.bars.push_back(
                    {engine::Rect::MinMaxRect(cell + from, std::min(zero, height), cell + to, std::max(zero, height)),
                     s.Format.PrimaryColor});
            }
            ++k;
        } else {
            // Once points have scrolled off, a line starts one point earlier than the bars do: vis
            // segments need vis + 1 points to reach the right edge. That extra point is not
            // counted in CalcYRange, so the clamp may flatten it.
            int first = std::max(0, d - 1);
            engine::Vector2 previous(static_cast<float>(x0), bottom + r.height * fraction(s.Data[first].y));
            for (int i = first + 1; i < n; ++i) {
                engine::Vector2 next(previous.x + plan.ppd, bottom + r.height * fraction(s.Data[i].y));
                plan.lines.push_back({previous, next, s.Format.PrimaryColor});
                previous = next;
            }
        }
    }
    return plan;
}

float& Graph::NextWindowStartY() {
    static float next = 0;
    return next;
}

namespace {
// After a process reset, new graphs stack from the top again.
const bool kGraphRowsReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "devtools: graph rows", [] { Graph::NextWindowStartY() = 0; });
} // namespace

void Graph::PlaceWindow(float screenWidth, float screenHeight) {
    // A zero width marks a window not yet placed; DrawWindow calls this on every pass.
    if (GuiRect.width != 0) return;
    float& next = NextWindowStartY();
    GuiRect = engine::Rect(0, next, screenWidth, 100);
    // Wraps at the bottom: on a 1080 px screen, the row after 1000 is 1100 - 1080 = 20.
    next = screenHeight > 0 ? std::clamp(std::fmod(next + 100, screenHeight), 0.0f, screenHeight) : 0;
}

void Graph::Start() {
    if (!m_IsInitialized) Init(gameObject()->name(), "X", gameObject()->name(), DefaultMaxSamples);
    // The callback holds this object's address, so OnDestroy has to remove the window.
    m_Window = engine::DeveloperGui::AddWindow("Graph", [this] { DrawWindow(); });
}

void Graph::LateUpdate() {
    // Series without a callback get their points from AddPoint calls alone.
    for (int i = 0; i < SeriesCount(); ++i)
        if (SeriesList[i].AutoSampleCallback)
            AddPoint(i, engine::Vector2(engine::Time::time(), SeriesList[i].AutoSampleCallback()));
}

void Graph::OnDestroy() {
    if (m_Window) engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = 0;
}

void Graph::Render(const RenderPlan& plan, float screenHeight) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    auto at = [&](engine::Vector2 p) { return ImVec2(p.x, screenHeight - p.y); };
    auto colour = [](engine::Color32 c) { return IM_COL32(c.r, c.g, c.b, c.a); };
    for (const Segment* axis : {&plan.xAxis, &plan.yAxis})
        draw->AddLine(at(axis->from), at(axis->to), colour(axis->colour));
    for (const Quad& q : plan.bars)
        draw->AddRectFilled(at({q.rect.xMin(), q.rect.yMax()}), at({q.rect.xMax(), q.rect.yMin()}), colour(q.colour));
    for (const Segment& s : plan.lines) draw->AddLine(at(s.from), at(s.to), colour(s.colour));
}

void Graph::DrawWindow() {
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    PlaceWindow(screen.x, screen.y);
    // ImGuiCond_Once applies the placement a single time, so the user can drag and resize the
    // window afterwards.
    ImGui::SetNextWindowPos(ImVec2(GuiRect.x, GuiRect.y), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(GuiRect.width, GuiRect.height), ImGuiCond_Once);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(128, 128, 128, 64));
    // The object's address keeps graphs with equal titles apart as separate ImGui windows.
    std::string title = Format.Title + "###graph" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    if (ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings)) {
        ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        GuiRect = engine::Rect(pos.x, pos.y, size.x, size.y);
        // The plot area in pixels with the origin at the bottom-left.
        GraphRect = engine::Rect(pos.x + 8, screen.y - (pos.y + size.y - 8), size.x - 16, size.y - 26);
        Render(Plan(GraphRect), screen.y);
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

} // namespace VumoDebug
