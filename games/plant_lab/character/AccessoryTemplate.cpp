// The accessory template builder (AccessoryTemplate.h).
#include "games/plant_lab/character/AccessoryTemplate.h"

#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

namespace Gruvio {

using engine::Ref;
using nlohmann::json;

namespace {

// The material's name and ".mat" are appended directly, so the closing slash is needed:
// "eyeMaterial" becomes ".../Materials/Hub/eyeMaterial.mat".
constexpr const char* kAccessoryMaterialsFolder = "Assets/Games/Gruvio/Content/_Resources_/Materials/Hub/";

// The hub's material of that name from the bundle (named after it), else a plain one on the shader.
Ref<engine::Material> AccessoryTemplateMaterial(const std::string& name, const std::string& shaderName,
                                                engine::AssetImportContext* context) {
    Ref<engine::Material> material;
    if (context && context->loadDependency)
        material = context
                       ->loadDependency(std::string(kAccessoryMaterialsFolder) + name + ".mat",
                                        engine::Type::Of<engine::Material>())
                       .As<engine::Material>();
    if (!material) {
        // This fallback covers both a context without a loader and a material that fails to load.
        // An empty shader name selects the colour-swap shader, and if the shader is not found
        // either the result is null, which leaves the slot without a material.
        auto shader = engine::Shader::Find(shaderName.empty() ? kColorSwapShader : shaderName);
        if (!shader) return nullptr;
        material = engine::MakeRef<engine::Material>(shader);
    }
    // The accessory manager finds slots to swap by exact name, so the fallback material must carry
    // the hub's name too; without it the swap would pass it by.
    material->SetName(name);
    return material;
}

// Every clip a state (the first, or "Idle", the default), the face parameters, and the triggers'
// ways in and out: happy to the happy reaction and back, fed to chewing, chewing finished back.
Ref<engine::AnimatorController> AccessoryTemplateFaceController(const engine::SkinnedModel& model, bool mouth) {
    // Builds one layer from the model's clips, with each state named after its clip. The
    // transitions refer to states and parameters by these strings, so renaming a clip in the model
    // silently removes the reaction tied to it.
    auto controller = engine::MakeRef<engine::AnimatorController>();
    using engine::AnimatorControllerParameterType;
    auto& parameters = controller->parameters();
    parameters.push_back({"personality", AnimatorControllerParameterType::Float});
    parameters.push_back({"triggerHappy", AnimatorControllerParameterType::Trigger});
    if (mouth) {
        parameters.push_back({"fed", AnimatorControllerParameterType::Trigger});
        parameters.push_back({"chewing", AnimatorControllerParameterType::Bool});
        parameters.push_back({"chewingFinished", AnimatorControllerParameterType::Trigger});
    }
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base Layer";
    for (const auto& clip : model.clips()) {
        // Null clips are skipped, so the layer can end up with fewer states than the model has
        // clip entries.
        if (!clip) continue;
        controller->AddClip(clip);
        engine::AnimatorStateDefinition state;
        state.name = clip->name();
        state.clip = clip->name();
        // States other than these two play to their end (exit time 1) and then blend to "Idle"
        // over 0.1. "Idle" is the resting state and needs no way back, while "MouthChewOpen" must
        // hold until chewing is reported finished.
        if (state.name != "Idle" && state.name != "MouthChewOpen") {
            engine::AnimatorTransition back;
            back.to = "Idle";
            back.hasExitTime = true;
            back.exitTime = 1.0f;
            back.duration = 0.1f;
            state.transitions.push_back(back);
        }
        if (state.name == "MouthChewOpen") {
            engine::AnimatorTransition done;
            done.to = "Idle";
            done.duration = 0.1f;
            // There is no exit time on this transition: the trigger alone ends the chewing,
            // however many times the clip has played.
            done.conditions.push_back({"chewingFinished", engine::AnimatorConditionMode::If, 0});
            state.transitions.push_back(done);
        }
        layer.states.push_back(state);
    }
    auto has = [&](const char* name) {
        return std::any_of(layer.states.begin(), layer.states.end(), [&](const auto& s) { return s.name == name; });
    };
    // Without an "Idle" clip the first state becomes the default, and a model with no clips gets
    // an empty default name.
    layer.defaultState = has("Idle") ? "Idle" : (layer.states.empty() ? std::string() : layer.states.front().name);
    const char* happy = mouth ? "MouthReactHappy" : "EyeReactionHappy";
    // The transition is added only if its target state exists. A model without the happy clip
    // still has the triggerHappy parameter, but setting it moves nothing.
    if (has(happy)) {
        engine::AnimatorTransition t;
        t.to = happy;
        t.duration = 0.1f;
        t.conditions.push_back({"triggerHappy", engine::AnimatorConditionMode::If, 0});
        // As an any-state transition, the reaction can start from whichever state the face is in,
        // chewing included.
        layer.anyStateTransitions.push_back(t);
    }
    if (mouth && has("MouthChewOpen")) {
        engine::AnimatorTransition t;
        t.to = "MouthChewOpen";
        t.duration = 0.1f;
        t.conditions.push_back({"fed", engine::AnimatorConditionMode::If, 0});
        layer.anyStateTransitions.push_back(t);
    }
    controller->layers().push_back(layer);
    return controller;
}

} // namespace

// Puts the accessory component on the root first and hangs the model under it afterwards, so the
// root returned holds an accessory even when the model part is cut short.
Ref<engine::GameObject> BuildAccessoryTemplate(const json& params, engine::AssetImportContext* context) {
    // The JSON library's value() throws on anything but an object, so other input falls back to
    // the defaults here. A key that is present with the wrong type still throws.
    const bool object = params.is_object();
    const std::string name = object ? params.value("name", std::string("Accessory")) : std::string("Accessory");
    const std::string kind = object ? params.value("kind", std::string("Accessory")) : std::string("Accessory");
    const std::string shader = object ? params.value("shader", std::string()) : std::string();
    auto root = engine::GameObject::Create(name);
    Ref<Accessory> accessory;
    // An unknown kind is not an error; it yields a plain Accessory.
    if (kind == "Eye") accessory = root->AddComponent<EyeAccessory>();
    else if (kind == "Mouth") accessory = root->AddComponent<MouthAccessory>();
    else accessory = root->AddComponent<Accessory>();
    const std::string modelPath = object ? params.value("model", std::string()) : std::string();
    // With no model path or no loader the bare root is returned without a log entry, unlike a
    // model that was named and failed to load.
    if (modelPath.empty() || !context || !context->loadDependency) return root;

    const bool rigged = object && params.value("rigged", false);
    Ref<engine::GameObject> tree;
    Ref<engine::SkinnedModel> model;
    if (rigged) {
        model = context->loadDependency(modelPath, engine::Type::Of<engine::SkinnedModel>()).As<engine::SkinnedModel>();
        // The material passed here is only a starting one; the slot loop further down replaces it
        // with the material for the kind.
        if (model) tree = model->Instantiate(AccessoryTemplateMaterial("accessoryMaterial", shader, context));
    } else if (auto mesh = context->loadDependency(modelPath, engine::Type::Of<engine::Mesh>()).As<engine::Mesh>()) {
        tree = engine::GameObject::Create(name);
        tree->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        tree->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            AccessoryTemplateMaterial("accessoryMaterial", shader, context));
    }
    if (!tree) {
        engine::Debug::LogError("[AccessoryTemplate] " + name + ": the model " + modelPath + " does not load");
        return root;
    }
    tree->SetName("Model");
    // Passing false keeps the model's local placement, so it sits relative to the root exactly as
    // it was built.
    tree->transform()->SetParent(root->transform(), false);
    auto renderers = tree->GetComponentsInChildren<engine::Renderer>(true);
    // Listing a renderer here only makes it a candidate: the manager's swap still looks at the
    // material name in its slots.
    accessory->colorSwapRenderers = renderers;

    auto eye = accessory.As<EyeAccessory>();
    auto mouth = accessory.As<MouthAccessory>();
    for (const auto& renderer : renderers) {
        // A renderer that reports no slots still gets one, so it has something to be drawn with.
        // An eye with three slots becomes eyeMaterial, eyeLidMaterial, eyeLidMaterial; a mouth
        // takes mouthMaterial in all of its slots.
        std::vector<Ref<engine::Material>> slots(std::max<std::size_t>(1, renderer->sharedMaterials().size()));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const char* material = "accessoryMaterial";
            if (eye) material = i == 0 ? "eyeMaterial" : "eyeLidMaterial";
            if (mouth) material = "mouthMaterial";
            slots[i] = AccessoryTemplateMaterial(material, shader, context);
        }
        renderer->SetSharedMaterials(std::move(slots));
    }
    if (eye && !renderers.empty()) {
        // Sclera, lid and pupil all share the first renderer; what separates them is the material
        // slot, not the object.
        eye->scleraRenderer = eye->eyeLidRenderer = eye->pupilRenderer = renderers.front();
        eye->animationRootTransform = tree->transform();
    }
    if (mouth && !renderers.empty()) mouth->mouthRenderer = renderers.front();
    // Only a rigged eye or mouth gets an animator. One built from a single mesh leaves the
    // accessory's animator field unset, as does a plain accessory.
    if ((eye || mouth) && model) {
        Ref<engine::AnimatorController> controller;
        if (auto it = params.find("controller"); it != params.end() && it->is_string())
            controller = context->loadDependency(it->get<std::string>(), engine::Type::Of<engine::AnimatorController>())
                             .As<engine::AnimatorController>();
        if (controller) {
            // The content's controller names its clips; this model's clips fill a copy of it, with the
            // personality the face follows.
            auto own = engine::MakeRef<engine::AnimatorController>(*controller);
            // Clips the controller already holds win over the model's clips of the same name. If
            // it holds "Idle" and the model brings "Idle" and "EyeReactionHappy", only the second
            // is added. Working on the copy keeps these additions out of the loaded controller,
            // which other templates may share.
            for (const auto& clip : model->clips())
                if (clip && !own->GetClip(clip->name())) own->AddClip(clip);
            auto& parameters = own->parameters();
            // The parameter is added only when absent, so a controller that defines it keeps its
            // own entry and never has two of the same name.
            if (std::none_of(parameters.begin(), parameters.end(),
                             [](const auto& p) { return p.name == "personality"; }))
                parameters.push_back({"personality", engine::AnimatorControllerParameterType::Float});
            controller = own;
        } else {
            // A controller that was named but did not load also ends up here, so the face still
            // gets its states from the model's clips.
            controller = AccessoryTemplateFaceController(*model, static_cast<bool>(mouth));
        }
        // The animator goes on the model's node, not on the root, so the accessory has to keep a
        // reference to it. The cast below relies on eyes and mouths both being AnimatedAccessory
        // types.
        auto animator = tree->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        accessory.As<AnimatedAccessory>()->animator = animator;
    }
    return root;
}

void RegisterAccessoryTemplate() {
    // The types are registered before the builder, because building a template adds components of
    // those types.
    RegisterAccessories();
    engine::TemplateRegistry::Register(kAccessoryTemplateName, [](const json& params, engine::AssetImportContext& c) {
        // The context is passed on by address for the length of this call only, and the builder
        // does not store it.
        return BuildAccessoryTemplate(params, &c);
    });
}

} // namespace Gruvio
