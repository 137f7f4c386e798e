// BackButtonController: the Android back key (Escape on the desktop). In a game or on the error
// scene it returns to the home scene; in the home scene of a build of one game alone it sends the
// app to the background; in this app's home scene it does nothing. Placed in a scene when wanted;
// switched on by ShouldEnable.
#pragma once

#include "hosting/Export.h"

#include "engine/core/Component.h"

namespace PipkinApp::Project {

class HOSTING_API BackButtonController : public engine::Component {
public:
    bool m_ShouldEnable = false;

    // Made on first use as the persistent object "BackButtonController"; none while quitting.
    static engine::Ref<BackButtonController> Instance();
    bool ShouldEnable() const { return m_ShouldEnable; }
    void SetShouldEnable(bool enable) { m_ShouldEnable = enable; }

    void Update() override;
    void OnApplicationQuit() override;

    static void ResetForTesting();
};

} // namespace PipkinApp::Project
