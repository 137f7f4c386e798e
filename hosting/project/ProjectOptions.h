// ProjectOptions: the component on the platform settings template that says which games this
// build hosts and where its project information is. BundleProjectOptions (this app: many games
// behind the menu) lists them through a content library; StandaloneProjectOptions is a build of
// one game alone. ContentLibrary is the authored list of every game's content description.
//
// Template form, inside the settings template's "components":
//   {"$type": "PipkinApp.Project.BundleProjectOptions",
//    "m_ProjectInfo": "<asset path>", "m_ContentLibrary": "<asset path>"}
#pragma once

#include "hosting/Export.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/ProjectInfo.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Component.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace PipkinApp::Project {

using ContentInfoList = std::vector<engine::Ref<PipkinApp::Content::ContentInfo>>;

class ContentLibrary : public engine::ScriptableObject {
public:
    // Every game's description, in authored order (links that cannot be resolved are left out).
    const ContentInfoList& ContentInfo() const;
    void SetContentInfo(ContentInfoList list);

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<std::string> m_Links;
    mutable ContentInfoList m_ContentInfo;
    mutable bool m_Resolved = false;
};

class HOSTING_API ProjectOptions : public engine::Component {
public:
    // The options of the settings template of the active platform; null without them.
    static engine::Ref<ProjectOptions> CurrentProjectOptions();
    static bool IsStandalone();

    const engine::Ref<ProjectInfo>& GetProjectInfo() const { return m_ProjectInfo; }
    virtual ContentInfoList AllContentInfo() = 0;

    engine::Ref<ProjectInfo> m_ProjectInfo;

protected:
    ProjectOptions() = default;
    ProjectOptions(const ProjectOptions&) = default;
};

class HOSTING_API BundleProjectOptions : public ProjectOptions {
public:
    engine::Ref<ContentLibrary> m_ContentLibrary;

    // The library's list, or an empty one.
    ContentInfoList AllContentInfo() override;
    // -1 when no description has exactly this type.
    int IndexOf(const engine::Type& type);
    engine::Ref<PipkinApp::Content::ContentInfo> GetContentInfo(const engine::Type& type);
    template <class T>
    engine::Ref<T> GetContentInfo() {
        return GetContentInfo(engine::Type::Of<T>()).template As<T>();
    }

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context);

private:
    ContentInfoList m_AllContentInfo;
};

class HOSTING_API StandaloneProjectOptions : public ProjectOptions {
public:
    engine::Ref<PipkinApp::Content::ContentInfo> m_ContentInfo;

    const engine::Ref<PipkinApp::Content::ContentInfo>& GetContentInfo() const { return m_ContentInfo; }
    ContentInfoList AllContentInfo() override;

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context);

private:
    ContentInfoList m_AllContentInfo;
};

} // namespace PipkinApp::Project
