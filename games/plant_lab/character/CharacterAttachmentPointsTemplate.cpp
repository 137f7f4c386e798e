// The plant templates' attachment points (DressAttachmentPoints in CharacterAttachmentPoints.h).
// Places are in the plant's own frame as the engine has it (y up, the face towards -z), at the
// model's rest pose.
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;

namespace {

constexpr float kBlobAndBranchScale = 1.15f;

struct PointPlace {
    AttachmentPointType type;
    Vector3 at;
    Vector3 tilt; // degrees
};

// The lab's two plants: eyes and mouth on the face, the branch rising from the head's right, the
// blob on its left, both inside the body's width and below the flower (the capsule is fitted to
// everything the plant draws: wider accessories would lay it on its side).
std::vector<PointPlace> PointPlacesFor(const std::string& plant) {
    using T = AttachmentPointType;
    if (plant.find("Algae") != std::string::npos)
        return {{T::Branch, {-0.12f, 0.55f, -0.06f}, {0, 0, 25}},
                {T::Blob, {0.14f, 0.52f, -0.08f}, {0, 0, -30}},
                {T::Eye, {0.11f, 0.41f, -0.26f}, {0, 0, 0}},
                {T::Eye, {-0.11f, 0.41f, -0.26f}, {0, 0, 0}},
                {T::Mouth, {0.0f, 0.31f, -0.28f}, {0, 0, 0}}};
    return {{T::Branch, {-0.1f, 0.66f, -0.06f}, {0, 0, 60}},
            {T::Blob, {0.14f, 0.64f, -0.08f}, {0, 0, -30}},
            {T::Eye, {0.1f, 0.5f, -0.235f}, {0, 0, 0}},
            {T::Eye, {-0.1f, 0.5f, -0.235f}, {0, 0, 0}},
            {T::Mouth, {0.0f, 0.405f, -0.265f}, {0, 0, 0}}};
}

bool PointTypeFromName(const std::string& name, AttachmentPointType& out) {
    static const std::pair<const char*, AttachmentPointType> kTypes[] = {{"Branch", AttachmentPointType::Branch},
                                                                         {"Blob", AttachmentPointType::Blob},
                                                                         {"Eye", AttachmentPointType::Eye},
                                                                         {"Mouth", AttachmentPointType::Mouth}};
    for (const auto& [n, t] : kTypes)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

Vector3 PointVector(const nlohmann::json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    for (int i = 0; i < 3; ++i) {
        const auto& c = (*it)[static_cast<std::size_t>(i)];
        if (!c.is_number()) return fallback;
        const float v = c.get<float>();
        if (!std::isfinite(v) || std::fabs(v) > 1000.0f) return fallback;
        fallback[i] = v;
    }
    return fallback;
}

} // namespace

void DressAttachmentPoints(engine::GameObject& root, const nlohmann::json& params) {
    // A template without its model is the bare plant (drawn magenta by its maker).
    if (!root.transform()->Find("Model")) return;
    std::vector<PointPlace> places = PointPlacesFor(root.name());
    if (params.is_object())
        if (auto it = params.find("attachmentPoints"); it != params.end() && it->is_array()) {
            places.clear();
            for (const auto& entry : *it) {
                AttachmentPointType type;
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
                    !PointTypeFromName(entry["type"].get<std::string>(), type)) {
                    engine::Debug::LogWarning("[CharacterPlant] " + root.name() +
                                              ": an attachment point of no known type; skipped");
                    continue;
                }
                places.push_back(
                    {type, PointVector(entry, "at", Vector3(0.0f)), PointVector(entry, "tilt", Vector3(0.0f))});
            }
        }
    Ref<engine::Transform> parent = root.transform();
    std::vector<Ref<engine::Transform>> stack = {root.transform()};
    while (!stack.empty()) {
        auto t = stack.back();
        stack.pop_back();
        if (t->gameObject()->name() == "head_jnt_anim") {
            parent = t;
            break;
        }
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
    }
    int index = 0;
    for (const auto& place : places) {
        auto go = engine::GameObject::Create("AttachmentPoint" + std::to_string(index++));
        go->transform()->SetParent(root.transform(), false);
        go->transform()->SetLocalPosition(place.at);
        go->transform()->SetLocalRotation(engine::Quat::Euler(place.tilt));
        go->transform()->SetParent(parent, true);
        Ref<AttachmentPoint> point;
        switch (place.type) {
        case AttachmentPointType::Eye: point = go->AddComponent<EyeAttachmentPoint>(); break;
        case AttachmentPointType::Mouth: point = go->AddComponent<MouthAttachmentPoint>(); break;
        case AttachmentPointType::Branch: {
            go->AddComponent<JiggleBone>();
            auto jiggly = go->AddComponent<JigglyAttachmentPoint>();
            jiggly->jiggleBone = go->GetComponent<JiggleBone>();
            point = jiggly;
            break;
        }
        default: point = go->AddComponent<AttachmentPoint>(); break;
        }
        point->type = place.type;
        point->prefilled = true;
        // Blobs and branches show from the child's distance a little larger than they are made.
        if (place.type == AttachmentPointType::Branch || place.type == AttachmentPointType::Blob)
            go->transform()->SetLocalScale(go->transform()->localScale() * kBlobAndBranchScale);
    }
}

} // namespace Gruvio
