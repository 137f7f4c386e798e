// The colour wheel the paint button opens: two rings of 16 swatches (outer ring colours 0 to 15,
// inner 16 to 31, swatch k at 11.25 + k x 22.5 degrees counter-clockwise from +x), a marker on the
// chosen swatch and a small block before the perspective camera in the current colour that tilts
// toward the finger. A tap or drag between 80 and 139 units from the screen's centre picks by ring
// (inner below 110) and angle; a tap inside 80 or beyond 180 closes the wheel, the band between is
// dead, and a drag never closes it. Also the swatch and block colourers, the flat disc mesh of the
// block colours, and the paint button.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace Tinkra::Scripts::GUI::MainScene {

class MainSceneMenu2;

class GAMES_INVENTIONS_API ColorWheelInit : public engine::Component {
public:
    static constexpr int kSwatchesPerRing = 16;
    static constexpr float kCloseInside = 80.0f;
    static constexpr float kCloseOutside = 180.0f;
    static constexpr float kPickOutside = 139.0f;
    static constexpr float kInnerRingBelow = 110.0f;

    float outerRing = 125.0f;
    float innerRing = 95.0f;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<engine::GameObject> perspectiveCam;
    engine::Ref<engine::GameObject> blockColorButton;
    engine::Ref<engine::GameObject> innerIndicator, outerIndicator;
    MainSceneMenu2* menu = nullptr;
    std::vector<engine::Ref<engine::GameObject>> swatches;
    engine::Ref<engine::GameObject> block;
    engine::Quaternion blockTargetRotation{1, 0, 0, 0};

    // What a finger at p (pixels from the screen's centre, UI scale s pixels per unit) does.
    struct Touch {
        bool close = false;
        std::optional<int> index; // the colour picked; none: nothing happens
    };
    static Touch MapTouch(engine::Vector2 p, float uiScale, bool isDrag);
    // The swatch index 0..15 for an angle in degrees (any turn; 360 and just under it give 15 or 0,
    // never 16).
    static int SectorFor(float degrees);
    // Swatch k's angle in radians.
    static float SwatchAngle(int k);

    void SelectIndex(int index);
    void MakeActive(bool active);
    void DidClick(bool isDrag);
    // The toolkit's press (a tap, as the finger comes down) and drag.
    void OnPress(bool isPressed);
    void OnDrag(engine::Vector2 delta);

    void Start() override;
    void Update() override;

private:
    void AddSwatches(const char* templatePath, float radius, int firstColor);
};

// Colours one swatch sprite (the UI widget on its object); the colour applies as it is set.
class GAMES_INVENTIONS_API ColorSwatch : public engine::Component {
public:
    const engine::Color& color() const { return m_Color; }
    void SetColor(const engine::Color& c);

private:
    engine::Color m_Color{1, 1, 1, 1};
};

// Colours the material of the renderer on `block` (its own object when unset).
class GAMES_INVENTIONS_API ColoredBlock : public engine::Component {
public:
    engine::Ref<engine::GameObject> block;
    const engine::Color& color() const { return m_Color; }
    void SetColor(const engine::Color& c);

private:
    engine::Color m_Color{1, 1, 1, 1};
};

// A flat disc of radius 1.4 with one sector per wheel colour, clockwise from +x, each of four
// triangles with their own three vertices in the sector's colour.
class GAMES_INVENTIONS_API ColorWheelMesh : public engine::Component {
public:
    static constexpr float kRadius = 1.4f;
    static constexpr int kTrianglesPerSector = 4;

    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Color> wheelColors;

    // Fills mesh with the disc of the colours.
    static void Build(engine::Mesh& mesh, const std::vector<engine::Color>& colors);
    // Takes the wheel's colours of the scene's "ColorSettings" (the first 32 of its table).
    void Start() override;
};

// Opens the wheel at the end of the frame it is tapped in.
class GAMES_INVENTIONS_API PaintButton : public engine::Component {
public:
    MainSceneMenu2* menu = nullptr;
    void OnClick();

private:
    engine::Routine OpenAtEndOfFrame();
};

} // namespace Tinkra::Scripts::GUI::MainScene
