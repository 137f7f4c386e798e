// ProjectOptions, the content library and the project information's lookup.
#include "hosting/project/ProjectOptions.h"

#include "hosting/internal/AssetLink.h"
#include "hosting/internal/Json.h"

#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformSettingsPrefab.h"

#include "engine/core/TypeOf.h"

namespace PipkinApp::Project {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterProjectOptions() {
    // The two asset types go into the general type registry; the two options classes are
    // components of the settings template and are registered with it instead.
    engine::TypeRegistry::Register<ContentLibrary>();
    engine::TypeRegistry::Register<ProjectInfo>();
    VumoPlatform::PlatformSettingsPrefab::RegisterSettingsComponent<BundleProjectOptions>();
    VumoPlatform::PlatformSettingsPrefab::RegisterSettingsComponent<StandaloneProjectOptions>();
}

namespace {

// Holds the project information found by ProjectInfo::Instance(). The Ref is made on first use and
// never deleted, so the returned reference stays valid even while other statics are destroyed at
// exit.
engine::Ref<ProjectInfo>& Cached() {
    static auto* held = new engine::Ref<ProjectInfo>();
    return *held;
}

// Reads a link from the named field and turns it into a T. The import context's loader is tried
// first; ResolveLink is the fallback when there is no loader or when what it returns is not a T.
// An empty link gives null without a lookup.
template <class T>
engine::Ref<T> LoadField(const nlohmann::json& fields, const char* name, engine::AssetImportContext& context) {
    std::string link;
    internal::Read(fields, name, link);
    if (link.empty()) return {};
    if (context.loadDependency)
        if (auto object = context.loadDependency(link, engine::Type::Of<T>()).template As<T>()) return object;
    return internal::ResolveLink(link, engine::Type::Of<T>()).template As<T>();
}

// Resolves a template link on each call; nothing is kept here, and an empty link means no
// template.
engine::Ref<engine::GameObject> Template(const std::string& link) {
    if (link.empty()) return {};
    return internal::ResolveLink(link, engine::Type::Of<engine::GameObject>()).As<engine::GameObject>();
}
} // namespace

// ContentLibrary ---------------------------------------------------------------------------------

const ContentInfoList& ContentLibrary::ContentInfo() const {
    // The flag, not an empty list, marks the work as done, so a library whose links all fail is
    // not resolved again on each call.
    if (!m_Resolved) {
        m_Resolved = true;
        // Failed links leave no gap: with three links of which the second fails, the third
        // description lands at index 1. Positions therefore belong to this list, not to m_Links.
        for (const auto& link : m_Links)
            if (auto info = internal::ResolveLink(link, engine::Type::Of<PipkinApp::Content::ContentInfo>())
                                .As<PipkinApp::Content::ContentInfo>())
                m_ContentInfo.push_back(info);
    }
    return m_ContentInfo;
}

void ContentLibrary::SetContentInfo(ContentInfoList list) {
    m_ContentInfo = std::move(list);
    // Without this, the next ContentInfo() would append the descriptions behind m_Links to the
    // list given here.
    m_Resolved = true;
}

// Only the links are read here; the descriptions are looked up at the first ContentInfo().
void ContentLibrary::Deserialize(const nlohmann::json& j) { internal::Read(j, "m_ContentInfo", m_Links); }

// ProjectOptions ---------------------------------------------------------------------------------

engine::Ref<ProjectOptions> ProjectOptions::CurrentProjectOptions() {
    auto mux = VumoPlatform::PlatformSettingsMultiplexer::Instance();
    // Either step may come up empty, with no multiplexer yet or no template in it, and both end in
    // null.
    auto prefab = mux ? mux->GetPrefab() : nullptr;
    return prefab ? prefab->GetComponent<ProjectOptions>() : nullptr;
}

bool ProjectOptions::IsStandalone() {
    auto options = CurrentProjectOptions();
    return options && options.As<StandaloneProjectOptions>();
}

ContentInfoList BundleProjectOptions::AllContentInfo() {
    // Copied afresh on every call, so a replaced library shows up at once and a removed one
    // empties the list.
    m_AllContentInfo = m_ContentLibrary ? m_ContentLibrary->ContentInfo() : ContentInfoList();
    return m_AllContentInfo;
}

// Compares full type names, so a description of a derived type does not match its base. With
// duplicates the first one wins. Null entries, which SetContentInfo lets in, are skipped but still
// count as positions.
int BundleProjectOptions::IndexOf(const engine::Type& type) {
    auto all = AllContentInfo();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->TypeName() == type.FullName()) return static_cast<int>(i);
    return -1;
}

engine::Ref<PipkinApp::Content::ContentInfo> BundleProjectOptions::GetContentInfo(const engine::Type& type) {
    // IndexOf must run first: it refreshes m_AllContentInfo, the list the index is then applied
    // to.
    int index = IndexOf(type);
    if (index < 0 || index >= static_cast<int>(m_AllContentInfo.size())) return {};
    return m_AllContentInfo[static_cast<size_t>(index)];
}

void BundleProjectOptions::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    m_ProjectInfo = LoadField<ProjectInfo>(fields, "m_ProjectInfo", context);
    m_ContentLibrary = LoadField<ContentLibrary>(fields, "m_ContentLibrary", context);
}

ContentInfoList StandaloneProjectOptions::AllContentInfo() {
    // Built on the first call and kept. It has exactly one entry, which is null when m_ContentInfo
    // is null, so callers must check it.
    if (m_AllContentInfo.empty()) m_AllContentInfo = {m_ContentInfo};
    return m_AllContentInfo;
}

void StandaloneProjectOptions::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    m_ProjectInfo = LoadField<ProjectInfo>(fields, "m_ProjectInfo", context);
    m_ContentInfo = LoadField<PipkinApp::Content::ContentInfo>(fields, "m_ContentInfo", context);
}

// ProjectInfo ------------------------------------------------------------------------------------

engine::Ref<ProjectInfo> ProjectInfo::Instance() {
    auto& cached = Cached();
    if (cached) return cached;
    auto options = ProjectOptions::CurrentProjectOptions();
    // Only a non-null result is kept. A call made before the settings template is ready returns
    // null and the next one looks again; once found, the same object is returned until
    // ResetForTesting().
    if (options && options->m_ProjectInfo) cached = options->m_ProjectInfo;
    return cached;
}

engine::Ref<engine::GameObject> ProjectInfo::NavigateToContentTransition() const {
    return Template(m_NavigateToContentTransition);
}
engine::Ref<engine::GameObject> ProjectInfo::NavigateToContentLoadingSpinner() const {
    return Template(m_NavigateToContentLoadingSpinner);
}
engine::Ref<engine::GameObject> ProjectInfo::NavigateToProjectTransition() const {
    return Template(m_NavigateToProjectTransition);
}
engine::Ref<engine::GameObject> ProjectInfo::NavigateToProjectLoadingSpinner() const {
    return Template(m_NavigateToProjectLoadingSpinner);
}
engine::Ref<engine::GameObject> ProjectInfo::NavigateToErrorTransition() const {
    return Template(m_NavigateToErrorTransition);
}

void ProjectInfo::Deserialize(const nlohmann::json& j) {
    using internal::Read;
    // Scene fields go through ReadScene, while the transition and spinner fields stay plain links
    // that Template() resolves when asked for.
    m_MainScene = internal::ReadScene(j, "m_MainScene");
    m_NavigateToContentScene = internal::ReadScene(j, "m_NavigateToContentScene");
    Read(j, "m_NavigateToContentTransition", m_NavigateToContentTransition);
    Read(j, "m_NavigateToContentLoadingSpinner", m_NavigateToContentLoadingSpinner);
    m_NavigateToProjectScene = internal::ReadScene(j, "m_NavigateToProjectScene");
    Read(j, "m_NavigateToProjectTransition", m_NavigateToProjectTransition);
    Read(j, "m_NavigateToProjectLoadingSpinner", m_NavigateToProjectLoadingSpinner);
    m_NavigateToErrorScene = internal::ReadScene(j, "m_NavigateToErrorScene");
    Read(j, "m_NavigateToErrorTransition", m_NavigateToErrorTransition);
    Read(j, "m_ProjectAssetBundleNames", m_ProjectAssetBundleNames);
}

void ProjectInfo::ResetForTesting() { Cached() = {}; }

} // namespace PipkinApp::Project
