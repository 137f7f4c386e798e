// SVG documents to vector scenes.
//
// [SECTION] errors and context   ReadError, line numbers
// [SECTION] styles               cascade of presentation attributes, <style> rules, style attribute
// [SECTION] paint                colours, gradients and their fill transforms
// [SECTION] elements             groups, shapes, use, clip paths
// [SECTION] document             viewport, root, entry points
#include "vector/SvgReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/io/AsciiText.h"
#include "vector/BezierMath.h"
#include "vector/ShapeBuilder.h"
#include "vector/internal/MathUtil.h"
#include "vector/internal/SvgParsing.h"

namespace VumoVectorGraphics {

namespace svg = internal::svg;

namespace {

// ---------------------------------------------------------------- [SECTION] errors and context

// Raised inside the reader only; ReadString turns it into the returned error text.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kMaxDepth = 256;

std::string LocalName(const pugi::xml_node& el) {
    std::string name = el.name();
    auto colon = name.find(':');
    if (colon == std::string::npos) return name;
    if (name.compare(0, colon, "svg") == 0) return name.substr(colon + 1);
    return {}; // another vocabulary (editor metadata): not ours
}

std::string_view Attr(const pugi::xml_node& el, const char* name) {
    pugi::xml_attribute a = el.attribute(name);
    return a ? std::string_view(a.value()) : std::string_view();
}

bool HasAttr(const pugi::xml_node& el, const char* name) { return static_cast<bool>(el.attribute(name)); }

std::string Href(const pugi::xml_node& el) {
    for (pugi::xml_attribute a : el.attributes()) {
        std::string_view n = a.name();
        if (n == "href" || (n.size() > 5 && n.substr(n.size() - 5) == ":href")) return a.value();
    }
    return {};
}

// "url(#id)" or "#id" to "id"; empty when the text is neither.
std::string ReferenceId(std::string_view v) {
    v = engine::TrimSpace(v);
    if (v.size() > 5 && v.substr(0, 4) == "url(") {
        auto close = v.find(')');
        if (close == std::string_view::npos) return {};
        v = engine::TrimSpace(v.substr(4, close - 4));
        if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    }
    if (!v.empty() && v.front() == '#') return std::string(v.substr(1));
    return {};
}

// ---------------------------------------------------------------- [SECTION] styles

struct Paint {
    enum class Kind { None, Color, CurrentColor, Server } kind = Kind::None;
    Color color;
    std::string server; // id of a gradient
    // What to use when the server is missing: none, or a colour.
    bool hasFallbackColor = false;
    Color fallback;
    bool fallbackIsCurrentColor = false;

    static Paint Black() {
        Paint p;
        p.kind = Kind::Color;
        p.color = Color(0, 0, 0, 1);
        return p;
    }
};

struct Style {
    // inherited
    Paint fill = Paint::Black();
    float fillOpacity = 1;
    FillMode fillRule = FillMode::NonZero;
    Paint stroke;
    float strokeOpacity = 1;
    float strokeWidth = 1;
    PathCorner join = PathCorner::Tipped;
    PathEnding cap = PathEnding::Chop;
    float miterLimit = 4;
    std::vector<float> dashes;
    float dashOffset = 0;
    Color color{0, 0, 0, 1};
    bool visible = true;
    // not inherited
    float opacity = 1;
    bool display = true;
    std::string clipPath;
    std::optional<Color> stopColor;
    float stopOpacity = 1;

    Style Child() const {
        Style s = *this;
        s.opacity = 1;
        s.display = true;
        s.clipPath.clear();
        s.stopColor.reset();
        s.stopOpacity = 1;
        return s;
    }
};

struct CssRule {
    std::string tag, id;
    std::vector<std::string> classes;
    int specificity = 0;
    int order = 0;
    std::vector<std::pair<std::string, std::string>> declarations;
};

std::vector<std::pair<std::string, std::string>> ParseDeclarations(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t semi = text.find(';', i);
        if (semi == std::string_view::npos) semi = text.size();
        std::string_view decl = text.substr(i, semi - i);
        i = semi + 1;
        auto colon = decl.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name = engine::AsciiLower(engine::TrimSpace(decl.substr(0, colon)));
        std::string value(engine::TrimSpace(decl.substr(colon + 1)));
        auto imp = value.find("!important");
        if (imp != std::string::npos) value = std::string(engine::TrimSpace(std::string_view(value).substr(0, imp)));
        if (!name.empty()) out.emplace_back(std::move(name), std::move(value));
    }
    return out;
}

const char* const kPresentationAttributes[] = {"fill",
                                               "fill-opacity",
                                               "fill-rule",
                                               "stroke",
                                               "stroke-opacity",
                                               "stroke-width",
                                               "stroke-linejoin",
                                               "stroke-linecap",
                                               "stroke-miterlimit",
                                               "stroke-dasharray",
                                               "stroke-dashoffset",
                                               "opacity",
                                               "display",
                                               "visibility",
                                               "color",
                                               "clip-path",
                                               "stop-color",
                                               "stop-opacity",
                                               "mask",
                                               "filter"};

class Reader {
public:
    Reader(std::string sourceName, std::string_view text) : m_Source(std::move(sourceName)), m_Text(text) {}

    SvgReadResult Run();

private:
    // --- context
    int LineOf(const pugi::xml_node& el) const {
        ptrdiff_t off = el.offset_debug();
        if (off < 0 || static_cast<size_t>(off) > m_Text.size()) return 0;
        return 1 + static_cast<int>(std::count(m_Text.begin(), m_Text.begin() + off, '\n'));
    }
    [[noreturn]] void Fail(const pugi::xml_node& el, const std::string& what) const {
        std::string where = "<" + std::string(el.name()) + ">";
        int line = LineOf(el);
        if (line > 0) where += " at line " + std::to_string(line);
        if (HasAttr(el, "id")) where += " (id '" + std::string(Attr(el, "id")) + "')";
        throw ReadError(m_Source + ": " + where + ": " + what);
    }
    void WarnOnce(const std::string& what) {
        if (m_Warned.insert(what).second) m_Warnings.push_back(what);
    }

    // --- styles
    void CollectIds(const pugi::xml_node& node);
    void ReadStyleSheets(const pugi::xml_node& node);
    void ParseStyleSheet(std::string_view css);
    bool Matches(const CssRule& rule, const pugi::xml_node& el) const;
    Style Cascade(const pugi::xml_node& el, const Style& parent);
    void ApplyProperty(Style& s, const Style& parent, const std::string& name, const std::string& value,
                       const pugi::xml_node& el);
    Paint ParsePaint(const std::string& value, const pugi::xml_node& el) const;
    float ParseOpacity(const std::string& value, const pugi::xml_node& el) const;
    double Length(const pugi::xml_node& el, const char* name, svg::LengthAxis axis, double fallback) const;

    // --- paint
    struct GradientDef {
        bool radial = false;
        std::map<std::string, std::string> attributes;
        std::vector<GradientStop> stops;
        pugi::xml_node element;
    };
    std::optional<GradientDef> ResolveGradient(const std::string& id);
    void ApplyPaints(Shape& shape, const Style& style, bool canFill, const pugi::xml_node& el);
    // Sets fill (and transform) from a paint; false when the paint draws nothing.
    bool ResolvePaint(const Paint& paint, const Style& style, float opacity, FillMode mode, bool forStroke,
                      const Rect& bbox, std::shared_ptr<IFill>& fill, Matrix2D& fillTransform,
                      const pugi::xml_node& el);

    // --- elements
    std::shared_ptr<SceneNode> BuildNode(const pugi::xml_node& el, const Style& parent, int depth);
    void BuildChildren(const pugi::xml_node& el, const Style& style, SceneNode& node, int depth);
    std::shared_ptr<Shape> BuildShape(const std::string& name, const pugi::xml_node& el);
    std::shared_ptr<SceneNode> BuildClipper(const std::string& id, const pugi::xml_node& user, int depth);
    Matrix2D ViewBoxTransform(const pugi::xml_node& el, double width, double height) const;

    std::string m_Source;
    std::string_view m_Text;
    pugi::xml_document m_Doc;
    std::unordered_map<std::string, pugi::xml_node> m_Ids;
    std::vector<CssRule> m_Rules;
    std::vector<std::string> m_Warnings;
    std::set<std::string> m_Warned;
    svg::Viewport m_Viewport;
    VectorUtils::NodeOpacityMap m_Opacities;
    std::vector<const void*> m_UseStack;
    std::map<std::string, std::shared_ptr<IFill>> m_FillCache;
    size_t m_DrawnShapes = 0;
    bool m_ClipMode = false;
};

void Reader::CollectIds(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (HasAttr(child, "id")) m_Ids.emplace(Attr(child, "id"), child);
        CollectIds(child);
    }
}

void Reader::ReadStyleSheets(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (LocalName(child) == "style") {
            std::string css;
            for (pugi::xml_node t : child.children())
                if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata) css += t.value();
            ParseStyleSheet(css);
        } else {
            ReadStyleSheets(child);
        }
    }
}

void Reader::ParseStyleSheet(std::string_view cssIn) {
    std::string css;
    for (size_t i = 0; i < cssIn.size(); ++i) { // drop comments
        if (cssIn.compare(i, 2, "/*") == 0) {
            size_t end = cssIn.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        css += cssIn[i];
    }
    size_t i = 0;
    while (i < css.size()) {
        size_t open = css.find('{', i);
        if (open == std::string::npos) break;
        std::string selectors(engine::TrimSpace(std::string_view(css).substr(i, open - i)));
        // Find the matching close brace (at-rules may nest blocks).
        int depth = 1;
        size_t j = open + 1;
        for (; j < css.size() && depth > 0; ++j) depth += css[j] == '{' ? 1 : css[j] == '}' ? -1 : 0;
        std::string body = css.substr(open + 1, j - open - 2 < css.size() ? j - open - 2 : 0);
        i = j;
        if (!selectors.empty() && selectors[0] == '@') {
            WarnOnce("style sheet at-rules are ignored");
            continue;
        }
        auto decls = ParseDeclarations(body);
        std::stringstream list(selectors);
        std::string sel;
        while (std::getline(list, sel, ',')) {
            std::string s(engine::TrimSpace(sel));
            if (s.empty()) continue;
            if (s.find_first_of(" >+~:[") != std::string::npos) {
                WarnOnce("style sheet selector '" + s + "' is not supported (only tag, .class and #id)");
                continue;
            }
            CssRule rule;
            size_t k = 0;
            while (k < s.size() && s[k] != '.' && s[k] != '#') ++k;
            rule.tag = s.substr(0, k);
            while (k < s.size()) {
                char kind = s[k++];
                size_t start = k;
                while (k < s.size() && s[k] != '.' && s[k] != '#') ++k;
                std::string part = s.substr(start, k - start);
                if (kind == '.') rule.classes.push_back(part);
                else rule.id = part;
            }
            rule.specificity = (rule.id.empty() ? 0 : 10000) + static_cast<int>(rule.classes.size()) * 100 +
                               (rule.tag.empty() || rule.tag == "*" ? 0 : 1);
            rule.order = static_cast<int>(m_Rules.size());
            rule.declarations = decls;
            m_Rules.push_back(std::move(rule));
        }
    }
}

bool Reader::Matches(const CssRule& rule, const pugi::xml_node& el) const {
    if (!rule.tag.empty() && rule.tag != "*" && rule.tag != LocalName(el)) return false;
    if (!rule.id.empty() && rule.id != Attr(el, "id")) return false;
    if (!rule.classes.empty()) {
        std::stringstream ss{std::string(Attr(el, "class"))};
        std::set<std::string> have;
        std::string c;
        while (ss >> c) have.insert(c);
        for (const auto& need : rule.classes)
            if (!have.count(need)) return false;
    }
    return true;
}

Style Reader::Cascade(const pugi::xml_node& el, const Style& parent) {
    Style s = parent.Child();
    std::vector<std::pair<std::string, std::string>> decls;
    for (const char* name : kPresentationAttributes)
        if (HasAttr(el, name)) decls.emplace_back(name, std::string(Attr(el, name)));
    std::vector<const CssRule*> matched;
    for (const auto& rule : m_Rules)
        if (Matches(rule, el)) matched.push_back(&rule);
    std::stable_sort(matched.begin(), matched.end(), [](const CssRule* a, const CssRule* b) {
        return a->specificity != b->specificity ? a->specificity < b->specificity : a->order < b->order;
    });
    for (const CssRule* r : matched) decls.insert(decls.end(), r->declarations.begin(), r->declarations.end());
    if (HasAttr(el, "style")) {
        auto inline_ = ParseDeclarations(Attr(el, "style"));
        decls.insert(decls.end(), inline_.begin(), inline_.end());
    }
    // color first: currentColor anywhere in this element refers to its own colour.
    for (const auto& [name, value] : decls)
        if (name == "color") ApplyProperty(s, parent, name, value, el);
    for (const auto& [name, value] : decls)
        if (name != "color") ApplyProperty(s, parent, name, value, el);
    return s;
}

float Reader::ParseOpacity(const std::string& value, const pugi::xml_node& el) const {
    std::string_view v = engine::TrimSpace(value);
    try {
        if (!v.empty() && v.back() == '%')
            return static_cast<float>(std::clamp(svg::ParseNumber(v.substr(0, v.size() - 1)) / 100.0, 0.0, 1.0));
        return static_cast<float>(std::clamp(svg::ParseNumber(v), 0.0, 1.0));
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, std::string("opacity: ") + e.what());
    }
}

Paint Reader::ParsePaint(const std::string& raw, const pugi::xml_node& el) const {
    std::string value(engine::TrimSpace(raw));
    Paint p;
    std::string lower = engine::AsciiLower(value);
    if (lower == "none") return p;
    try {
        if (lower.rfind("url(", 0) == 0) {
            auto close = value.find(')');
            if (close == std::string::npos) Fail(el, "malformed paint '" + value + "'");
            p.kind = Paint::Kind::Server;
            p.server = ReferenceId(value.substr(0, close + 1));
            std::string rest(engine::TrimSpace(std::string_view(value).substr(close + 1)));
            if (!rest.empty() && engine::AsciiLower(rest) != "none") {
                auto c = svg::ParseColor(rest);
                p.hasFallbackColor = true;
                p.fallback = c.color;
                p.fallbackIsCurrentColor = c.isCurrentColor;
            }
            return p;
        }
        auto c = svg::ParseColor(value);
        p.kind = c.isCurrentColor ? Paint::Kind::CurrentColor : Paint::Kind::Color;
        p.color = c.color;
        return p;
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, std::string("paint: ") + e.what());
    }
}

void Reader::ApplyProperty(Style& s, const Style& parent, const std::string& name, const std::string& rawValue,
                           const pugi::xml_node& el) {
    const std::string value(engine::TrimSpace(rawValue));
    const bool inherit = engine::AsciiLower(value) == "inherit";
    try {
        if (name == "fill") {
            s.fill = inherit ? parent.fill : ParsePaint(value, el);
        } else if (name == "fill-opacity") {
            s.fillOpacity = inherit ? parent.fillOpacity : ParseOpacity(value, el);
        } else if (name == "fill-rule") {
            if (inherit) s.fillRule = parent.fillRule;
            else if (value == "nonzero") s.fillRule = FillMode::NonZero;
            else if (value == "evenodd") s.fillRule = FillMode::OddEven;
            else Fail(el, "unknown fill-rule '" + value + "'");
        } else if (name == "stroke") {
            s.stroke = inherit ? parent.stroke : ParsePaint(value, el);
        } else if (name == "stroke-opacity") {
            s.strokeOpacity = inherit ? parent.strokeOpacity : ParseOpacity(value, el);
        } else if (name == "stroke-width") {
            if (inherit) {
                s.strokeWidth = parent.strokeWidth;
            } else {
                double w = svg::ParseLength(value, svg::LengthAxis::Other, m_Viewport);
                if (w < 0) Fail(el, "negative stroke-width");
                s.strokeWidth = static_cast<float>(w);
            }
        } else if (name == "stroke-linejoin") {
            if (inherit) s.join = parent.join;
            else if (value == "miter" || value == "miter-clip" || value == "arcs") s.join = PathCorner::Tipped;
            else if (value == "round") s.join = PathCorner::Round;
            else if (value == "bevel") s.join = PathCorner::Beveled;
            else Fail(el, "unknown stroke-linejoin '" + value + "'");
        } else if (name == "stroke-linecap") {
            if (inherit) s.cap = parent.cap;
            else if (value == "butt") s.cap = PathEnding::Chop;
            else if (value == "round") s.cap = PathEnding::Round;
            else if (value == "square") s.cap = PathEnding::Square;
            else Fail(el, "unknown stroke-linecap '" + value + "'");
        } else if (name == "stroke-miterlimit") {
            if (inherit) {
                s.miterLimit = parent.miterLimit;
            } else {
                double m = svg::ParseNumber(value);
                if (m < 1) Fail(el, "stroke-miterlimit must be at least 1");
                s.miterLimit = static_cast<float>(m);
            }
        } else if (name == "stroke-dasharray") {
            if (inherit) {
                s.dashes = parent.dashes;
            } else if (engine::AsciiLower(value) == "none") {
                s.dashes.clear();
            } else {
                std::vector<float> dashes;
                std::string list = value;
                std::replace(list.begin(), list.end(), ',', ' ');
                std::stringstream ss(list);
                std::string item;
                double sum = 0;
                bool negative = false;
                while (ss >> item) {
                    double d = svg::ParseLength(item, svg::LengthAxis::Other, m_Viewport);
                    negative |= d < 0;
                    sum += d;
                    dashes.push_back(static_cast<float>(d));
                }
                if (negative) {
                    WarnOnce("a stroke-dasharray with negative values is drawn solid");
                    dashes.clear();
                } else if (sum <= 0) {
                    dashes.clear();
                } else if (dashes.size() % 2 == 1) {
                    std::vector<float> twice = dashes;
                    twice.insert(twice.end(), dashes.begin(), dashes.end());
                    dashes = std::move(twice);
                }
                s.dashes = std::move(dashes);
            }
        } else if (name == "stroke-dashoffset") {
            s.dashOffset = inherit ? parent.dashOffset
                                   : static_cast<float>(svg::ParseLength(value, svg::LengthAxis::Other, m_Viewport));
        } else if (name == "opacity") {
            s.opacity = inherit ? parent.opacity : ParseOpacity(value, el);
        } else if (name == "display") {
            s.display = inherit ? parent.display : engine::AsciiLower(value) != "none";
        } else if (name == "visibility") {
            if (inherit) s.visible = parent.visible;
            else s.visible = !(value == "hidden" || value == "collapse");
        } else if (name == "color") {
            if (inherit) {
                s.color = parent.color;
            } else {
                auto c = svg::ParseColor(value);
                s.color = c.isCurrentColor ? parent.color : c.color;
            }
        } else if (name == "clip-path") {
            s.clipPath = engine::AsciiLower(value) == "none" ? std::string() : ReferenceId(value);
            if (engine::AsciiLower(value) != "none" && s.clipPath.empty())
                Fail(el, "malformed clip-path '" + value + "'");
        } else if (name == "stop-color") {
            auto c = svg::ParseColor(value);
            s.stopColor = c.isCurrentColor ? s.color : c.color;
        } else if (name == "stop-opacity") {
            s.stopOpacity = ParseOpacity(value, el);
        } else if (name == "mask") {
            if (engine::AsciiLower(value) != "none") WarnOnce("masks are not read; masked elements are drawn unmasked");
        } else if (name == "filter") {
            if (engine::AsciiLower(value) != "none")
                WarnOnce("filters are not read; filtered elements are drawn plain");
        }
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, name + ": " + e.what());
    }
}

double Reader::Length(const pugi::xml_node& el, const char* name, svg::LengthAxis axis, double fallback) const {
    if (!HasAttr(el, name)) return fallback;
    try {
        return svg::ParseLength(Attr(el, name), axis, m_Viewport);
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, std::string(name) + ": " + e.what());
    }
}

// ---------------------------------------------------------------- [SECTION] paint

std::optional<Reader::GradientDef> Reader::ResolveGradient(const std::string& id) {
    auto it = m_Ids.find(id);
    if (it == m_Ids.end()) return std::nullopt;
    pugi::xml_node el = it->second;
    std::string name = LocalName(el);
    if (name != "linearGradient" && name != "radialGradient") return std::nullopt;
    GradientDef def;
    def.radial = name == "radialGradient";
    def.element = el;
    const char* keys[] = {
        "gradientUnits", "gradientTransform", "spreadMethod", "x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    bool haveStops = false;
    std::set<const void*> seen;
    for (pugi::xml_node g = el; g;) {
        if (!seen.insert(g.internal_object()).second) Fail(el, "gradient href chain loops back on itself");
        std::string gname = LocalName(g);
        if (gname != "linearGradient" && gname != "radialGradient") break;
        for (const char* k : keys)
            if (HasAttr(g, k) && !def.attributes.count(k)) def.attributes[k] = std::string(Attr(g, k));
        if (!haveStops) {
            float last = 0;
            for (pugi::xml_node stop : g.children()) {
                if (stop.type() != pugi::node_element || LocalName(stop) != "stop") continue;
                haveStops = true;
                Style st = Cascade(stop, Style());
                float offset = 0;
                std::string_view ov = engine::TrimSpace(Attr(stop, "offset"));
                try {
                    if (!ov.empty() && ov.back() == '%')
                        offset = static_cast<float>(svg::ParseNumber(ov.substr(0, ov.size() - 1)) / 100.0);
                    else if (!ov.empty()) offset = static_cast<float>(svg::ParseNumber(ov));
                } catch (const svg::SvgSyntaxError& e) {
                    Fail(stop, std::string("offset: ") + e.what());
                }
                offset = std::max(std::clamp(offset, 0.0f, 1.0f), last); // stops never go back
                last = offset;
                Color c = st.stopColor.value_or(Color(0, 0, 0, 1));
                c.a *= st.stopOpacity;
                def.stops.push_back({c, offset});
            }
        }
        std::string next = Href(g);
        if (next.empty()) break;
        auto nit = m_Ids.find(ReferenceId(next));
        if (nit == m_Ids.end()) {
            WarnOnce("gradient href '" + next + "' not found");
            break;
        }
        g = nit->second;
    }
    return def;
}

bool Reader::ResolvePaint(const Paint& paint, const Style& style, float opacity, FillMode mode, bool forStroke,
                          const Rect& bbox, std::shared_ptr<IFill>& fill, Matrix2D& fillTransform,
                          const pugi::xml_node& el) {
    auto solid = [&](Color c) {
        // Strokes do not apply their fill's opacity, so it is folded into the colour.
        if (forStroke) c.a *= opacity;
        auto f = std::make_shared<SolidFill>(c);
        f->SetOpacity(forStroke ? 1.0f : opacity);
        f->SetMode(mode);
        fill = f;
        fillTransform = Matrix2D::identity();
        return true;
    };
    switch (paint.kind) {
    case Paint::Kind::None: return false;
    case Paint::Kind::Color: return solid(paint.color);
    case Paint::Kind::CurrentColor: return solid(style.color);
    case Paint::Kind::Server: break;
    }
    auto def = ResolveGradient(paint.server);
    if (!def) {
        if (m_Ids.count(paint.server))
            WarnOnce("paint server '" + paint.server + "' is not a gradient; only gradients are read");
        else WarnOnce("paint server '" + paint.server + "' not found");
        if (paint.hasFallbackColor) return solid(paint.fallbackIsCurrentColor ? style.color : paint.fallback);
        return false;
    }
    if (def->stops.empty()) return false; // a gradient without stops paints nothing
    if (def->stops.size() == 1) return solid(def->stops[0].Color);

    auto attr = [&](const char* k) -> const std::string* {
        auto it = def->attributes.find(k);
        return it == def->attributes.end() ? nullptr : &it->second;
    };
    const bool userSpace = attr("gradientUnits") && *attr("gradientUnits") == "userSpaceOnUse";
    // A box without width or height (a straight horizontal or vertical line) cannot span a
    // gradient in box units: such a paint falls back to its colour, as other renderers do.
    if (!userSpace && !(bbox.width > 0.0f && bbox.height > 0.0f)) {
        if (paint.hasFallbackColor) return solid(paint.fallbackIsCurrentColor ? style.color : paint.fallback);
        return false;
    }
    auto coord = [&](const char* k, svg::LengthAxis axis, double fallback) -> double {
        const std::string* v = attr(k);
        if (!v) return fallback;
        try {
            std::string_view t = engine::TrimSpace(*v);
            if (!userSpace) { // fractions of the bounding box
                if (!t.empty() && t.back() == '%') return svg::ParseNumber(t.substr(0, t.size() - 1)) / 100.0;
                return svg::ParseNumber(t);
            }
            return svg::ParseLength(t, axis, m_Viewport);
        } catch (const svg::SvgSyntaxError& e) {
            Fail(def->element, std::string(k) + ": " + e.what());
        }
    };
    Matrix2D gradientTransform = Matrix2D::identity();
    if (const std::string* t = attr("gradientTransform")) {
        try {
            gradientTransform = svg::ParseTransform(*t);
        } catch (const svg::SvgSyntaxError& e) {
            Fail(def->element, e.what());
        }
    }
    AddressMode addressing = AddressMode::Clamp;
    if (const std::string* sm = attr("spreadMethod")) {
        if (*sm == "reflect") addressing = AddressMode::Mirror;
        else if (*sm == "repeat") addressing = AddressMode::Wrap;
    }

    // Vertex positions reach the fill transform normalised to their bounds; map those to
    // gradient space: through the box (user-space gradients), then the inverse gradient transform.
    // A stroke's paint is laid over the shape's box, as its fill's is, not over the stroke's outline.
    const Rect& box = bbox;
    Matrix2D toGradient = gradientTransform.Inverse();
    if (userSpace) toGradient = toGradient * Matrix2D::Translate(box.min()) * Matrix2D::Scale(box.size());

    const double defaultFull = userSpace ? m_Viewport.width : 1.0;
    Matrix2D local;
    glm::vec2 focus(0);
    if (!def->radial) {
        glm::vec2 p1{float(coord("x1", svg::LengthAxis::X, 0)), float(coord("y1", svg::LengthAxis::Y, 0))};
        glm::vec2 p2{float(coord("x2", svg::LengthAxis::X, defaultFull)), float(coord("y2", svg::LengthAxis::Y, 0))};
        glm::vec2 d = p2 - p1;
        float len2 = internal::SqrMagnitude(d);
        if (len2 <= 0.0f) return solid(def->stops.back().Color);
        glm::vec2 perp{-d.y, d.x};
        local.m00 = d.x / len2;
        local.m01 = d.y / len2;
        local.m02 = -internal::Dot(d, p1) / len2;
        local.m10 = perp.x / len2;
        local.m11 = perp.y / len2;
        local.m12 = -internal::Dot(perp, p1) / len2;
    } else {
        double halfX = userSpace ? m_Viewport.width / 2 : 0.5, halfY = userSpace ? m_Viewport.height / 2 : 0.5;
        glm::vec2 c{float(coord("cx", svg::LengthAxis::X, halfX)), float(coord("cy", svg::LengthAxis::Y, halfY))};
        float r = float(coord(
            "r", svg::LengthAxis::Other,
            userSpace ? std::sqrt((m_Viewport.width * m_Viewport.width + m_Viewport.height * m_Viewport.height) / 2) / 2
                      : 0.5));
        glm::vec2 f{float(coord("fx", svg::LengthAxis::X, c.x)), float(coord("fy", svg::LengthAxis::Y, c.y))};
        if (!(r > 0.0f)) return solid(def->stops.back().Color);
        local = Matrix2D::Translate({0.5f, 0.5f}) * Matrix2D::Scale({0.5f / r, 0.5f / r}) * Matrix2D::Translate(-c);
        focus = (f - c) / r;
        float fl = internal::Magnitude(focus);
        if (fl > 0.99f) focus *= 0.99f / fl; // a focus on or outside the circle is moved inside
        focus.y = -focus.y;                  // texture coordinates run bottom-up
    }

    const std::string key = paint.server + (forStroke ? "|s|" : "|f|") + std::to_string(opacity) + "|" +
                            std::to_string(static_cast<int>(mode));
    auto cached = m_FillCache.find(key);
    if (cached != m_FillCache.end()) {
        fill = cached->second;
    } else {
        auto g = std::make_shared<GradientFill>();
        g->SetType(def->radial ? GradientFillType::Radial : GradientFillType::Linear);
        std::vector<GradientStop> stops = def->stops;
        // A stroke's gradient carries the stroke opacity itself.
        if (forStroke)
            for (auto& s : stops) s.Color.a *= opacity;
        g->SetStops(std::move(stops));
        g->SetAddressing(addressing);
        g->SetRadialFocus(focus);
        g->SetOpacity(forStroke ? 1.0f : opacity);
        g->SetMode(mode);
        m_FillCache.emplace(key, g);
        fill = g;
    }
    fillTransform = local * toGradient;
    return true;
}

void Reader::ApplyPaints(Shape& shape, const Style& style, bool canFill, const pugi::xml_node& el) {
    const Rect bbox = VectorUtils::ContoursBounds(shape.Contours());
    bool drawn = false;
    if (canFill) {
        std::shared_ptr<IFill> fill;
        Matrix2D ft = Matrix2D::identity();
        if (ResolvePaint(style.fill, style, style.fillOpacity, style.fillRule, false, bbox, fill, ft, el)) {
            shape.SetFill(fill);
            shape.SetFillTransform(ft);
            drawn = true;
        }
    }
    if (style.strokeWidth > 0.0f) {
        std::shared_ptr<IFill> fill;
        Matrix2D ft = Matrix2D::identity();
        if (ResolvePaint(style.stroke, style, style.strokeOpacity, FillMode::NonZero, true, bbox, fill, ft, el)) {
            auto stroke = std::make_shared<Stroke>();
            stroke->SetFill(fill);
            stroke->SetFillTransform(ft);
            stroke->SetHalfThickness(style.strokeWidth / 2);
            stroke->SetPattern(style.dashes);
            stroke->SetPatternOffset(style.dashOffset);
            stroke->SetTippedCornerLimit(style.miterLimit);
            PathProperties props;
            props.Stroke = stroke;
            props.Head = props.Tail = style.cap;
            props.Corners = style.join;
            shape.SetPathProps(props);
            drawn = true;
        }
    }
    if (drawn) ++m_DrawnShapes;
}

// ---------------------------------------------------------------- [SECTION] elements

namespace {
// Restarts a closed outline at the element that begins nearest the point (its order unchanged):
// dashes run from where SVG's equivalent path starts, (x + rx, y) on a rectangle and (cx + rx, cy)
// on circles and ellipses, clockwise on screen as the outlines already go.
void StartAt(Shape& shape, glm::vec2 point) {
    for (auto& contour : shape.Contours()) {
        auto& elements = contour.Segments;
        if (!contour.Closed || elements.empty()) continue;
        auto nearest = std::min_element(elements.begin(), elements.end(), [&](const auto& a, const auto& b) {
            return internal::SqrMagnitude(a.P0 - point) < internal::SqrMagnitude(b.P0 - point);
        });
        std::rotate(elements.begin(), nearest, elements.end());
    }
}
} // namespace

std::shared_ptr<Shape> Reader::BuildShape(const std::string& name, const pugi::xml_node& el) {
    auto shape = std::make_shared<Shape>();
    using svg::LengthAxis;
    auto nonNegative = [&](double v, const char* what) {
        if (v < 0) Fail(el, std::string("negative ") + what);
        return v;
    };
    try {
        if (name == "rect") {
            double x = Length(el, "x", LengthAxis::X, 0), y = Length(el, "y", LengthAxis::Y, 0);
            double w = nonNegative(Length(el, "width", LengthAxis::X, 0), "width");
            double h = nonNegative(Length(el, "height", LengthAxis::Y, 0), "height");
            if (w == 0 || h == 0) return nullptr;
            bool hasRx = HasAttr(el, "rx") && Attr(el, "rx") != std::string_view("auto");
            bool hasRy = HasAttr(el, "ry") && Attr(el, "ry") != std::string_view("auto");
            double rx = hasRx ? nonNegative(Length(el, "rx", LengthAxis::X, 0), "rx") : 0;
            double ry = hasRy ? nonNegative(Length(el, "ry", LengthAxis::Y, 0), "ry") : 0;
            if (hasRx && !hasRy) ry = rx;
            if (hasRy && !hasRx) rx = ry;
            glm::vec2 r{float(rx), float(ry)};
            VectorUtils::MakeRectangleShape(*shape, Rect(float(x), float(y), float(w), float(h)), r, r, r, r);
            StartAt(*shape, {float(x + std::min(rx, w / 2)), float(y)});
        } else if (name == "circle") {
            double r = nonNegative(Length(el, "r", LengthAxis::Other, 0), "radius");
            if (r == 0) return nullptr;
            const glm::vec2 c{float(Length(el, "cx", LengthAxis::X, 0)), float(Length(el, "cy", LengthAxis::Y, 0))};
            VectorUtils::MakeCircleShape(*shape, c, float(r));
            StartAt(*shape, {c.x + float(r), c.y});
        } else if (name == "ellipse") {
            double rx = nonNegative(Length(el, "rx", LengthAxis::X, 0), "rx");
            double ry = nonNegative(Length(el, "ry", LengthAxis::Y, 0), "ry");
            if (rx == 0 || ry == 0) return nullptr;
            const glm::vec2 c{float(Length(el, "cx", LengthAxis::X, 0)), float(Length(el, "cy", LengthAxis::Y, 0))};
            VectorUtils::MakeEllipseShape(*shape, c, float(rx), float(ry));
            StartAt(*shape, {c.x + float(rx), c.y});
        } else if (name == "line") {
            glm::vec2 a{float(Length(el, "x1", LengthAxis::X, 0)), float(Length(el, "y1", LengthAxis::Y, 0))};
            glm::vec2 b{float(Length(el, "x2", LengthAxis::X, 0)), float(Length(el, "y2", LengthAxis::Y, 0))};
            svg::PathContour pc;
            pc.cubics.push_back(VectorUtils::MakeLine(a, b));
            shape->SetContours(svg::ToContours({pc}));
        } else if (name == "polyline" || name == "polygon") {
            std::vector<double> pts = svg::ParseNumberList(Attr(el, "points"));
            if (pts.size() % 2 != 0) Fail(el, "points has an odd count of numbers");
            if (pts.size() < 4) return nullptr;
            svg::PathContour pc;
            for (size_t i = 2; i + 1 < pts.size(); i += 2)
                pc.cubics.push_back(
                    VectorUtils::MakeLine({float(pts[i - 2]), float(pts[i - 1])}, {float(pts[i]), float(pts[i + 1])}));
            pc.closed = name == "polygon";
            shape->SetContours(svg::ToContours({pc}));
        } else if (name == "path") {
            shape->SetContours(svg::ToContours(svg::ParsePathData(Attr(el, "d"))));
        }
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, e.what());
    }
    for (const auto& c : shape->Contours())
        if (!internal::AllFinite(c.Segments)) Fail(el, "coordinates out of range");
    if (shape->Contours().empty()) return nullptr;
    return shape;
}

Matrix2D Reader::ViewBoxTransform(const pugi::xml_node& el, double width, double height) const {
    if (!HasAttr(el, "viewBox")) return Matrix2D::identity();
    std::vector<double> vb;
    try {
        vb = svg::ParseNumberList(Attr(el, "viewBox"));
    } catch (const svg::SvgSyntaxError& e) {
        Fail(el, std::string("viewBox: ") + e.what());
    }
    if (vb.size() != 4) Fail(el, "viewBox needs four numbers");
    if (!(vb[2] > 0) || !(vb[3] > 0)) Fail(el, "viewBox must have a positive width and height");
    std::string par = engine::AsciiLower(engine::TrimSpace(Attr(el, "preserveAspectRatio")));
    double sx = width / vb[2], sy = height / vb[3];
    double tx = 0, ty = 0;
    if (par.rfind("none", 0) == 0) {
        tx = -vb[0] * sx;
        ty = -vb[1] * sy;
    } else {
        bool slice = par.find("slice") != std::string::npos;
        double s = slice ? std::max(sx, sy) : std::min(sx, sy);
        double ax = 0.5, ay = 0.5;
        if (par.find("xmin") != std::string::npos) ax = 0;
        if (par.find("xmax") != std::string::npos) ax = 1;
        if (par.find("ymin") != std::string::npos) ay = 0;
        if (par.find("ymax") != std::string::npos) ay = 1;
        sx = sy = s;
        tx = -vb[0] * s + ax * (width - vb[2] * s);
        ty = -vb[1] * s + ay * (height - vb[3] * s);
    }
    return Matrix2D::Translate({float(tx), float(ty)}) * Matrix2D::Scale({float(sx), float(sy)});
}

void Reader::BuildChildren(const pugi::xml_node& el, const Style& style, SceneNode& node, int depth) {
    for (pugi::xml_node child : el.children()) {
        if (child.type() != pugi::node_element) continue;
        if (auto n = BuildNode(child, style, depth + 1)) node.Children().push_back(n);
    }
}

std::shared_ptr<SceneNode> Reader::BuildClipper(const std::string& id, const pugi::xml_node& user, int depth) {
    auto it = m_Ids.find(id);
    if (it == m_Ids.end() || LocalName(it->second) != "clipPath") {
        WarnOnce("clip path '" + id + "' not found; drawing unclipped");
        return nullptr;
    }
    pugi::xml_node cp = it->second;
    if (Attr(cp, "clipPathUnits") == std::string_view("objectBoundingBox")) {
        WarnOnce("clip paths in objectBoundingBox units are not read; drawing unclipped");
        return nullptr;
    }
    if (std::find(m_UseStack.begin(), m_UseStack.end(), cp.internal_object()) != m_UseStack.end())
        Fail(user, "clip path '" + id + "' refers back to itself");
    m_UseStack.push_back(cp.internal_object());
    const bool wasClip = m_ClipMode;
    m_ClipMode = true;
    auto node = std::make_shared<SceneNode>();
    node->SetID(id);
    if (HasAttr(cp, "transform")) {
        try {
            node->SetTransform(svg::ParseTransform(Attr(cp, "transform")));
        } catch (const svg::SvgSyntaxError& e) {
            Fail(cp, e.what());
        }
    }
    BuildChildren(cp, Cascade(cp, Style()), *node, depth);
    m_ClipMode = wasClip;
    m_UseStack.pop_back();
    return node;
}

std::shared_ptr<SceneNode> Reader::BuildNode(const pugi::xml_node& el, const Style& parent, int depth) {
    if (depth > kMaxDepth) Fail(el, "elements nested too deeply");
    const std::string name = LocalName(el);
    if (name.empty()) return nullptr; // editor metadata and other vocabularies

    static const std::set<std::string> kNotDrawn = {
        "defs",  "symbol", "linearGradient", "radialGradient", "clipPath", "mask",   "pattern",
        "style", "title",  "desc",           "metadata",       "filter",   "marker", "script",
        "stop",  "font",   "font-face",      "cursor",         "view"};
    if (kNotDrawn.count(name)) return nullptr;
    static const std::set<std::string> kShapes = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    static const std::set<std::string> kGroups = {"g", "svg", "a", "switch"};
    if (!kShapes.count(name) && !kGroups.count(name) && name != "use") {
        if (name == "text" || name == "tspan" || name == "textPath")
            WarnOnce("text is not read; convert text to paths");
        else if (name == "image") WarnOnce("embedded images are not read");
        else WarnOnce("<" + name + "> elements are not read");
        return nullptr;
    }

    Style style = Cascade(el, parent);
    if (!style.display) return nullptr;

    auto node = std::make_shared<SceneNode>();
    if (HasAttr(el, "id")) node->SetID(std::string(Attr(el, "id")));
    Matrix2D transform = Matrix2D::identity();
    if (HasAttr(el, "transform")) {
        try {
            transform = svg::ParseTransform(Attr(el, "transform"));
        } catch (const svg::SvgSyntaxError& e) {
            Fail(el, e.what());
        }
    }

    if (kShapes.count(name)) {
        if (!style.visible && !m_ClipMode) return nullptr;
        auto shape = BuildShape(name, el);
        if (!shape) return nullptr;
        if (m_ClipMode) {
            auto f = std::make_shared<SolidFill>(Color(1, 1, 1, 1));
            shape->SetFill(f);
        } else {
            ApplyPaints(*shape, style, name != "line", el);
            if (!shape->Fill() && !shape->PathProps().Stroke) return nullptr; // paints nothing
        }
        node->Shapes().push_back(shape);
    } else if (name == "use") {
        std::string target = ReferenceId(Href(el));
        auto it = target.empty() ? m_Ids.end() : m_Ids.find(target);
        if (it == m_Ids.end()) {
            WarnOnce("use of '" + Href(el) + "': element not found");
            return nullptr;
        }
        const void* key = it->second.internal_object();
        if (std::find(m_UseStack.begin(), m_UseStack.end(), key) != m_UseStack.end())
            Fail(el, "use of '" + target + "' refers back to itself");
        transform = transform * Matrix2D::Translate({float(Length(el, "x", svg::LengthAxis::X, 0)),
                                                     float(Length(el, "y", svg::LengthAxis::Y, 0))});
        m_UseStack.push_back(key);
        pugi::xml_node ref = it->second;
        if (LocalName(ref) == "symbol") {
            Style symbolStyle = Cascade(ref, style);
            auto inner = std::make_shared<SceneNode>();
            double w = Length(el, "width", svg::LengthAxis::X, m_Viewport.width);
            double h = Length(el, "height", svg::LengthAxis::Y, m_Viewport.height);
            inner->SetTransform(ViewBoxTransform(ref, w, h));
            BuildChildren(ref, symbolStyle, *inner, depth);
            node->Children().push_back(inner);
        } else if (auto child = BuildNode(ref, style, depth + 1)) {
            node->Children().push_back(child);
        }
        m_UseStack.pop_back();
    } else {
        if (name == "svg") { // a nested viewport
            double w = Length(el, "width", svg::LengthAxis::X, m_Viewport.width);
            double h = Length(el, "height", svg::LengthAxis::Y, m_Viewport.height);
            transform = transform *
                        Matrix2D::Translate({float(Length(el, "x", svg::LengthAxis::X, 0)),
                                             float(Length(el, "y", svg::LengthAxis::Y, 0))}) *
                        ViewBoxTransform(el, w, h);
        }
        BuildChildren(el, style, *node, depth);
        if (node->Children().empty()) return nullptr;
    }

    node->SetTransform(transform);
    if (!m_ClipMode) {
        if (style.opacity < 1.0f) m_Opacities[node.get()] = style.opacity;
        if (!style.clipPath.empty()) node->SetClipper(BuildClipper(style.clipPath, el, depth));
    }
    return node;
}

// ---------------------------------------------------------------- [SECTION] document

SvgReadResult Reader::Run() {
    pugi::xml_parse_result parsed =
        m_Doc.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed) {
        int line = 1 + static_cast<int>(std::count(
                           m_Text.begin(), m_Text.begin() + std::min<size_t>(parsed.offset, m_Text.size()), '\n'));
        throw ReadError(m_Source + ": not a well-formed XML document (line " + std::to_string(line) +
                        "): " + parsed.description());
    }
    pugi::xml_node root = m_Doc.document_element();
    if (!root || LocalName(root) != "svg")
        throw ReadError(m_Source + ": the root element is <" + std::string(root ? root.name() : "") + ">, not <svg>");

    CollectIds(m_Doc);
    ReadStyleSheets(root);

    SvgDocument doc;
    // The viewport: width/height, else the viewBox's size.
    std::optional<Rect> viewBox;
    if (HasAttr(root, "viewBox")) {
        std::vector<double> vb;
        try {
            vb = svg::ParseNumberList(Attr(root, "viewBox"));
        } catch (const svg::SvgSyntaxError& e) {
            Fail(root, std::string("viewBox: ") + e.what());
        }
        if (vb.size() != 4) Fail(root, "viewBox needs four numbers");
        if (!(vb[2] > 0) || !(vb[3] > 0)) Fail(root, "viewBox must have a positive width and height");
        viewBox = Rect(float(vb[0]), float(vb[1]), float(vb[2]), float(vb[3]));
    }
    auto sizeAttr = [&](const char* n, double reference) -> std::optional<double> {
        if (!HasAttr(root, n)) return std::nullopt;
        std::string_view v = engine::TrimSpace(Attr(root, n));
        if (v == "auto") return std::nullopt;
        try {
            if (!v.empty() && v.back() == '%') return svg::ParseNumber(v.substr(0, v.size() - 1)) / 100.0 * reference;
            double d = svg::ParseLength(v, svg::LengthAxis::Other, m_Viewport);
            if (!(d > 0)) Fail(root, std::string(n) + " must be positive");
            return d;
        } catch (const svg::SvgSyntaxError& e) {
            Fail(root, std::string(n) + ": " + e.what());
        }
    };
    std::optional<double> width = sizeAttr("width", viewBox ? viewBox->width : 0);
    std::optional<double> height = sizeAttr("height", viewBox ? viewBox->height : 0);
    if (viewBox) {
        if (!width && height) width = *height * viewBox->width / viewBox->height;
        if (!height && width) height = *width * viewBox->height / viewBox->width;
        if (!width) width = viewBox->width;
        if (!height) height = viewBox->height;
    }
    // Percentages inside the document refer to the viewBox when there is one.
    m_Viewport.width = viewBox ? viewBox->width : width.value_or(100);
    m_Viewport.height = viewBox ? viewBox->height : height.value_or(100);

    auto sceneRoot = std::make_shared<SceneNode>();
    if (width && height) sceneRoot->SetTransform(ViewBoxTransform(root, *width, *height));

    Style rootStyle = Cascade(root, Style());
    auto content = std::make_shared<SceneNode>();
    if (HasAttr(root, "id")) content->SetID(std::string(Attr(root, "id")));
    BuildChildren(root, rootStyle, *content, 0);
    if (rootStyle.opacity < 1.0f) m_Opacities[content.get()] = rootStyle.opacity;
    if (!rootStyle.clipPath.empty()) content->SetClipper(BuildClipper(rootStyle.clipPath, root, 0));
    sceneRoot->Children().push_back(content);

    if (m_DrawnShapes == 0) throw ReadError(m_Source + ": contains no drawable shapes");

    doc.Scene = std::make_shared<Scene>();
    doc.Scene->SetRoot(sceneRoot);
    if (!width || !height) {
        Rect bounds = VectorUtils::ApproximateSceneNodeBounds(sceneRoot);
        width = std::max(0.0f, bounds.xMax());
        height = std::max(0.0f, bounds.yMax());
        m_Warnings.push_back("no width, height or viewBox; the size is taken from the content");
    }
    doc.Width = float(*width);
    doc.Height = float(*height);
    doc.ViewBox = viewBox;
    doc.NodeOpacities = std::move(m_Opacities);
    doc.Warnings = std::move(m_Warnings);
    SvgReadResult result;
    result.Document = std::move(doc);
    return result;
}

} // namespace

SvgReadResult SvgReader::ReadString(std::string_view text, const std::string& sourceName) {
    SvgReadResult failed;
    try {
        Reader reader(sourceName, text);
        return reader.Run();
    } catch (const ReadError& e) {
        failed.Error = e.what();
    } catch (const std::exception& e) {
        failed.Error = sourceName + ": " + e.what();
    } catch (...) {
        failed.Error = sourceName + ": unreadable SVG";
    }
    return failed;
}

SvgReadResult SvgReader::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SvgReadResult failed;
        failed.Error = path.string() + ": cannot open the file";
        return failed;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        SvgReadResult failed;
        failed.Error = path.string() + ": reading the file failed";
        return failed;
    }
    return ReadString(ss.str(), path.string());
}

} // namespace VumoVectorGraphics
