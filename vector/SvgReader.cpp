// SVG documents to vector scenes.
//
// SVG's rules for errors are followed: an element whose geometry is invalid (a negative radius,
// width or height) is left out, an invalid presentation value is ignored (the property keeps the
// value it would have without it), a transform or viewBox that does not parse is ignored, and a
// path or point list is drawn up to its first error; each with a warning naming the file, the
// line and the element. Only a document that cannot be read at all (not XML, not SVG, nothing to
// draw, nesting beyond reason) gives an error.
//
// [SECTION] errors and context   warnings, line numbers
// [SECTION] styles               cascade of presentation attributes, <style> rules (!important), style attribute
// [SECTION] paint                colours, gradients and their fill transforms
// [SECTION] elements             groups, shapes, use, nested viewports
// [SECTION] clip paths           clipPath elements and the circle() and ellipse() shapes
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

// Limits how deep BuildNode may recurse and how many uncached ancestors TreeStyle may gather. The
// root's children start at depth 1, and following a use adds a level as well, so chains of uses
// count too. Level 257 raises ReadError, which gives up the whole document instead of dropping one
// element.
constexpr int kMaxDepth = 256;

// Compares the prefix as plain text; namespace declarations are not looked up. "rect" and
// "svg:rect" both give "rect", while "other:grid" gives an empty string, which BuildNode takes as
// the sign to skip the element without a warning.
std::string LocalName(const pugi::xml_node& el) {
    std::string name = el.name();
    auto colon = name.find(':');
    if (colon == std::string::npos) return name;
    if (name.compare(0, colon, "svg") == 0) return name.substr(colon + 1);
    return {}; // another vocabulary (editor metadata): not ours
}

// The view points into the parsed document, so it lasts as long as m_Doc. A missing attribute and
// an empty one look the same here; callers that must tell them apart ask HasAttr first.
std::string_view Attr(const pugi::xml_node& el, const char* name) {
    pugi::xml_attribute a = el.attribute(name);
    return a ? std::string_view(a.value()) : std::string_view();
}

bool HasAttr(const pugi::xml_node& el, const char* name) { return static_cast<bool>(el.attribute(name)); }

// Accepts href with or without a prefix, whatever the prefix is. The size test asks for more than
// the five characters of ":href", so there must be something before the colon. When both forms are
// present, the one written first wins.
std::string Href(const pugi::xml_node& el) {
    for (pugi::xml_attribute a : el.attributes()) {
        std::string_view n = a.name();
        if (n == "href" || (n.size() > 5 && n.substr(n.size() - 5) == ":href")) return a.value();
    }
    return {};
}

// "url(#id)" or "#id" to "id"; empty when the text is neither.
std::string ReferenceId(std::string_view v) {
    // For url("#a") the part between the brackets is "#a" in quotes; the quotes go, then the hash,
    // and a is left. Text after the closing bracket is not looked at, so callers can pass a whole
    // property value. A reference into another file does not start with a hash and gives an empty
    // id.
    v = engine::TrimSpace(v);
    if (v.size() > 5 && v.substr(0, 4) == "url(") {
        auto close = v.find(')');
        if (close == std::string_view::npos) return {};
        v = engine::TrimSpace(v.substr(4, close - 4));
        // Drops the first and last character together. A lone quote character has no partner,
        // hence the size test, which turns it into an empty text.
        if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    }
    if (!v.empty() && v.front() == '#') return std::string(v.substr(1));
    return {};
}

// ---------------------------------------------------------------- [SECTION] styles

struct Paint {
    // CurrentColor stays a keyword here and is turned into a colour in ResolvePaint, from the
    // style of the element being painted. A child that inherits such a paint but sets its own
    // color is therefore painted in the child's colour.
    enum class Kind { None, Color, CurrentColor, Server } kind = Kind::None;
    Color color;
    std::string server; // id of a gradient
    // What to use when the server is missing: none, or a colour.
    bool hasFallbackColor = false;
    Color fallback;
    bool fallbackIsCurrentColor = false;

    // The initial fill. A default-made Paint means none, which suits stroke, so fill needs this
    // explicit start value.
    static Paint Black() {
        Paint p;
        p.kind = Kind::Color;
        p.color = Color(0, 0, 0, 1);
        return p;
    }
};

// The computed style of one element. The initial values below also serve as the parent style of
// the outermost element. A new field goes into one of the two groups, and one that is not
// inherited must also be reset in Child.
struct Style {
    // inherited
    Paint fill = Paint::Black();
    float fillOpacity = 1;
    FillMode fillRule = FillMode::NonZero;
    FillMode clipRule = FillMode::NonZero;
    Paint stroke;
    float strokeOpacity = 1;
    float strokeWidth = 1;
    PathCorner join = PathCorner::Tipped;
    PathEnding cap = PathEnding::Chop;
    float miterLimit = 4;
    // Empty means a solid line. Otherwise ApplyProperty guarantees an even count, no negative
    // entry and a sum above zero, so entries pair up as dash and gap.
    std::vector<float> dashes;
    float dashOffset = 0;
    Color color{0, 0, 0, 1};
    bool visible = true;
    // In pixels. Cascade and BuildNode copy it to m_Viewport.fontSize for the time in which
    // lengths in em or ex are read.
    double fontSize = 16;
    // not inherited
    float opacity = 1;
    bool display = true;
    std::string clipPath; // the clip-path value: url(#id) or a basic shape
    // No value means that the stop has no stop-color; ResolveGradient then uses opaque black.
    std::optional<Color> stopColor;
    float stopOpacity = 1;
    std::optional<std::string> transform; // from a style sheet or the style attribute; beats the attribute
    bool overflowVisible = false;

    // Copies everything and then clears the second group, so new inherited fields pass down by
    // themselves. Without the resets a group's opacity of 0.5 would be given to its children too,
    // and they would show at 0.25.
    Style Child() const {
        Style s = *this;
        s.opacity = 1;
        s.display = true;
        s.clipPath.clear();
        s.stopColor.reset();
        s.stopOpacity = 1;
        s.transform.reset();
        s.overflowVisible = false;
        return s;
    }
};

struct Declaration {
    std::string name, value;
    bool important = false;
};

// One selector with its declarations. A list such as "rect, .a" becomes two of these, each with
// its own copy of the declarations. Empty parts set no condition.
struct CssRule {
    std::string tag, id;
    std::vector<std::string> classes;
    int specificity = 0;
    int order = 0;
    std::vector<Declaration> declarations;
};

// Splits at semicolons, then at the first colon. "Fill: RED !important; x" gives one declaration
// with name fill, value RED and important set; the x has no colon and is dropped. Names are
// lowered but values keep their case, because ids in them are case-sensitive.
std::vector<Declaration> ParseDeclarations(std::string_view text) {
    std::vector<Declaration> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t semi = text.find(';', i);
        if (semi == std::string_view::npos) semi = text.size();
        std::string_view decl = text.substr(i, semi - i);
        // When no semicolon was left, semi equals the text's size, so this step goes past the end
        // and finishes the loop.
        i = semi + 1;
        auto colon = decl.find(':');
        if (colon == std::string_view::npos) continue;
        Declaration d;
        d.name = engine::AsciiLower(engine::TrimSpace(decl.substr(0, colon)));
        std::string_view value = engine::TrimSpace(decl.substr(colon + 1));
        // Looks from the end and trims what follows, so "! important" with a space counts too. Any
        // other word after the mark stays part of the value, for the property's own parser to
        // judge.
        auto bang = value.rfind('!');
        if (bang != std::string_view::npos &&
            engine::AsciiLower(engine::TrimSpace(value.substr(bang + 1))) == "important") {
            d.important = true;
            value = engine::TrimSpace(value.substr(0, bang));
        }
        d.value = std::string(value);
        if (!d.name.empty()) out.push_back(std::move(d));
    }
    return out;
}

// The properties that may be written as plain attributes. Transform is absent on purpose of the
// syntax: BuildNode reads that attribute itself with ParseTransform, while a transform from a
// style sheet or style attribute goes through ApplyProperty and is read with ParseCssTransform.
const char* const kPresentationAttributes[] = {"fill",
                                               "fill-opacity",
                                               "fill-rule",
                                               "clip-rule",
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
                                               "font-size",
                                               "overflow",
                                               "clip-path",
                                               "stop-color",
                                               "stop-opacity",
                                               "mask",
                                               "filter"};

// The CSS absolute font-size keywords, in pixels.
std::optional<double> FontSizeKeyword(const std::string& v) {
    // Expects the keyword in lower case. No result means that the text is not a keyword, and
    // ApplyProperty goes on to try relative sizes and lengths.
    static const std::map<std::string, double> sizes = {{"xx-small", 9},  {"x-small", 10},  {"small", 13},
                                                        {"medium", 16},   {"large", 18},    {"x-large", 24},
                                                        {"xx-large", 32}, {"xxx-large", 48}};
    auto it = sizes.find(v);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

// An invalid value in a declaration: the declaration is ignored.
class InvalidValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one document and is then used up, as Run moves its results out. Ids and style rules are
// gathered first, then the tree is built by recursion. The current viewport, font size, clip mode
// and chain of references are members that change during the recursion, so whoever sets one must
// put it back.
class Reader {
public:
    // The text is held as a view, not copied. The caller's buffer has to outlive the reader, since
    // LineOf counts line breaks in it whenever a warning is made.
    Reader(std::string sourceName, std::string_view text) : m_Source(std::move(sourceName)), m_Text(text) {}

    SvgReadResult Run();

private:
    // --- context
    int LineOf(const pugi::xml_node& el) const {
        // A negative offset means that the parser knows no position for the node. Zero is returned
        // for that, and Where then leaves the line out of the message.
        ptrdiff_t off = el.offset_debug();
        if (off < 0 || static_cast<size_t>(off) > m_Text.size()) return 0;
        return 1 + static_cast<int>(std::count(m_Text.begin(), m_Text.begin() + off, '\n'));
    }
    std::string Where(const pugi::xml_node& el) const {
        std::string where = "<" + std::string(el.name()) + ">";
        int line = LineOf(el);
        if (line > 0) where += " at line " + std::to_string(line);
        if (HasAttr(el, "id")) where += " (id '" + std::string(Attr(el, "id")) + "')";
        return where;
    }
    // Ends the reading of the document with an error. For trouble that concerns one element or
    // value, Warn is used and the rest is still drawn.
    [[noreturn]] void Fail(const pugi::xml_node& el, const std::string& what) const {
        throw ReadError(m_Source + ": " + Where(el) + ": " + what);
    }
    // A warning about one element: the file, the line and the element are named.
    void Warn(const pugi::xml_node& el, const std::string& what) {
        WarnOnce(m_Source + ": " + Where(el) + ": " + what);
    }
    // The set detects repeats and the vector keeps the order of first appearance. An element built
    // several times through use gives the same text each time and is reported once.
    void WarnOnce(const std::string& what) {
        if (m_Warned.insert(what).second) m_Warnings.push_back(what);
    }

    // --- styles
    void CollectIds(const pugi::xml_node& node);
    void ReadStyleSheets(const pugi::xml_node& node);
    void ParseStyleSheet(std::string_view css);
    bool Matches(const CssRule& rule, const pugi::xml_node& el) const;
    Style Cascade(const pugi::xml_node& el, const Style& parent);
    // The style an element has where it stands in the document (gradients and their stops
    // inherit from their own ancestors, not from the shapes they paint).
    Style TreeStyle(const pugi::xml_node& el);
    void ApplyProperty(Style& s, const Style& parent, const Declaration& d, const pugi::xml_node& el);
    Paint ParsePaint(const std::string& value) const;
    static float ParseOpacity(const std::string& value);
    // The attribute as a length, or the fallback (with a warning when it is there but invalid).
    double Length(const pugi::xml_node& el, const char* name, svg::LengthAxis axis, double fallback);

    // --- paint
    struct GradientDef {
        bool radial = false;
        // Kept as raw text, because the meaning of a coordinate depends on gradientUnits, which
        // may come from a different gradient in the href chain.
        std::map<std::string, std::string> attributes;
        std::vector<GradientStop> stops;
        // The gradient that the paint names, not the one in the href chain that supplied a value.
        // Warnings about coordinates and transform point to it.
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
    // The content of an svg or symbol element placed in its viewport (x, y, width, height in the
    // parent's units) through its viewBox and preserveAspectRatio, clipped to the viewport unless
    // its overflow shows; null when the viewport or the viewBox has no area.
    std::shared_ptr<SceneNode> BuildViewport(const pugi::xml_node& el, const Style& style, Rect viewport, int depth);
    struct ViewBox {
        bool present = false; // a valid viewBox is given
        bool empty = false;   // it has no area: nothing is drawn
        Rect box;
    };
    ViewBox ReadViewBox(const pugi::xml_node& el);
    // Needs a box with positive width and height, since it divides by both; callers check
    // ViewBox::empty first.
    Matrix2D ViewBoxTransform(const pugi::xml_node& el, const Rect& box, double width, double height) const;

    // --- clip paths
    std::shared_ptr<SceneNode> BuildClipper(const Style& style, const pugi::xml_node& user, const SceneNode& userNode,
                                            int depth);
    std::shared_ptr<SceneNode> BuildClipPath(const std::string& id, const pugi::xml_node& user,
                                             const SceneNode& userNode, int depth);
    std::shared_ptr<SceneNode> BuildBasicShapeClip(const std::string& value, const Style& style,
                                                   const pugi::xml_node& user, const SceneNode& userNode);

    std::string m_Source;
    std::string_view m_Text;
    pugi::xml_document m_Doc;
    // The nodes are handles into m_Doc and are valid as long as it is.
    std::unordered_map<std::string, pugi::xml_node> m_Ids;
    std::vector<CssRule> m_Rules;
    std::vector<std::string> m_Warnings;
    std::set<std::string> m_Warned;
    svg::Viewport m_Viewport;
    // Holds just the nodes whose opacity is below 1; a node that is absent is opaque. The keys are
    // plain pointers, so they have meaning only while the scene keeps those nodes.
    VectorUtils::NodeOpacityMap m_Opacities;
    // The XML elements being expanded at this moment through use or clip-path, outermost first.
    // Meeting one of them again means a circular reference.
    std::vector<const void*> m_UseStack;
    // Gradient fills shared between shapes; see the key in ResolvePaint.
    std::map<std::string, std::shared_ptr<IFill>> m_FillCache;
    std::unordered_map<const void*, Style> m_TreeStyles;
    // Counts shapes that received a fill or a stroke. Zero at the end turns the document into an
    // error in Run.
    size_t m_DrawnShapes = 0;
    // True while the content of a clipPath element is built. BuildNode then replaces paints with a
    // plain white fill, refuses groups and skips opacity and nested clipping.
    bool m_ClipMode = false;
};

// Sets a field for a scope and puts the old value back after it.
template <class T>
class Scoped {
public:
    // The old value is copied in the initialiser list, before the body overwrites the field.
    // Moving the assignment up would save the new value as the old one.
    Scoped(T& field, T value) : m_Field(field), m_Old(field) { field = std::move(value); }
    // Runs on early returns and exceptions as well, which the many return statements in BuildNode
    // rely on. Nested scopes on the same field unwind in reverse order and so end at the outermost
    // value.
    ~Scoped() { m_Field = std::move(m_Old); }
    // A copy would restore the field a second time, at some later moment.
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& m_Field;
    T m_Old;
};

void Reader::CollectIds(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // With a duplicate id the first element in document order wins, because emplace does not
        // overwrite.
        if (HasAttr(child, "id")) m_Ids.emplace(Attr(child, "id"), child);
        CollectIds(child);
    }
}

// Collects style elements wherever they stand, in document order, so rules of a later sheet get a
// higher order and win ties. This must be finished before the first Cascade.
void Reader::ReadStyleSheets(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (LocalName(child) == "style") {
            std::string css;
            // One sheet may be split into several text and CDATA nodes, so they are joined before
            // parsing. A rule that runs across such a border stays whole.
            for (pugi::xml_node t : child.children())
                if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata) css += t.value();
            ParseStyleSheet(css);
        } else {
            ReadStyleSheets(child);
        }
    }
}

// Removes comments, then takes block after block: the text before a brace is the selector list,
// the text up to the matching brace is the body. One rule is stored for each supported selector.
void Reader::ParseStyleSheet(std::string_view cssIn) {
    std::string css;
    for (size_t i = 0; i < cssIn.size(); ++i) { // drop comments
        if (cssIn.compare(i, 2, "/*") == 0) {
            size_t end = cssIn.find("*/", i + 2);
            // An unclosed comment swallows the rest of the sheet.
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
        // After the loop j stands one past the matching brace. For "g{fill:red}" open is 1 and j
        // is 11, so the body has 11 - 1 - 2 = 8 characters.
        size_t j = open + 1;
        for (; j < css.size() && depth > 0; ++j) depth += css[j] == '{' ? 1 : css[j] == '}' ? -1 : 0;
        // If the sheet ends right after an opening brace, the unsigned subtraction wraps to a huge
        // number. The comparison catches this and takes an empty body.
        std::string body = css.substr(open + 1, j - open - 2 < css.size() ? j - open - 2 : 0);
        i = j;
        // The whole block is skipped, with the rules nested in it, as i already stands after its
        // matching brace.
        if (!selectors.empty() && selectors[0] == '@') {
            WarnOnce(m_Source + ": style sheet at-rules are ignored");
            continue;
        }
        auto decls = ParseDeclarations(body);
        std::stringstream list(selectors);
        std::string sel;
        while (std::getline(list, sel, ',')) {
            std::string s(engine::TrimSpace(sel));
            if (s.empty()) continue;
            // Only this selector is dropped. In "g rect, .a" the second one still becomes a rule
            // with the same declarations.
            if (s.find_first_of(" >+~:[") != std::string::npos) {
                WarnOnce(m_Source + ": style sheet selector '" + s + "' is not supported (only tag, .class and #id)");
                continue;
            }
            CssRule rule;
            size_t k = 0;
            while (k < s.size() && s[k] != '.' && s[k] != '#') ++k;
            // What comes before the first dot or hash is the tag. For "rect.a.b#c" the tag is
            // rect, the classes are a and b, and the id is c.
            rule.tag = s.substr(0, k);
            while (k < s.size()) {
                char kind = s[k++];
                size_t start = k;
                while (k < s.size() && s[k] != '.' && s[k] != '#') ++k;
                std::string part = s.substr(start, k - start);
                if (kind == '.') rule.classes.push_back(part);
                else rule.id = part;
            }
            // One number stands for the CSS triple of ids, classes and tags: "rect.a.b#c" gets
            // 10000 + 200 + 1 = 10201. An id outweighs the classes as long as there are fewer than
            // 100 of them. The star counts nothing.
            rule.specificity = (rule.id.empty() ? 0 : 10000) + static_cast<int>(rule.classes.size()) * 100 +
                               (rule.tag.empty() || rule.tag == "*" ? 0 : 1);
            // The position in m_Rules. Among rules of equal specificity the later one is applied
            // last and wins.
            rule.order = static_cast<int>(m_Rules.size());
            rule.declarations = decls;
            m_Rules.push_back(std::move(rule));
        }
    }
}

// The parts that the rule has must all fit. The tag is compared with the local name, so a rule for
// rect also fits an element written as svg:rect.
bool Reader::Matches(const CssRule& rule, const pugi::xml_node& el) const {
    if (!rule.tag.empty() && rule.tag != "*" && rule.tag != LocalName(el)) return false;
    if (!rule.id.empty() && rule.id != Attr(el, "id")) return false;
    if (!rule.classes.empty()) {
        // The class attribute is a list separated by white space. It is split into whole words, so
        // that a rule for .a does not fit an element of class ab.
        std::stringstream ss{std::string(Attr(el, "class"))};
        std::set<std::string> have;
        std::string c;
        while (ss >> c) have.insert(c);
        for (const auto& need : rule.classes)
            if (!have.count(need)) return false;
    }
    return true;
}

// Starts from the inherited part of the parent's style and applies the declarations one after
// another, lowest priority first. Because a rejected value changes nothing, a broken declaration
// leaves what the weaker one before it had set. The parent style must already be complete.
Style Reader::Cascade(const pugi::xml_node& el, const Style& parent) {
    Style s = parent.Child();
    // Declarations in rising priority: presentation attributes, style sheet rules by specificity
    // and order, the style attribute, then the !important ones of the sheet and of the attribute.
    std::vector<Declaration> decls;
    for (const char* name : kPresentationAttributes)
        if (HasAttr(el, name)) decls.push_back({name, std::string(Attr(el, name)), false});
    std::vector<const CssRule*> matched;
    for (const auto& rule : m_Rules)
        if (Matches(rule, el)) matched.push_back(&rule);
    // Rising order, since the last declaration applied is the one that stays.
    std::stable_sort(matched.begin(), matched.end(), [](const CssRule* a, const CssRule* b) {
        return a->specificity != b->specificity ? a->specificity < b->specificity : a->order < b->order;
    });
    const std::vector<Declaration> inlineStyle =
        HasAttr(el, "style") ? ParseDeclarations(Attr(el, "style")) : std::vector<Declaration>{};
    // Two rounds, ordinary declarations and then important ones. With rect{fill:red !important} in
    // a sheet and style="fill:blue" on the element, the first round ends with blue and the second
    // sets red.
    for (bool important : {false, true}) {
        for (const CssRule* r : matched)
            for (const auto& d : r->declarations)
                if (d.important == important) decls.push_back(d);
        for (const auto& d : inlineStyle)
            if (d.important == important) decls.push_back(d);
    }
    // color first: currentColor anywhere in this element refers to its own colour; then the font
    // size, which the element's em and ex lengths refer to.
    for (const auto& d : decls)
        if (d.name == "color") ApplyProperty(s, parent, d, el);
    {
        // An em in font-size itself refers to the parent. With a parent size of 16, font-size 2em
        // gives 32, and a stroke-width of 1em read after this block is 32 as well.
        Scoped<double> parentFont(m_Viewport.fontSize, parent.fontSize);
        for (const auto& d : decls)
            if (d.name == "font-size") ApplyProperty(s, parent, d, el);
    }
    // Lasts until the return, so it covers the lengths in the declarations below. The element's
    // geometry attributes are read later, under a scope of their own in BuildNode.
    Scoped<double> font(m_Viewport.fontSize, s.fontSize);
    for (const auto& d : decls)
        if (d.name != "color" && d.name != "font-size") ApplyProperty(s, parent, d, el);
    return s;
}

Style Reader::TreeStyle(const pugi::xml_node& el) {
    // Ancestors first, walked without recursion; shared ones are cascaded once.
    std::vector<pugi::xml_node> chain;
    // Climbs until it meets an ancestor with a known style or leaves the elements at the document
    // node. Each element passed gets its style below, so later calls for its neighbours stop
    // early.
    for (pugi::xml_node n = el; n && n.type() == pugi::node_element; n = n.parent()) {
        if (m_TreeStyles.count(n.internal_object())) break;
        chain.push_back(n);
        if (chain.size() > static_cast<size_t>(kMaxDepth)) Fail(el, "elements nested too deeply");
    }
    pugi::xml_node top = chain.empty() ? el : chain.back().parent();
    Style style;
    // The document node has no entry, so a chain that reaches the root starts from the initial
    // values.
    if (auto it = m_TreeStyles.find(top.internal_object()); it != m_TreeStyles.end()) style = it->second;
    // From the outermost element inwards, as Cascade needs the finished style of the parent.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        style = Cascade(*it, style);
        m_TreeStyles.emplace(it->internal_object(), style);
    }
    return m_TreeStyles.count(el.internal_object()) ? m_TreeStyles[el.internal_object()] : style;
}

// "50%" gives 0.5 and "1.7" gives 1. Text that is not a number leaves as an exception, which
// ApplyProperty turns into a warning.
float Reader::ParseOpacity(const std::string& value) {
    std::string_view v = engine::TrimSpace(value);
    if (!v.empty() && v.back() == '%')
        return static_cast<float>(std::clamp(svg::ParseNumber(v.substr(0, v.size() - 1)) / 100.0, 0.0, 1.0));
    return static_cast<float>(std::clamp(svg::ParseNumber(v), 0.0, 1.0));
}

Paint Reader::ParsePaint(const std::string& raw) const {
    std::string value(engine::TrimSpace(raw));
    Paint p;
    std::string lower = engine::AsciiLower(value);
    // The default-made paint already means none.
    if (lower == "none") return p;
    if (lower.rfind("url(", 0) == 0) {
        auto close = value.find(')');
        if (close == std::string::npos) throw InvalidValue("malformed paint '" + value + "'");
        p.kind = Paint::Kind::Server;
        // The closing bracket is included, because ReferenceId looks for it.
        p.server = ReferenceId(value.substr(0, close + 1));
        std::string rest(engine::TrimSpace(std::string_view(value).substr(close + 1)));
        // "url(#g) red" keeps red for the case that g cannot be used. "url(#g) none" sets no
        // fallback, so it has the same effect as "url(#g)" alone.
        if (!rest.empty() && engine::AsciiLower(rest) != "none") {
            auto c = svg::ParseColor(rest);
            p.hasFallbackColor = true;
            p.fallback = c.color;
            p.fallbackIsCurrentColor = c.isCurrentColor;
        }
        return p;
    }
    // An unknown colour throws from here, and the property keeps its earlier value.
    auto c = svg::ParseColor(value);
    p.kind = c.isCurrentColor ? Paint::Kind::CurrentColor : Paint::Kind::Color;
    p.color = c.color;
    return p;
}

// Values are parsed and checked before they are assigned, so an exception leaves the style as it
// was; font-size, which is checked afterwards, puts its value back itself. Syntax errors and
// invalid values both end as warnings here. Names that no branch knows are passed over in silence.
void Reader::ApplyProperty(Style& s, const Style& parent, const Declaration& d, const pugi::xml_node& el) {
    const std::string& name = d.name;
    const std::string value(engine::TrimSpace(d.value));
    const std::string lower = engine::AsciiLower(value);
    // Needed for inherited properties too: a weaker declaration on the same element may already
    // have replaced the parent's value, and inherit must bring it back.
    const bool inherit = lower == "inherit";
    auto length = [&](const std::string& v) { return svg::ParseLength(v, svg::LengthAxis::Other, m_Viewport); };
    try {
        if (name == "fill") {
            s.fill = inherit ? parent.fill : ParsePaint(value);
        } else if (name == "fill-opacity") {
            s.fillOpacity = inherit ? parent.fillOpacity : ParseOpacity(value);
        } else if (name == "fill-rule" || name == "clip-rule") {
            FillMode& rule = name == "fill-rule" ? s.fillRule : s.clipRule;
            if (inherit) rule = name == "fill-rule" ? parent.fillRule : parent.clipRule;
            else if (lower == "nonzero") rule = FillMode::NonZero;
            else if (lower == "evenodd") rule = FillMode::OddEven;
            else throw InvalidValue("unknown " + name + " '" + value + "'");
        } else if (name == "stroke") {
            s.stroke = inherit ? parent.stroke : ParsePaint(value);
        } else if (name == "stroke-opacity") {
            s.strokeOpacity = inherit ? parent.strokeOpacity : ParseOpacity(value);
        } else if (name == "stroke-width") {
            if (inherit) {
                s.strokeWidth = parent.strokeWidth;
            } else {
                double w = length(value);
                // Zero is valid and means no stroke; ApplyPaints tests for it.
                if (w < 0) throw InvalidValue("negative stroke-width");
                s.strokeWidth = static_cast<float>(w);
            }
        } else if (name == "stroke-linejoin") {
            // The newer joins miter-clip and arcs are drawn as an ordinary mitre.
            if (inherit) s.join = parent.join;
            else if (lower == "miter" || lower == "miter-clip" || lower == "arcs") s.join = PathCorner::Tipped;
            else if (lower == "round") s.join = PathCorner::Round;
            else if (lower == "bevel") s.join = PathCorner::Beveled;
            else throw InvalidValue("unknown stroke-linejoin '" + value + "'");
        } else if (name == "stroke-linecap") {
            if (inherit) s.cap = parent.cap;
            else if (lower == "butt") s.cap = PathEnding::Chop;
            else if (lower == "round") s.cap = PathEnding::Round;
            else if (lower == "square") s.cap = PathEnding::Square;
            else throw InvalidValue("unknown stroke-linecap '" + value + "'");
        } else if (name == "stroke-miterlimit") {
            if (inherit) {
                s.miterLimit = parent.miterLimit;
            } else {
                double m = svg::ParseNumber(value);
                if (m < 1) throw InvalidValue("stroke-miterlimit must be at least 1");
                s.miterLimit = static_cast<float>(m);
            }
        } else if (name == "stroke-dasharray") {
            if (inherit) {
                s.dashes = parent.dashes;
            } else if (lower == "none") {
                s.dashes.clear();
            } else {
                std::vector<float> dashes;
                std::string list = value;
                // Commas and white space both separate entries, so "5,3" and "5 3" are the same
                // list.
                std::replace(list.begin(), list.end(), ',', ' ');
                std::stringstream ss(list);
                std::string item;
                double sum = 0;
                while (ss >> item) {
                    double v = length(item);
                    if (v < 0) throw InvalidValue("a stroke-dasharray with negative values is drawn solid");
                    sum += v;
                    dashes.push_back(static_cast<float>(v));
                }
                // A pattern without length, or an empty list, means a solid line. Kept as it is,
                // it would never advance along the outline.
                if (sum <= 0) {
                    dashes.clear();
                } else if (dashes.size() % 2 == 1) {
                    // An odd list is repeated to make it even, as SVG asks. "5 3 2" becomes 5 3 2
                    // 5 3 2, so the 2 is a dash in the first round and the second 5 is a gap.
                    std::vector<float> twice = dashes;
                    twice.insert(twice.end(), dashes.begin(), dashes.end());
                    dashes = std::move(twice);
                }
                s.dashes = std::move(dashes);
            }
        } else if (name == "stroke-dashoffset") {
            s.dashOffset = inherit ? parent.dashOffset : static_cast<float>(length(value));
        } else if (name == "opacity") {
            s.opacity = inherit ? parent.opacity : ParseOpacity(value);
        } else if (name == "display") {
            // Nothing is rejected here: whatever is not none shows the element.
            s.display = inherit ? parent.display : lower != "none";
        } else if (name == "visibility") {
            if (inherit) s.visible = parent.visible;
            else if (lower == "visible") s.visible = true;
            else if (lower == "hidden" || lower == "collapse") s.visible = false;
            else throw InvalidValue("unknown visibility '" + value + "'");
        } else if (name == "color") {
            if (inherit) {
                s.color = parent.color;
            } else {
                auto c = svg::ParseColor(value);
                // For the color property itself, currentColor means the parent's colour.
                s.color = c.isCurrentColor ? parent.color : c.color;
            }
        } else if (name == "font-size") {
            // Relative sizes (em, %, larger) refer to the parent's size; the caller has set it.
            if (inherit) s.fontSize = parent.fontSize;
            else if (auto keyword = FontSizeKeyword(lower)) s.fontSize = *keyword;
            else if (lower == "larger") s.fontSize = parent.fontSize * 1.2;
            else if (lower == "smaller") s.fontSize = parent.fontSize / 1.2;
            else if (!value.empty() && value.back() == '%')
                s.fontSize =
                    parent.fontSize * svg::ParseNumber(std::string_view(value).substr(0, value.size() - 1)) / 100.0;
            else s.fontSize = length(value);
            // Written as a negation so that a value that is not a number is caught as well. The
            // size was assigned already, so it is set back before the warning is raised.
            if (!(s.fontSize >= 0)) {
                s.fontSize = parent.fontSize;
                throw InvalidValue("negative font-size");
            }
        } else if (name == "overflow") {
            // Other values, hidden and scroll among them, cut the content at the viewport in
            // BuildViewport.
            s.overflowVisible = lower == "visible" || lower == "auto";
        } else if (name == "transform") {
            // Stored unparsed. BuildNode parses it and, if that fails, keeps the transform
            // attribute.
            s.transform = value;
        } else if (name == "clip-path") {
            // Just a rough filter: a reference, or something with a bracket that may be a shape.
            // Whether the shape can be read is decided in BuildBasicShapeClip, once the element's
            // box is known.
            if (lower == "none") s.clipPath.clear();
            else if (!ReferenceId(value).empty() || value.find('(') != std::string::npos) s.clipPath = value;
            else throw InvalidValue("malformed clip-path '" + value + "'");
        } else if (name == "stop-color") {
            if (inherit) {
                s.stopColor = parent.stopColor;
            } else {
                auto c = svg::ParseColor(value);
                // Uses the stop's own colour, which is right only because Cascade applies color
                // before the other properties.
                s.stopColor = c.isCurrentColor ? s.color : c.color;
            }
        } else if (name == "stop-opacity") {
            s.stopOpacity = inherit ? parent.stopOpacity : ParseOpacity(value);
        } else if (name == "mask") {
            if (lower != "none") Warn(el, "masks are not read; the element is drawn unmasked");
        } else if (name == "filter") {
            if (lower != "none") Warn(el, "filters are not read; the element is drawn plain");
        }
    } catch (const svg::SvgSyntaxError& e) {
        Warn(el, name + ": " + e.what() + "; the value is ignored");
    } catch (const InvalidValue& e) {
        Warn(el, name + ": " + e.what() + "; the value is ignored");
    }
}

// A missing attribute gives the fallback in silence, an unreadable one gives it with a warning.
// Negative lengths pass through, so callers must check the sign.
double Reader::Length(const pugi::xml_node& el, const char* name, svg::LengthAxis axis, double fallback) {
    if (!HasAttr(el, name)) return fallback;
    try {
        return svg::ParseLength(Attr(el, name), axis, m_Viewport);
    } catch (const svg::SvgSyntaxError& e) {
        // A stream prints 0 as "0", where std::to_string would give "0.000000" in the warning.
        std::ostringstream shown;
        shown << fallback;
        Warn(el, std::string(name) + ": " + e.what() + "; taken as " + shown.str());
        return fallback;
    }
}

// ---------------------------------------------------------------- [SECTION] paint

std::optional<Reader::GradientDef> Reader::ResolveGradient(const std::string& id) {
    // Merges a gradient with those it refers to through href. For each attribute the nearest
    // gradient that has it wins, and the stops come from the nearest one with any stop. If b sets
    // x2 and refers to a, which has x2 and stops, the result has b's x2 and a's stops. No result
    // means that the id is unknown or names something else.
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
        // A chain that returns to a gradient already visited would never end. What was gathered up
        // to there is kept.
        if (!seen.insert(g.internal_object()).second) {
            Warn(el, "gradient href chain loops back on itself; followed until it does");
            break;
        }
        std::string gname = LocalName(g);
        if (gname != "linearGradient" && gname != "radialGradient") break;
        for (const char* k : keys)
            if (HasAttr(g, k) && !def.attributes.count(k)) def.attributes[k] = std::string(Attr(g, k));
        if (!haveStops) {
            float last = 0;
            // Stops inherit from the gradient that contains them, which can be another one than
            // the gradient being painted.
            const Style gradientStyle = TreeStyle(g);
            for (pugi::xml_node stop : g.children()) {
                if (stop.type() != pugi::node_element || LocalName(stop) != "stop") continue;
                haveStops = true;
                Style st = Cascade(stop, gradientStyle);
                float offset = 0;
                std::string_view ov = engine::TrimSpace(Attr(stop, "offset"));
                try {
                    if (!ov.empty() && ov.back() == '%')
                        offset = static_cast<float>(svg::ParseNumber(ov.substr(0, ov.size() - 1)) / 100.0);
                    else if (!ov.empty()) offset = static_cast<float>(svg::ParseNumber(ov));
                } catch (const svg::SvgSyntaxError& e) {
                    Warn(stop, std::string("offset: ") + e.what() + "; taken as 0");
                }
                // Offsets of 0.2, 0.8 and 0.5 become 0.2, 0.8 and 0.8.
                offset = std::max(std::clamp(offset, 0.0f, 1.0f), last); // stops never go back
                last = offset;
                Color c = st.stopColor.value_or(Color(0, 0, 0, 1));
                c.a *= st.stopOpacity;
                def.stops.push_back({c, offset});
            }
        }
        std::string next = Href(g);
        if (next.empty()) break;
        // A reference into another file gives an empty id and ends up in the same warning as an
        // unknown one.
        auto nit = m_Ids.find(ReferenceId(next));
        if (nit == m_Ids.end()) {
            Warn(g, "gradient href '" + next + "' not found");
            break;
        }
        g = nit->second;
    }
    return def;
}

// Turns a paint into a fill and a transform from box positions to gradient coordinates. It works
// down from the simple cases: plain colour, missing gradient with or without fallback, no stops,
// one stop, degenerate geometry, and then a real gradient. On false the output arguments are left
// as they were.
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
            Warn(el, "paint server '" + paint.server + "' is not a gradient; only gradients are read");
        else Warn(el, "paint server '" + paint.server + "' not found");
        if (paint.hasFallbackColor) return solid(paint.fallbackIsCurrentColor ? style.color : paint.fallback);
        return false;
    }
    if (def->stops.empty()) return false; // a gradient without stops paints nothing
    // One stop gives the same colour everywhere, so no gradient is needed.
    if (def->stops.size() == 1) return solid(def->stops[0].Color);

    auto attr = [&](const char* k) -> const std::string* {
        auto it = def->attributes.find(k);
        return it == def->attributes.end() ? nullptr : &it->second;
    };
    // Missing or other values mean units of the bounding box, which is SVG's default.
    const bool userSpace = attr("gradientUnits") && *attr("gradientUnits") == "userSpaceOnUse";
    // A box without width or height (a straight horizontal or vertical line) cannot span a
    // gradient in box units: such a paint falls back to its colour, as other renderers do.
    if (!userSpace && !(bbox.width > 0.0f && bbox.height > 0.0f)) {
        if (paint.hasFallbackColor) return solid(paint.fallbackIsCurrentColor ? style.color : paint.fallback);
        return false;
    }
    // Reads one coordinate in the gradient's units. In box units "50%" and "0.5" both give 0.5; in
    // user space the text is a length, with percentages taken from the current viewport.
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
            Warn(def->element, std::string(k) + ": " + e.what() + "; the default is used");
            return fallback;
        }
    };
    Matrix2D gradientTransform = Matrix2D::identity();
    if (const std::string* t = attr("gradientTransform")) {
        try {
            gradientTransform = svg::ParseTransform(*t);
        } catch (const svg::SvgSyntaxError& e) {
            Warn(def->element, std::string(e.what()) + "; ignored");
        }
    }
    // Clamp stands for pad, the default, and for values that are not known.
    AddressMode addressing = AddressMode::Clamp;
    if (const std::string* sm = attr("spreadMethod")) {
        if (*sm == "reflect") addressing = AddressMode::Mirror;
        else if (*sm == "repeat") addressing = AddressMode::Wrap;
    }

    // Vertex positions reach the fill transform normalised to the shape's box (a stroke's too,
    // not its outline's); map those to gradient space: through the box (user-space gradients),
    // then the inverse gradient transform.
    Matrix2D toGradient = gradientTransform.Inverse();
    // Applied from right to left: with a box at (10, 20) and size 100 by 40, the vertex (0.5, 0.5)
    // is scaled to (50, 20) and moved to (60, 40). Gradients in box units skip this, because the
    // normalised position is already their space.
    if (userSpace) toGradient = toGradient * Matrix2D::Translate(bbox.min()) * Matrix2D::Scale(bbox.size());

    // The default for x2 is 100%: the viewport's width in user space, 1 in box units.
    const double defaultFull = userSpace ? m_Viewport.width : 1.0;
    Matrix2D local;
    glm::vec2 focus(0);
    if (!def->radial) {
        glm::vec2 p1{float(coord("x1", svg::LengthAxis::X, 0)), float(coord("y1", svg::LengthAxis::Y, 0))};
        glm::vec2 p2{float(coord("x2", svg::LengthAxis::X, defaultFull)), float(coord("y2", svg::LengthAxis::Y, 0))};
        glm::vec2 d = p2 - p1;
        float len2 = internal::SqrMagnitude(d);
        // Start and end coincide, which would divide by zero below. SVG paints such a gradient in
        // its last stop's colour.
        if (len2 <= 0.0f) return solid(def->stops.back().Color);
        glm::vec2 perp{-d.y, d.x};
        // The first row projects a point onto the line from p1 to p2, giving 0 at p1 and 1 at p2.
        // With p1 at the origin and p2 at (200, 0), m00 is 200 / 40000 = 0.005, so x = 100 gives
        // 0.5. The second row does the same across the line.
        local.m00 = d.x / len2;
        local.m01 = d.y / len2;
        local.m02 = -internal::Dot(d, p1) / len2;
        local.m10 = perp.x / len2;
        local.m11 = perp.y / len2;
        local.m12 = -internal::Dot(perp, p1) / len2;
    } else {
        // The default centre is the middle and the default radius 50%, which in user space refers
        // to the diagonal divided by the root of 2. In a viewport of 300 by 400 that is about
        // 353.6, so r is about 176.8.
        double halfX = userSpace ? m_Viewport.width / 2 : 0.5, halfY = userSpace ? m_Viewport.height / 2 : 0.5;
        glm::vec2 c{float(coord("cx", svg::LengthAxis::X, halfX)), float(coord("cy", svg::LengthAxis::Y, halfY))};
        float r = float(coord(
            "r", svg::LengthAxis::Other,
            userSpace ? std::sqrt((m_Viewport.width * m_Viewport.width + m_Viewport.height * m_Viewport.height) / 2) / 2
                      : 0.5));
        // A missing focus falls back to the centre as already read, in the same units.
        glm::vec2 f{float(coord("fx", svg::LengthAxis::X, c.x)), float(coord("fy", svg::LengthAxis::Y, c.y))};
        // Also covers a radius that is not a number. The gradient shrinks to a point and its last
        // colour fills the shape.
        if (!(r > 0.0f)) return solid(def->stops.back().Color);
        // Moves the centre to (0.5, 0.5) and scales the circle to a radius of 0.5, so it just fits
        // the unit square of the texture. A point one radius to the right of the centre lands at
        // (1, 0.5).
        local = Matrix2D::Translate({0.5f, 0.5f}) * Matrix2D::Scale({0.5f / r, 0.5f / r}) * Matrix2D::Translate(-c);
        // The focus relative to the centre in units of the radius. A centre of (50, 50), a radius
        // of 50 and a focus of (75, 50) give (0.5, 0).
        focus = (f - c) / r;
        float fl = internal::Magnitude(focus);
        if (fl > 0.99f) focus *= 0.99f / fl; // a focus on or outside the circle is moved inside
        focus.y = -focus.y;                  // texture coordinates run bottom-up
    }

    // The shape's box is not part of the key, as it affects only fillTransform, which is worked
    // out for each shape below. Opacity and mode are stored in the fill itself, and a stroke's
    // stops differ from a fill's, so these must be in it.
    const std::string key = paint.server + (forStroke ? "|s|" : "|f|") + std::to_string(opacity) + "|" +
                            std::to_string(static_cast<int>(mode));
    auto cached = m_FillCache.find(key);
    if (cached != m_FillCache.end()) {
        // This object is shared with the shapes that used the key before. Changing it for one
        // shape would change them all.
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
    // From right to left: box position to gradient space, then to texture coordinates.
    fillTransform = local * toGradient;
    return true;
}

// Whether the pattern would cut one of the shape's outlines into more dashes than a stroke may have.
bool TooManyDashes(const Shape& shape, const std::vector<float>& dashes) {
    // Measures the contours one by one, since the limit applies to each. One contour above it is
    // enough to make the whole shape's stroke solid.
    if (dashes.empty()) return false;
    for (const auto& contour : shape.Contours()) {
        float length = 0;
        for (float l : VectorUtils::SegmentsLengths(contour.Segments, contour.Closed)) length += l;
        if (internal::DashCount(dashes, length) > internal::kMaxDashesPerContour) return true;
    }
    return false;
}

void Reader::ApplyPaints(Shape& shape, const Style& style, bool canFill, const pugi::xml_node& el) {
    // The box of the outline alone, without the stroke's width. Fill and stroke gradients in box
    // units both refer to it, as SVG has it.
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
    // A width of zero draws nothing, so no paint is resolved and no warning about a missing
    // gradient appears.
    if (style.strokeWidth > 0.0f) {
        std::shared_ptr<IFill> fill;
        Matrix2D ft = Matrix2D::identity();
        if (ResolvePaint(style.stroke, style, style.strokeOpacity, FillMode::NonZero, true, bbox, fill, ft, el)) {
            auto stroke = std::make_shared<Stroke>();
            stroke->SetFill(fill);
            stroke->SetFillTransform(ft);
            // SVG gives the full width, the stroke wants half of it to either side.
            stroke->SetHalfThickness(style.strokeWidth / 2);
            if (TooManyDashes(shape, style.dashes))
                Warn(el, "stroke-dasharray cuts the stroke into more than " +
                             std::to_string(static_cast<int>(internal::kMaxDashesPerContour)) + " dashes; drawn solid");
            else stroke->SetPattern(style.dashes);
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
    // Counts once, whether the shape has a fill, a stroke or both. Shapes in clip paths do not
    // come through here, so a document with nothing else still counts as empty.
    if (drawn) ++m_DrawnShapes;
}

// ---------------------------------------------------------------- [SECTION] elements

// Restarts a closed outline at the element that begins nearest the point (its order unchanged):
// dashes run from where SVG's equivalent path starts, (x + rx, y) on a rectangle and (cx + rx, cy)
// on circles and ellipses, clockwise on screen as the outlines already go.
void StartAt(Shape& shape, glm::vec2 point) {
    for (auto& contour : shape.Contours()) {
        auto& elements = contour.Segments;
        // An open contour has a real start and end; turning its elements round would join them in
        // the wrong places.
        if (!contour.Closed || elements.empty()) continue;
        auto nearest = std::min_element(elements.begin(), elements.end(), [&](const auto& a, const auto& b) {
            return internal::SqrMagnitude(a.P0 - point) < internal::SqrMagnitude(b.P0 - point);
        });
        // Elements A B C D with C nearest become C D A B. The outline is the same, only the place
        // where dashes begin moves.
        std::rotate(elements.begin(), nearest, elements.end());
    }
}

// Gives the outline in the element's own units and without paint, or null when there is nothing to
// draw. Null comes with a warning for errors and without one for cases that SVG defines as not
// drawn, such as a size of zero.
std::shared_ptr<Shape> Reader::BuildShape(const std::string& name, const pugi::xml_node& el) {
    auto shape = std::make_shared<Shape>();
    using svg::LengthAxis;
    // A radius, width or height below zero is an error in the element: it is not drawn.
    auto invalid = [&](const char* what) {
        Warn(el, std::string("negative ") + what + "; the element is not drawn");
        return nullptr;
    };
    // rx and ry: "auto" (or missing, or invalid) takes the other one.
    auto radius = [&](const char* attr, LengthAxis axis) -> std::optional<double> {
        // No value means auto. This keeps a missing radius apart from an explicit 0, which for a
        // rect means square corners and for an ellipse no drawing.
        if (!HasAttr(el, attr) || engine::AsciiLower(engine::TrimSpace(Attr(el, attr))) == "auto") return std::nullopt;
        try {
            const double v = svg::ParseLength(Attr(el, attr), axis, m_Viewport);
            if (v >= 0) return v;
            Warn(el, std::string("negative ") + attr + "; taken as auto");
        } catch (const svg::SvgSyntaxError& e) {
            Warn(el, std::string(attr) + ": " + e.what() + "; taken as auto");
        }
        return std::nullopt;
    };
    if (name == "rect") {
        double x = Length(el, "x", LengthAxis::X, 0), y = Length(el, "y", LengthAxis::Y, 0);
        double w = Length(el, "width", LengthAxis::X, 0), h = Length(el, "height", LengthAxis::Y, 0);
        if (w < 0) return invalid("width");
        if (h < 0) return invalid("height");
        if (w == 0 || h == 0) return nullptr;
        std::optional<double> rx = radius("rx", LengthAxis::X), ry = radius("ry", LengthAxis::Y);
        // With ry = 4 alone, rx takes 4. With neither, rx becomes 0 and ry follows it, so the
        // corners are square. The order matters: after this line rx has a value that the next can
        // copy.
        if (!rx) rx = ry.value_or(0);
        if (!ry) ry = rx;
        glm::vec2 r{float(*rx), float(*ry)};
        VectorUtils::MakeRectangleShape(*shape, Rect(float(x), float(y), float(w), float(h)), r, r, r, r);
        // SVG limits a corner radius to half the width. For a width of 10 and rx = 8 the top edge
        // therefore starts at x + 5, not x + 8.
        StartAt(*shape, {float(x + std::min(*rx, w / 2)), float(y)});
    } else if (name == "circle") {
        double r = Length(el, "r", LengthAxis::Other, 0);
        if (r < 0) return invalid("radius");
        if (r == 0) return nullptr;
        const glm::vec2 c{float(Length(el, "cx", LengthAxis::X, 0)), float(Length(el, "cy", LengthAxis::Y, 0))};
        VectorUtils::MakeCircleShape(*shape, c, float(r));
        StartAt(*shape, {c.x + float(r), c.y});
    } else if (name == "ellipse") {
        std::optional<double> rx = radius("rx", LengthAxis::X), ry = radius("ry", LengthAxis::Y);
        if (!rx) rx = ry;
        if (!ry) ry = rx;
        // If either radius was given, both have a value by now, so testing rx is enough before
        // reading them. With both missing nothing is drawn.
        if (!rx || *rx == 0 || *ry == 0) return nullptr;
        const glm::vec2 c{float(Length(el, "cx", LengthAxis::X, 0)), float(Length(el, "cy", LengthAxis::Y, 0))};
        VectorUtils::MakeEllipseShape(*shape, c, float(*rx), float(*ry));
        StartAt(*shape, {c.x + float(*rx), c.y});
    } else if (name == "line") {
        glm::vec2 a{float(Length(el, "x1", LengthAxis::X, 0)), float(Length(el, "y1", LengthAxis::Y, 0))};
        glm::vec2 b{float(Length(el, "x2", LengthAxis::X, 0)), float(Length(el, "y2", LengthAxis::Y, 0))};
        svg::PathContour pc;
        pc.cubics.push_back(VectorUtils::MakeLine(a, b));
        shape->SetContours(svg::ToContours({pc}));
    } else if (name == "polyline" || name == "polygon") {
        std::string error;
        // With an error text passed in, the numbers read before the error are returned instead of
        // an exception, so the valid part can still be drawn.
        std::vector<double> pts = svg::ParseNumberList(Attr(el, "points"), &error);
        if (!error.empty()) Warn(el, "points: " + error + "; drawn up to there");
        // One coordinate has no partner. After a parse error this is expected and already
        // reported, so the second warning is left out.
        if (pts.size() % 2 != 0) {
            if (error.empty()) Warn(el, "points has an odd count of numbers; the last one is left out");
            pts.pop_back();
        }
        if (pts.size() < 4) return nullptr;
        svg::PathContour pc;
        // Makes a line between each pair of neighbouring points: "0,0 10,0 10,10" has six numbers
        // and gives two lines, for i = 2 and i = 4. The edge back to the start is not added here;
        // for a polygon the closed flag stands for it.
        for (size_t i = 2; i + 1 < pts.size(); i += 2)
            pc.cubics.push_back(
                VectorUtils::MakeLine({float(pts[i - 2]), float(pts[i - 1])}, {float(pts[i]), float(pts[i + 1])}));
        pc.closed = name == "polygon";
        shape->SetContours(svg::ToContours({pc}));
    } else if (name == "path") {
        std::string error;
        shape->SetContours(svg::ToContours(svg::ParsePathData(Attr(el, "d"), &error)));
        if (!error.empty()) Warn(el, error + "; the path is drawn up to there");
    }
    // Checked once for all kinds of element, after the numbers were narrowed to float, where a
    // very large one can turn infinite. One bad contour drops the whole element.
    for (auto& c : shape->Contours())
        if (!internal::AllFinite(c.Segments)) {
            Warn(el, "coordinates out of range; the element is not drawn");
            return nullptr;
        }
    // Reached, for instance, by a path whose data is missing or fails at its beginning.
    if (shape->Contours().empty()) return nullptr;
    return shape;
}

// Three outcomes: missing or invalid (present is false, as if it were not there), without area
// (present and empty, nothing is drawn), or usable. A negative size is an error and ignored, while
// zero is valid and hides the content.
Reader::ViewBox Reader::ReadViewBox(const pugi::xml_node& el) {
    ViewBox out;
    if (!HasAttr(el, "viewBox")) return out;
    std::vector<double> vb;
    try {
        vb = svg::ParseNumberList(Attr(el, "viewBox"));
    } catch (const svg::SvgSyntaxError& e) {
        Warn(el, std::string("viewBox: ") + e.what() + "; ignored");
        return out;
    }
    if (vb.size() != 4) {
        Warn(el, "viewBox needs four numbers; ignored");
        return out;
    }
    if (vb[2] < 0 || vb[3] < 0) {
        Warn(el, "viewBox with a negative width or height; ignored");
        return out;
    }
    out.present = true;
    out.empty = !(vb[2] > 0) || !(vb[3] > 0);
    out.box = Rect(float(vb[0]), float(vb[1]), float(vb[2]), float(vb[3]));
    return out;
}

// A viewBox of 0 0 100 50 in an area of 200 by 200 gives sx = 2 and sy = 4. By default the
// smaller, 2, is used for both, the content is 100 high, and half of the free 100 becomes ty = 50.
Matrix2D Reader::ViewBoxTransform(const pugi::xml_node& el, const Rect& vb, double width, double height) const {
    std::string par = engine::AsciiLower(engine::TrimSpace(Attr(el, "preserveAspectRatio")));
    double sx = width / vb.width, sy = height / vb.height;
    double tx = 0, ty = 0;
    // Both axes are stretched on their own and fill the area, so there is nothing to align.
    if (par.rfind("none", 0) == 0) {
        tx = -vb.x * sx;
        ty = -vb.y * sy;
    } else {
        bool slice = par.find("slice") != std::string::npos;
        // Slice takes the larger scale, so the content covers the area and the free space below
        // turns negative: the excess is shared out by the same alignment.
        double s = slice ? std::max(sx, sy) : std::min(sx, sy);
        double ax = 0.5, ay = 0.5;
        // The text was lowered, so xMinYMax is found as xmin and ymax. Without a match the content
        // stays in the middle.
        if (par.find("xmin") != std::string::npos) ax = 0;
        if (par.find("xmax") != std::string::npos) ax = 1;
        if (par.find("ymin") != std::string::npos) ay = 0;
        if (par.find("ymax") != std::string::npos) ay = 1;
        sx = sy = s;
        tx = -vb.x * s + ax * (width - vb.width * s);
        ty = -vb.y * s + ay * (height - vb.height * s);
    }
    return Matrix2D::Translate({float(tx), float(ty)}) * Matrix2D::Scale({float(sx), float(sy)});
}

void Reader::BuildChildren(const pugi::xml_node& el, const Style& style, SceneNode& node, int depth) {
    for (pugi::xml_node child : el.children()) {
        if (child.type() != pugi::node_element) continue;
        // Elements that draw nothing come back as null and leave no node behind. Callers use the
        // resulting empty list to drop themselves as well.
        if (auto n = BuildNode(child, style, depth + 1)) node.Children().push_back(n);
    }
}

std::shared_ptr<SceneNode> Reader::BuildViewport(const pugi::xml_node& el, const Style& style, Rect viewport,
                                                 int depth) {
    if (!(viewport.width > 0.0f) || !(viewport.height > 0.0f)) return nullptr; // no area: nothing drawn
    const ViewBox vb = ReadViewBox(el);
    if (vb.empty) return nullptr;
    auto content = std::make_shared<SceneNode>();
    content->SetTransform(
        Matrix2D::Translate(viewport.min()) *
        (vb.present ? ViewBoxTransform(el, vb.box, viewport.width, viewport.height) : Matrix2D::identity()));
    {
        // Percentages inside refer to this viewport (its viewBox when it has one).
        Scoped<double> w(m_Viewport.width, vb.present ? vb.box.width : viewport.width);
        // Width and height go back to the outer viewport at the end of this block, so the clip
        // rectangle and later siblings are not affected.
        Scoped<double> h(m_Viewport.height, vb.present ? vb.box.height : viewport.height);
        BuildChildren(el, style, *content, depth);
    }
    if (content->Children().empty()) return nullptr;
    if (style.overflowVisible) return content;
    // What reaches beyond the viewport is cut away.
    auto clip = std::make_shared<SceneNode>();
    auto box = std::make_shared<Shape>();
    // The rectangle is in the parent's units. That is why the clipper sits on an extra node round
    // the content: on the content node itself, the viewBox transform would apply to the rectangle
    // too.
    VectorUtils::MakeRectangleShape(*box, viewport);
    box->SetFill(std::make_shared<SolidFill>(Color(1, 1, 1, 1)));
    clip->Shapes().push_back(box);
    auto clipped = std::make_shared<SceneNode>();
    clipped->SetClipper(clip);
    clipped->Children().push_back(content);
    return clipped;
}

// Builds one element with everything below it, or gives null when it draws nothing. The parent
// style is the one to inherit from, which for the target of a use is that of the use element, not
// of the target's place in the document.
std::shared_ptr<SceneNode> Reader::BuildNode(const pugi::xml_node& el, const Style& parent, int depth) {
    if (depth > kMaxDepth) Fail(el, "elements nested too deeply");
    const std::string name = LocalName(el);
    if (name.empty()) return nullptr; // editor metadata and other vocabularies

    static const std::set<std::string> kNotDrawn = {
        "defs",  "symbol", "linearGradient", "radialGradient", "clipPath", "mask",   "pattern",
        "style", "title",  "desc",           "metadata",       "filter",   "marker", "script",
        "stop",  "font",   "font-face",      "cursor",         "view"};
    // Skipped without a warning, because these are no drawing elements where they stand. Symbols,
    // gradients and clip paths are reached through references instead.
    if (kNotDrawn.count(name)) return nullptr;
    static const std::set<std::string> kShapes = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    static const std::set<std::string> kGroups = {"g", "svg", "a", "switch"};
    if (!kShapes.count(name) && !kGroups.count(name) && name != "use") {
        if (name == "text" || name == "tspan" || name == "textPath")
            Warn(el, "text is not read; convert text to paths");
        else if (name == "image") Warn(el, "embedded images are not read");
        else Warn(el, "<" + name + "> elements are not read");
        return nullptr;
    }
    // A clip path holds shapes, and uses of shapes, only.
    if (m_ClipMode && kGroups.count(name)) {
        Warn(el, "<" + name + "> is not allowed in a clip path; left out of it");
        return nullptr;
    }

    Style style = Cascade(el, parent);
    // Ends the whole subtree. Visibility differs: it is tested for shapes alone, so a visible
    // shape inside a hidden group is still drawn.
    if (!style.display) return nullptr;
    // Lets em lengths in the geometry attributes below refer to this element's font size.
    Scoped<double> font(m_Viewport.fontSize, style.fontSize);

    auto node = std::make_shared<SceneNode>();
    if (HasAttr(el, "id")) node->SetID(std::string(Attr(el, "id")));
    Matrix2D transform = Matrix2D::identity();
    if (HasAttr(el, "transform")) {
        try {
            transform = svg::ParseTransform(Attr(el, "transform"));
        } catch (const svg::SvgSyntaxError& e) {
            Warn(el, std::string(e.what()) + "; ignored");
        }
    }
    if (style.transform) { // a style sheet's transform replaces the attribute's
        try {
            // Assigned only if the parse succeeds; otherwise the attribute's transform, or
            // identity, stays in place.
            transform = svg::ParseCssTransform(*style.transform);
        } catch (const svg::SvgSyntaxError& e) {
            Warn(el, std::string(e.what()) + "; ignored");
        }
    }

    if (kShapes.count(name)) {
        if (!style.visible) return nullptr; // hidden shapes neither draw nor clip
        auto shape = BuildShape(name, el);
        if (!shape) return nullptr;
        if (m_ClipMode) {
            auto f = std::make_shared<SolidFill>(Color(1, 1, 1, 1));
            // In a clip path, clip-rule decides what is inside; fill, stroke and fill-rule have no
            // effect.
            f->SetMode(style.clipRule);
            shape->SetFill(f);
        } else {
            // A line encloses no area, so its fill is not even resolved.
            ApplyPaints(*shape, style, name != "line", el);
            if (!shape->Fill() && !shape->PathProps().Stroke) return nullptr; // paints nothing
        }
        node->Shapes().push_back(shape);
    } else if (name == "use") {
        std::string target = ReferenceId(Href(el));
        auto it = target.empty() ? m_Ids.end() : m_Ids.find(target);
        if (it == m_Ids.end()) {
            Warn(el, "use of '" + Href(el) + "': element not found");
            return nullptr;
        }
        const void* key = it->second.internal_object();
        // The target is being expanded further up, so following it would never end. Elements are
        // compared by identity, so the same target may be used many times side by side.
        if (std::find(m_UseStack.begin(), m_UseStack.end(), key) != m_UseStack.end()) {
            Warn(el, "use of '" + target + "' refers back to itself; left out");
            return nullptr;
        }
        pugi::xml_node ref = it->second;
        if (m_ClipMode && !kShapes.count(LocalName(ref))) {
            Warn(el, "a use in a clip path must refer to a shape; left out of it");
            return nullptr;
        }
        // The offset is multiplied on the right and so applies to the content first, inside the
        // use element's own transform.
        transform = transform * Matrix2D::Translate({float(Length(el, "x", svg::LengthAxis::X, 0)),
                                                     float(Length(el, "y", svg::LengthAxis::Y, 0))});
        // Paired with the pop_back below. No return may be placed between the two, or later uses
        // of the same target would be refused as circular.
        m_UseStack.push_back(key);
        if (LocalName(ref) == "symbol") {
            // BuildNode refuses symbols, so the symbol's style is cascaded here and its content is
            // placed directly. Its viewport comes from the use element's width and height, with
            // the whole current viewport as default.
            Style symbolStyle = Cascade(ref, style);
            double w = Length(el, "width", svg::LengthAxis::X, m_Viewport.width);
            double h = Length(el, "height", svg::LengthAxis::Y, m_Viewport.height);
            if (auto inner = BuildViewport(ref, symbolStyle, Rect(0, 0, float(w), float(h)), depth))
                node->Children().push_back(inner);
        } else if (auto child = BuildNode(ref, style, depth + 1)) {
            node->Children().push_back(child);
        }
        m_UseStack.pop_back();
        if (node->Children().empty()) return nullptr;
    } else if (name == "svg") { // a nested viewport
        // Must be read before BuildViewport replaces m_Viewport, since percentages here, and the
        // default size, refer to the outer viewport.
        const Rect viewport(float(Length(el, "x", svg::LengthAxis::X, 0)),
                            float(Length(el, "y", svg::LengthAxis::Y, 0)),
                            float(Length(el, "width", svg::LengthAxis::X, m_Viewport.width)),
                            float(Length(el, "height", svg::LengthAxis::Y, m_Viewport.height)));
        auto inner = BuildViewport(el, style, viewport, depth);
        if (!inner) return nullptr;
        node->Children().push_back(inner);
    } else {
        BuildChildren(el, style, *node, depth);
        if (node->Children().empty()) return nullptr;
    }

    node->SetTransform(transform);
    if (!m_ClipMode) {
        // Done last, when no return without a node can follow, so the map holds no pointer to a
        // node that was thrown away.
        if (style.opacity < 1.0f) m_Opacities[node.get()] = style.opacity;
        // The clipper is built after the content, because box units and basic shapes need the
        // finished node's bounds. A null clipper leaves the node unclipped.
        if (!style.clipPath.empty()) node->SetClipper(BuildClipper(style, el, *node, depth));
    }
    return node;
}

// ---------------------------------------------------------------- [SECTION] clip paths

namespace {

// The box of what a node draws, in its own space (before its transform); false when it draws nothing.
bool LocalBounds(const SceneNode& node, glm::vec2& mn, glm::vec2& mx) {
    // The two outputs have meaning only when the result is true. Strokes and clippers are not
    // taken into account.
    bool have = false;
    auto add = [&](glm::vec2 a, glm::vec2 b) {
        // The first box is taken as it is. Starting from zero would stretch the result to the
        // origin.
        mn = have ? glm::min(mn, a) : a;
        mx = have ? glm::max(mx, b) : b;
        have = true;
    };
    for (const auto& shape : node.Shapes()) {
        if (!shape) continue;
        Rect r = VectorUtils::ContoursBounds(shape->Contours());
        if (!shape->Contours().empty()) add(r.min(), r.max());
    }
    for (const auto& child : node.Children()) {
        glm::vec2 a, b;
        if (!child || !LocalBounds(*child, a, b)) continue;
        const Matrix2D m = child->Transform();
        // All four corners are moved, since a rotation can make any of them the outermost. A box
        // from (0, 0) to (2, 1) turned by 90 degrees covers x from -1 to 0 and y from 0 to 2. For
        // rotated content the result can be larger than what is drawn.
        const glm::vec2 corners[] = {m.MultiplyPoint(a), m.MultiplyPoint({b.x, a.y}), m.MultiplyPoint(b),
                                     m.MultiplyPoint({a.x, b.y})};
        for (auto c : corners) add(c, c);
    }
    return have;
}

Rect BoundingBox(const SceneNode& node) {
    glm::vec2 mn(0), mx(0);
    // A node that draws nothing gets a box without area, which callers test by its width and
    // height.
    return LocalBounds(node, mn, mx) ? Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y) : Rect::zero();
}

// A clipper node holding one ellipse.
std::shared_ptr<SceneNode> EllipseClipper(glm::vec2 centre, float rx, float ry) {
    auto node = std::make_shared<SceneNode>();
    // An empty node and a null pointer mean opposite things here: the empty clipper hides
    // everything, null shows everything.
    if (!(rx > 0.0f) || !(ry > 0.0f)) return node; // an empty clip: nothing shows
    auto shape = std::make_shared<Shape>();
    VectorUtils::MakeEllipseShape(*shape, centre, rx, ry);
    shape->SetFill(std::make_shared<SolidFill>(Color(1, 1, 1, 1)));
    node->Shapes().push_back(shape);
    return node;
}

} // namespace

std::shared_ptr<SceneNode> Reader::BuildClipper(const Style& style, const pugi::xml_node& user,
                                                const SceneNode& userNode, int depth) {
    // The value is either a reference or a basic shape; an empty id sends it to the shape parser.
    // Both ways return null, after a warning, when the clip cannot be used.
    const std::string id = ReferenceId(style.clipPath);
    if (!id.empty()) return BuildClipPath(id, user, userNode, depth);
    return BuildBasicShapeClip(style.clipPath, style, user, userNode);
}

std::shared_ptr<SceneNode> Reader::BuildClipPath(const std::string& id, const pugi::xml_node& user,
                                                 const SceneNode& userNode, int depth) {
    auto it = m_Ids.find(id);
    if (it == m_Ids.end() || LocalName(it->second) != "clipPath") {
        Warn(user, "clip path '" + id + "' not found; drawn unclipped");
        return nullptr;
    }
    pugi::xml_node cp = it->second;
    if (std::find(m_UseStack.begin(), m_UseStack.end(), cp.internal_object()) != m_UseStack.end()) {
        Warn(user, "clip path '" + id + "' refers back to itself; drawn unclipped");
        return nullptr;
    }
    auto node = std::make_shared<SceneNode>();
    node->SetID(id);
    Matrix2D transform = Matrix2D::identity();
    if (HasAttr(cp, "transform")) {
        try {
            transform = svg::ParseTransform(Attr(cp, "transform"));
        } catch (const svg::SvgSyntaxError& e) {
            Warn(cp, std::string(e.what()) + "; ignored");
        }
    }
    if (Attr(cp, "clipPathUnits") == std::string_view("objectBoundingBox")) {
        // The content is in fractions of the clipped element's box; without area nothing shows.
        const Rect box = BoundingBox(userNode);
        // Returned without content, so the element is hidden. This applies to straight horizontal
        // and vertical lines, whose box has no height or no width.
        if (!(box.width > 0.0f) || !(box.height > 0.0f)) return node;
        // Fractions are scaled to the box's size, moved to its corner, and then go through the
        // clipPath's own transform.
        transform = transform * Matrix2D::Translate(box.min()) * Matrix2D::Scale(box.size());
    }
    node->SetTransform(transform);
    m_UseStack.push_back(cp.internal_object());
    // Stays on until the function returns, including the nested calls of BuildNode.
    Scoped<bool> clipMode(m_ClipMode, true);
    // Uses the style at the clipPath's own place in the document. The clipped element's clip-rule
    // and visibility must not leak into it.
    BuildChildren(cp, TreeStyle(cp), *node, depth);
    m_UseStack.pop_back();
    return node;
}

std::shared_ptr<SceneNode> Reader::BuildBasicShapeClip(const std::string& value, const Style& style,
                                                       const pugi::xml_node& user, const SceneNode& userNode) {
    // <shape>( ... ) with an optional reference box before or after it.
    const std::string text = engine::AsciiLower(value);
    // The last closing bracket is taken, so that brackets nested inside the arguments do not end
    // them early.
    const size_t open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        Warn(user, "clip-path '" + value + "' is not read; drawn unclipped");
        return nullptr;
    }
    std::string before(engine::TrimSpace(std::string_view(text).substr(0, open)));
    std::string boxName(engine::TrimSpace(std::string_view(text).substr(close + 1)));
    std::string shapeName = before;
    // "fill-box circle(40%)" is split at the last space into the box name and the shape name. A
    // word before the shape replaces one after the brackets.
    if (auto space = before.find_last_of(" \t\n"); space != std::string::npos) {
        boxName = std::string(engine::TrimSpace(std::string_view(before).substr(0, space)));
        shapeName = before.substr(space + 1);
    }
    if (shapeName != "circle" && shapeName != "ellipse") {
        Warn(user, "clip-path '" + value + "': only the circle() and ellipse() shapes are read; drawn unclipped");
        return nullptr;
    }
    // The reference box: the element's box, with half its stroke round it for the stroke and border
    // boxes (the default), or the viewport.
    Rect box = BoundingBox(userNode);
    if (boxName == "view-box") {
        // The viewport at its origin, in the units of its viewBox if it has one.
        box = Rect(0, 0, float(m_Viewport.width), float(m_Viewport.height));
    } else if (boxName.empty() || boxName == "stroke-box" || boxName == "border-box" || boxName == "margin-box") {
        if (!userNode.Shapes().empty() && userNode.Shapes()[0]->PathProps().Stroke) {
            const float h = userNode.Shapes()[0]->PathProps().Stroke->HalfThickness();
            // With a stroke 4 wide, h is 2, and a box at (10, 10) of 20 by 20 grows to (8, 8) and
            // 24 by 24. Only a node with a shape of its own has this stroke; for a group the plain
            // box is kept.
            box = Rect(box.x - h, box.y - h, box.width + 2 * h, box.height + 2 * h);
        }
    } else if (boxName != "fill-box" && boxName != "content-box" && boxName != "padding-box") {
        Warn(user, "clip-path '" + value + "': unknown reference box; drawn unclipped");
        return nullptr;
    }

    std::vector<std::string> words;
    {
        std::stringstream ss(std::string(text.substr(open + 1, close - open - 1)));
        std::string w;
        while (ss >> w) words.push_back(w);
    }
    // The word "at" separates the radii from the position. Without it, the radii are all the words
    // and the position stays empty.
    auto at = std::find(words.begin(), words.end(), "at");
    const std::vector<std::string> radii(words.begin(), at);
    // Stepping past the end iterator is not allowed, hence the test.
    const std::vector<std::string> position(at == words.end() ? words.end() : at + 1, words.end());
    try {
        auto lengthIn = [&](const std::string& w, double reference) {
            // The percentage is worked out here, because it refers to the reference box and not to
            // the viewport that ParseLength knows.
            if (!w.empty() && w.back() == '%') return svg::ParseNumber(w.substr(0, w.size() - 1)) / 100.0 * reference;
            return svg::ParseLength(w, svg::LengthAxis::Other, m_Viewport);
        };
        // The centre: one or two of left, center, right, top, bottom and lengths; centred by default.
        glm::vec2 centre = box.center();
        if (!position.empty()) {
            std::vector<std::string> p = position;
            if (p.size() > 2) throw InvalidValue("positions of more than two values are not read");
            // A single value leaves the other axis centred. "top" becomes "top center", and the
            // swap below turns it into "center top".
            if (p.size() == 1) p.push_back("center");
            // After this, the first word is horizontal and the second vertical, so "top left" is
            // read as "left top".
            if (p[0] == "top" || p[0] == "bottom" || p[1] == "left" || p[1] == "right") std::swap(p[0], p[1]);
            auto coordinate = [&](const std::string& w, float origin, float size, const char* low, const char* high) {
                if (w == low) return origin;
                if (w == "center") return origin + size / 2;
                if (w == high) return origin + size;
                // Lengths and percentages count from the box's left or top edge: 25% of a box from
                // 40 with a size of 200 gives 90.
                return origin + float(lengthIn(w, size));
            };
            centre = {coordinate(p[0], box.x, box.width, "left", "right"),
                      coordinate(p[1], box.y, box.height, "top", "bottom")};
        }
        auto sideRadius = [&](const std::string& w, float c, float lo, float size) -> float {
            // For a box from 0 to 100 and a centre at 30, the closest side is 30 away and the
            // farthest 70. The absolute values also serve a centre outside the box.
            if (w == "closest-side") return std::min(std::fabs(c - lo), std::fabs(lo + size - c));
            if (w == "farthest-side") return std::max(std::fabs(c - lo), std::fabs(lo + size - c));
            return float(lengthIn(w, size));
        };
        if (shapeName == "circle") {
            if (radii.size() > 1) throw InvalidValue("circle() takes one radius");
            const std::string r = radii.empty() ? "closest-side" : radii[0];
            float radius = 0;
            if (r == "closest-side" || r == "farthest-side") {
                const float dx = sideRadius(r, centre.x, box.x, box.width);
                const float dy = sideRadius(r, centre.y, box.y, box.height);
                // A circle has one radius, so the nearest or farthest of all four sides counts. An
                // ellipse takes each axis by itself below.
                radius = r == "closest-side" ? std::min(dx, dy) : std::max(dx, dy);
            } else {
                // A percentage refers to the box's diagonal divided by the root of 2. For 30 by 40
                // that is about 35.36, so 50% gives about 17.68.
                radius = float(lengthIn(r, std::sqrt((box.width * box.width + box.height * box.height) / 2.0)));
            }
            // Negative is an error and leaves the element unclipped, whereas zero is valid and
            // hides it through the empty node of EllipseClipper.
            if (radius < 0) throw InvalidValue("negative radius");
            return EllipseClipper(centre, radius, radius);
        }
        if (radii.size() != 0 && radii.size() != 2) throw InvalidValue("ellipse() takes two radii");
        const float rx = sideRadius(radii.empty() ? "closest-side" : radii[0], centre.x, box.x, box.width);
        const float ry = sideRadius(radii.empty() ? "closest-side" : radii[1], centre.y, box.y, box.height);
        if (rx < 0 || ry < 0) throw InvalidValue("negative radius");
        return EllipseClipper(centre, rx, ry);
    } catch (const std::exception& e) {
        Warn(user, "clip-path '" + value + "': " + e.what() + "; drawn unclipped");
        return nullptr;
    }
}

// ---------------------------------------------------------------- [SECTION] document

SvgReadResult Reader::Run() {
    // pugixml parses a copy of its own, so m_Text keeps the original characters for LineOf.
    pugi::xml_parse_result parsed =
        m_Doc.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed) {
        int line = 1 + static_cast<int>(std::count(
                           m_Text.begin(), m_Text.begin() + std::min<size_t>(parsed.offset, m_Text.size()), '\n'));
        // There is no element to name yet, so the line is worked out from the parser's offset,
        // held within the text.
        throw ReadError(m_Source + ": not a well-formed XML document (line " + std::to_string(line) +
                        "): " + parsed.description());
    }
    pugi::xml_node root = m_Doc.document_element();
    if (!root || LocalName(root) != "svg")
        throw ReadError(m_Source + ": the root element is <" + std::string(root ? root.name() : "") + ">, not <svg>");

    // Starts at the document node, so the root's own id is found too. Ids and rules must both be
    // complete before the first style is worked out, because TreeStyle keeps its results.
    CollectIds(m_Doc);
    ReadStyleSheets(root);

    SvgDocument doc;
    // The viewport: width/height, else the viewBox's size.
    const ViewBox vb = ReadViewBox(root);
    // In a nested viewport the same case just draws nothing; here it would leave the whole
    // document empty, so it is an error.
    if (vb.empty) Fail(root, "viewBox must have a positive width and height; nothing would be drawn");
    std::optional<Rect> viewBox;
    if (vb.present) viewBox = vb.box;
    auto sizeAttr = [&](const char* n, double reference) -> std::optional<double> {
        if (!HasAttr(root, n)) return std::nullopt;
        std::string_view v = engine::TrimSpace(Attr(root, n));
        if (v == "auto") return std::nullopt;
        try {
            // With a viewBox 200 wide, a width of 50% gives 100.
            if (!v.empty() && v.back() == '%') return svg::ParseNumber(v.substr(0, v.size() - 1)) / 100.0 * reference;
            double d = svg::ParseLength(v, svg::LengthAxis::Other, m_Viewport);
            if (!(d > 0)) {
                Warn(root, std::string(n) + " must be positive; ignored");
                return std::nullopt;
            }
            return d;
        } catch (const svg::SvgSyntaxError& e) {
            Warn(root, std::string(n) + ": " + e.what() + "; ignored");
            return std::nullopt;
        }
    };
    std::optional<double> width = sizeAttr("width", viewBox ? viewBox->width : 0);
    std::optional<double> height = sizeAttr("height", viewBox ? viewBox->height : 0);
    if (viewBox) {
        // A missing side follows the viewBox's proportions. A viewBox of 200 by 100 with height 50
        // alone gives a width of 100. With both missing, the viewBox's own size is used.
        if (!width && height) width = *height * viewBox->width / viewBox->height;
        if (!height && width) height = *width * viewBox->height / viewBox->width;
        if (!width) width = viewBox->width;
        if (!height) height = viewBox->height;
    }
    // Percentages inside the document refer to the viewBox when there is one; viewport units to
    // the document's size in pixels.
    m_Viewport.width = viewBox ? viewBox->width : width.value_or(100);
    m_Viewport.height = viewBox ? viewBox->height : height.value_or(100);
    m_Viewport.rootWidth = width.value_or(m_Viewport.width);
    m_Viewport.rootHeight = height.value_or(m_Viewport.height);

    auto sceneRoot = std::make_shared<SceneNode>();
    // Without a viewBox, the user units are already the document's units and the root keeps its
    // identity transform.
    if (width && height && viewBox) sceneRoot->SetTransform(ViewBoxTransform(root, *viewBox, *width, *height));

    Style rootStyle = TreeStyle(root);
    // Has to be known before the children are built, for lengths that refer to the root's font
    // size.
    m_Viewport.rootFontSize = rootStyle.fontSize;
    Scoped<double> font(m_Viewport.fontSize, rootStyle.fontSize);
    // A node of its own below the scene root, so that the root element's clip and opacity act
    // inside the viewBox transform, in the units the document is written in.
    auto content = std::make_shared<SceneNode>();
    if (HasAttr(root, "id")) content->SetID(std::string(Attr(root, "id")));
    BuildChildren(root, rootStyle, *content, 0);
    if (rootStyle.opacity < 1.0f) m_Opacities[content.get()] = rootStyle.opacity;
    if (!rootStyle.clipPath.empty()) content->SetClipper(BuildClipper(rootStyle, root, *content, 0));
    sceneRoot->Children().push_back(content);

    if (m_DrawnShapes == 0) throw ReadError(m_Source + ": contains no drawable shapes");

    doc.Scene = std::make_shared<Scene>();
    doc.Scene->SetRoot(sceneRoot);
    if (!width || !height) {
        Rect bounds = VectorUtils::ApproximateSceneNodeBounds(sceneRoot);
        // Measured from the origin to the right edge, not as the width of the content: content
        // from x = 20 to 120 gives 120. Content wholly to the left gives 0.
        width = std::max(0.0f, bounds.xMax());
        height = std::max(0.0f, bounds.yMax());
        m_Warnings.push_back(m_Source + ": no width, height or viewBox; the size is taken from the content");
    }
    doc.Width = float(*width);
    doc.Height = float(*height);
    doc.ViewBox = viewBox;
    // Moving the members out is what limits a reader to one run.
    doc.NodeOpacities = std::move(m_Opacities);
    doc.Warnings = std::move(m_Warnings);
    SvgReadResult result;
    result.Document = std::move(doc);
    return result;
}

} // namespace

// Exceptions from reading end here and become the Error text; on failure no document is set and
// the warnings gathered so far are lost. The reader lives only inside the try block, so the text
// may go away once this returns.
SvgReadResult SvgReader::ReadString(std::string_view text, const std::string& sourceName) {
    SvgReadResult failed;
    try {
        Reader reader(sourceName, text);
        return reader.Run();
    } catch (const ReadError& e) {
        // These texts already begin with the source name, unlike those of the other exceptions
        // below.
        failed.Error = e.what();
    } catch (const std::exception& e) {
        failed.Error = sourceName + ": " + e.what();
    } catch (...) {
        failed.Error = sourceName + ": unreadable SVG";
    }
    return failed;
}

SvgReadResult SvgReader::ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, with no conversion of line ends or stop at a
    // control character.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SvgReadResult failed;
        failed.Error = path.string() + ": cannot open the file";
        return failed;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Tells a failed read from a normal end of file. An empty file passes this test and is then
    // reported by the XML parser.
    if (in.bad()) {
        SvgReadResult failed;
        failed.Error = path.string() + ": reading the file failed";
        return failed;
    }
    // The temporary string lives until the call has returned, which is as long as the reader needs
    // its view of it.
    return ReadString(ss.str(), path.string());
}

} // namespace VumoVectorGraphics
