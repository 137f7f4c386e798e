// MaskableGraphic: a graphic that rect masks above it clip (unless `maskable` is off).
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool v);

private:
    bool m_Maskable = true;
};

} // namespace engine
