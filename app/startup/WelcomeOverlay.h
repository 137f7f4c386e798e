// WelcomeOverlay: what the first scene shows on top of its world, until the title and home menu
// exist: the greeting in the device's language (it follows a change of locale), the app's pip
// picture loaded from its asset bundle by GUID through the resource loader, and the hidden
// version line that a three-finger hold shows for ten seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <string>

namespace VumoLocalization {
class Locale;
}

namespace PipkinApp {

// The pip picture's GUID (content/Assets/Pipkin/Core/PipkinPip.svg, bundle "pipkin_core").
inline constexpr const char* kPipkinPipGuid = "f27554e0659a2538bd5a452a840f564a";
// The cat, a vertex-coloured mesh tessellated from content/Assets/Pipkin/Core/Characters/Pumpkin.svg.
inline constexpr const char* kPumpkinMeshGuid = "d839258623804c4dbb4f85977c937118";
inline constexpr const char* kGreetingKey = "pipkin.title.greeting";
inline constexpr const char* kGreetingDefault = "Hello! Let's play!";

// Adds the overlay's objects under `sceneRoot`: the pip stands at `pipPosition`, the cat at
// `catPosition`.
void AddWelcomeOverlay(const engine::Ref<engine::Transform>& sceneRoot, engine::Vector3 pipPosition,
                       engine::Vector3 catPosition);

// Keeps a UI text showing a localized string.
class LocalizedGreeting : public engine::Component {
public:
    std::string Key = kGreetingKey;
    std::string DefaultText = kGreetingDefault;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnLocaleChanged(const VumoLocalization::Locale& previous, const VumoLocalization::Locale& current);
    bool m_Subscribed = false;
};

// Loads a texture by GUID over frames and shows it as a sprite on this object.
class BundleSprite : public engine::Component {
public:
    std::string Guid;
    float PixelsPerUnit = 100.0f;
    void Start() override;
    const std::string& error() const { return m_Error; }
    bool loaded() const { return m_Loaded; }

private:
    engine::Routine Load();
    std::string m_Error;
    bool m_Loaded = false;
};

// Loads a mesh by GUID over frames and draws it on this object with the vertex-colour shader.
class BundleMesh : public engine::Component {
public:
    std::string Guid;
    void Start() override;
    const std::string& error() const { return m_Error; }
    bool loaded() const { return m_Loaded; }

private:
    engine::Routine Load();
    std::string m_Error;
    bool m_Loaded = false;
};

} // namespace PipkinApp
