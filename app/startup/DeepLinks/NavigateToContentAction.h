// NavigateToContentAction: the app's one deep-link action. A value made of a word containing
// "menu", a slash and a module name ("menu/Wispen", "MainMenu/abc_2") asks to open the home
// menu with that module selected.
#pragma once

#include "app/Export.h"

#include "app/startup/DeepLinks/DeepLinkNavigator.h"

namespace PipkinBundle::App::DeepLinks {

class APP_API NavigateToContentAction : public VumoDeepLinking::IDeepLinkNavigateAction {
public:
    NavigateToContentAction();
    const std::regex& Test() const override { return m_Test; }
    void NavigateTo(const std::string& value, const RequestNavigate& requestNavigate, const Action& pauseAction,
                    const Action& resumeAction) override;

private:
    std::regex m_Test;
};

} // namespace PipkinBundle::App::DeepLinks
