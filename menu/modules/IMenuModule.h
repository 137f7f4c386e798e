// A menu module: one entry of the home menu (in this app, one game): how it looks in the menu
// (icon, colour, highlight tile, music) and what a play press does.
#pragma once

#include "menu/Export.h"

#include "hosting/project/ContentInfo.h"

#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>

namespace PipkinBundle::Menu::Modules {

class MENU_API IMenuModule {
public:
    virtual ~IMenuModule() = default;
    // Unique within the menu; empty when the module cannot say (it is then left out).
    virtual std::string Identifier() const = 0;
    virtual engine::Ref<engine::GameObject> IconTemplate() const = 0;
    virtual engine::Color IconBackgroundColor() const = 0;
    virtual engine::Ref<engine::GameObject> HighlightTemplate() const = 0;
    // Played while the module's tile is highlighted; may be null.
    virtual engine::Ref<engine::AudioClip> Music() const = 0;
    virtual void OnActivated() = 0;
    // The asset behind the module, for log lines.
    virtual const engine::Object* LogContext() const = 0;
};

class MENU_API IContentMenuModule : public IMenuModule {
public:
    virtual engine::Ref<PipkinApp::Content::ContentInfo> ContentInfo() const = 0;
    virtual engine::Ref<VumoLocalization::LocalizedStringDefinition> LocalizedContentNameStringDefinition() const = 0;
};

} // namespace PipkinBundle::Menu::Modules
