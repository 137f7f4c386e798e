// Components that take the world's paint colour and fade or show themselves: UpdateColor tints its
// button icon, renderer or particles with the current colour (moved towards a fixed colour), and
// StretchManIndicator shows or hides its marker with a quick fade. The world is read through
// WorldColors.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API UpdateColor : public engine::Component {
public:
    bool shouldUpdateUISprite = false;
    bool shouldUpdateRenderer = false;
    bool shouldUpdateParticleSystem = false;
    engine::Color lerpTowardsColor = engine::Color::white();
    float lerpFactor = 0.0f;

    // Gives an object's button icon its colour; the default tints the object's interface sprite.
    // The scenes may hand in the shell button's icon instead.
    static std::function<void(engine::GameObject&, const engine::Color&)>& iconColorSetter();

    // Subscribes to the colour change and applies the current colour.
    void Start() override;
    // Unsubscribes while the world still exists.
    void OnDestroy() override;
    // The colour of index c moved towards lerpTowardsColor by lerpFactor, to each chosen target.
    void SetColor(int colorIndex);

private:
    int m_Subscription = -1;
};

class GAMES_INVENTIONS_API StretchManIndicator : public engine::Component {
public:
    float alpha = 0.0f;
    bool isShowing = false;

    // Called every frame by its owner: showing fades in at 2 a second, hiding fades out at 4 a
    // second and deactivates the object once clear.
    void show(bool shouldShow);
};

// Destroys its object `delay` seconds after it starts.
class GAMES_INVENTIONS_API AutoDestroyAfterDelay : public engine::Component {
public:
    float delay = 2.0f;
    void Start() override;

private:
    engine::Routine DestroyLater();
};

} // namespace Tinkra::Scripts::Utilities
