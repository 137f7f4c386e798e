// Affine matrices in single and double precision, and the double vector they use.
#include <gtest/gtest.h>

#include <stdexcept>

#include "vector/Matrix2D.h"
#include "vector/Matrix2DDouble.h"
#include "vector/Vector2Double.h"

using namespace VumoVectorGraphics;

// Pins down the conventions of the affine matrices: column layout, the direction of rotation, the
// order of products, the result of inverting a singular matrix and the printed form. Several are
// checked in both float and double, since values pass from one type to the other. The last test
// separates tolerant == from exact Equals, which callers must choose between knowingly.
TEST(Matrix2DDouble, IndexersFollowColumnLayoutAndRejectOutOfRange) {
    Matrix2DDouble m(Vector2Double{1, 2}, Vector2Double{3, 4},
                     Vector2Double{5, 6}); // columns (m00,m10) (m01,m11) (m02,m12)
    EXPECT_EQ(m(1, 2), 6);                 // m12
    // Flat indices run down the columns, index = row + 2 * column, so 2 is row 0 of column 1 and 5
    // is row 1 of column 2.
    EXPECT_EQ(m[2], 3);                    // m01
    EXPECT_EQ(m[5], 6);
    // Catching by hand lets the message be compared too; FAIL reports an access that returns
    // normally.
    try {
        (void)m[6];
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid matrix index!");
    }
    try {
        (void)m.GetColumn(3);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid column index!");
    }
}

TEST(Matrix2D, RotationsTurnOppositeWays) {
    glm::vec2 lh = Matrix2D::RotateLH(1.5707964f).MultiplyPoint({1, 0});
    glm::vec2 rh = Matrix2D::RotateRH(1.5707964f).MultiplyPoint({1, 0});
    EXPECT_NEAR(lh.x, 0, 1e-6);
    EXPECT_NEAR(lh.y, -1, 1e-6);
    EXPECT_NEAR(rh.x, 0, 1e-6);
    EXPECT_NEAR(rh.y, 1, 1e-6);
    Vector2Double d = Matrix2DDouble::RotateLH(1.5707964f).MultiplyPoint({1, 0});
    // The float angle is about 4e-8 off a quarter turn. That shifts y by roughly 1e-15 but x by
    // the full 4e-8, so y alone can be held to 1e-9.
    EXPECT_NEAR(d.y, -1, 1e-9);
}

TEST(Matrix2D, ProductAppliesRightHandSideFirst) {
    Matrix2D t = Matrix2D::Translate({10, 0});
    Matrix2D s = Matrix2D::Scale({2, 2});
    // Scaling first takes (1,1) to (2,2) and the shift gives (12,2). In the other order (11,1) is
    // doubled to (22,2).
    glm::vec2 p = (t * s).MultiplyPoint({1, 1});
    EXPECT_EQ(p, glm::vec2(12, 2));
    EXPECT_EQ((s * t).MultiplyPoint({1, 1}), glm::vec2(22, 2));
    EXPECT_EQ(t.MultiplyVector({1, 1}), glm::vec2(1, 1)); // no translation
}

TEST(Matrix2D, InverseUndoesAndSingularGivesZero) {
    Matrix2D m = Matrix2D::Translate({3, -4}) * Matrix2D::RotateLH(0.3f) * Matrix2D::Scale({2, 5});
    glm::vec2 back = m.Inverse().MultiplyPoint(m.MultiplyPoint({7, 11}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, 11, 1e-4);
    // A zero scale makes the determinant 0. The inverse is then the zero matrix with no exception,
    // so a caller who cares has to test for it.
    EXPECT_TRUE(Matrix2D::Scale({0, 1}).Inverse().Equals(Matrix2D::zero()));
    EXPECT_TRUE(Matrix2DDouble::Scale({0, 1}).Inverse().Equals(Matrix2DDouble::zero()));
    Matrix2DDouble md = Matrix2DDouble(m);
    Vector2Double bd = md.Inverse().MultiplyPoint(md.MultiplyPoint({7, 11}));
    EXPECT_NEAR(bd.x, 7, 1e-9);
}

TEST(Matrix2D, SkewsShearByTheTangentAndPrintRowByRow) {
    // The angle is 45 degrees, whose tangent is 1.
    EXPECT_NEAR(Matrix2D::SkewX(0.7853982f).m01, 1.0f, 1e-6);
    EXPECT_NEAR(Matrix2D::SkewY(0.7853982f).m10, 1.0f, 1e-6);
    EXPECT_EQ(Matrix2DDouble::identity().ToString(), "1.00000\t0.00000\t0.00000\n0.00000\t1.00000\t0.00000\n");
    EXPECT_EQ(Matrix2D::Translate({1, 2}).ToString("%.1f"), "1.0\t0.0\t1.0\n0.0\t1.0\t2.0\n");
}

TEST(Vector2Double, TolerantEqualityButExactEquals) {
    // The difference of 9e-6 passes == and 2e-5 does not. Such equality is not transitive, so it
    // must not be used to group values.
    Vector2Double a(1, 1), b(1.000009, 1);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a == Vector2Double(1.00002, 1));
    // Both zeros hash alike.
    EXPECT_EQ(Vector2Double(0.0, -0.0).GetHashCode(), Vector2Double(-0.0, 0.0).GetHashCode());
    Matrix2DDouble m = Matrix2DDouble::identity();
    Matrix2DDouble n = m;
    n.m02 = 0.000001;
    EXPECT_TRUE(m == n);
    EXPECT_FALSE(m.Equals(n));
}
