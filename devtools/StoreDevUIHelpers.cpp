/*
 * Builds the shared styles of the store's developer pages and draws labels, buttons, boxes and
 * rich-text lines with them in the current ImGui window. Each style is a function-local static,
 * made on the first call and handed out by const reference from then on. Title and Subtitle wrap
 * their text in tags and pass it to RichLabel, which splits it into runs and draws each with the
 * innermost open colour and size. BeginBox and EndBox must be called in pairs, since the first
 * pushes style state that the second pops.
 */
#include "devtools/StoreDevUIHelpers.h"

#include "engine/render/Texture2D.h"

#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace VumoStore {

namespace {
// The overlay's font is 13 pixels at size 1.
constexpr float kBaseFontSize = 13.0f;

ImVec4 ToImGui(const engine::Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

// The two colours are stored beside the texture because BeginBox paints with the colours; the 12
// by 12 texture carries the same look as pixels.
StoreDevUIStyle BoxStyle(engine::Color fill, engine::Color frame) {
    StoreDevUIStyle style;
    style.Background = StoreDevUIHelpers::CreateTexture2D(12, 12, fill, frame);
    style.BackgroundFill = fill;
    style.BackgroundFrame = frame;
    return style;
}

// The overlay's buttons have no fixed height: theirs is 50.
StoreDevUIStyle TallButton(bool noMargins) {
    StoreDevUIStyle style;
    style.FixedHeight = 50;
    if (noMargins) style.MarginLeft = style.MarginRight = style.MarginTop = style.MarginBottom = 0;
    return style;
}
} // namespace

const StoreDevUIStyle& StoreDevUIHelpers::LabelStyle() {
    static const StoreDevUIStyle style = [] {
        StoreDevUIStyle s;
        s.FixedWidth = 300;
        return s;
    }();
    return style;
}

const StoreDevUIStyle& StoreDevUIHelpers::TitleStyle() {
    static const StoreDevUIStyle style = [] {
        StoreDevUIStyle s;
        s.TextAlignment = StoreDevUIStyle::Alignment::MiddleCenter;
        return s;
    }();
    return style;
}

const StoreDevUIStyle& StoreDevUIHelpers::PopupListStyle() {
    static const StoreDevUIStyle style = TallButton(true);
    return style;
}

const StoreDevUIStyle& StoreDevUIHelpers::ButtonStyle() {
    static const StoreDevUIStyle style = TallButton(false);
    return style;
}

const StoreDevUIStyle& StoreDevUIHelpers::OpaqueBoxStyle() {
    static const StoreDevUIStyle style = BoxStyle(engine::Color(0, 0, 0, 0.8f), engine::Color(0, 0, 0, 0.9f));
    return style;
}

const StoreDevUIStyle& StoreDevUIHelpers::UpdatedBoxStyle() {
    static const StoreDevUIStyle style = BoxStyle(engine::Color(0.4f, 0.6f, 0.4f, 0.5f), engine::Color(0, 0, 0, 1));
    return style;
}

engine::Color StoreDevUIHelpers::EditColor() {
    static const engine::Color colour = [] {
        engine::Color c;
        engine::Color::TryParseHtml("#1DA0DF", c);
        return c;
    }();
    return colour;
}

std::string StoreDevUIHelpers::TitleText(const std::string& text) {
    return "<color=#1DA0DF><size=16>" + text + "</size></color>";
}

std::string StoreDevUIHelpers::SubtitleText(const std::string& text) {
    return "<color=#CD83C4><size=14>" + text + "</size></color>";
}

void StoreDevUIHelpers::Title(const std::string& text) { RichLabel(TitleText(text)); }

void StoreDevUIHelpers::Subtitle(const std::string& text) { RichLabel(SubtitleText(text)); }

void StoreDevUIHelpers::RichLabel(const std::string& richText) {
    // Runs of text between the tags, each in the colour and size of the tags open around it.
    const ImVec4& text = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    // Both stacks start with the look of plain text, and a closing tag pops only while more than
    // one entry is left, so back() always has a value to return.
    std::vector<engine::Color> colours{engine::Color(text.x, text.y, text.z, text.w)};
    std::vector<float> sizes{kBaseFontSize};
    // The window's own font scale (the overlay's), grown by the size of each run, then put back.
    float windowScale = ImGui::GetFontSize() / (ImGui::GetFont()->FontSize * ImGui::GetIO().FontGlobalScale);
    bool first = true;
    auto run = [&](const std::string& part) {
        if (part.empty()) return;
        // Joins this run to the one before it with no gap; the first run must not do so, or it
        // would land on the row of the previous widget.
        if (!first) ImGui::SameLine(0, 0);
        first = false;
        ImGui::SetWindowFontScale(windowScale * sizes.back() / kBaseFontSize);
        // The text goes in as an argument, not as the format, so a percent sign in it is drawn as
        // it is.
        ImGui::TextColored(ToImGui(colours.back()), "%s", part.c_str());
    };
    std::size_t at = 0;
    while (at < richText.size()) {
        std::size_t open = richText.find('<', at);
        std::size_t close = open == std::string::npos ? open : richText.find('>', open);
        // Without a complete tag ahead, the rest of the line is plain text, a lone opening bracket
        // included.
        if (close == std::string::npos) {
            run(richText.substr(at));
            break;
        }
        run(richText.substr(at, open - at));
        std::string tag = richText.substr(open + 1, close - open - 1);
        if (tag.rfind("color=", 0) == 0) {
            std::string name = tag.substr(6);
            // The status lines' named colours, else an HTML colour.
            engine::Color colour(0.6f, 0.6f, 0.6f, 1);
            if (name == "green") colour = engine::Color(0.3f, 0.9f, 0.3f, 1);
            else if (name == "red") colour = engine::Color(1, 0.35f, 0.3f, 1);
            else if (name != "grey") engine::Color::TryParseHtml(name.c_str(), colour);
            // Pushed whatever the name was, so that the matching closing tag takes off this entry
            // and not an outer one.
            colours.push_back(colour);
        } else if (tag == "/color" && colours.size() > 1) {
            colours.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
            float size = std::strtof(tag.c_str() + 5, nullptr);
            // A size that cannot be read comes back from strtof as 0; the current size is then
            // pushed again, which keeps opening and closing tags paired.
            sizes.push_back(size > 0 ? size : sizes.back());
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else if (tag != "b" && tag != "/b" && tag != "/color" && tag != "/size") {
            run(richText.substr(open, close - open + 1)); // not a tag of ours: shown as it is
        }
        at = close + 1;
    }
    // Nothing was drawn, for instance for an empty text, so an empty row is left in its place.
    if (first) ImGui::NewLine();
    ImGui::SetWindowFontScale(windowScale);
}

void StoreDevUIHelpers::Label(const std::string& text, const StoreDevUIStyle& style) {
    // Taken before centring moves the cursor, because the end of the fixed width is measured from
    // here.
    float x = ImGui::GetCursorPosX();
    if (style.TextAlignment == StoreDevUIStyle::Alignment::MiddleCenter) {
        float available = style.FixedWidth > 0 ? style.FixedWidth : ImGui::GetContentRegionAvail().x;
        // Half of the spare width goes to the left: a text 100 wide in a width of 300 starts 100
        // further in. A text wider than the space starts at x, as the spare width is held at 0.
        ImGui::SetCursorPosX(x + std::max(available - ImGui::CalcTextSize(text.c_str()).x, 0.0f) * 0.5f);
    }
    ImGui::TextUnformatted(text.c_str());
    // The row goes on after the label's fixed width.
    if (style.FixedWidth > 0) ImGui::SameLine(x + style.FixedWidth);
}

bool StoreDevUIHelpers::Button(const std::string& text, const StoreDevUIStyle& style) {
    return ImGui::Button(text.c_str(), ImVec2(style.FixedWidth, style.FixedHeight));
}

void StoreDevUIHelpers::BeginBox(const char* id, const StoreDevUIStyle& style, float height) {
    // Two colours and one style variable are pushed here, and EndBox must pop exactly as many.
    // ImGui wants EndChild after each BeginChild whatever it returned, so the result is not
    // needed.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(style.BackgroundFill));
    ImGui::PushStyleColor(ImGuiCol_Border, ToImGui(style.BackgroundFrame));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 2.0f);
    ImGui::BeginChild(id, ImVec2(0, height), true, height > 0 ? 0 : ImGuiWindowFlags_AlwaysAutoResize);
}

void StoreDevUIHelpers::EndBox() {
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
}

engine::Ref<engine::Texture2D> StoreDevUIHelpers::CreateTexture2D(int width, int height, engine::Color fill,
                                                                  engine::Color frame) {
    auto texture = engine::MakeRef<engine::Texture2D>(width, height);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(width * height));
    for (int i = 0; i < width * height; ++i) {
        int column = i % width;
        // For 12 by 12 the fill takes i from 24 to 120 in columns 2 to 9, which is rows 2 to 9.
        // Pixel 120 passes the row test but stands in column 0, so it is frame.
        bool inside = i >= 2 * width && i <= width * (height - 2) && column >= 2 && column < height - 2;
        pixels[static_cast<std::size_t>(i)] = inside ? fill : frame;
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

} // namespace VumoStore
