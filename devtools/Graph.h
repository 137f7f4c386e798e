// Graph: a small draggable window that plots sampled series (a value per frame, say) as lines
// or bars; graphs stack 100 units apart down the screen. The plot is worked out by Plan (pure,
// in screen pixels with the origin at the bottom-left) and drawn with ImGui's draw lists over
// the app, in the colours of its series.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VumoDebug {

class DEVTOOLS_API Graph : public engine::Component {
public:
    static constexpr int DefaultMaxSamples = 500;
    enum class GraphStyle { Line = 0, Bar = 1 };
    struct AxisFormatParams {
        engine::Color32 LineColor{128, 128, 128, 255};
        std::string Name;
    };
    struct SeriesFormatParams {
        std::string Name;
        engine::Color32 PrimaryColor{255, 255, 255, 255};
        GraphStyle Style = GraphStyle::Line;
    };
    struct GraphFormatParams {
        GraphFormatParams() = default;
        GraphFormatParams(std::string title, std::string xAxis, std::string yAxis);
        std::string Title;
        AxisFormatParams XAxis, YAxis;
        std::pair<float, float> ManualYAxisRange{0, 1};
        bool UseManualYAxisRange = false;
        // The next of the twelve automatic colours, cycling.
        engine::Color32 NextAutoColor();
        static const engine::Color32 AutoColors[12];

    private:
        int m_NextAutoColorIndex = 0;
    };
    struct Series {
        SeriesFormatParams Format;
        std::vector<engine::Vector2> Data;
        std::function<float()> AutoSampleCallback;
    };

    // What one repaint draws: axes, bar quads and line segments (screen pixels, y up).
    struct Segment {
        engine::Vector2 from, to;
        engine::Color32 colour;
    };
    struct Quad {
        engine::Rect rect;
        engine::Color32 colour;
    };
    struct RenderPlan {
        int ppd = 0, vis = 0, barSlot = 0;
        float min = 0, max = 0;
        Segment xAxis, yAxis;
        std::vector<Quad> bars;
        std::vector<Segment> lines;
    };

    // Once only: a new empty series list, the format and the sample count.
    void Init(const std::string& title, const std::string& xAxisName, const std::string& yAxisName, int maxSamples);
    bool IsInitialized() const { return m_IsInitialized; }
    int AddSeries(const std::string& name, GraphStyle style = GraphStyle::Line);
    int AddSeries(const std::string& name, std::function<float()> sampleCallback, GraphStyle style = GraphStyle::Line);
    int AddSeries(const std::string& name, std::function<float()> sampleCallback, engine::Color32 color,
                  GraphStyle style = GraphStyle::Line);
    void RemoveSeries(int index);
    // Keeps at most MaxSamples points before appending (so MaxSamples + 1 after).
    void AddPoint(int seriesIndex, engine::Vector2 point);
    void AddPoint(int seriesIndex, float y);
    void SetYAxisRange(float min, float max) {
        Format.ManualYAxisRange = {min, max};
        Format.UseManualYAxisRange = true;
    }
    void SetAutoYAxisRange() { Format.UseManualYAxisRange = false; }
    int SeriesCount() const { return static_cast<int>(SeriesList.size()); }

    // The y range over the last `visible` points of every series, made to include 0.
    std::pair<float, float> CalcYRange(int visible) const { return CalcYRange(SeriesList, Format, visible); }
    static std::pair<float, float> CalcYRange(const std::vector<Series>& series, const GraphFormatParams& format,
                                              int visible);
    RenderPlan Plan(engine::Rect graphRect) const { return Plan(SeriesList, MaxSamples, Format, graphRect); }
    // The same for series kept elsewhere (the frame-rate window's history).
    static RenderPlan Plan(const std::vector<Series>& series, int maxSamples, const GraphFormatParams& format,
                           engine::Rect graphRect);
    // Draws a plan into ImGui's current window, for a screen `screenHeight` pixels high.
    static void Render(const RenderPlan& plan, float screenHeight);
    // The first interface pass places the window at the next free row of a screen this high.
    void PlaceWindow(float screenWidth, float screenHeight);
    static float& NextWindowStartY();

    int MaxSamples = DefaultMaxSamples;
    GraphFormatParams Format;
    std::vector<Series> SeriesList;
    engine::Rect GuiRect;
    engine::Rect GraphRect;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void DrawWindow();
    bool m_IsInitialized = false;
    int m_Window = 0;
};

} // namespace VumoDebug
