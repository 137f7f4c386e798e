// GridComponentBackground: the square behind a cell's tile, which lights up under a finger
// (quickly) and goes back to its colour (slowly); the tile's "_BackgroundColor" follows it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API GridComponentBackground : public engine::Component {
public:
    engine::Color HighlightColor{1.0f, 0.95f, 0.7f, 1.0f};
    engine::Color DefaultColor{0.98f, 0.92f, 0.82f, 1.0f};
    engine::Color wantedColor{0.98f, 0.92f, 0.82f, 1.0f};
    float currentLerpSpeed = 100.0f;
    float FadeInLerpSpeed = 10.0f;
    float FadeOutLerpSpeed = 1.0f;
    engine::Ref<engine::Material> ElementMaterial;
    engine::Ref<engine::Renderer> mRenderer;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClicked();
    void OnReleased();
    // Its colour now.
    engine::Color Colour() const { return colour; }

private:
    engine::Color colour{0.98f, 0.92f, 0.82f, 1.0f};
};

} // namespace Zintra
