// StoreDevUIHelpers: what the store's developer pages share: a few styles made once from the
// overlay's look (a fixed-width label, a centred title, buttons and drop-down entries 50 high,
// a dark box and the green box of a pending choice), the rich-text title and subtitle lines, and
// the framed textures the boxes are drawn with. Drawing is on Dear ImGui, inside the overlay's
// drawing pass.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Texture2D;
}

namespace VumoStore {

// A style of the developer pages: fixed sizes (0: as the content needs), margins, alignment and
// the normal background of boxes (a framed texture and its two colours).
struct DEVTOOLS_API StoreDevUIStyle {
    enum class Alignment { UpperLeft, MiddleCenter };
    float FixedWidth = 0;
    float FixedHeight = 0;
    float MarginLeft = 4, MarginRight = 4, MarginTop = 4, MarginBottom = 4;
    Alignment TextAlignment = Alignment::UpperLeft;
    engine::Ref<engine::Texture2D> Background;
    engine::Color BackgroundFill = engine::Color(0, 0, 0, 0);
    engine::Color BackgroundFrame = engine::Color(0, 0, 0, 0);
};

class DEVTOOLS_API StoreDevUIHelpers {
public:
    static const StoreDevUIStyle& LabelStyle();
    static const StoreDevUIStyle& TitleStyle();
    static const StoreDevUIStyle& PopupListStyle();
    static const StoreDevUIStyle& ButtonStyle();
    static const StoreDevUIStyle& OpaqueBoxStyle();
    static const StoreDevUIStyle& UpdatedBoxStyle();
    // "#1DA0DF", the colour of titles.
    static engine::Color EditColor();

    // "<color=#1DA0DF><size=16>text</size></color>" and "<color=#CD83C4><size=14>text</size></color>".
    static std::string TitleText(const std::string& text);
    static std::string SubtitleText(const std::string& text);
    // Draw those lines in their colour and size.
    static void Title(const std::string& text);
    static void Subtitle(const std::string& text);
    // Draws a rich-text line of one <color> (and optional <size>) run; other text as it is.
    static void RichLabel(const std::string& richText);

    // A label in a style (its alignment; with a fixed width the row goes on after it) and a
    // button in one (its fixed sizes).
    static void Label(const std::string& text, const StoreDevUIStyle& style);
    static bool Button(const std::string& text, const StoreDevUIStyle& style);
    // A box in a style's background: a frame two pixels wide around the fill.
    static void BeginBox(const char* id, const StoreDevUIStyle& style, float height = 0);
    static void EndBox();

    // A texture of `fill` framed by `frame`: pixel i = row * width + column takes the fill when
    // i >= 2 * width, i <= width * (height - 2) and 2 <= column < height - 2. Applied before it
    // is returned.
    static engine::Ref<engine::Texture2D> CreateTexture2D(int width, int height, engine::Color fill,
                                                          engine::Color frame);
};

} // namespace VumoStore
