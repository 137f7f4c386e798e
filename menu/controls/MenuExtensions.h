// The menu's small operations for building its object trees: attaching under a parent with a clean
// local placement, finding or making named children, getting or adding components, engine layers
// over a tree, hierarchy paths and the bounds of renderers. A missing argument does nothing.
#pragma once

#include "menu/Export.h"

#include "framework/presentation/Depth/Layer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <string>

namespace PipkinBundle::Menu::Extensions {

struct MENU_API TransformExtensions {
    // Local position 0, scale 1, no rotation under the parent.
    static void AffixTo(const engine::Ref<engine::Transform>& transform, const engine::Ref<engine::Transform>& parent);
    // Re-parented keeping the world position, then local x and y 0 with the z it then has.
    static void AffixTo2D(const engine::Ref<engine::Transform>& transform,
                          const engine::Ref<engine::Transform>& parent);
    static engine::Ref<engine::Transform> FindOrCreateChild(const engine::Ref<engine::Transform>& parent,
                                                            const std::string& childName);
};

struct LayerExtensions {
    // The child layer last under the parent layer (its depth slot), at the parent's x and y.
    static void AffixTo(const engine::Ref<VumoCore::Depth::Layer>& child,
                        const engine::Ref<VumoCore::Depth::Layer>& parent);
};

struct MENU_API SceneObjectExtensions {
    static void SetLayer(const engine::Ref<engine::GameObject>& root, int layer);
    static std::string GetHierarchyPath(const engine::Ref<engine::GameObject>& object);
    // Centre and extents of the box round every renderer of the kind on the object and its active
    // children (an empty renderer counts as its position; an axis no renderer reaches is the
    // object's own position).
    template <class T>
    static engine::Bounds CalculateRendererBounds(const engine::Ref<engine::GameObject>& object) {
        std::vector<engine::Ref<engine::Renderer>> renderers;
        if (object)
            for (auto& r : object->GetComponentsInChildren<T>(false)) renderers.push_back(r);
        return BoundsOf(object, renderers);
    }
    template <class T>
    static engine::Ref<T> GetOrAddComponent(const engine::Ref<engine::GameObject>& object) {
        if (!object) return {};
        if (auto c = object->GetComponent<T>()) return c;
        return object->AddComponent<T>();
    }
    template <class T>
    static engine::Ref<T> GetOrAddComponentInChildren(const engine::Ref<engine::GameObject>& object,
                                                      bool includeInactive) {
        if (!object) return {};
        if (auto c = object->GetComponentInChildren<T>(includeInactive)) return c;
        return object->AddComponent<T>();
    }
    static engine::Bounds BoundsOf(const engine::Ref<engine::GameObject>& object,
                                   const std::vector<engine::Ref<engine::Renderer>>& renderers);
};

} // namespace PipkinBundle::Menu::Extensions
