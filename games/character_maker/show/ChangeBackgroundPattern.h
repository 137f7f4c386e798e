// ChangeBackgroundPattern: the patterned inside of the box (the material "boxInside" of "box"),
// the light of the dish under the character ("cylinder") and the colour of the box's outside.
// The editor opens on a pattern drawn from a bag (never the last pattern first); the pattern button
// ("Button_Pattern") steps to the next of the 21 with a 0.7 s scroll while the dish's light moves
// to the new pattern's in half that time; the box draws a new pattern from the bag for each new
// character. The patterns are "Textures/BoxPatterns/Pattern_<n>.png" of the game's assets; the one
// left is released once the new one shows. The component's audio source is the pattern sound.
//
// A missing box material or dish material is logged and left alone: the rest still works.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Dolbo {

class AnimateBox;

class GAMES_CHARACTER_MAKER_API ChangeBackgroundPattern : public engine::Component {
public:
    static constexpr int numBoxTextures = 21;
    // Seconds of a scroll from one pattern to the next.
    static constexpr float kTransitionSeconds = 0.7f;
    static constexpr float kScrollStart = -0.3f;
    static constexpr float kScrollEnd = 0.2f;
    static constexpr const char* kRegularShader = "Pipkin/Content/Dolbo/Custom/BoxShader";
    static constexpr const char* kTransitionShader = "Pipkin/Content/Dolbo/Custom/BoxScrollShader";
    // The dish light and the box outside of each pattern.
    static const std::array<engine::Color32, numBoxTextures> colorForTexture;
    static const std::array<engine::Color32, numBoxTextures> outsideColorForTexture;
    // "Textures/BoxPatterns/Pattern_<index>.png".
    static std::string PatternPath(int index);

    // Loads a pattern by its scoped path and lets one go; the scene sets them (unset: none).
    std::function<engine::Ref<engine::Texture>(const std::string&)> loadPattern;
    std::function<void(const engine::Ref<engine::Texture>&)> releasePattern;

    std::vector<int> randomBoxTextures;
    int currentBoxPattern = 0;
    int animateToBoxPattern = 0;
    engine::Ref<engine::Texture> oldPattern, newPattern;
    engine::Ref<engine::Material> boxMaterial, dishMaterial;
    engine::Ref<engine::Shader> regularShader, transitionShader;
    float prevR = 0.0f, prevG = 0.0f, prevB = 0.0f;
    // The box material's "_Scroll", kept here too so that a box without its material still ends
    // its scroll.
    float scroll = kScrollStart;
    engine::Ref<engine::GameObject> button;
    engine::Ref<AnimateBox> animateBox;

    void Start() override;
    void Update() override;

    void SwitchToNextBoxTexture();
    void SwitchToRandomBoxTexture();
    void SwitchToBoxTexture(int index, bool animate);
    void ResetPatternList();
    void ChangeBoxOutsideColor(int index);
    void EnableButton(bool show);
    // Whether a scroll from one pattern to the next is under way.
    bool Transitioning() const { return currentBoxPattern != animateToBoxPattern; }
    // The bag's draw: a position from 0 to size - 2 (the last only when it is alone), from the
    // engine's random stream.
    static int DrawPosition(int bagSize);

private:
    void Release(const engine::Ref<engine::Texture>& pattern);
};

GAMES_CHARACTER_MAKER_API void RegisterChangeBackgroundPattern();

} // namespace Dolbo
