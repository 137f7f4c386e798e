// Reading SVG documents into scenes, and tessellating what was read.
#include <gtest/gtest.h>

#include <cmath>

#include "TestUtil.h"
#include "vector/BezierMath.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {

constexpr double kPi = 3.14159265358979;

// EXPECT rather than ASSERT, because ASSERT_* needs a void function. On failure the error text is
// reported and the caller goes on with an empty document. On success the document is moved out of
// r, which is discarded anyway.
SvgDocument ReadOk(const std::string& svg) {
    auto r = SvgReader::ReadString(svg, "test.svg");
    EXPECT_TRUE(r.Ok()) << r.Error;
    return r.Ok() ? std::move(*r.Document) : SvgDocument{};
}

std::string Doc(const std::string& body, const std::string& attrs = R"(width="100" height="100")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )" + attrs + ">" +
           body + "</svg>";
}

// Returns the first match in SceneNodes order, or null. Tests also rely on the null to show that
// an element was left out of the scene.
std::shared_ptr<SceneNode> Find(const SvgDocument& doc, const std::string& id) {
    for (const auto& n : SceneNodes(doc.Scene->Root()))
        if (n->ID() == id) return n;
    return nullptr;
}

// Gives the node's first shape only. Null means either that the id was not found or that its node
// holds no shapes, so assert on the result before using it where a failure is plausible.
std::shared_ptr<Shape> ShapeOf(const SvgDocument& doc, const std::string& id) {
    auto n = Find(doc, id);
    return n && !n->Shapes().empty() ? n->Shapes()[0] : nullptr;
}

// The node's geometries tessellated on their own, with its world transform.
GeometryList TessellateNode(const SvgDocument& doc, const std::string& id) {
    // World transforms include those of the ancestors, so areas come out in the document's units
    // and can be compared with the whole scene's. An unknown id yields an empty list, whose Area
    // is 0, and the caller's area check then fails.
    for (const auto& rec : WorldTransformedSceneNodes(doc.Scene->Root(), nullptr))
        if (rec.Node->ID() == id)
            return TessellateNodeHierarchyRecursive(rec.Node, vectortest::FineOptions(), rec.WorldTransform, 1, nullptr,
                                                    GeometryUsageFlags::All);
    return {};
}

// Sums each geometry by itself, so places where two geometries overlap count twice. That is what
// lets a whole scene be compared with the plain sum of its parts.
double Area(const GeometryList& geoms) {
    double a = 0;
    for (const auto& g : geoms) a += vectortest::TriangleArea(*g);
    return a;
}

} // namespace

// The ids looked up here come from the data file. Renaming one there makes Find or ShapeOf return
// null here.
TEST(SvgReader, ReadsTheMeadowArt) {
    auto r = SvgReader::ReadFile(vectortest::DataDir() / "meadow_friend.svg");
    ASSERT_TRUE(r.Ok()) << r.Error;
    const SvgDocument& doc = *r.Document;
    EXPECT_EQ(doc.Width, 400);
    EXPECT_EQ(doc.Height, 300);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(doc.Warnings.empty()) << doc.Warnings.front();

    // Classes and ids from the style sheet, presentation attributes, style attributes.
    auto body = std::dynamic_pointer_cast<SolidFill>(ShapeOf(doc, "body")->Fill());
    // The cast gives null when the fill is of another kind, so this stops the test before the
    // dereference below.
    ASSERT_TRUE(body);
    // Compared as bytes, so the rounding of n / 255 in the float channels does not matter.
    EXPECT_EQ(ToColor32(body->Color()), (Color32{0xF5, 0x9E, 0x42, 255}));
    auto shade = std::dynamic_pointer_cast<SolidFill>(ShapeOf(doc, "shade")->Fill());
    EXPECT_EQ(ToColor32(shade->Color()), (Color32{0xE8, 0x87, 0x3A, 255}));
    auto light = std::dynamic_pointer_cast<SolidFill>(ShapeOf(doc, "light")->Fill());
    EXPECT_FLOAT_EQ(light->Opacity(), 0.6f);
    // Element opacity is kept in the document, keyed by the node's address, while fill-opacity
    // sits on the fill itself. at() throws if the node has no entry, which fails the test too.
    EXPECT_FLOAT_EQ(doc.NodeOpacities.at(Find(doc, "shadow").get()), 0.18f);

    // Gradients, with href inheritance and spread.
    auto hill = std::dynamic_pointer_cast<GradientFill>(ShapeOf(doc, "hill")->Fill());
    ASSERT_TRUE(hill);
    EXPECT_EQ(hill->Type(), GradientFillType::Linear);
    EXPECT_EQ(hill->Addressing(), AddressMode::Clamp);
    auto sun = std::dynamic_pointer_cast<GradientFill>(ShapeOf(doc, "sun")->Fill());
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->Type(), GradientFillType::Radial);
    EXPECT_VEC2_NEAR(sun->RadialFocus(), -0.3f, 0.3f, 1e-5); // up-left of the centre, texture y up
    EXPECT_NEAR(sun->Stops()[1].Color.a, 0.95f, 1e-6);
    // The grass line's box has no height, so its box-unit gradient gives way to the fallback colour.
    auto grass = ShapeOf(doc, "grass");
    auto grassFill = std::dynamic_pointer_cast<SolidFill>(grass->PathProps().Stroke->Fill());
    ASSERT_TRUE(grassFill);
    EXPECT_EQ(ToColor32(grassFill->Color()), (Color32{0x56, 0xB2, 0xA2, 255}));
    EXPECT_EQ(grass->Fill(), nullptr); // lines are never filled
    // The raw string needs its own delimiter, s, because the markup contains a closing parenthesis
    // followed by a quote, as in rotate(90)", which would end a plain raw string early.
    auto hrefDoc =
        ReadOk(Doc(R"s(<linearGradient id="a"><stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/>
        </linearGradient><linearGradient id="b" xlink:href="#a" gradientTransform="rotate(90)"/>
        <rect id="r" width="10" height="10" fill="url(#b)"/>)s"));
    auto viaHref = std::dynamic_pointer_cast<GradientFill>(ShapeOf(hrefDoc, "r")->Fill());
    ASSERT_TRUE(viaHref);
    EXPECT_EQ(viaHref->Stops().size(), 2u); // stops through the href

    // Strokes.
    auto smile = ShapeOf(doc, "smile")->PathProps();
    ASSERT_TRUE(smile.Stroke);
    // Strokes store half their width: 2 here is the 4 wide smile of the area test.
    EXPECT_FLOAT_EQ(smile.Stroke->HalfThickness(), 2);
    EXPECT_EQ(smile.Head, PathEnding::Round);
    EXPECT_EQ(smile.Tail, PathEnding::Round);

    // The hill's arc reaches up to the top of its circle.
    Rect hillBox = Bounds(ShapeOf(doc, "hill")->Contours()[0].Segments);
    // The box is 280 - 40 = 240 wide, which is a radius of 120, the same as the half circle in the
    // area test. A box taken from the arc's end points alone would miss the top at 130.
    EXPECT_NEAR(hillBox.yMin(), 130, 0.05);
    EXPECT_NEAR(hillBox.xMin(), 40, 0.05);
    EXPECT_NEAR(hillBox.xMax(), 280, 0.05);

    // Both eyes come from one definition through use.
    EXPECT_TRUE(Find(doc, "eyeRight"));
    // The offset is in the node's own transform, so mapping the local origin reads it directly,
    // without the parents' transforms.
    EXPECT_VEC2_NEAR(Find(doc, "eyeLeft")->Transform().MultiplyPoint({0, 0}), -28, 0, 1e-6);
}

// Compares the triangles with areas worked out by formula, first part by part and then for the
// whole scene, so a failure names the part that is off.
TEST(SvgReader, TessellatedMeadowCoversTheShapesAnalyticArea) {
    auto r = SvgReader::ReadFile(vectortest::DataDir() / "meadow_friend.svg");
    ASSERT_TRUE(r.Ok()) << r.Error;
    auto geoms = TessellateScene(*r.Document->Scene, vectortest::FineOptions(), &r.Document->NodeOpacities);
    // One geometry for each row of the table below; a shape added to the art needs a row and a
    // higher count.
    EXPECT_EQ(geoms.size(), 12u);
    struct Part {
        const char* id;
        double area;
    };
    // The backdrop is a 380 x 280 rectangle whose four corners of radius 24 each lose a square
    // minus a quarter circle: 106400 - 0.8584 * 576 = about 105906. The smile is arc length times
    // width, pi * 12 * 4 = 150.8, plus two half discs of radius 2, 12.6 together.
    const Part parts[] = {
        {"backdrop", 380.0 * 280 - (4 - kPi) * 24 * 24},
        {"sun", kPi * 40 * 40},
        {"hill", kPi * 120 * 120 / 2},
        {"shadow", kPi * 50 * 10},
        {"body", kPi * 48 * 48},
        {"shade", kPi * 48 * 48 / 2},
        {"light", kPi * 14 * 9},
        {"eyeRight", kPi * 6 * 6},
        {"eyeLeft", kPi * 6 * 6},
        {"smile", kPi * 12 * 4 + kPi * 2 * 2}, // half circle of radius 12, 4 wide, two round caps
        {"grass", 320.0 * 6},
        {"flag", 0.5 * 30 * 20},
    };
    double expected = 0;
    for (const auto& p : parts) {
        expected += p.area;
        EXPECT_NEAR(Area(TessellateNode(*r.Document, p.id)), p.area, p.area * 0.005) << p.id;
    }
    // The sum keeps overlaps, such as the eyes on the body, because Area counts them twice as
    // well. The tolerance is tighter than for single parts: 0.2% against 0.5%.
    EXPECT_NEAR(Area(geoms), expected, expected * 0.002);
    // Element opacity reached the shadow's colour.
    bool sawShadow = false;
    // NodeOpacities was passed to TessellateScene above; without it this alpha would not include
    // the element's opacity.
    for (const auto& g : geoms) sawShadow |= std::fabs(g->Color.a - 0.18f) < 1e-6f;
    EXPECT_TRUE(sawShadow);
}

TEST(SvgReader, ViewBoxMapsIntoTheViewport) {
    auto stretched =
        ReadOk(Doc(R"(<rect width="400" height="200"/>)", R"(width="200" height="100" viewBox="0 0 400 200")"));
    // Both axes scale by 200 / 400 = 0.5, so the far corner of the viewBox lands on the far corner
    // of the viewport.
    EXPECT_VEC2_NEAR(stretched.Scene->Root()->Transform().MultiplyPoint({400, 200}), 200, 100, 1e-4);
    // Default xMidYMid meet centres a square box in a wide viewport.
    auto meet = ReadOk(Doc(R"(<rect width="10" height="10"/>)", R"(width="200" height="100" viewBox="0 0 10 10")"));
    // The scale is the smaller of 200 / 10 and 100 / 10, so 10. The drawing is then 100 wide in a
    // viewport of 200, and half of the spare 100 goes to the left: x = 50.
    EXPECT_VEC2_NEAR(meet.Scene->Root()->Transform().MultiplyPoint({0, 0}), 50, 0, 1e-4);
    // With neither width nor height given, the document takes its size from the viewBox.
    auto sizeFromBox = ReadOk(Doc(R"(<rect width="10" height="10"/>)", R"(viewBox="0 0 40 30")"));
    EXPECT_EQ(sizeFromBox.Width, 40);
    EXPECT_EQ(sizeFromBox.Height, 30);
}

TEST(SvgReader, StrokePropertiesAndOpacityFolding) {
    auto doc = ReadOk(Doc(R"(<path id="p" d="M0 0 L10 0 L10 10" fill="none" stroke="#ff0000" stroke-opacity="0.5"
        stroke-width="3" stroke-linejoin="bevel" stroke-linecap="square" stroke-miterlimit="7"
        stroke-dasharray="1, 2, 3" stroke-dashoffset="2"/>)"));
    auto props = ShapeOf(doc, "p")->PathProps();
    ASSERT_TRUE(props.Stroke);
    EXPECT_FLOAT_EQ(props.Stroke->HalfThickness(), 1.5f);
    EXPECT_EQ(props.Corners, PathCorner::Beveled);
    EXPECT_EQ(props.Head, PathEnding::Square);
    EXPECT_FLOAT_EQ(props.Stroke->TippedCornerLimit(), 7);
    // Repeating the list makes its length even, so entries alternate between dash and gap in the
    // same way on each pass through the pattern.
    EXPECT_EQ(props.Stroke->Pattern(), (std::vector<float>{1, 2, 3, 1, 2, 3})); // odd lists repeat
    EXPECT_FLOAT_EQ(props.Stroke->PatternOffset(), 2);
    EXPECT_FLOAT_EQ(props.Stroke->Color().a, 0.5f); // strokes do not apply fill opacity, so it is folded in
    EXPECT_EQ(ShapeOf(doc, "p")->Fill(), nullptr);
}

TEST(SvgReader, AStrokeCutIntoTooManyDashesIsDrawnSolidWithAWarning) {
    struct Case {
        const char* points;
        bool dashed;
    };
    const Case cases[] = {
        {"2,38 10,30 18,36 26,28", true},
        {"2,38 10,30 10348,36 26,28", false}, // one point thousands of units away: thousands of dashes
    };
    // With a period of 3, the first polyline is about 32.6 units long and needs 11 dashes. The
    // second is about 20671 units long and would need nearly 6900.
    for (const auto& c : cases) {
        auto doc = ReadOk(Doc(std::string(R"(<polyline id="p" points=")") + c.points +
                              R"(" fill="none" stroke="#333" stroke-dasharray="2 1" stroke-linecap="round"/>)"));
        auto props = ShapeOf(doc, "p")->PathProps();
        ASSERT_TRUE(props.Stroke) << c.points;
        const std::vector<float> pattern = c.dashed ? std::vector<float>{2, 1} : std::vector<float>{};
        // Solid means an empty pattern on a stroke that is still there, so the line is drawn
        // rather than dropped.
        EXPECT_EQ(props.Stroke->Pattern(), pattern) << c.points;
        // Must stay an ASSERT: the checks below index the first warning.
        ASSERT_EQ(doc.Warnings.size(), c.dashed ? 0u : 1u) << c.points;
        if (!c.dashed) {
            EXPECT_NE(doc.Warnings[0].find("<polyline> at line 1 (id 'p')"), std::string::npos) << doc.Warnings[0];
            EXPECT_NE(doc.Warnings[0].find("drawn solid"), std::string::npos) << doc.Warnings[0];
        }
    }
}

TEST(SvgReader, InheritanceAndCurrentColor) {
    auto doc = ReadOk(Doc(R"(<g fill="red" color="#00ff00" fill-rule="evenodd">
        <rect id="a" width="5" height="5"/><rect id="b" width="5" height="5" fill="currentColor"/>
        <rect id="c" width="5" height="5" style="fill: inherit; fill-opacity: .25"/></g>)"));
    auto a = std::dynamic_pointer_cast<SolidFill>(ShapeOf(doc, "a")->Fill());
    EXPECT_EQ(a->Color(), Color(1, 0, 0, 1));
    // The fill rule is inherited from the group too, and ends up on the fill object rather than on
    // the shape.
    EXPECT_EQ(a->Mode(), FillMode::OddEven);
    // currentColor takes the color property that b inherits, #00ff00, not the group's red fill.
    EXPECT_EQ(std::dynamic_pointer_cast<SolidFill>(ShapeOf(doc, "b")->Fill())->Color(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(ShapeOf(doc, "c")->Fill()->Opacity(), 0.25f);
}

TEST(SvgReader, ClipPathsClipTheirElement) {
    auto doc = ReadOk(Doc(R"s(<defs><clipPath id="half"><rect width="50" height="100"/></clipPath></defs>
        <g id="g" clip-path="url(#half)"><circle cx="50" cy="50" r="40" fill="#8FD0F2"/></g>)s"));
    // The clipper belongs to the node that carries the clip-path attribute, here the group, and
    // not to the circle inside it.
    ASSERT_TRUE(Find(doc, "g")->Clipper());
    auto geoms = TessellateScene(*doc.Scene, vectortest::FineOptions(), &doc.NodeOpacities);
    ASSERT_EQ(geoms.size(), 1u);
    // The clip ends at x = 50, the circle's centre, and is taller than the circle, so exactly the
    // left half remains: about 2513. The tolerance of 5 allows for flattened curves.
    EXPECT_NEAR(vectortest::TriangleArea(*geoms[0]), kPi * 40 * 40 / 2, 5);
}

TEST(SvgReader, RoundedRectsAndHiddenElements) {
    auto doc = ReadOk(Doc(R"(<rect id="r" x="10" y="10" width="40" height="20" rx="5"/>
        <rect id="gone" width="5" height="5" display="none"/><rect id="invisible" width="5" height="5" visibility="hidden"/>
        <rect id="empty" width="0" height="5"/><circle id="unpainted" r="5" fill="none"/>)"));
    auto r = ShapeOf(doc, "r");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsConvex());
    EXPECT_EQ(r->Contours()[0].Segments.size(), 8u); // four edges, four corners (ry follows rx)
    // Nothing to paint means no node at all: not displayed, hidden, zero width, or neither filled
    // nor stroked.
    for (const char* id : {"gone", "invisible", "empty", "unpainted"}) EXPECT_FALSE(Find(doc, id)) << id;
}

TEST(SvgReader, ErrorsAndWarningsNameTheFileLineAndElement) {
    // A document that cannot be read at all is refused; an element in error is left out (or its
    // value ignored, or its path cut at the error) with a warning, and the rest is drawn.
    struct Case {
        std::string svg;
        const char* needle;
        bool refused;
    };
    // Gives the cases below something to draw. Without it, leaving out their only element would
    // end in a refusal, as with the lone <text>.
    const std::string ok = R"(<rect id="ok" width="1" height="1"/>)";
    const Case cases[] = {
        {"<svg><rect", "not a well-formed XML document", true},
        {"<html/>", "not <svg>", true},
        {Doc(R"(<text>hello</text>)"), "no drawable shapes", true},
        {Doc(ok, R"(viewBox="0 0 0 10")"), "viewBox must have a positive", true},
        {Doc(ok + R"(<path d="M0 0 L10"/>)"), "malformed path data", false},
        {Doc(ok + R"(<rect width="5" height="5" fill="#12"/>)"), "malformed colour", false},
        {Doc(ok + R"s(<rect width="5" height="5" transform="spin(3)"/>)s"), "unknown transform", false},
        {Doc(ok + R"(<rect width="-5" height="5"/>)"), "negative width", false},
        {Doc(ok + R"(<g id="loop"><use xlink:href="#loop"/></g>)"), "refers back to itself", false},
        {Doc(ok + R"(<polygon points="0,0 10"/>)"), "odd count", false},
    };
    for (const auto& c : cases) {
        auto r = SvgReader::ReadString(c.svg, "bad.svg");
        EXPECT_EQ(r.Ok(), !c.refused) << c.needle << ": " << r.Error;
        // A refused document reports through Error, one that was read through its warnings. Other
        // warnings may be present, so the matching one is searched for; if there is none, message
        // stays as it is and the checks below fail.
        std::string message = r.Error;
        if (r.Ok())
            for (const auto& w : r.Document->Warnings)
                if (w.find(c.needle) != std::string::npos) message = w;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(message.rfind("bad.svg: ", 0), 0u) << c.needle << ": " << message;
        EXPECT_NE(message.find(c.needle), std::string::npos) << message;
        if (r.Ok()) {
            EXPECT_TRUE(Find(*r.Document, "ok")) << c.needle << ": the rest is drawn";
        }
    }
    auto line = SvgReader::ReadString(
        "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<path id=\"p\" d=\"Q\"/><rect width=\"1\" height=\"1\"/></svg>",
        "bad.svg");
    ASSERT_TRUE(line.Ok()) << line.Error;
    ASSERT_EQ(line.Document->Warnings.size(), 2u); // the path, and the size taken from the content
    EXPECT_NE(line.Document->Warnings[0].find("bad.svg: <path> at line 3 (id 'p')"), std::string::npos)
        << line.Document->Warnings[0];
    // A file that cannot be opened comes back as an Error in the result, not as an exception.
    auto missing = SvgReader::ReadFile(vectortest::DataDir() / "no_such_file.svg");
    EXPECT_NE(missing.Error.find("no_such_file.svg: cannot open"), std::string::npos) << missing.Error;
}

TEST(SvgReader, ElementsInErrorFollowSvgsRules) {
    // Each element breaks one rule or more and has its own id, so the checks can tell a value that
    // was ignored from an element that was left out. rx="auto" is valid and adds no warning.
    auto doc = ReadOk(Doc(R"(<g fill="#00ff00"><rect id="fallback" width="5" height="5" fill="#nothex"
        stroke="#000" stroke-width="-2" stroke-linejoin="pointy"/></g>
        <circle id="negative" r="-3"/><ellipse id="auto" rx="auto" ry="4" cx="10" cy="10"/>
        <path id="cut" d="M0 0 L10 0 L10 10 Z M20 0 L30 0 L 30 x"/>
        <polyline id="odd" points="0 0 10 0 10 10 20" fill="none" stroke="#000"/>)"));
    auto fallback = ShapeOf(doc, "fallback");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(std::dynamic_pointer_cast<SolidFill>(fallback->Fill())->Color(), Color(0, 1, 0, 1))
        << "an invalid fill is ignored: the inherited one paints";
    ASSERT_TRUE(fallback->PathProps().Stroke);
    EXPECT_FLOAT_EQ(fallback->PathProps().Stroke->HalfThickness(), 0.5f) << "the default width";
    // An unknown line join falls back to the default, a mitre, which is called Tipped here.
    EXPECT_EQ(fallback->PathProps().Corners, PathCorner::Tipped);
    EXPECT_FALSE(Find(doc, "negative"));
    ASSERT_TRUE(ShapeOf(doc, "auto"));
    EXPECT_NEAR(ContoursBounds(ShapeOf(doc, "auto")->Contours()).width, 8, 1e-4) << "rx takes ry";
    ASSERT_TRUE(ShapeOf(doc, "cut"));
    ASSERT_EQ(ShapeOf(doc, "cut")->Contours().size(), 2u) << "drawn up to the command in error";
    // The second subpath keeps its line to x = 30; only the last command, with its unreadable
    // number, is lost.
    EXPECT_NEAR(ContoursBounds(ShapeOf(doc, "cut")->Contours()).xMax(), 30, 1e-4);
    ASSERT_TRUE(ShapeOf(doc, "odd"));
    // The unpaired 20 is dropped, and the three whole points before it remain.
    EXPECT_NEAR(ContoursBounds(ShapeOf(doc, "odd")->Contours()).yMax(), 10, 1e-4);
    // The exact count also catches a warning given twice or one for a valid element.
    EXPECT_EQ(doc.Warnings.size(), 6u) << "colour, stroke width, line join, radius, path, points";
}

TEST(SvgReader, UnsupportedContentIsReportedNotDropped) {
    auto doc = ReadOk(Doc(R"s(<defs><pattern id="dots" width="4" height="4"><circle r="1"/></pattern></defs>
        <rect width="10" height="10" fill="url(#dots) #9ADBC9"/><text>hi</text><image href="x.png"/>)s"));
    // Neither the text, the image nor the circle inside the pattern may add a node. The rect stays
    // because its fill names a colour to use when the pattern cannot be.
    ASSERT_EQ(SceneNodes(doc.Scene->Root()).size(), 3u); // root, content, the rect with its fallback
    EXPECT_EQ(doc.Warnings.size(), 3u);
}

TEST(SvgReader, HostileInputNeverCrashes) {
    // 300 nested groups are more than the reader accepts; the last check of this test looks for
    // that reason.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<g>";
    deep += R"(<rect width="1" height="1"/>)";
    for (int i = 0; i < 300; ++i) deep += "</g>";
    // The second input needs its explicit length: it starts with a zero byte, so a string built
    // from the bare literal would be empty. The 8 takes in the literal's own terminating zero.
    const std::string inputs[] = {
        "",
        std::string("\x00\xff\xfe<svg", 8),
        Doc(deep),
        Doc(R"(<path d="M0 0 L1e38 1e38 L-1e38 1e38 Z"/>)"),
        Doc(R"(<circle r="1e30"/>)"),
        Doc(R"(<path d="M0 0 A1e-30 1e-30 0 0 1 1 1 A 5 5 0 1 1 1 1"/>)"),
        Doc(R"s(<linearGradient id="a" xlink:href="#b"/><linearGradient id="b" xlink:href="#a"/>
               <rect width="5" height="5" fill="url(#a)"/>)s"),
        Doc(R"(<rect width="5" height="5" stroke="red" stroke-dasharray="0.000001"/>)"),
        // Once tessellated for ever; now left out (the content build refuses it, naming the file).
        Doc(R"(<path d="M 4 -78 C 6 -104 78 -120 58 -118 C 58 -92 38 -74 48888888888888888 -78 Z"/>)"),
    };
    for (const auto& in : inputs) {
        auto r = SvgReader::ReadString(in, "hostile.svg");
        // Either outcome is fine, read or refused, as long as a refusal names the file.
        EXPECT_TRUE(r.Ok() || r.Error.rfind("hostile.svg: ", 0) == 0) << r.Error;
        // What was read must also get through tessellation: the result is ignored, and the test
        // only asks that the call returns without throwing.
        if (r.Ok()) (void)TessellateScene(*r.Document->Scene, vectortest::FineOptions(), &r.Document->NodeOpacities);
    }
    EXPECT_NE(SvgReader::ReadString(Doc(deep), "deep.svg").Error.find("nested too deeply"), std::string::npos);
}
