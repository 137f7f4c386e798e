// The plant's material copies (MaterialCache.h) and the shared material hub and shader ids
// (MaterialHub.h, ShaderIDHub.h).
#include "games/plant_lab/kit/MaterialCache.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/ShaderIDHub.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Shader.h"

namespace Gruvio {

using engine::Material;
using engine::Ref;
using engine::Shader;

// [SECTION] Matrix properties

int MatrixPropertyID(const std::string& name) {
    // Ids for columns 1 to 3 are asked for here and dropped, since SetMatrixProperty looks them up
    // again by name. A caller keeps column 0's id alone: "_PlantWorld2Object" gives the id of
    // "_PlantWorld2Object0".
    for (int column = 1; column < 4; ++column) Shader::PropertyToID(name + std::to_string(column));
    return Shader::PropertyToID(name + "0");
}

void SetMatrixProperty(Material& material, int firstColumnId, const engine::Matrix4x4& matrix) {
    const std::string& first = Shader::IDToPropertyName(firstColumnId);
    if (first.empty()) return;
    // Cutting one character turns "_PlantWorld2Object0" into the stem the other columns share, so
    // the id passed in must be column 0's. With column 2's id the stem would still be right, but
    // column 0 would not be written.
    const std::string stem = first.substr(0, first.size() - 1);
    material.SetVector(firstColumnId, matrix[0]);
    for (int column = 1; column < 4; ++column)
        material.SetVector(Shader::PropertyToID(stem + std::to_string(column)), matrix[column]);
}

// [SECTION] The cache

MaterialCache::MaterialCache()
    : _color1(Shader::PropertyToID("_Color1")), _color2(Shader::PropertyToID("_Color2")),
      _color3(Shader::PropertyToID("_Color3")), _color4(Shader::PropertyToID("_Color4")),
      _tintAmount(Shader::PropertyToID("_TintAmount")), _tintColor(Shader::PropertyToID("_TintColor")),
      _tintStart(Shader::PropertyToID("_TintStart")),
      _greenTintAmountMultiplier(Shader::PropertyToID("_GreenTintAmountMultiplier")),
      _plantWorld2Object(MatrixPropertyID("_PlantWorld2Object")), _deformPos(Shader::PropertyToID("_DeformPos")),
      _deformScale(Shader::PropertyToID("_DeformScale")) {}

// Looks the shared material up by address, not by name, so two materials with equal names get
// separate copies. A new copy starts with the shared material's values: the setters reach the
// copies that exist when they run, so a colour set or tint given earlier has to be given again
// after a new copy is made.
Ref<Material> MaterialCache::Get(const Ref<Material>& shared) {
    if (!shared) return {};
    for (const auto& entry : _materials)
        if (entry.sharedMaterial.get() == shared.get() && entry.materialInstance) return entry.materialInstance;
    auto instance = engine::MakeRef<Material>(*shared);
    // SetColorSet picks its colours by this name, so renaming a copy can change which set it
    // takes.
    instance->SetName(shared->name());
    _materials.push_back({shared, instance});
    return instance;
}

// Matches the copy and not the shared material, so passing a shared material gives null, as does
// asking about a copy after Destroy.
Ref<Material> MaterialCache::GetShared(const Ref<Material>& instance) const {
    if (!instance) return {};
    for (const auto& entry : _materials)
        if (entry.materialInstance.get() == instance.get()) return entry.sharedMaterial;
    return {};
}

engine::Color MaterialCache::ToShaderColor(const engine::Color32& c) {
    // 255 becomes 1 and 51 becomes 0.2; alpha is scaled like the colours.
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::string MaterialCache::KeepOriginalColorsName() {
    auto hub = MaterialHub::Instance();
    return hub && hub->mouthKeepOriginalColorsMaterial ? hub->mouthKeepOriginalColorsMaterial->name() : std::string();
}

void MaterialCache::SetColorSet(std::span<const engine::Color32> colours,
                                std::span<const engine::Color32> baseColours) {
    const std::string keep = KeepOriginalColorsName();
    const int ids[4] = {_color1, _color2, _color3, _color4};
    for (const auto& entry : _materials) {
        if (!entry.materialInstance) continue;
        // Without a keep name every copy takes `colours`; the empty test stops a copy with an
        // empty name from matching.
        const auto set = !keep.empty() && entry.materialInstance->name() == keep ? baseColours : colours;
        // Index i pairs with ids[i], so the order of the ids above decides which entry goes to
        // which property. A set of two writes "_Color1" and "_Color2"; entries past the fourth are
        // ignored.
        for (std::size_t i = 0; i < 4 && i < set.size(); ++i)
            entry.materialInstance->SetColor(ids[i], ToShaderColor(set[i]));
    }
}

void MaterialCache::SetTint(const engine::Color& colour, float amount, float tintStart,
                            float greenTintAmountMultiplier) {
    for (const auto& entry : _materials) {
        if (!entry.materialInstance) continue;
        entry.materialInstance->SetFloat(_tintAmount, amount);
        entry.materialInstance->SetColor(_tintColor, colour);
        entry.materialInstance->SetFloat(_tintStart, tintStart);
        entry.materialInstance->SetFloat(_greenTintAmountMultiplier, greenTintAmountMultiplier);
    }
}

void MaterialCache::SetDeformTransform(const engine::Vector3& position, const engine::Vector3& scale) {
    for (const auto& entry : _materials) {
        if (!entry.materialInstance) continue;
        // The fourth component is 0 for the scale and 1 for the position, as for a direction and a
        // point: a position of (1, 2, 0) is written as (1, 2, 0, 1).
        entry.materialInstance->SetVector(_deformScale, engine::Vector4(scale, 0.0f));
        entry.materialInstance->SetVector(_deformPos, engine::Vector4(position, 1.0f));
    }
}

void MaterialCache::SetTRS(const engine::Matrix4x4& worldToLocal) {
    for (const auto& entry : _materials)
        if (entry.materialInstance) SetMatrixProperty(*entry.materialInstance, _plantWorld2Object, worldToLocal);
}

// The copies are destroyed even while others still hold a Ref from Get, so such Refs must not be
// used afterwards. The cache itself stays usable: the next Get makes a fresh copy.
void MaterialCache::Destroy() {
    for (auto& entry : _materials) {
        entry.sharedMaterial.reset();
        if (entry.materialInstance) engine::Object::DestroyImmediate(entry.materialInstance);
        entry.materialInstance.reset();
    }
    _materials.clear();
}

// [SECTION] The material hub

const std::array<const char*, MaterialHub::kMaterialCount>& MaterialHub::MaterialNames() {
    // The order must match Slot, because LoadMaterials stores the asset named at index i in the
    // field at index i. Too few names would still compile and leave null pointers at the end, from
    // which no string can be built.
    static const std::array<const char*, kMaterialCount> kNames = {
        "colorSwapMaterial",
        "pottedPlantMaterial",
        "pottedPlantAccessoryMaterial",
        "pottedPlantTransparentAccessoryMaterial",
        "pottedPlantEyeMaterial",
        "pottedPlantEyeLidMaterial",
        "pottedPlantMouthMaterial",
        "fadeMaterial",
        "pipeDeformMaterial",
        "algaBubbleColorSwap",
        "algaeAccessoryMaterial",
        "mouthMaterial",
        "accessoryMaterial",
        "eyeMaterial",
        "eyeLidMaterial",
        "pottedPlantMouthKeepOriginalColorsMaterial",
        "pottedPlantColorSwappedAccessoryMaterial",
        "mouthKeepOriginalColorsMaterial",
        "colorSwapAccessoryMaterial",
    };
    return kNames;
}

Ref<Material>* MaterialHub::Slot(int index) {
    // The table holds this hub's own field addresses, so it is built on each call and cannot be
    // static. Index 17 gives mouthKeepOriginalColorsMaterial; -1 and 19 give null.
    Ref<Material>* slots[kMaterialCount] = {&colorSwapMaterial,
                                            &pottedPlantMaterial,
                                            &pottedPlantAccessoryMaterial,
                                            &pottedPlantTransparentAccessoryMaterial,
                                            &pottedPlantEyeMaterial,
                                            &pottedPlantEyeLidMaterial,
                                            &pottedPlantMouthMaterial,
                                            &fadeMaterial,
                                            &pipeDeformMaterial,
                                            &algaBubbleColorSwap,
                                            &algaeAccessoryMaterial,
                                            &mouthMaterial,
                                            &accessoryMaterial,
                                            &eyeMaterial,
                                            &eyeLidMaterial,
                                            &pottedPlantMouthKeepOriginalColorsMaterial,
                                            &pottedPlantColorSwappedAccessoryMaterial,
                                            &mouthKeepOriginalColorsMaterial,
                                            &colorSwapAccessoryMaterial};
    return index >= 0 && index < kMaterialCount ? slots[index] : nullptr;
}

// A result below kMaterialCount means that some assets were missing. A field whose asset fails to
// load keeps what it held, so a repeated call does not clear it.
int MaterialHub::LoadMaterials() {
    int loaded = 0;
    for (int i = 0; i < kMaterialCount; ++i) {
        const std::string name = MaterialNames()[static_cast<std::size_t>(i)];
        auto material = ScopedAssets::Load<Material>("Materials/Hub/" + name + ".mat");
        if (!material) {
            engine::Debug::LogWarning("[MaterialHub] No material Materials/Hub/" + name + ".mat in the game's content");
            continue;
        }
        // The name the cache and the accessory manager compare by.
        material->SetName(name);
        *Slot(i) = material;
        ++loaded;
    }
    return loaded;
}

void RegisterMaterialHub() { engine::TypeRegistry::Register<MaterialHub>(); }

// [SECTION] Shader ids

namespace {

std::unique_ptr<ShaderIDHub>& ShaderIDHubSlot() {
    static std::unique_ptr<ShaderIDHub> hub;
    return hub;
}

// Registered while the program's statics are initialised. The reset empties the slot, so the next
// Instance call builds a new hub and looks its ids up afresh.
const bool kShaderIDHubReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "plants: the shader id hub",
                                   [] { ShaderIDHubSlot().reset(); });

} // namespace

// The six ids fill pottedPlant by position, so their order has to follow its fields.
ShaderIDHub::ShaderIDHub()
    : pushZ(Shader::PropertyToID("_PushZ")), pottedPlant{Shader::PropertyToID("_HorizontalSwaying"),
                                                         Shader::PropertyToID("_HorizontalSwayingOffset"),
                                                         Shader::PropertyToID("_HorizontalSwayingSpeed"),
                                                         Shader::PropertyToID("_VerticalSwaying"),
                                                         Shader::PropertyToID("_VerticalSwayingOffset"),
                                                         Shader::PropertyToID("_VerticalSwayingSpeed")} {}

// The hub is made on first use. The reference lasts until SetInstance or the registered reset
// frees the hub, so it must not be kept across either.
ShaderIDHub& ShaderIDHub::Instance() {
    auto& hub = ShaderIDHubSlot();
    if (!hub) hub = std::make_unique<ShaderIDHub>();
    return *hub;
}

// Takes ownership and frees the previous hub. Passing null empties the slot, and the next Instance
// call then builds the default one.
void ShaderIDHub::SetInstance(std::unique_ptr<ShaderIDHub> hub) { ShaderIDHubSlot() = std::move(hub); }

} // namespace Gruvio
