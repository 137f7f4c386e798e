// The plant template builder: a named root over the plant's model.
#include "games/plant_lab/kit/PlantTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace Gruvio {

namespace {

// Builds a plant's object tree from JSON parameters and passes it through a shared list of
// dressing steps. BuildPlantTemplate makes the root, loads the model through the import context,
// hangs its tree under the root and lets AddModelAnimator wire the clips to a controller. Each of
// its returns goes through Dressed, so the steps run even when there is no model.
// RegisterPlantTemplate exposes the builder to the template registry, and steps must be added
// before the templates they should affect are built.
constexpr const char* kVertexColourShader = "Vumo Vumo/Core/Vertex Color Opaque";

// The named shader is tried first; an empty name or a failed lookup falls back to the vertex
// colour shader.
engine::Ref<engine::Material> PlantMaterial(const std::string& shaderName) {
    engine::Ref<engine::Shader> shader;
    if (!shaderName.empty()) shader = engine::Shader::Find(shaderName);
    if (!shader) shader = engine::Shader::Find(kVertexColourShader);
    return engine::MakeRef<engine::Material>(shader);
}

struct PlantTemplateDressStep {
    std::string name;
    PlantTemplateDresser dresser;
};

// Created on first use and never deleted, so steps can be added during static initialisation
// whatever the order of the source files.
std::vector<PlantTemplateDressStep>& PlantTemplateDressSteps() {
    static auto* steps = new std::vector<PlantTemplateDressStep>();
    return *steps;
}

// A step must not add a new step while this loop runs, because growing the vector would invalidate
// the iteration.
engine::Ref<engine::GameObject> Dressed(const engine::Ref<engine::GameObject>& root, const nlohmann::json& params) {
    for (const auto& step : PlantTemplateDressSteps())
        if (step.dresser) step.dresser(*root, params);
    return root;
}

} // namespace

void AddModelAnimator(const nlohmann::json& params, const engine::SkinnedModel& model, engine::GameObject& tree,
                      engine::AssetImportContext& context, const std::string& name) {
    auto it = params.find("animator");
    // A missing, non-string or empty "animator" means the plant has none, which is not an error
    // and is not logged.
    if (it == params.end() || !it->is_string() || it->get<std::string>().empty()) return;
    const std::string path = it->get<std::string>();
    auto controller =
        context.loadDependency(path, engine::Type::Of<engine::AnimatorController>()).As<engine::AnimatorController>();
    if (!controller) {
        engine::Debug::LogError("[PlantTemplate] " + name + ": the animator " + path + " does not load");
        return;
    }
    std::vector<std::string> looping;
    if (auto l = params.find("loopingClips"); l != params.end() && l->is_array())
        for (const auto& clip : *l)
            if (clip.is_string()) looping.push_back(clip.get<std::string>());
    for (const auto& clip : model.clips()) {
        // The wrap mode is set on the model's own clip, not on a copy; clips not listed keep the
        // mode they have.
        if (std::find(looping.begin(), looping.end(), clip->name()) != looping.end())
            clip->SetWrapMode(engine::WrapMode::Loop);
        controller->AddClip(clip);
    }
    auto animator = tree.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->SetEnabled(false);
}

void AddPlantTemplateDresser(const std::string& name, PlantTemplateDresser dresser) {
    auto& steps = PlantTemplateDressSteps();
    // Replacing in place keeps the order: with steps A, B, C, adding B again still runs it second.
    for (auto& step : steps)
        if (step.name == name) {
            step.dresser = std::move(dresser);
            return;
        }
    steps.push_back({name, std::move(dresser)});
}

engine::Ref<engine::GameObject> BuildPlantTemplate(const nlohmann::json& params, engine::AssetImportContext* context) {
    const bool object = params.is_object();
    const std::string name = object ? params.value("name", std::string("Plant")) : std::string("Plant");
    auto root = engine::GameObject::Create(name);
    const std::string modelPath = object ? params.value("model", std::string()) : std::string();
    // Without a model path or a usable loader the result is the bare root, so dressing steps
    // cannot count on the model child being there.
    if (modelPath.empty() || !context || !context->loadDependency) return Dressed(root, params);
    auto model =
        context->loadDependency(modelPath, engine::Type::Of<engine::SkinnedModel>()).As<engine::SkinnedModel>();
    if (!model) {
        engine::Debug::LogError("[PlantTemplate] " + name + ": the model " + modelPath + " does not load");
        return Dressed(root, params);
    }
    auto tree = model->Instantiate(PlantMaterial(object ? params.value("shader", std::string()) : std::string()));
    if (!tree) return Dressed(root, params);
    tree->SetName(kPlantModelChild);
    // False keeps the tree's local placement instead of preserving its world placement under the
    // new parent.
    tree->transform()->SetParent(root->transform(), false);
    float scale = 1.0f;
    // Only a positive number is taken: 0.5 halves the model on all axes, while 0, -2 or the string
    // "2" leaves it at 1.
    if (auto it = params.find("scale"); it != params.end() && it->is_number() && it->get<float>() > 0.0f)
        scale = it->get<float>();
    tree->transform()->SetLocalScale(engine::Vector3(scale));
    if (object) AddModelAnimator(params, *model, *tree, *context, name);
    return Dressed(root, params);
}

void RegisterPlantTemplate() {
    engine::TemplateRegistry::Register(kPlantTemplateName,
                                       [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                           return BuildPlantTemplate(params, &context);
                                       });
}

} // namespace Gruvio
