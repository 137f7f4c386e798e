// The game's art through the scoped asset maps, and the templates built from its data.
#include "games/animal_doctor/scenes/DoctorArt.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

#include <map>
#include <memory>
#include <set>

namespace Pawlo::DoctorArt {
namespace {

using engine::GameObject;
using engine::Ref;

struct VisitArt {
    std::map<std::string, Ref<GameObject>> templates;
    // The room layouts read this visit, by path.
    std::map<std::string, std::shared_ptr<const RoomLayout>> layouts;
    std::set<std::string> missing;
    // The shared materials, by tint layer: pictures made as meshes and sprites.
    std::map<TintLayer, Ref<engine::Material>> meshMaterials, spriteMaterials;
    // Every look-up of the scope's art goes through the resource map. Held for the visit: a scene
    // switch releases the assets nobody holds, and reading the map anew on the first look-up after
    // each switch took most of a switch's time.
    Ref<VumoCore::Resources::ResourceMap> resourceMap;
};

VisitArt& Art() {
    static VisitArt art;
    return art;
}

const bool kArtReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                      "animal doctor: the visit's templates", [] { Art() = {}; });

void Missing(const std::string& what) {
    if (Art().missing.insert(what).second) engine::Debug::LogWarning("Animal doctor: no " + what + " in the content");
}

Ref<engine::Object> Load(const std::string& path, const engine::Type& type) {
    if (auto& map = Art().resourceMap; !map)
        map = engine::Resources::Load<VumoCore::Resources::ResourceMap>("ResourceMap");
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load(reference, type);
    if (!request) return nullptr;
    auto asset = request->asset();
    return type.IsInstance(asset.get()) ? asset : nullptr;
}

// The art's folders whose pictures the content build makes meshes of (the rest are sprites in
// atlases); asking for the wrong kind would log a failed load.
bool IsMeshPicture(const std::string& path) {
    for (const char* folder : {"WaitingRoom/Rooms/", "Gui/Curtains/", "Gui/NightPanel/"})
        if (path.rfind(folder, 0) == 0) return true;
    return false;
}

// The interface's pictures (buttons, loaders, curtains, the night panel) keep their day colours
// at night; the rest takes the layer asked for.
TintLayer LayerOf(const std::string& path, TintLayer asked) {
    return path.rfind("Gui/", 0) == 0 ? TintLayer::Interface : asked;
}

Ref<engine::Material> MeshMaterial(TintLayer layer) {
    auto& material = Art().meshMaterials[layer];
    if (!material) material = MakeVertexTintMaterial(layer);
    return material;
}

Ref<engine::Material> SpriteMaterial(TintLayer layer) {
    auto& material = Art().spriteMaterials[layer];
    if (!material) material = MakeTintMaterial(layer);
    return material;
}

// A figure or loader from its data: the frames on a sprite renderer, the named ranges, the
// pixel-perfect scale; under `parent` (a template root or a live object).
Ref<GameObject> Frames(const Ref<GameObject>& parent, const FigureData& data, int order,
                       TintLayer layer = TintLayer::Figure) {
    std::vector<Ref<engine::Sprite>> frames;
    for (const auto& path : data.frames) {
        auto frame = Sprite(path);
        if (!frame) {
            Missing("frame " + path);
            return nullptr;
        }
        frames.push_back(frame);
    }
    auto go = GameObject::Create("Frames");
    go->transform()->SetParent(parent->transform(), false);
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(SpriteMaterial(layer));
    renderer->SetSprite(frames.front());
    renderer->SetSortingOrder(order);
    go->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::move(frames));
    auto helper = go->AddComponent<SpriteAnimsHelper>();
    helper->AtlasAnimations = data.ranges;
    helper->customScale = 1.0f / data.pixelsPerUnit;
    return go;
}

bool ReadData(const std::string& path, FigureData& data) {
    const std::string text = Text(path);
    if (text.empty()) {
        Missing(path);
        return false;
    }
    std::string error;
    if (ReadFigure(text, data, error)) return true;
    engine::Debug::LogError("Animal doctor: " + path + " refused: " + error);
    return false;
}

} // namespace

std::string Text(const std::string& path) {
    auto asset = Load(path, engine::Type::Of<engine::TextAsset>()).As<engine::TextAsset>();
    return asset ? asset->text() : std::string();
}

std::shared_ptr<const RoomLayout> ReadLayout(const std::string& path, std::string& error) {
    auto& layout = Art().layouts[path];
    if (layout) return layout;
    auto read = std::make_shared<RoomLayout>();
    if (ReadRoomLayout(Text(path), *read, error)) layout = std::move(read);
    return layout;
}

Ref<engine::Sprite> Sprite(const std::string& path) {
    return Load(path, engine::Type::Of<engine::Sprite>()).As<engine::Sprite>();
}

Ref<engine::Mesh> Mesh(const std::string& path) {
    return Load(path, engine::Type::Of<engine::Mesh>()).As<engine::Mesh>();
}

Ref<engine::AudioClip> Sound(const std::string& name) {
    for (const std::string& path : {"Audio/Music/" + name + ".tune", "Audio/Effects/" + name + ".wav",
                                    "Audio/" + name + ".wav", "Audio/" + name + ".aiff"})
        if (auto clip = Load(path, engine::Type::Of<engine::AudioClip>()).As<engine::AudioClip>()) return clip;
    Missing("sound " + name);
    return nullptr;
}

Ref<GameObject> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& path,
                        engine::Vector3 position, int order, TintLayer layer) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(position);
    layer = LayerOf(path, layer);
    if (auto sprite = IsMeshPicture(path) ? nullptr : Sprite(path)) {
        auto renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSharedMaterial(SpriteMaterial(layer));
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
    } else if (auto mesh = Mesh(path)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(MeshMaterial(layer));
        renderer->SetSortingOrder(order);
    } else {
        Missing("picture " + path);
    }
    return go;
}

Ref<GameObject> FigureTemplate(const std::string& key) {
    auto& templates = Art().templates;
    if (auto it = templates.find(key); it != templates.end()) return it->second;
    FigureData data;
    Ref<GameObject> root;
    if (ReadData(key + "/Figure.json", data)) {
        engine::TemplateScope scope;
        root = GameObject::Create((data.healed ? "Healed" : "Sick") + data.name);
        if (!Frames(root, data, 10)) {
            root = nullptr;
        } else if (data.hasCollider) {
            // (the frames are scaled when a copy wakes; the collider stands on the unscaled root)
            const float s = SpriteAnimsHelper::PixelPerfectScale(5.0f, 1136.0f, 1.0f / data.pixelsPerUnit);
            auto circle = root->AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(data.colliderRadius * s);
            circle->SetOffset(data.colliderOffset * s);
        }
    }
    templates[key] = root;
    return root;
}

Ref<GameObject> Loader(const Ref<GameObject>& parent, const std::string& name) {
    FigureData data;
    if (!ReadData("Gui/" + name + "/Loader.json", data)) return nullptr;
    auto go = GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetParent(parent->transform(), false);
    if (!Frames(go, data, 40, TintLayer::Interface)) return nullptr;
    return go;
}

int PrefetchFigures(const std::vector<std::string>& keys) {
    int started = 0;
    for (const std::string& key : keys) {
        if (Art().templates.count(key)) continue;
        // The content build packs a figure's frames into "<folder>/<its last name>.atlas" beside
        // them, a picture the resource map does not list: found beside the first frame.
        const std::string name = key.substr(key.rfind('/') + 1);
        auto frame = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key + "/" + name + "_0.svg");
        if (!frame) continue;
        const std::string framePath = frame->AssetPath();
        const std::string atlas = framePath.substr(0, framePath.rfind('/') + 1) + name + ".atlas";
        if (VumoCore::Resources::ResourceReferenceLoader::Prefetch(frame->AssetBundleName(), atlas)) ++started;
    }
    return started;
}

void ForgetTemplates() { Art().templates.clear(); }

} // namespace Pawlo::DoctorArt
