// The configuration tree of the parents area and the elements built from it. The tree is
// authored content (VumoStore/ParentsAreaConfig, a template of the screen layer's builder): a
// hierarchy of nodes, each a ConfigElement naming the view-element template that shows it, plus
// the data providers and feature flags that feed and guard it. ParentsAreaConfig is its root,
// loaded once and kept for the whole process.
#pragma once

#include "parents_area/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace VumoParentsArea {

class IViewElement;

// A node of the configuration tree.
class PARENTS_AREA_API IConfigElement {
public:
    virtual ~IConfigElement() = default;
    virtual engine::Ref<engine::GameObject> NodeObject() const = 0;
    // The element template, or null.
    virtual engine::Ref<engine::GameObject> ViewElementPrefab() const = 0;
    virtual engine::Ref<IViewElement> ViewElementInstance() const = 0;
    virtual void SetViewElementInstance(engine::Ref<IViewElement> element) = 0;
    virtual int SiblingIndex() const = 0;

    // The first component of type T on the node's own object.
    template <class T>
    engine::Ref<T> Get() const {
        auto go = NodeObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
};

class PARENTS_AREA_API ConfigElement : public engine::Component,
                                       public IConfigElement,
                                       public VumoStore::ITemplateFields {
public:
    // The resource path of the element template ("VumoParentsArea/Elements/Toggle").
    std::string m_ViewElement;

    engine::Ref<engine::GameObject> NodeObject() const override { return gameObject(); }
    engine::Ref<engine::GameObject> ViewElementPrefab() const override;
    engine::Ref<IViewElement> ViewElementInstance() const override { return m_ViewElementInstance.Lock(); }
    void SetViewElementInstance(engine::Ref<IViewElement> element) override { m_ViewElementInstance = element; }
    int SiblingIndex() const override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;

private:
    engine::WeakRef<IViewElement> m_ViewElementInstance;
    mutable engine::Ref<engine::GameObject> m_Prefab;
    mutable bool m_PrefabLooked = false;
};

// A built element.
class PARENTS_AREA_API IViewElement {
public:
    virtual ~IViewElement() = default;
    virtual engine::Ref<engine::GameObject> ElementObject() const = 0;
    // Where the elements of child nodes go.
    virtual engine::Ref<engine::RectTransform> Container() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual engine::Ref<IConfigElement> Config() const = 0;
    virtual void SetConfig(engine::Ref<IConfigElement> config) = 0;
    // Paints from the node's providers and calls `complete` when done (at once or later).
    virtual void Repaint(engine::Action complete) = 0;
};

class PARENTS_AREA_API AbstractViewElement : public engine::Component,
                                             public IViewElement,
                                             public VumoStore::ITemplateFields {
public:
    engine::Ref<engine::GameObject> ElementObject() const override { return gameObject(); }
    engine::Ref<engine::RectTransform> Container() const override;
    std::string DisplayName() const override;
    engine::Ref<IConfigElement> Config() const override { return m_ConfigElement.Lock(); }
    void SetConfig(engine::Ref<IConfigElement> config) override { m_ConfigElement = config; }
    virtual std::string PrefabTypeIdentifier() const = 0;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // A provider of the node, or null.
    template <class T>
    engine::Ref<T> Provider() const {
        auto config = Config();
        return config ? config->Get<T>() : nullptr;
    }

protected:
    engine::Ref<engine::RectTransform> m_ChildContainer;

private:
    engine::WeakRef<IConfigElement> m_ConfigElement;
};

class PARENTS_AREA_API ParentsAreaConfig : public engine::Component {
public:
    static constexpr const char* ResourcePath = "VumoStore/ParentsAreaConfig";
    static constexpr const char* DefaultResourcePath = "VumoStore/ParentsAreaConfig-Default";
    // The root, loaded on first use and kept; null when neither resource exists (looked up again
    // at the next call).
    static engine::Ref<ParentsAreaConfig> Instance();
    // Forgets the root (tests).
    static void ResetForTesting();
    // Uses this object as the root (tests build their own trees).
    static void SetInstanceForTesting(engine::Ref<ParentsAreaConfig> config);
};

// Walks up from the object's parent to the nearest component of type T, inactive ones included.
template <class T>
engine::Ref<T> FindInAncestors(const engine::GameObject& go) {
    auto t = go.transform() ? go.transform()->parent() : nullptr;
    for (; t; t = t->parent())
        if (auto c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

} // namespace VumoParentsArea
