// MaxBannerWidthComponent: lets a banner's width follow its text up to m_MaxWidth. A banner calls
// Repaint() after changing its text: the fitter measures at the preferred size, and once the
// frame's layout is done a banner wider than the maximum is cut to it (height kept).
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/ui/ContentSizeFitter.h"

namespace PipkinBundle::Menu::Banners {

class MENU_API MaxBannerWidthComponent : public engine::Component {
public:
    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    float m_MaxWidth = 600;

    void Repaint();

private:
    engine::Routine Resize(int run);
    int m_Run = 0;
};

} // namespace PipkinBundle::Menu::Banners
