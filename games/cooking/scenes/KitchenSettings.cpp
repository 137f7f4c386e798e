// The kitchen's food settings and device settings (see the header).
#include "games/cooking/scenes/KitchenSettings.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodCounter.h"
#include "games/cooking/kit/Diagnostics.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/tray/TrayShelfLink.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Application.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <vector>

namespace Brasko {

using engine::Ref;

namespace {

std::string ContentText(const std::string& key) {
    auto text = GamesKit::LoadScopedAsset<engine::TextAsset>(key);
    if (!text) engine::Debug::LogWarning("Kitchen setting missing: " + key);
    return text ? text->bytesString() : std::string();
}

// A soft ellipse in the view's plane, opaque in the middle and clear at its rim. The shadow puts
// its top 7 above the food's middle and stretches it over the distance down to the table and 4
// more: the ellipse a little above 0.78 of that height lies on the table top behind the food's
// lower edge, under a food lying there.
Ref<engine::Mesh> ShadowEllipse() {
    constexpr int kRim = 24;
    constexpr float kY = -0.78f, kHalfWidth = 0.6f, kHalfHeight = 0.04f;
    std::vector<engine::Vector3> vertices{{0.0f, kY, 0.0f}};
    std::vector<engine::Color> colors{{1, 1, 1, 1}};
    std::vector<int> triangles;
    for (int i = 0; i < kRim; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRim;
        vertices.push_back({kHalfWidth * std::cos(a), kY + kHalfHeight * std::sin(a), 0.0f});
        colors.push_back({1, 1, 1, 0});
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % kRim, 1 + i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("FoodShadow");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<FoodDeviceLockFilter> LimitFilter(const std::string& key) {
    const std::string text = ContentText(key);
    return ReadFoodDeviceLockFilterText(text, key);
}

} // namespace

Ref<GamesKit::Zuduze::DeviceLockFilter> KitchenFilter(const std::string& key) {
    return GamesKit::Zuduze::ReadDeviceLockFilterText(ContentText(key), key);
}

void FillFoodSettings(FoodController& fc) {
    // To the mouth over the first half of the eating time, easing in and out.
    fc.FoodEatCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f);
    // Kept whole a moment, then shrunk away: nothing is left when the object goes at 0.65.
    fc.FoodEatScaleCurve =
        engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, 0.05f}, {0.65f, 1.0f}}, engine::CurveInterpolation::Smooth);
    // The pick-up pop: squashed by 0.2 at a third of its 0.24 s and back.
    fc.FoodSelectPopScaleCurve =
        engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}}, engine::CurveInterpolation::Smooth);
    fc.FoodEatTime = 0.8f;
    fc.ShadowMesh = ShadowEllipse();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    material->SetColor({0.25f, 0.14f, 0.08f, 0.9f});
    material->SetRenderQueue(2005); // under the food, which draws from 2010
    fc.ShadowMaterial = material;
    fc.SmallScreenFilter = KitchenFilter("Filters/SmallScreen.json");
}

void AddFoodSmoke(ParticleHub& hub) {
    engine::Ref<engine::GameObject> smoke;
    {
        engine::TemplateScope templates;
        smoke = engine::GameObject::Create("FoodSmoke");
        auto puff = smoke->AddComponent<engine::ParticleSystem>();
        puff->main().duration = 1.0f;
        puff->main().loop = false;
        puff->main().playOnAwake = false;
        puff->main().startLifetime = engine::MinMaxCurve(0.9f, 1.4f);
        puff->main().startSpeed = engine::MinMaxCurve(0.6f, 1.2f);
        puff->main().startSize = engine::MinMaxCurve(0.5f, 0.9f);
        puff->main().gravityModifier = engine::MinMaxCurve(-0.08f);
        puff->main().startColor =
            engine::MinMaxGradient(engine::Color{0.92f, 0.9f, 0.88f, 0.5f}, engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
        puff->main().maxParticles = 40;
        puff->emission().rateOverTime = engine::MinMaxCurve(0.0f);
        puff->shape().shapeType = engine::ParticleSystemShapeType::Circle;
        puff->shape().radius = 0.3f;
        puff->sizeOverLifetime().enabled = true;
        puff->sizeOverLifetime().size = engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 0.6f, 1, 1.6f));
        puff->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
        puff->SetDiscSoftness(0.6f);
        hub.FoodSmoke = smoke->AddComponent<ParticleEffect>();
    }
    hub.templateObjects.push_back(smoke);
}

void AddShadowTable(const Ref<engine::GameObject>& parent, float top, float halfWidth) {
    auto go = GamesKit::SceneBuilding::Child(parent, "ShadowTable", {0.0f, top - 0.5f, 0.0f});
    go->SetLayer(kShadowLayer);
    go->AddComponent<engine::BoxCollider>()->SetSize({2.0f * halfWidth + 2.0f, 1.0f, 6.0f});
}

void AddDeviceSettings(const Ref<engine::GameObject>& systems) {
    using GamesKit::SceneBuilding::Child;
    auto go = Child(systems, "DeviceSettings");
    go->SetActive(false);
    auto limiter = go->AddComponent<SimplyLimiter>();
    const LimiterList list = ReadLimiterListText(ContentText("Filters/Limiter.json"), "Filters/Limiter.json");
    for (const auto& key : list.filters) limiter->DeviceLockFilters.push_back(LimitFilter(key));
    if (!list.defaultFilter.empty()) limiter->DefaultDeviceLockFilter = LimitFilter(list.defaultFilter);
    go->AddComponent<QualitySet>()->AntialiasingFilter = KitchenFilter("Filters/Antialiasing.json");
    go->AddComponent<FrameRate>();
    auto textures = go->AddComponent<TextureController>();
    auto high = KitchenFilter("Filters/TextureHigh.json"), medium = KitchenFilter("Filters/TextureMedium.json");
    for (const char* food : {"Bread", "Broccoli", "Carrot", "Fish", "Meat", "Potato", "Sausage", "Tomato"}) {
        auto proxy = engine::MakeRef<GamesKit::Zuduze::ProxyTexture>();
        proxy->HighResFilter = high;
        proxy->MediumResFilter = medium;
        proxy->DefaultResTexture = std::string("Food/Textures/") + food;
        proxy->MediumResTexture = proxy->DefaultResTexture + "_medium";
        proxy->HighResTexture = proxy->DefaultResTexture + "_high";
        textures->Textures.push_back(proxy);
    }
    // The developer's readouts (drawn only while the developer overlay is on).
    auto readouts = Child(systems, "DeveloperReadouts");
    readouts->AddComponent<FPSCounter>();
    auto label = readouts->AddComponent<Version>();
    label->version = "cooking";
    label->build = engine::Application::version();
    // The counter's real food includes what the tray holds.
    readouts->AddComponent<FoodCounter>()->trayFoodCount = [] {
        auto t = TrayShelfLink::Current();
        return t ? t->FoodCount() : 0;
    };
    go->SetActive(true);
}

} // namespace Brasko
