// Transform searches and tree walks (TransformExtensions.h).
#include "games/plant_lab/base/TransformExtensions.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"

#include <regex>

namespace Gruvio {

namespace {
using TransformRef = engine::Ref<engine::Transform>;

const std::string& NameOf(const engine::Transform& t) {
    static const std::string none;
    const engine::GameObject* go = t.gameObjectPtr();
    return go ? go->name() : none;
}

// An expression that does not compile matches nothing (and says so once per search).
bool CompileExpression(const std::string& expression, std::regex& out) {
    try {
        out = std::regex(expression, std::regex::ECMAScript);
        return true;
    } catch (const std::regex_error&) {
        engine::Debug::LogError("[TransformExtensions] Not a regular expression: " + expression);
        return false;
    }
}

// Depth first, each transform before its children; stops when `visit` returns true.
bool WalkTransforms(const TransformRef& t, bool includeThis, const std::function<bool(const TransformRef&)>& visit) {
    if (!t) return false;
    if (includeThis && visit(t)) return true;
    for (const auto& child : t->childObjects()) {
        if (!child) continue;
        if (WalkTransforms(child->transform(), true, visit)) return true;
    }
    return false;
}

void WalkObjects(const engine::Ref<engine::GameObject>& go, bool includeInactive,
                 const std::function<void(const engine::Ref<engine::GameObject>&)>& action) {
    action(go);
    engine::Transform* t = go->transformPtr();
    if (!t) return;
    // A copy: the action may change the hierarchy.
    const auto children = t->childObjects();
    for (const auto& child : children) {
        if (!child || (!includeInactive && !child->activeSelf())) continue;
        WalkObjects(engine::Ref<engine::GameObject>(child), includeInactive, action);
    }
}
} // namespace

TransformRef TransformExtensions::FindRecursively(const TransformRef& t, const std::string& name,
                                                  bool includeThisTransform) {
    TransformRef found;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        if (NameOf(*x) != name) return false;
        found = x;
        return true;
    });
    return found;
}

TransformRef TransformExtensions::FindMatchingRecursively(const TransformRef& t, const std::string& expression,
                                                          bool includeThisTransform) {
    std::regex re;
    if (!CompileExpression(expression, re)) return nullptr;
    TransformRef found;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        if (!std::regex_search(NameOf(*x), re)) return false;
        found = x;
        return true;
    });
    return found;
}

TransformRef TransformExtensions::FindMatchingInChildren(const TransformRef& t, const std::string& expression) {
    std::regex re;
    if (!t || !CompileExpression(expression, re)) return nullptr;
    for (const auto& child : t->childObjects()) {
        if (child && std::regex_search(child->name(), re)) return child->transform();
    }
    return nullptr;
}

std::vector<TransformRef> TransformExtensions::FindAllMatchingRecursively(const TransformRef& t,
                                                                          const std::string& expression,
                                                                          bool includeThisTransform) {
    std::vector<TransformRef> out;
    std::regex re;
    if (!CompileExpression(expression, re)) return out;
    WalkTransforms(t, includeThisTransform, [&](const TransformRef& x) {
        if (std::regex_search(NameOf(*x), re)) out.push_back(x);
        return false;
    });
    return out;
}

void TransformExtensions::ResetToPivot(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0.0f));
    t.SetLocalScale(engine::Vector3(1.0f));
    t.SetLocalRotation(engine::Quat::identity);
}

void TransformExtensions::CopyTR(engine::Transform& t, const engine::Transform& source) {
    t.SetPositionAndRotation(source.position(), source.rotation());
}

void GameObjectExtensions::SetLayerRecursively(const engine::Ref<engine::GameObject>& object, int layer) {
    if (!object) return;
    WalkObjects(object, true, [layer](const engine::Ref<engine::GameObject>& go) { go->SetLayer(layer); });
}

void GameObjectExtensions::PerformActionRecursively(
    const engine::Ref<engine::GameObject>& object,
    const std::function<void(const engine::Ref<engine::GameObject>&)>& action, bool includeInactive) {
    if (!object || !action) return;
    WalkObjects(object, includeInactive, action);
}

engine::Bounds GameObjectExtensions::TotalBounds(const engine::Ref<engine::GameObject>& object, bool includeInactive) {
    engine::Bounds box;
    if (!object) return box;
    const bool wasActive = object->activeSelf();
    object->SetActive(true);
    WalkObjects(object, includeInactive, [&](const engine::Ref<engine::GameObject>& go) {
        for (const auto& renderer : go->GetComponents<engine::MeshRenderer>()) {
            const engine::Bounds b = renderer->bounds();
            if (glm::dot(box.extents, box.extents) < 9.9999994e-11f) {
                box = b;
            } else {
                box.Encapsulate(b.min());
                box.Encapsulate(b.max());
            }
        }
    });
    object->SetActive(wasActive);
    return box;
}

} // namespace Gruvio
