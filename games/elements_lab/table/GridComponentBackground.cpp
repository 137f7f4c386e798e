// The square behind a cell's tile (GridComponentBackground.h).
#include "games/elements_lab/table/GridComponentBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Zintra {

// Eases the square's colour towards a wanted one. OnClicked and OnReleased only set the goal and
// the speed; Update does the moving and writes each step to the square's material and the tile's.
// Start writes the default colour once itself, because Update writes nothing while the colour
// already equals the goal.
void GridComponentBackground::Awake() {
    if (!mRenderer) mRenderer = GetComponent<engine::Renderer>();
}

void GridComponentBackground::Start() {
    wantedColor = DefaultColor;
    colour = DefaultColor;
    if (mRenderer) mRenderer->material()->SetColor("_Color", colour);
    if (ElementMaterial) ElementMaterial->SetColor("_BackgroundColor", colour);
}

void GridComponentBackground::Update() {
    // The share of the remaining gap closed this frame: speed 10 and a 0.02 s frame give 0.2. A
    // 0.2 s frame would give 2, and the clamp to 1 makes it land on the goal instead of passing
    // it.
    const float t = std::clamp(currentLerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    if (colour == wantedColor) return;
    colour = engine::Color(colour.r + (wantedColor.r - colour.r) * t, colour.g + (wantedColor.g - colour.g) * t,
                           colour.b + (wantedColor.b - colour.b) * t, colour.a + (wantedColor.a - colour.a) * t);
    if (mRenderer) mRenderer->material()->SetColor("_Color", colour);
    if (ElementMaterial) ElementMaterial->SetColor("_BackgroundColor", colour);
}

void GridComponentBackground::OnClicked() {
    wantedColor = HighlightColor;
    currentLerpSpeed = FadeInLerpSpeed;
}

void GridComponentBackground::OnReleased() {
    wantedColor = DefaultColor;
    currentLerpSpeed = FadeOutLerpSpeed;
}

} // namespace Zintra
