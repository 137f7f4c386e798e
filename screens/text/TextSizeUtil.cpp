/*
 * Measures strings by laying them out in a temporary generator with a text's own settings, then
 * divides the pixel sums by pixelsPerUnit to get the text's units. The shorter width overloads
 * only choose the string and the bounds for the last one. A null text measures 0.
 */
#include "screens/text/TextSizeUtil.h"

#include "engine/text/TextGenerator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore {

namespace {
engine::Vector2 RectSize(const engine::Ref<engine::Text>& text) {
    auto rect = text->transform().As<engine::RectTransform>();
    return rect ? rect->rect().size() : engine::Vector2(0);
}
} // namespace

float TextSizeUtil::GetTextWidth(const engine::Ref<engine::Text>& text) {
    return text ? GetTextWidth(text->text(), text, RectSize(text)) : 0.0f;
}

float TextSizeUtil::GetTextWidth(const engine::Ref<engine::Text>& text, float maxWidth) {
    // Only the width limit is replaced; the height still comes from the text's own rectangle.
    return text ? GetTextWidth(text->text(), text, {maxWidth, RectSize(text).y}) : 0.0f;
}

float TextSizeUtil::GetTextWidth(const engine::Ref<engine::Text>& text, engine::Vector2 textMaxBounds) {
    return text ? GetTextWidth(text->text(), text, textMaxBounds) : 0.0f;
}

float TextSizeUtil::GetTextWidth(const std::string& rawText, const engine::Ref<engine::Text>& text,
                                 engine::Vector2 textMaxBounds) {
    if (!text) return 0.0f;
    engine::TextGenerator generator; // a fresh layout, so the drawn one is left alone
    generator.Populate(rawText, text->GetGenerationSettings(textMaxBounds));
    if (generator.lines().empty()) return 0.0f;
    const auto& chars = generator.characters();
    // The sum covers the last line only and leaves out the final character entry: with 10 entries
    // and a last line starting at 6, it adds 6, 7 and 8.
    const int s = generator.lines().back().startCharIdx;
    const int n = static_cast<int>(chars.size());
    if (s >= n) return 0.0f;
    float width = 0;
    for (int i = s; i <= n - 2; ++i) width += chars[i].charWidth;
    return width / text->pixelsPerUnit();
}

float TextSizeUtil::GetTextHeight(const std::string& rawText, const engine::Ref<engine::Text>& text,
                                  engine::Vector2 textMaxBounds) {
    if (!text) return 0.0f;
    engine::TextGenerator generator;
    generator.Populate(rawText, text->GetGenerationSettings(textMaxBounds));
    float height = 0;
    // Every line counts here: three lines of 40 pixels at 2 pixels per unit give 60.
    for (const auto& line : generator.lines()) height += line.height;
    return height / text->pixelsPerUnit();
}

} // namespace VumoStore
