// SVG attribute micro-syntax parsers.
#include "vector/internal/SvgParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/io/AsciiText.h"
#include "vector/ShapeBuilder.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::internal::svg {

namespace {

// Turns SVG attribute text into numbers, lengths, colours, matrices and Bezier contours.
// ScanNumber is the common base: it reads one number at an index and moves the index past it, and
// the list, length, colour, transform and path parsers build on it. Malformed text raises
// SvgSyntaxError; ParseNumberList and ParsePathData can instead report it through an error string
// and return what was read before it. CSS transforms are first rewritten as attribute syntax and
// then go through ParseTransform. Path text passes through PathScanner into cubic subpaths, which
// ToContours converts to the toolkit's contour form.
bool IsWsp(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans one number in SVG's grammar starting at i; returns false when none starts there.
bool ScanNumber(std::string_view s, size_t& i, double& value) {
    // All scanning is done on the copy j, so i and value stay untouched when no number is found or
    // the number is out of range.
    size_t j = i;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t digitsStart = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    bool intDigits = j > digitsStart;
    bool fracDigits = false;
    if (j < s.size() && s[j] == '.') {
        size_t k = j + 1;
        while (k < s.size() && IsDigit(s[k])) ++k;
        fracDigits = k > j + 1;
        // A dot is taken if digits stand on at least one side of it, so "1." and ".5" are numbers
        // but "." is not. A second dot ends the number: "1.5.5" reads as 1.5 and then .5.
        if (fracDigits || intDigits) j = k;
    }
    if (!intDigits && !fracDigits) return false;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t expStart = k;
        while (k < s.size() && IsDigit(s[k])) ++k;
        // The exponent is taken only if digits follow the e. In "2em" none do, so the number is 2
        // and "em" is left for the caller to read as a unit.
        if (k > expStart) j = k;
    }
    std::string_view text = s.substr(i, j - i);
    // std::from_chars does not accept a leading plus sign, although SVG allows one.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text that has the form of a number but does not fit a double throws here instead of
    // returning false, so callers can treat false as "no number at this place".
    if (res.ec != std::errc() || !std::isfinite(v))
        throw SvgSyntaxError("number out of range: '" + std::string(text) + "'");
    value = v;
    i = j;
    return true;
}

// Skips white space with at most one comma in it. In "1,,2" the second comma is left standing, and
// the next ScanNumber fails on it.
void SkipSeparators(std::string_view s, size_t& i) {
    while (i < s.size() && IsWsp(s[i])) ++i;
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && IsWsp(s[i])) ++i;
    }
}

} // namespace

double ParseNumber(std::string_view s) {
    std::string_view t = engine::TrimSpace(s);
    size_t i = 0;
    double v = 0;
    // The whole trimmed text must be one number, so "12px" is refused because the scan stops
    // before its end.
    if (!ScanNumber(t, i, v) || i != t.size()) throw SvgSyntaxError("not a number: '" + std::string(s) + "'");
    return v;
}

// With an error string, a fault ends the list early and the numbers before it are returned: "10 20
// x" gives 10 and 20 plus a message. With a null error the exception reaches the caller. Empty or
// blank text gives an empty list.
std::vector<double> ParseNumberList(std::string_view s, std::string* error) {
    if (error) error->clear();
    std::vector<double> out;
    size_t i = 0;
    while (i < s.size() && IsWsp(s[i])) ++i;
    try {
        while (i < s.size()) {
            double v;
            if (!ScanNumber(s, i, v))
                throw SvgSyntaxError("malformed number list near '" + std::string(s.substr(i, 12)) + "'");
            out.push_back(v);
            SkipSeparators(s, i);
        }
    } catch (const SvgSyntaxError& e) {
        if (!error) throw;
        *error = e.what();
    }
    return out;
}

// Converts a length to pixels at 96 to the inch, so 72pt and 1in both give 96. The axis matters
// only for percentages; em and ex use the current font size and rem the root one.
double ParseLength(std::string_view s, LengthAxis axis, const Viewport& vp) {
    std::string_view t = engine::TrimSpace(s);
    size_t i = 0;
    double v = 0;
    if (!ScanNumber(t, i, v)) throw SvgSyntaxError("not a length: '" + std::string(s) + "'");
    // The rest is trimmed and lowered before the comparison, so "10 PX" and "10px" mean the same.
    std::string unit = engine::AsciiLower(engine::TrimSpace(t.substr(i)));
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 4.0 / 3.0;
    if (unit == "pc") return v * 16.0;
    if (unit == "mm") return v * 96.0 / 25.4;
    if (unit == "cm") return v * 96.0 / 2.54;
    if (unit == "in") return v * 96.0;
    if (unit == "q") return v * 96.0 / 25.4 / 4.0;
    if (unit == "em") return v * vp.fontSize;
    if (unit == "ex") return v * vp.fontSize / 2.0;
    if (unit == "rem") return v * vp.rootFontSize;
    // The v units refer to the root viewport, whereas a percentage further down refers to the
    // current one.
    if (unit == "vw") return v / 100.0 * vp.rootWidth;
    if (unit == "vh") return v / 100.0 * vp.rootHeight;
    if (unit == "vmin") return v / 100.0 * std::min(vp.rootWidth, vp.rootHeight);
    if (unit == "vmax") return v / 100.0 * std::max(vp.rootWidth, vp.rootHeight);
    if (unit == "%") {
        // A percentage that belongs to neither axis is taken of the viewport's diagonal divided by
        // the square root of two. For 300 by 400 that is sqrt(125000), about 353.6, so 10% gives
        // about 35.4.
        double ref = axis == LengthAxis::X   ? vp.width
                     : axis == LengthAxis::Y ? vp.height
                                             : std::sqrt((vp.width * vp.width + vp.height * vp.height) / 2.0);
        return v / 100.0 * ref;
    }
    throw SvgSyntaxError("unknown unit in length '" + std::string(s) + "'");
}

// ---------------------------------------------------------------- colours

namespace {

// Maps lower-case names to 0xRRGGBB values. Keys are compared exactly, so the caller has to lower
// the name first. The table is built on the first call and lives until the program ends, which
// keeps the returned reference valid.
const std::unordered_map<std::string, std::uint32_t>& NamedColors() {
    static const std::unordered_map<std::string, std::uint32_t> table = {
        {"aliceblue", 0xF0F8FF},
        {"antiquewhite", 0xFAEBD7},
        {"aqua", 0x00FFFF},
        {"aquamarine", 0x7FFFD4},
        {"azure", 0xF0FFFF},
        {"beige", 0xF5F5DC},
        {"bisque", 0xFFE4C4},
        {"black", 0x000000},
        {"blanchedalmond", 0xFFEBCD},
        {"blue", 0x0000FF},
        {"blueviolet", 0x8A2BE2},
        {"brown", 0xA52A2A},
        {"burlywood", 0xDEB887},
        {"cadetblue", 0x5F9EA0},
        {"chartreuse", 0x7FFF00},
        {"chocolate", 0xD2691E},
        {"coral", 0xFF7F50},
        {"cornflowerblue", 0x6495ED},
        {"cornsilk", 0xFFF8DC},
        {"crimson", 0xDC143C},
        {"cyan", 0x00FFFF},
        {"darkblue", 0x00008B},
        {"darkcyan", 0x008B8B},
        {"darkgoldenrod", 0xB8860B},
        {"darkgray", 0xA9A9A9},
        {"darkgreen", 0x006400},
        {"darkgrey", 0xA9A9A9},
        {"darkkhaki", 0xBDB76B},
        {"darkmagenta", 0x8B008B},
        {"darkolivegreen", 0x556B2F},
        {"darkorange", 0xFF8C00},
        {"darkorchid", 0x9932CC},
        {"darkred", 0x8B0000},
        {"darksalmon", 0xE9967A},
        {"darkseagreen", 0x8FBC8F},
        {"darkslateblue", 0x483D8B},
        {"darkslategray", 0x2F4F4F},
        {"darkslategrey", 0x2F4F4F},
        {"darkturquoise", 0x00CED1},
        {"darkviolet", 0x9400D3},
        {"deeppink", 0xFF1493},
        {"deepskyblue", 0x00BFFF},
        {"dimgray", 0x696969},
        {"dimgrey", 0x696969},
        {"dodgerblue", 0x1E90FF},
        {"firebrick", 0xB22222},
        {"floralwhite", 0xFFFAF0},
        {"forestgreen", 0x228B22},
        {"fuchsia", 0xFF00FF},
        {"gainsboro", 0xDCDCDC},
        {"ghostwhite", 0xF8F8FF},
        {"gold", 0xFFD700},
        {"goldenrod", 0xDAA520},
        {"gray", 0x808080},
        {"grey", 0x808080},
        {"green", 0x008000},
        {"greenyellow", 0xADFF2F},
        {"honeydew", 0xF0FFF0},
        {"hotpink", 0xFF69B4},
        {"indianred", 0xCD5C5C},
        {"indigo", 0x4B0082},
        {"ivory", 0xFFFFF0},
        {"khaki", 0xF0E68C},
        {"lavender", 0xE6E6FA},
        {"lavenderblush", 0xFFF0F5},
        {"lawngreen", 0x7CFC00},
        {"lemonchiffon", 0xFFFACD},
        {"lightblue", 0xADD8E6},
        {"lightcoral", 0xF08080},
        {"lightcyan", 0xE0FFFF},
        {"lightgoldenrodyellow", 0xFAFAD2},
        {"lightgray", 0xD3D3D3},
        {"lightgreen", 0x90EE90},
        {"lightgrey", 0xD3D3D3},
        {"lightpink", 0xFFB6C1},
        {"lightsalmon", 0xFFA07A},
        {"lightseagreen", 0x20B2AA},
        {"lightskyblue", 0x87CEFA},
        {"lightslategray", 0x778899},
        {"lightslategrey", 0x778899},
        {"lightsteelblue", 0xB0C4DE},
        {"lightyellow", 0xFFFFE0},
        {"lime", 0x00FF00},
        {"limegreen", 0x32CD32},
        {"linen", 0xFAF0E6},
        {"magenta", 0xFF00FF},
        {"maroon", 0x800000},
        {"mediumaquamarine", 0x66CDAA},
        {"mediumblue", 0x0000CD},
        {"mediumorchid", 0xBA55D3},
        {"mediumpurple", 0x9370DB},
        {"mediumseagreen", 0x3CB371},
        {"mediumslateblue", 0x7B68EE},
        {"mediumspringgreen", 0x00FA9A},
        {"mediumturquoise", 0x48D1CC},
        {"mediumvioletred", 0xC71585},
        {"midnightblue", 0x191970},
        {"mintcream", 0xF5FFFA},
        {"mistyrose", 0xFFE4E1},
        {"moccasin", 0xFFE4B5},
        {"navajowhite", 0xFFDEAD},
        {"navy", 0x000080},
        {"oldlace", 0xFDF5E6},
        {"olive", 0x808000},
        {"olivedrab", 0x6B8E23},
        {"orange", 0xFFA500},
        {"orangered", 0xFF4500},
        {"orchid", 0xDA70D6},
        {"palegoldenrod", 0xEEE8AA},
        {"palegreen", 0x98FB98},
        {"paleturquoise", 0xAFEEEE},
        {"palevioletred", 0xDB7093},
        {"papayawhip", 0xFFEFD5},
        {"peachpuff", 0xFFDAB9},
        {"peru", 0xCD853F},
        {"pink", 0xFFC0CB},
        {"plum", 0xDDA0DD},
        {"powderblue", 0xB0E0E6},
        {"purple", 0x800080},
        {"rebeccapurple", 0x663399},
        {"red", 0xFF0000},
        {"rosybrown", 0xBC8F8F},
        {"royalblue", 0x4169E1},
        {"saddlebrown", 0x8B4513},
        {"salmon", 0xFA8072},
        {"sandybrown", 0xF4A460},
        {"seagreen", 0x2E8B57},
        {"seashell", 0xFFF5EE},
        {"sienna", 0xA0522D},
        {"silver", 0xC0C0C0},
        {"skyblue", 0x87CEEB},
        {"slateblue", 0x6A5ACD},
        {"slategray", 0x708090},
        {"slategrey", 0x708090},
        {"snow", 0xFFFAFA},
        {"springgreen", 0x00FF7F},
        {"steelblue", 0x4682B4},
        {"tan", 0xD2B48C},
        {"teal", 0x008080},
        {"thistle", 0xD8BFD8},
        {"tomato", 0xFF6347},
        {"turquoise", 0x40E0D0},
        {"violet", 0xEE82EE},
        {"wheat", 0xF5DEB3},
        {"white", 0xFFFFFF},
        {"whitesmoke", 0xF5F5F5},
        {"yellow", 0xFFFF00},
        {"yellowgreen", 0x9ACD32},
    };
    return table;
}

// Returns 0 to 15, or -1 for any other character; ParseColor uses the -1 to reject bad digits
// before it computes with them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// Arguments of a functional notation: numbers with optional '%', split by commas,
// whitespace or '/'; returns (value, isPercent) pairs.
std::vector<std::pair<double, bool>> FunctionArgs(std::string_view inner, const std::string& whole) {
    // Commas, blanks and slashes are skipped alike, so the alpha value is known by being fourth
    // and not by its slash. "255 0 0 / 50%" gives 255, 0 and 0 without the percent mark and 50
    // with it.
    std::vector<std::pair<double, bool>> args;
    size_t i = 0;
    while (i < inner.size()) {
        while (i < inner.size() && (IsWsp(inner[i]) || inner[i] == ',' || inner[i] == '/')) ++i;
        if (i >= inner.size()) break;
        double v;
        if (!ScanNumber(inner, i, v)) throw SvgSyntaxError("malformed colour '" + whole + "'");
        bool pct = i < inner.size() && inner[i] == '%';
        if (pct) ++i;
        // Angle units of hue.
        if (i + 3 <= inner.size() && inner.substr(i, 3) == "deg") i += 3;
        args.emplace_back(v, pct);
    }
    return args;
}

// Gives one RGB channel from the low level p, the high level q and a hue position t in turns. The
// channel climbs from p to q in the first sixth, stays at q up to one half, falls back to p by two
// thirds and then stays there.
float HueToRgb(float p, float q, float t) {
    // The caller passes a hue from 0 to 1 shifted by at most a third, so one step up or down is
    // enough to bring t back into range.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 1.0f / 2) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

} // namespace

// Accepts keywords, hex digits, rgb and hsl functions and named colours, tried in that order on
// trimmed, lower-case text. Error messages quote the raw text in most cases. Anything unrecognised
// throws.
ParsedColor ParseColor(std::string_view raw) {
    std::string s = engine::AsciiLower(engine::TrimSpace(raw));
    ParsedColor out;
    if (s.empty()) throw SvgSyntaxError("empty colour");
    if (s == "currentcolor") {
        // Only the flag is set here; the colour itself has to come from the caller's context.
        out.isCurrentColor = true;
        return out;
    }
    if (s == "transparent") {
        out.color = Color(0, 0, 0, 0);
        return out;
    }
    if (s[0] == '#') {
        std::string_view h = std::string_view(s).substr(1);
        // Checking every digit first means the helpers below cannot pick up HexDigit's -1.
        for (char c : h)
            if (HexDigit(c) < 0) throw SvgSyntaxError("malformed colour '" + std::string(raw) + "'");
        auto d = [&](size_t k) { return static_cast<float>(HexDigit(h[k])); };
        if (h.size() == 3 || h.size() == 4) {
            // Multiplying by 17 doubles a short digit: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            out.color = Color(d(0) * 17 / 255.0f, d(1) * 17 / 255.0f, d(2) * 17 / 255.0f,
                              h.size() == 4 ? d(3) * 17 / 255.0f : 1.0f);
            return out;
        }
        if (h.size() == 6 || h.size() == 8) {
            // Joins two digits into a byte and scales it to 0..1: "80" is 8 * 16 + 0 = 128, about
            // 0.502.
            auto b = [&](size_t k) { return (d(k) * 16 + d(k + 1)) / 255.0f; };
            out.color = Color(b(0), b(2), b(4), h.size() == 8 ? b(6) : 1.0f);
            return out;
        }
        throw SvgSyntaxError("malformed colour '" + std::string(raw) + "'");
    }
    size_t paren = s.find('(');
    if (paren != std::string::npos) {
        // Requiring the closing bracket at the very end also guarantees that the length computed
        // for the inner text cannot drop below zero.
        if (s.back() != ')') throw SvgSyntaxError("malformed colour '" + std::string(raw) + "'");
        std::string fn = std::string(engine::TrimSpace(std::string_view(s).substr(0, paren)));
        auto args = FunctionArgs(std::string_view(s).substr(paren + 1, s.size() - paren - 2), std::string(raw));
        // The count is checked before any argument is indexed. Three or four values are accepted
        // whether or not the function name ends in "a".
        if (args.size() != 3 && args.size() != 4) throw SvgSyntaxError("malformed colour '" + std::string(raw) + "'");
        float alpha = 1.0f;
        // Alpha may be a fraction or a percentage, so 0.5 and 50% agree; values outside 0..1 are
        // clamped.
        if (args.size() == 4) alpha = Clamp01(args[3].second ? args[3].first / 100.0 : args[3].first);
        if (fn == "rgb" || fn == "rgba") {
            auto ch = [](const std::pair<double, bool>& a) {
                // Each channel chooses its own scale: 100% and 255 both give 1.
                return Clamp01(a.second ? a.first / 100.0 : a.first / 255.0);
            };
            out.color = Color(ch(args[0]), ch(args[1]), ch(args[2]), alpha);
            return out;
        }
        if (fn == "hsl" || fn == "hsla") {
            // fmod keeps the sign of its input, so a full turn is added and the remainder taken
            // again. A hue of -120 becomes 240 and then 2/3 of a turn.
            float hue = static_cast<float>(std::fmod(std::fmod(args[0].first, 360.0) + 360.0, 360.0) / 360.0);
            float sat = Clamp01(args[1].first / 100.0), light = Clamp01(args[2].first / 100.0);
            // q is the highest channel level and p the lowest, with the lightness midway between
            // them. For hsl(120, 100%, 50%) q is 1 and p is 0; the hue of 1/3 puts green on the
            // plateau and leaves red and blue at about 0, which is pure green.
            float q = light < 0.5f ? light * (1 + sat) : light + sat - light * sat;
            float p = 2 * light - q;
            out.color =
                Color(HueToRgb(p, q, hue + 1.0f / 3), HueToRgb(p, q, hue), HueToRgb(p, q, hue - 1.0f / 3), alpha);
            return out;
        }
        throw SvgSyntaxError("unknown colour function '" + fn + "'");
    }
    auto it = NamedColors().find(s);
    if (it == NamedColors().end()) throw SvgSyntaxError("unknown colour '" + std::string(raw) + "'");
    // The bytes are unpacked from the top down: 0xFFA500 gives red 1, green 165 / 255 and blue 0.
    // Named colours are opaque.
    std::uint32_t v = it->second;
    out.color = Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
    return out;
}

// ---------------------------------------------------------------- transforms

Matrix2D ParseTransform(std::string_view s) {
    Matrix2D result = Matrix2D::identity();
    size_t i = 0;
    // Throws on every call, so the code after a failed check is not reached; the count checks
    // below rely on this before indexing the numbers.
    auto fail = [&](const std::string& why) {
        throw SvgSyntaxError("malformed transform '" + std::string(s) + "': " + why);
    };
    for (;;) {
        while (i < s.size() && (IsWsp(s[i]) || s[i] == ',')) ++i;
        if (i >= s.size()) break;
        size_t nameStart = i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        std::string name(s.substr(nameStart, i - nameStart));
        if (name.empty()) fail("expected a transform name");
        while (i < s.size() && IsWsp(s[i])) ++i;
        if (i >= s.size() || s[i] != '(') fail("expected '(' after " + name);
        size_t close = s.find(')', i);
        if (close == std::string_view::npos) fail("missing ')'");
        // No error string is passed, so a bad number inside the brackets throws instead of
        // yielding a shortened argument list.
        std::vector<double> a = ParseNumberList(s.substr(i + 1, close - i - 1));
        i = close + 1;

        // Starting from the identity lets each branch below write only the fields its function
        // changes.
        Matrix2D m = Matrix2D::identity();
        const double deg = 3.14159265358979323846 / 180.0;
        if (name == "matrix") {
            if (a.size() != 6) fail("matrix takes 6 numbers");
            // The six numbers fill the matrix column by column: the two axis columns come first
            // and the translation last.
            m.m00 = float(a[0]);
            m.m10 = float(a[1]);
            m.m01 = float(a[2]);
            m.m11 = float(a[3]);
            m.m02 = float(a[4]);
            m.m12 = float(a[5]);
        } else if (name == "translate") {
            if (a.empty() || a.size() > 2) fail("translate takes 1 or 2 numbers");
            m.m02 = float(a[0]);
            // A missing second number means no vertical shift, whereas scale below reuses its
            // first number for both axes.
            m.m12 = a.size() == 2 ? float(a[1]) : 0.0f;
        } else if (name == "scale") {
            if (a.empty() || a.size() > 2) fail("scale takes 1 or 2 numbers");
            m.m00 = float(a[0]);
            m.m11 = a.size() == 2 ? float(a[1]) : float(a[0]);
        } else if (name == "rotate") {
            if (a.size() != 1 && a.size() != 3) fail("rotate takes 1 or 3 numbers");
            double c = std::cos(a[0] * deg), sn = std::sin(a[0] * deg);
            // Positive angles take the x axis towards the y axis: rotate(90) maps (1, 0) to (0,
            // 1). The signs of the sine terms are opposite to those in MatrixRotateLH.
            m.m00 = float(c);
            m.m10 = float(sn);
            m.m01 = float(-sn);
            m.m11 = float(c);
            if (a.size() == 3) {
                float cx = float(a[1]), cy = float(a[2]);
                // The right-hand matrix acts first: the centre moves to the origin, the turn is
                // made, and the centre moves back. With rotate(90 10 10) the point (20, 10) goes
                // to (10, 0), (0, 10) and finally (10, 20).
                m = Matrix2D::Translate({cx, cy}) * m * Matrix2D::Translate({-cx, -cy});
            }
        } else if (name == "skewX") {
            if (a.size() != 1) fail("skewX takes 1 number");
            m.m01 = float(std::tan(a[0] * deg));
        } else if (name == "skewY") {
            if (a.size() != 1) fail("skewY takes 1 number");
            m.m10 = float(std::tan(a[0] * deg));
        } else {
            fail("unknown transform '" + name + "'");
        }
        // Multiplying on the right makes the last function in the text act on a point first.
        // "translate(10) scale(2)" takes x = 1 to 2 and then to 12.
        result = result * m;
    }
    return result;
}

// Builds an equivalent attribute string and lets ParseTransform do the arithmetic and the
// remaining checks. "translateX(5px) rotate(0.5turn)" becomes "translate(5 0) rotate(180)". The
// word "none" gives the identity.
Matrix2D ParseCssTransform(std::string_view s) {
    std::string_view t = engine::TrimSpace(s);
    if (engine::AsciiLower(t) == "none") return Matrix2D::identity();
    // Rewritten into the attribute's syntax: units dropped (angles turned into degrees), the
    // one-axis functions spelled out.
    std::string out;
    size_t i = 0;
    auto fail = [&](const std::string& why) {
        throw SvgSyntaxError("malformed transform '" + std::string(s) + "': " + why);
    };
    while (i < t.size()) {
        while (i < t.size() && (IsWsp(t[i]) || t[i] == ',')) ++i;
        if (i >= t.size()) break;
        size_t nameStart = i;
        while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
        const std::string name(t.substr(nameStart, i - nameStart));
        while (i < t.size() && IsWsp(t[i])) ++i;
        if (name.empty() || i >= t.size() || t[i] != '(') fail("expected a transform function");
        const size_t close = t.find(')', i);
        if (close == std::string_view::npos) fail("missing ')'");
        const std::string_view inner = t.substr(i + 1, close - i - 1);
        i = close + 1;
        std::vector<double> args;
        size_t k = 0;
        while (k < inner.size()) {
            while (k < inner.size() && (IsWsp(inner[k]) || inner[k] == ',')) ++k;
            if (k >= inner.size()) break;
            double v;
            // A percent sign is not a letter and so is not read as a unit; it stays in the text
            // and makes the next scan fail here.
            if (!ScanNumber(inner, k, v)) fail("expected a number");
            size_t unitStart = k;
            while (k < inner.size() && std::isalpha(static_cast<unsigned char>(inner[k]))) ++k;
            const std::string unit = engine::AsciiLower(inner.substr(unitStart, k - unitStart));
            // Angles end up in degrees, which is what ParseTransform expects: 0.25turn and 100grad
            // both become 90. Units such as em are refused, as no Viewport is passed in to resolve
            // them.
            if (unit == "rad") v *= 180.0 / 3.14159265358979323846;
            else if (unit == "grad") v *= 0.9;
            else if (unit == "turn") v *= 360.0;
            else if (!unit.empty() && unit != "px" && unit != "deg") fail("unit '" + unit + "'");
            args.push_back(v);
        }
        auto format = [](double v) {
            char text[32];
            // Seventeen significant digits bring a double back unchanged when the text is parsed
            // again, and the longest such text fits the buffer.
            std::snprintf(text, sizeof text, "%.17g", v);
            return std::string(text);
        };
        auto list = [&](std::initializer_list<double> values) {
            std::string r;
            for (double v : values) r += (r.empty() ? "" : " ") + format(v);
            return r;
        };
        std::string all;
        for (double v : args) all += (all.empty() ? "" : " ") + format(v);
        const std::string lower = engine::AsciiLower(name);
        // The one-axis forms are matched together with their argument count. With a wrong count
        // they fall to the last branch, which passes on the lowered name, and ParseTransform
        // rejects that as unknown.
        if (lower == "translatex" && args.size() == 1) out += "translate(" + list({args[0], 0}) + ")";
        else if (lower == "translatey" && args.size() == 1) out += "translate(" + list({0, args[0]}) + ")";
        else if (lower == "scalex" && args.size() == 1) out += "scale(" + list({args[0], 1}) + ")";
        else if (lower == "scaley" && args.size() == 1) out += "scale(" + list({1, args[0]}) + ")";
        else if (lower == "skew" && (args.size() == 1 || args.size() == 2)) {
            out += "skewX(" + list({args[0]}) + ")";
            if (args.size() == 2) out += "skewY(" + list({args[1]}) + ")";
        } else if (lower == "skewx") out += "skewX(" + all + ")";
        else if (lower == "skewy") out += "skewY(" + all + ")";
        else out += lower + "(" + all + ")";
        out += " ";
    }
    return ParseTransform(out);
}

// ---------------------------------------------------------------- path data

namespace {

// A cursor over path text that reads one token at a time. Number and Flag also consume the
// separators after their value, so the cursor then rests on the next token or at the end. It holds
// a view, so the text must outlive it.
class PathScanner {
public:
    explicit PathScanner(std::string_view s) : m_S(s) {}

    void SkipWsp() {
        while (m_I < m_S.size() && IsWsp(m_S[m_I])) ++m_I;
    }
    // Skips blanks before testing, so after a false result Peek and Take look at a character that
    // exists and is not blank. Neither of those two checks the bounds itself.
    bool AtEnd() {
        SkipWsp();
        return m_I >= m_S.size();
    }
    char Peek() const { return m_S[m_I]; }
    char Take() { return m_S[m_I++]; }
    size_t Position() const { return m_I; }

    bool NumberFollows() {
        SkipWsp();
        // A stray comma counts as the start of a number, so the previous command is repeated and
        // Number then reports the missing value.
        if (m_I < m_S.size() && m_S[m_I] == ',') return true;
        if (m_I >= m_S.size()) return false;
        char c = m_S[m_I];
        return IsDigit(c) || c == '-' || c == '+' || c == '.';
    }
    double Number(char command) {
        SkipWsp();
        double v;
        if (!ScanNumber(m_S, m_I, v)) Fail(std::string("expected a number for '") + command + "'");
        SkipSeparators(m_S, m_I);
        return v;
    }
    // Takes exactly one character, because arc flags may be written without separators: in "0110"
    // the flags are 0 and 1, and the number 10 follows.
    bool Flag(char command) {
        SkipWsp();
        if (m_I < m_S.size() && (m_S[m_I] == '0' || m_S[m_I] == '1')) {
            bool f = m_S[m_I++] == '1';
            SkipSeparators(m_S, m_I);
            return f;
        }
        Fail(std::string("expected an arc flag (0 or 1) for '") + command + "'");
        return false;
    }
    glm::vec2 Pair(char command) {
        // Two separate statements fix the reading order; as arguments of one constructor call, x
        // and y could be read in either order.
        float x = static_cast<float>(Number(command));
        float y = static_cast<float>(Number(command));
        return {x, y};
    }
    [[noreturn]] void Fail(const std::string& why) const {
        throw SvgSyntaxError("malformed path data at position " + std::to_string(m_I) + ": " + why);
    }

private:
    std::string_view m_S;
    size_t m_I = 0;
};

// strchr also finds the terminating null of its string, so a null character in the data has to be
// excluded separately.
bool IsCommand(char c) { return std::strchr("MmZzLlHhVvCcSsQqTtAa", c) != nullptr && c != '\0'; }

} // namespace

// Converts path data to subpaths made of cubics; lines, quadratics and arcs are all turned into
// that form. With an error string, everything before the faulty command is kept and returned
// beside the message; with a null one the exception reaches the caller.
std::vector<PathContour> ParsePathData(std::string_view d, std::string* error) {
    if (error) error->clear();
    std::vector<PathContour> out;
    PathScanner sc(d);
    PathContour cur;
    // All four are absolute positions, whichever form the command used: the pen, the start of the
    // subpath, and the control points that S and T mirror.
    glm::vec2 pos(0), start(0), lastCubicCtrl(0), lastQuadCtrl(0);
    char prev = 0;
    auto flush = [&](bool closed) {
        // A subpath without segments is dropped, so a moveto followed by another moveto leaves no
        // contour behind.
        if (!cur.cubics.empty()) {
            cur.closed = closed;
            out.push_back(std::move(cur));
        }
        // The contour may just have been moved from, so it is replaced with a fresh one before
        // more segments are added.
        cur = PathContour{};
    };
    size_t committed = 0; // cubics of the current subpath before the command being read
    // The try block is the loop's body, so the break in its handler ends the reading, while a
    // break inside the switch only ends one command.
    while (!sc.AtEnd()) try {
            committed = cur.cubics.size();
            char cmd;
            if (IsCommand(sc.Peek())) {
                cmd = sc.Take();
            } else if (prev != 0 && prev != 'Z' && prev != 'z' && sc.NumberFollows()) {
                // Numbers without a letter repeat the last command, except that a moveto continues
                // as a lineto of the same case. "M0 0 10 0 10 10" is one move and two lines. After
                // a closepath there is nothing to repeat, and a number is an error.
                cmd = prev == 'M' ? 'L' : prev == 'm' ? 'l' : prev;
            } else {
                sc.Fail(std::string("unexpected character '") + sc.Peek() + "'");
            }
            if (prev == 0 && cmd != 'M' && cmd != 'm') sc.Fail("path data must begin with a moveto");
            const bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
            // Fixed before the command moves the pen, so all points of one relative curve are
            // offsets from the place where that curve starts.
            const glm::vec2 base = rel ? pos : glm::vec2(0);
            switch (cmd) {
            case 'M':
            case 'm': {
                // The point is read before the flush, so an error in its numbers leaves the
                // subpath in progress intact for the final flush.
                glm::vec2 p = sc.Pair(cmd) + (prev == 0 ? glm::vec2(0) : base);
                flush(false);
                pos = start = p;
                break;
            }
            case 'L':
            case 'l': {
                glm::vec2 p = sc.Pair(cmd) + base;
                cur.cubics.push_back(VectorUtils::MakeLine(pos, p));
                pos = p;
                break;
            }
            case 'H':
            case 'h': {
                // A horizontal line keeps the pen's y. For the absolute form base is zero, so the
                // number is used as it stands.
                glm::vec2 p{static_cast<float>(sc.Number(cmd)) + base.x, pos.y};
                cur.cubics.push_back(VectorUtils::MakeLine(pos, p));
                pos = p;
                break;
            }
            case 'V':
            case 'v': {
                glm::vec2 p{pos.x, static_cast<float>(sc.Number(cmd)) + base.y};
                cur.cubics.push_back(VectorUtils::MakeLine(pos, p));
                pos = p;
                break;
            }
            case 'C':
            case 'c': {
                // Declarators in one declaration are evaluated in order, so the three pairs are
                // read as they stand in the text.
                glm::vec2 c1 = sc.Pair(cmd) + base, c2 = sc.Pair(cmd) + base, p = sc.Pair(cmd) + base;
                cur.cubics.push_back({pos, c1, c2, p});
                lastCubicCtrl = c2;
                pos = p;
                break;
            }
            case 'S':
            case 's': {
                // The first control point mirrors the previous one through the pen: pen (10, 0)
                // and control (8, 5) give (12, -5). If the previous command was not a cubic curve,
                // the pen position itself is used.
                glm::vec2 c1 = std::strchr("CcSs", prev) && prev ? 2.0f * pos - lastCubicCtrl : pos;
                glm::vec2 c2 = sc.Pair(cmd) + base, p = sc.Pair(cmd) + base;
                cur.cubics.push_back({pos, c1, c2, p});
                lastCubicCtrl = c2;
                pos = p;
                break;
            }
            case 'Q':
            case 'q': {
                glm::vec2 q = sc.Pair(cmd) + base, p = sc.Pair(cmd) + base;
                cur.cubics.push_back(VectorUtils::QuadraticToCubic(pos, q, p));
                lastQuadCtrl = q;
                pos = p;
                break;
            }
            case 'T':
            case 't': {
                // Mirrors the last quadratic control point in the same way. The result is saved
                // below even though it was not in the text, so a chain of T commands keeps
                // mirroring.
                glm::vec2 q = std::strchr("QqTt", prev) && prev ? 2.0f * pos - lastQuadCtrl : pos;
                glm::vec2 p = sc.Pair(cmd) + base;
                cur.cubics.push_back(VectorUtils::QuadraticToCubic(pos, q, p));
                lastQuadCtrl = q;
                pos = p;
                break;
            }
            case 'A':
            case 'a': {
                // Negative radii are used by their size.
                float rx = std::fabs(static_cast<float>(sc.Number(cmd)));
                float ry = std::fabs(static_cast<float>(sc.Number(cmd)));
                float rotation = static_cast<float>(sc.Number(cmd));
                bool large = sc.Flag(cmd), sweep = sc.Flag(cmd);
                glm::vec2 p = sc.Pair(cmd) + base;
                // Leaves the switch only, so the arc still becomes the previous command and
                // further numbers repeat it.
                if (p == pos) break; // an arc to its own start draws nothing
                // An ellipse with a zero radius has no curve to follow, so the arc becomes a
                // straight line.
                if (rx == 0.0f || ry == 0.0f) {
                    cur.cubics.push_back(VectorUtils::MakeLine(pos, p));
                } else {
                    // The toolkit turns ellipse axes the other way round from SVG's x-axis-rotation.
                    auto path = VectorUtils::BuildEllipsePath(pos, p, -rotation * kDeg2Rad, rx, ry, large, sweep);
                    auto cubics = VectorUtils::SegmentsInPath(path, false);
                    // The fallback line also makes sure that a last segment exists for the next
                    // statement to adjust.
                    if (cubics.empty()) cubics.push_back(VectorUtils::MakeLine(pos, p));
                    cubics.back().P3 = p; // land exactly on the end point
                    cur.cubics.insert(cur.cubics.end(), cubics.begin(), cubics.end());
                }
                pos = p;
                break;
            }
            case 'Z':
            case 'z':
                // A moveto closed at once is a subpath of no length: its caps draw a dot.
                if (cur.cubics.empty()) cur.cubics.push_back(VectorUtils::MakeLine(start, start));
                flush(true);
                // The pen returns to the subpath's start, so drawing may go on without a moveto:
                // in "M5 5 h10 z l0 10" the second subpath begins at (5, 5).
                pos = start;
                break;
            }
            // Stores the command as it was carried out, so pairs after a moveto are remembered as
            // linetos.
            prev = cmd;
            // ScanNumber checks the range of a double, but the points are floats: 1e39 passes
            // there and is too large here. Adding relative offsets can also leave the range.
            for (const auto& c : cur.cubics)
                if (!IsFinite(c.P1) || !IsFinite(c.P2) || !IsFinite(c.P3)) sc.Fail("coordinates out of range");
        } catch (const SvgSyntaxError& e) {
            if (!error) throw;
            *error = e.what();
            // An arc may add several cubics before the range check fails, so the list is cut back
            // to its length before the command. The minimum keeps the resize from lengthening it.
            cur.cubics.resize(std::min(committed, cur.cubics.size())); // the command in error is left out
            break;
        }
    // The last subpath has no following command to end it, so it is stored here as open, also
    // after an error.
    flush(false);
    return out;
}

// Changes cubics with four points into segments that store three, where the end of one segment is
// the start of the next. A closed contour wraps round to its first point, while an open one needs
// an extra segment to hold its end.
std::vector<BezierContour> ToContours(const std::vector<PathContour>& paths) {
    std::vector<BezierContour> contours;
    for (const auto& pc : paths) {
        if (pc.cubics.empty()) continue;
        // Works on a copy, because closing the contour may append a line and splitting may replace
        // the list.
        std::vector<BezierSegment> cubics = pc.cubics;
        const glm::vec2 first = cubics.front().P0;
        BezierContour c;
        if (pc.closed) {
            // A closed subpath that stops short of its start gets a line across the gap. Ends that
            // match within the tolerance get none, and the first point then serves as the end.
            if (!VecEqual(cubics.back().P3, first)) cubics.push_back(VectorUtils::MakeLine(cubics.back().P3, first));
            // A single cubic is halved so that a closed contour has at least two segments. The
            // zero-length line that ParsePathData makes for "M5 5z" takes this way.
            if (cubics.size() == 1) {
                BezierSegment a, b;
                VectorUtils::SplitSegment(cubics[0], 0.5f, a, b);
                cubics = {a, b};
            }
            for (const auto& s : cubics) c.Segments.push_back({s.P0, s.P1, s.P2});
            c.Closed = true;
        } else {
            for (const auto& s : cubics) c.Segments.push_back({s.P0, s.P1, s.P2});
            glm::vec2 end = cubics.back().P3;
            // The extra segment starts at the true end point and runs straight back to the first
            // point, with its controls at the thirds. From (9, 0) back to (0, 0) it stores (9, 0),
            // (6, 0) and (3, 0), so n cubics give n + 1 segments.
            glm::vec2 back = first - end;
            c.Segments.push_back({end, end + back / 3.0f, end + 2.0f * back / 3.0f});
            c.Closed = false;
        }
        contours.push_back(std::move(c));
    }
    return contours;
}

} // namespace VumoVectorGraphics::internal::svg
