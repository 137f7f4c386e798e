// The box's patterns (see the header): a bag of pattern numbers, an instant switch and a scrolled
// one stepped once per frame.
#include "games/character_maker/show/ChangeBackgroundPattern.h"

#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/show/AnimateBox.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Dolbo {

namespace {

// Swaps the picture on the box's inner walls and keeps the dish light and the outside colour in
// step with it. Start looks up the materials and shaders and shows a first pattern; the random and
// next switches both end in SwitchToBoxTexture, which either completes the change on the spot or
// prepares a scroll. A scroll counts as running while currentBoxPattern and animateToBoxPattern
// differ: Update advances it frame by frame and ends it by making the two equal.
constexpr const char* kLightColor = "_LightColor";

engine::Color FromBytes(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

float Channel(engine::Color32 c, int channel) {
    return static_cast<float>(channel == 0 ? c.r : channel == 1 ? c.g : c.b);
}

} // namespace

// The position in the table is the pattern number, so {232, 85, 84} at index 1 belongs to
// Pattern_1.png. Both tables and numBoxTextures have to change together; a row left out at the end
// compiles and is filled with zeros.
const std::array<engine::Color32, ChangeBackgroundPattern::numBoxTextures> ChangeBackgroundPattern::colorForTexture = {{
    {49, 42, 43, 255},  {232, 85, 84, 255},   {23, 134, 105, 255}, {50, 53, 58, 255},   {146, 150, 58, 255},
    {222, 159, 0, 255}, {209, 50, 2, 255},    {126, 160, 46, 255}, {254, 169, 0, 255},  {44, 151, 141, 255},
    {230, 141, 0, 255}, {37, 133, 107, 255},  {218, 39, 56, 255},  {37, 135, 110, 255}, {28, 111, 70, 255},
    {165, 0, 18, 255},  {168, 186, 115, 255}, {30, 60, 153, 255},  {240, 201, 54, 255}, {232, 75, 52, 255},
    {45, 61, 111, 255},
}};

const std::array<engine::Color32, ChangeBackgroundPattern::numBoxTextures>
    ChangeBackgroundPattern::outsideColorForTexture = {{
        {240, 136, 0, 255},   {248, 112, 109, 255}, {225, 181, 5, 255},  {197, 208, 144, 255}, {164, 170, 67, 255},
        {255, 200, 30, 255},  {244, 163, 105, 255}, {134, 171, 44, 255}, {94, 189, 198, 255},  {254, 92, 70, 255},
        {255, 103, 29, 255},  {255, 171, 173, 255}, {247, 65, 80, 255},  {59, 192, 147, 255},  {205, 127, 50, 255},
        {18, 18, 18, 255},    {255, 150, 0, 255},   {79, 171, 198, 255}, {127, 220, 210, 255}, {94, 189, 198, 255},
        {255, 108, 107, 255},
    }};

std::string ChangeBackgroundPattern::PatternPath(int index) {
    return "Textures/BoxPatterns/Pattern_" + std::to_string(index) + ".png";
}

// A full bag of 21 gives positions 0 to 19. Erasing keeps the bag in ascending order, so number 20
// stays at the end until it is alone and cannot close one bag and open the next.
int ChangeBackgroundPattern::DrawPosition(int bagSize) {
    return bagSize <= 1 ? 0 : engine::Random::Range(0, bagSize - 1);
}

// [SECTION] Start

void ChangeBackgroundPattern::Start() {
    if (!animateBox)
        if (auto root = engine::GameObject::Find("root_box")) animateBox = root->GetComponent<AnimateBox>();
    regularShader = engine::Shader::Find(kRegularShader);
    transitionShader = engine::Shader::Find(kTransitionShader);
    if (!button) button = engine::GameObject::Find("Button_Pattern");

    boxMaterial = nullptr;
    // The loop does not stop at a match, so with several matching materials the last one is used.
    if (auto box = engine::GameObject::Find("box"))
        if (auto renderer = box->GetComponent<engine::Renderer>())
            for (const auto& material : renderer->sharedMaterials())
                if (material && material->name().find("boxInside") != std::string::npos) boxMaterial = material;
    if (!boxMaterial) engine::Debug::Log("ERROR!! Couldn't find boxInside material on box");
    dishMaterial = nullptr;
    if (auto dish = engine::GameObject::Find("cylinder")) {
        auto renderer = dish->GetComponent<engine::Renderer>();
        dishMaterial = renderer ? renderer->sharedMaterial() : nullptr;
        if (!dishMaterial) engine::Debug::Log("ERROR!! Couldn't find dish material");
    }
    // The first switch writes to the materials and to animateBox, so it has to follow the lookups
    // above. loadPattern must be set by now as well, or the box starts with a null texture.
    ResetPatternList();
    SwitchToRandomBoxTexture();
}

void ChangeBackgroundPattern::ResetPatternList() {
    randomBoxTextures.resize(numBoxTextures);
    std::iota(randomBoxTextures.begin(), randomBoxTextures.end(), 0);
}

// [SECTION] Switching

void ChangeBackgroundPattern::SwitchToRandomBoxTexture() {
    if (randomBoxTextures.empty()) ResetPatternList();
    const int position = DrawPosition(static_cast<int>(randomBoxTextures.size()));
    const int number = randomBoxTextures[static_cast<size_t>(position)];
    randomBoxTextures.erase(randomBoxTextures.begin() + position);
    // Refilled as soon as the last number is taken, so the bag is not left empty between calls.
    if (randomBoxTextures.empty()) ResetPatternList();
    SwitchToBoxTexture(number, false);
}

void ChangeBackgroundPattern::SwitchToNextBoxTexture() {
    // The button is off while a scroll runs; a call that reaches here anyway changes nothing.
    if (Transitioning()) return;
    EnableButton(false);
    // A step by the button puts all 21 numbers back, so a later random draw can repeat patterns
    // already seen.
    ResetPatternList();
    SwitchToBoxTexture(currentBoxPattern >= numBoxTextures - 1 ? 0 : currentBoxPattern + 1, true);
    auto source = GetComponent<engine::AudioSource>();
    if (source && source->clip())
        if (auto audio = VumoAudio::AudioManager::Instance())
            if (auto player = audio->Play(source->clip())) {
                // The clip sounds through the manager's player, not the component's own source, so
                // that source's volume and pitch are carried over by hand.
                player->Source()->SetVolume(source->volume());
                player->Source()->SetPitch(source->pitch());
            }
}

void ChangeBackgroundPattern::SwitchToBoxTexture(int index, bool animate) {
    if (index < 0 || index >= numBoxTextures) {
        engine::Debug::LogWarning("No box pattern " + std::to_string(index));
        return;
    }
    // Read before the indices change below, because Transitioning compares them.
    const bool wasScrolling = Transitioning();
    // After a failed load newPattern is null, and oldPattern then keeps its value.
    if (newPattern) oldPattern = newPattern;
    newPattern = loadPattern ? loadPattern(PatternPath(index)) : nullptr;
    if (!newPattern) engine::Debug::LogWarning("The box pattern is missing: " + PatternPath(index));
    // For an animated change this is what makes Transitioning true, so that Update takes over from
    // the next call.
    animateToBoxPattern = index;
    if (animate) {
        scroll = kScrollStart;
        if (boxMaterial) {
            if (transitionShader) boxMaterial->SetShader(transitionShader);
            boxMaterial->SetTexture("_SwitchTex", newPattern);
            boxMaterial->SetFloat("_Scroll", kScrollStart);
        }
    } else {
        // An instant switch also ends a scroll under way, which would otherwise keep the button off.
        currentBoxPattern = index;
        if (dishMaterial) dishMaterial->SetColor(kLightColor, FromBytes(colorForTexture[static_cast<size_t>(index)]));
        if (boxMaterial) boxMaterial->SetMainTexture(newPattern);
        if (wasScrolling) {
            scroll = kScrollStart;
            if (boxMaterial) {
                boxMaterial->SetTexture("_SwitchTex", nullptr);
                boxMaterial->SetFloat("_Scroll", kScrollStart);
                if (regularShader) boxMaterial->SetShader(regularShader);
            }
            EnableButton(true);
        }
        // The material already points at the new picture here. The comparison covers a loader that
        // returns the same texture again, which would otherwise be released while on show.
        if (oldPattern != newPattern) Release(oldPattern);
    }
    if (dishMaterial) {
        const engine::Color light = dishMaterial->GetColor(kLightColor);
        // Adding 0.5 rounds to the nearest byte value: 232 / 255 scaled back may land just under
        // 232, and a bare cast would make that 231.
        prevR = static_cast<float>(static_cast<int>(light.r * 255.0f + 0.5f));
        prevG = static_cast<float>(static_cast<int>(light.g * 255.0f + 0.5f));
        prevB = static_cast<float>(static_cast<int>(light.b * 255.0f + 0.5f));
    } else {
        // currentBoxPattern is already the new pattern after an instant switch and still the one
        // being left at the start of a scroll, so either way this is the colour to start from.
        const engine::Color32 light = colorForTexture[static_cast<size_t>(currentBoxPattern)];
        prevR = light.r;
        prevG = light.g;
        prevB = light.b;
    }
    ChangeBoxOutsideColor(index);
}

void ChangeBackgroundPattern::ChangeBoxOutsideColor(int index) {
    if (index < 0 || index >= numBoxTextures || !animateBox) return;
    animateBox->SetBoxOutsideColor(FromBytes(outsideColorForTexture[static_cast<size_t>(index)]));
}

// Switches the message component and leaves the button's object active.
void ChangeBackgroundPattern::EnableButton(bool show) {
    if (!button) return;
    if (auto message = button->GetComponent<TFButtonMessage>()) message->SetEnabled(show);
}

// The callers pass oldPattern itself by reference, so it is cleared last; clearing it first would
// leave the callback without its texture.
void ChangeBackgroundPattern::Release(const engine::Ref<engine::Texture>& pattern) {
    if (pattern && releasePattern) releasePattern(pattern);
    if (oldPattern == pattern) oldPattern = nullptr;
}

// [SECTION] The scroll

void ChangeBackgroundPattern::Update() {
    if (!Transitioning()) return;
    // The share of the whole transition that this frame covers: a frame of 0.07 s gives 0.1.
    const float s = engine::Time::deltaTime() / kTransitionSeconds;
    const engine::Color32 target = colorForTexture[static_cast<size_t>(animateToBoxPattern)];
    const engine::Color32 leaving = colorForTexture[static_cast<size_t>(currentBoxPattern)];
    float* channels[3] = {&prevR, &prevG, &prevB};
    for (int c = 0; c < 3; ++c) {
        float& value = *channels[c];
        const float goal = Channel(target, c), from = Channel(leaving, c);
        // A channel that has reached its goal is left alone; a remaining fraction does not matter,
        // since the colour set below is truncated too.
        if ((static_cast<int>(value) & 0xFF) == static_cast<int>(goal)) continue;
        // The factor 2 finishes the light in half the scroll's time. For red going from 49 to 232
        // with s at 0.1 each frame adds 36.6, so it arrives in about five frames, and the clamp
        // below stops any overshoot in either direction.
        value += 2.0f * s * (goal - from);
        value = goal >= from ? std::min(value, goal) : std::max(value, goal);
    }
    if (dishMaterial)
        dishMaterial->SetColor(kLightColor,
                               engine::Color(static_cast<int>(prevR) / 255.0f, static_cast<int>(prevG) / 255.0f,
                                             static_cast<int>(prevB) / 255.0f, 1.0f));
    // 0.5 is the distance from kScrollStart to kScrollEnd, so frames of 0.07 s move it by 0.05 and
    // take about ten. The min lands exactly on kScrollEnd, which the test below relies on.
    scroll = std::min(kScrollEnd, scroll + 0.5f * s);
    if (boxMaterial) boxMaterial->SetFloat("_Scroll", scroll);
    if (scroll < kScrollEnd) return;
    currentBoxPattern = animateToBoxPattern;
    scroll = kScrollStart;
    if (boxMaterial) {
        boxMaterial->SetFloat("_Scroll", kScrollStart);
        // The new picture becomes the main texture before the regular shader returns, as that
        // shader samples _MainTex alone.
        boxMaterial->SetMainTexture(newPattern);
        boxMaterial->SetTexture("_SwitchTex", nullptr);
        if (regularShader) boxMaterial->SetShader(regularShader);
    }
    // Released after the material has let go of it.
    if (oldPattern != newPattern) Release(oldPattern);
    EnableButton(true);
}

void RegisterChangeBackgroundPattern() {
    engine::TypeRegistry::Register<ChangeBackgroundPattern>();
    engine::MessageTable::Register<ChangeBackgroundPattern>("SwitchToNextBoxTexture",
                                                            &ChangeBackgroundPattern::SwitchToNextBoxTexture);
    engine::MessageTable::Register<ChangeBackgroundPattern>("SwitchToRandomBoxTexture",
                                                            &ChangeBackgroundPattern::SwitchToRandomBoxTexture);
}

} // namespace Dolbo
