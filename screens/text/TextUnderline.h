// TextUnderline: a line as wide as a text's last line, below the text's rectangle (or, with a
// negative padding, through its middle as a strikeout line), in the text's colour. It rebuilds
// only when what it depends on changed: the string, the size drawn, the alignment, the colour,
// its own thickness and padding, and the text's position.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/text/TextGenerationSettings.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API TextUnderline : public engine::Component, public ITemplateFields {
public:
    struct TextUnderlineState {
        std::string text;
        int previousFontValue = 0;
        engine::TextAnchor previousTextAnchor = engine::TextAnchor::UpperLeft;
        engine::Color previousTextColor;
        float lineHeight = 0;
        float padding = 0;
        engine::Vector3 position{0};
        bool Same(const TextUnderlineState& o) const;
    };

    float m_LineHeight = 3;
    void SetPadding(float padding) { m_Padding = padding; }
    float Padding() const { return m_Padding; }
    engine::Ref<engine::RectTransform> UnderlineTransform() const { return m_UnderlineTransform; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    TextUnderlineState CurrentState() const;
    void Rebuild();

    float m_Padding = 2;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::RectTransform> m_TextRectTransform;
    engine::Ref<engine::Image> m_UnderlineImage;
    engine::Ref<engine::RectTransform> m_UnderlineTransform;
    TextUnderlineState m_PreviousState;
};

} // namespace VumoStore
