// DefaultControls: ready-made controls in the app's look (round, warm shapes on soft colours,
// big touch targets, no dark outlines): buttons, texts, images, toggles, text fields, drop-downs,
// scroll views, scrollbars and sliders, each a small object tree with its parts wired up, plus
// a canvas with a scaler and raycaster. Shapes come from a rounded-rectangle sprite made in
// code and nine-sliced, so they stay round at any size.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

class Font;

class ENGINE_UI_API DefaultControls {
public:
    struct Resources {
        Ref<Sprite> standard; // rounded rectangle: buttons, fields, panels
        Vector4 standardBorder{0};
        Ref<Sprite> knob; // disc: slider handles, toggle checks
        std::shared_ptr<Font> font;
    };

    // The app's palette.
    struct Palette {
        static constexpr Color backdrop() { return {0.996f, 0.957f, 0.890f, 1}; }
        static constexpr Color panel() { return {1.0f, 0.988f, 0.961f, 1}; }
        static constexpr Color ink() { return {0.239f, 0.176f, 0.290f, 1}; }
        static constexpr Color softInk() { return {0.239f, 0.176f, 0.290f, 0.45f}; }
        static constexpr Color coral() { return {0.949f, 0.42f, 0.357f, 1}; }
        static constexpr Color orange() { return {0.961f, 0.62f, 0.255f, 1}; }
        static constexpr Color yellow() { return {1.0f, 0.835f, 0.345f, 1}; }
        static constexpr Color green() { return {0.494f, 0.773f, 0.361f, 1}; }
        static constexpr Color teal() { return {0.361f, 0.749f, 0.686f, 1}; }
        static constexpr Color blue() { return {0.302f, 0.639f, 0.878f, 1}; }
        static constexpr Color purple() { return {0.557f, 0.486f, 0.851f, 1}; }
        static constexpr Color field() { return {0.961f, 0.925f, 0.863f, 1}; }
        // A shape's shade: the colour a little darker (never black).
        static Color Shade(const Color& c) { return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a}; }
    };

    // The shared resources (made on first use).
    static const Resources& GetStandardResources();
    // A white rounded rectangle `size` pixels square with corners of `radius`, edges smoothed.
    static Ref<Sprite> CreateRoundedRectSprite(int size, float radius);

    // A screen-overlay canvas that scales with the screen from a reference resolution.
    static Ref<GameObject> CreateCanvas(const std::string& name, Vector2 referenceResolution = {1136, 640},
                                        float match = 0.5f);
    static Ref<GameObject> CreatePanel(const Resources& r);
    static Ref<GameObject> CreateText(const Resources& r, const std::string& text = "New Text", int fontSize = 32);
    static Ref<GameObject> CreateImage(const Resources& r);
    static Ref<GameObject> CreateRawImage(const Resources& r);
    // A round coloured button with its label; the shade under it makes it stand.
    static Ref<GameObject> CreateButton(const Resources& r, const std::string& label = "Button",
                                        Color color = Palette::green());
    static Ref<GameObject> CreateToggle(const Resources& r, const std::string& label = "Toggle");
    static Ref<GameObject> CreateInputField(const Resources& r, const std::string& placeholder = "Enter text...");
    static Ref<GameObject> CreateDropdown(const Resources& r);
    static Ref<GameObject> CreateScrollbar(const Resources& r);
    static Ref<GameObject> CreateSlider(const Resources& r);
    static Ref<GameObject> CreateScrollView(const Resources& r);
};

} // namespace engine
