// ViewEqualTextResizerComponent: gives groups of a view's texts one font size, the smallest that
// best fit picks for any of them (with a per-text offset), on every repaint of the view; it can
// also keep its own object within a maximum width, and puts strikeout lines through the middle
// of their texts. TextElementData is one text of a group, TextElement one group.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class CanvasScaler;
class LayoutElement;
class Text;
} // namespace engine

namespace VumoStore {

class TextUnderline;

class SCREENS_API TextElementData {
public:
    TextElementData() = default;
    TextElementData(engine::Ref<engine::Text> text, int fontSizeOffset = 0,
                    engine::Ref<TextUnderline> strikeout = nullptr)
        : m_Text(std::move(text)), m_FontSizeOffset(fontSizeOffset), m_StrikeoutLine(std::move(strikeout)) {}

    engine::Ref<engine::Text> m_Text;
    int m_FontSizeOffset = 0;
    engine::Ref<TextUnderline> m_StrikeoutLine;

    int FontSizeOffset() const { return m_FontSizeOffset; }
    const engine::Ref<TextUnderline>& StrikeoutLine() const { return m_StrikeoutLine; }
    // The text's font size (0 without a text); setting it switches best fit off.
    int FontSize() const;
    void SetFontSize(int size);
    // The size best fit picked, in the text's units (by the canvas scale factor); the font size
    // while the text is missing or not active in the scene.
    int BestFitFontSize();
    void EnableFontAutoSizing(int minSize, int maxSize);
    void DisableFontAutoSizing();

private:
    float CanvasScaleFactor();
    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    float m_CanvasScaleFactor = -1;
};

class SCREENS_API TextElement {
public:
    std::vector<TextElementData> m_TextElementData;
    std::vector<TextElementData>& Data() { return m_TextElementData; }
    // The smallest best-fit size of its texts.
    int BestFitFontSize();
    void SetAllTextFieldSize(int size);
    void AdjustStrikeoutLines();
};

class SCREENS_API ViewEqualTextResizerComponent : public engine::Component, public ITemplateFields {
public:
    int m_MinimumFontSize = 12;
    int m_MaximumFontSize = 26;
    bool m_HasMaxWidth = false;
    float m_MaxWidth = 0;
    std::vector<TextElement> m_TextElements;

    void Awake() override;
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_MinimumFontSize, m_MaximumFontSize, m_HasMaxWidth, m_MaxWidth,
    // m_TextElements ([{"texts": [{"text": path, "offset": n, "strikeout": path}]}]).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    bool IsResizing() const { return m_ResizeTextFieldsCoroutine.IsRunning(); }

private:
    void OnRepaint(const engine::Ref<View>& view);
    static engine::Routine Resize(ViewEqualTextResizerComponent* self);

    engine::Ref<ViewListener> m_ViewListener;
    engine::Coroutine m_ResizeTextFieldsCoroutine;
    bool HasInitialized = false;
    float StartPreferredWidth = -1;
    float StartFlexibleWidth = -1;
};

} // namespace VumoStore
