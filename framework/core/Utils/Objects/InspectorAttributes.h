// Inspector markers: values that components attach to their fields so the authoring tool shows
// them as bit masks, enumerations, layers, ranges or disabled fields. The running app only holds
// the values.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class Object;
}

namespace VumoUtils {

class BitMaskAttribute {
public:
    enum class Depth { StencilBuffer = 8, Eight = 8, Sixteen = 16, ThirtyTwo = 32 };
    explicit BitMaskAttribute(Depth depth) : BitMaskAttribute(static_cast<int>(depth)) {}
    // Limited to 32, raised to 1 below 2.
    explicit BitMaskAttribute(int bitDepth) : BitDepth(bitDepth < 2 ? 1 : std::min(bitDepth, 32)) {}
    int BitDepth;
};

class DisableAttribute {
public:
    using Callback = std::function<bool(const engine::Object* edited)>;
    static bool DefaultIsDisabled(const engine::Object*) { return false; }
    // In the app the type and method name are not looked up; the field reads as enabled.
    DisableAttribute(const std::string& typeName, const std::string& methodName, int indent = 0,
                     bool hideWhenDisabled = false) {}
    DisableAttribute(const std::string& typeName, const std::string& methodName, bool hideWhenDisabled,
                     int indent = 0) {}
    Callback IsDisabled = DefaultIsDisabled;
    int Indent = 0;
    bool HideWhenDisabled = false;
};

class EnumMaskAttribute {
public:
    explicit EnumMaskAttribute(std::string enumType) : EnumType(std::move(enumType)) {}
    std::string EnumType; // the enumeration's full name
    int Mask = 0;
};

class LayerAttribute {
public:
    int Layer = 0;
};

class MinMaxAttribute {
public:
    // The two values are ordered so that min <= max.
    MinMaxAttribute(float a, float b) : Min(std::min(a, b)), Max(std::max(a, b)) {}
    MinMaxAttribute(int a, int b)
        : Min(static_cast<float>(std::min(a, b))), Max(static_cast<float>(std::max(a, b))), IsInteger(true) {}
    // (min, max).
    std::pair<float, float> Range() const { return {Min, Max}; }
    float Min;
    float Max;
    bool IsInteger = false;
};

namespace Hints {

class HintAttribute {
public:
    explicit HintAttribute(std::string hintText, int topPadding = 0, int bottomPadding = 0)
        : HintText(std::move(hintText)), TopPadding(topPadding), BottomPadding(bottomPadding) {}
    float TotalPadding() const { return static_cast<float>(TopPadding + BottomPadding); }
    std::string HintText;
    int TopPadding;
    int BottomPadding;
};

} // namespace Hints

} // namespace VumoUtils
