// FigmaTextfieldComponent: a text box laid out by a table of font sizes: the line spacing and
// the box padding of the entry nearest the text's size (the earlier one on a tie), applied a
// frame after each layout change: the layout element's preferred height becomes the text's
// preferred height plus twice the padding.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace engine {
class LayoutElement;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API FigmaTextfieldComponent : public engine::Component {
public:
    struct FontSizeToPadding {
        int fontSize;
        int textboxPadding;
        float lineSpacing;
        bool operator==(const FontSizeToPadding&) const = default;
    };
    std::vector<FontSizeToPadding> m_FontSizeToPaddingList{{46, 5, 1.0f}, {42, 4, 1.0f}, {36, 6, 1.1f}, {30, 5, 1.1f},
                                                           {26, 4, 1.1f}, {22, 3, 1.1f}, {20, 3, 1.1f}};
    // The entry for a font size.
    const FontSizeToPadding* EntryFor(int fontSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLayoutChanged();
    static engine::Routine Layout(FigmaTextfieldComponent* self);

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    engine::Coroutine TextLayoutCoroutine;
    engine::Action m_Handler;
};

} // namespace VumoStore
