// ProjectInfo: the project's configuration ("$type": "PipkinApp.Project.ProjectInfo"): the home
// scene, the loading, transit and error scenes with their transitions and spinners, and the
// project's own asset bundles. Found on first use through the project options on the platform
// settings template, and cached; none while there are no options.
//
// Transition and spinner fields name templates (a built-in resource path or an asset path); the
// navigator copies them for every navigation and never uses a template itself.
#pragma once

#include "hosting/Export.h"

#include "framework/core/Scenes/SceneReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace PipkinApp::Project {

class HOSTING_API ProjectInfo : public engine::ScriptableObject {
public:
    using SceneReference = VumoCore::Scenes::SceneReference;

    static engine::Ref<ProjectInfo> Instance();

    const SceneReference& MainScene() const { return m_MainScene; }
    const SceneReference& NavigateToContentScene() const { return m_NavigateToContentScene; }
    const SceneReference& NavigateToProjectScene() const { return m_NavigateToProjectScene; }
    const SceneReference& NavigateToErrorScene() const { return m_NavigateToErrorScene; }
    // Templates; null when none is set or it cannot be loaded.
    engine::Ref<engine::GameObject> NavigateToContentTransition() const;
    engine::Ref<engine::GameObject> NavigateToContentLoadingSpinner() const;
    engine::Ref<engine::GameObject> NavigateToProjectTransition() const;
    engine::Ref<engine::GameObject> NavigateToProjectLoadingSpinner() const;
    engine::Ref<engine::GameObject> NavigateToErrorTransition() const;
    const std::vector<std::string>& AllProjectAssetBundleNames() const { return m_ProjectAssetBundleNames; }

    SceneReference m_MainScene;
    SceneReference m_NavigateToContentScene;
    std::string m_NavigateToContentTransition;
    std::string m_NavigateToContentLoadingSpinner;
    SceneReference m_NavigateToProjectScene;
    std::string m_NavigateToProjectTransition;
    std::string m_NavigateToProjectLoadingSpinner;
    SceneReference m_NavigateToErrorScene;
    std::string m_NavigateToErrorTransition;
    std::vector<std::string> m_ProjectAssetBundleNames;

    void Deserialize(const nlohmann::json& json) override;

    static void ResetForTesting();
};

} // namespace PipkinApp::Project
