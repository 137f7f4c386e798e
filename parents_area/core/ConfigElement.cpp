/*
 * Loads a configuration node's element template on demand, gives built elements their child
 * container and display name, and keeps the one configuration root of the process. Node and
 * element refer to each other weakly, so neither keeps the other alive. The root is a clone of the
 * first usable resource; it stays inactive and is handed out by every later call until the test
 * hooks replace it.
 */
#include "parents_area/core/ConfigElement.h"

#include "parents_area/core/DataProviders.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace VumoParentsArea {

engine::Ref<engine::GameObject> ConfigElement::ViewElementPrefab() const {
    // The flag is set before the load, so a missing or rejected template is remembered too and the
    // warning appears once per node. The path therefore has to be in place before the first call.
    if (!m_PrefabLooked) {
        m_PrefabLooked = true;
        if (!m_ViewElement.empty()) m_Prefab = engine::Resources::Load<engine::GameObject>(m_ViewElement);
        if (m_Prefab && !m_Prefab->GetComponent<IViewElement>()) {
            engine::Debug::LogWarning("[Parents Area] The template " + m_ViewElement + " on " + gameObject()->name() +
                                      " is no view element.");
            m_Prefab = nullptr;
        }
    }
    return m_Prefab;
}

int ConfigElement::SiblingIndex() const { return transform()->GetSiblingIndex(); }

void ConfigElement::ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) {
    m_ViewElement = fields.value("m_ViewElement", std::string());
}

engine::Ref<engine::RectTransform> AbstractViewElement::Container() const {
    // An element without a container of its own takes child elements directly under its own rect.
    return m_ChildContainer ? m_ChildContainer : gameObject()->GetComponent<engine::RectTransform>();
}

std::string AbstractViewElement::DisplayName() const {
    // With type "Toggle" and an authored name "Music" this gives "Toggle - Music"; without the
    // name provider, just "Toggle".
    auto name = Provider<PrefabNameDataProvider>();
    return name ? PrefabTypeIdentifier() + " - " + name->m_PrefabDisplayName : PrefabTypeIdentifier();
}

void AbstractViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                              const VumoStore::TemplateReferences& references) {
    if (auto c = references.Component<engine::RectTransform>(fields, "m_ChildContainer")) m_ChildContainer = c;
}

// A clone starts with the reference of its original, so it is moved to the matching child of the
// clone.
void AbstractViewElement::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_ChildContainer); }

namespace {
engine::Ref<ParentsAreaConfig>& Held() {
    static engine::Ref<ParentsAreaConfig> held;
    return held;
}
} // namespace

engine::Ref<ParentsAreaConfig> ParentsAreaConfig::Instance() {
    auto& held = Held();
    if (held) return held;
    // Order decides: the default is tried only when the first resource is missing or has no
    // ParentsAreaConfig at its root.
    for (const char* path : {ResourcePath, DefaultResourcePath}) {
        auto original = engine::Resources::Load<engine::GameObject>(path);
        if (!original) continue;
        // Renaming and deactivating below act on a copy, so the loaded resource stays as it was.
        auto copy = engine::Object::Instantiate(original);
        auto config = copy ? copy->GetComponent<ParentsAreaConfig>() : nullptr;
        if (!config) {
            engine::Debug::LogWarning(std::string("[Parents Area] ") + path + " has no ParentsAreaConfig at its root.");
            continue;
        }
        copy->SetName("VumoParentsArea - ParentsAreaConfig");
        // The tree only carries data: it is never shown.
        copy->SetActive(false);
        engine::Object::DontDestroyOnLoad(copy);
        held = config;
        break;
    }
    return held;
}

void ParentsAreaConfig::ResetForTesting() { Held() = nullptr; }
void ParentsAreaConfig::SetInstanceForTesting(engine::Ref<ParentsAreaConfig> config) { Held() = std::move(config); }

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterConfigElement() {
    VumoStore::ViewTemplate::RegisterComponent<ConfigElement>() &&
        VumoStore::ViewTemplate::RegisterComponent<ParentsAreaConfig>();
}

} // namespace VumoParentsArea
