// Single-precision affine matrix operations, over the maths shared with Matrix2DDouble.
#include "vector/Matrix2D.h"

#include "vector/internal/MathUtil.h"
#include "vector/internal/Matrix2DOps.h"

namespace VumoVectorGraphics {

// Implements the float matrix by passing nearly every operation to templates that Matrix2DDouble
// uses as well, so a change in those templates reaches both types. What is decided here is how
// floats compare: operator== and the singularity test in Inverse are tolerant, while Equals is
// exact. Only the non-const index operator and SetColumn write to the matrix.
float Matrix2D::operator[](int index) const { return internal::MatrixElement(*this, index); }
float& Matrix2D::operator[](int index) { return internal::MatrixElement(*this, index); }

glm::vec2 Matrix2D::GetColumn(int index) const { return internal::MatrixColumn<glm::vec2>(*this, index); }
void Matrix2D::SetColumn(int index, glm::vec2 column) { internal::SetMatrixColumn(*this, index, column); }

Matrix2D operator*(const Matrix2D& lhs, const Matrix2D& rhs) { return internal::MatrixProduct(lhs, rhs); }

// Tolerant equality is not transitive: a may equal b and b equal c while a differs from c. Use
// Equals where exact identity matters.
bool operator==(const Matrix2D& a, const Matrix2D& b) {
    for (int c = 0; c < 3; ++c)
        if (!internal::VecEqual(a.GetColumn(c), b.GetColumn(c))) return false;
    return true;
}

Matrix2D Matrix2D::Inverse() const {
    // The tolerance means a tiny but non-zero determinant also counts as singular.
    return internal::MatrixInverse(*this, [](float det) { return internal::Approximately(det, 0.0f); });
}

Matrix2D Matrix2D::Scale(glm::vec2 v) { return internal::MatrixScale<Matrix2D>(v); }
Matrix2D Matrix2D::Translate(glm::vec2 v) { return internal::MatrixTranslate<Matrix2D>(v); }
Matrix2D Matrix2D::RotateLH(float angleRadians) { return internal::MatrixRotateLH<Matrix2D>(angleRadians); }
Matrix2D Matrix2D::SkewX(float angleRadians) { return internal::MatrixSkewX<Matrix2D>(angleRadians); }
Matrix2D Matrix2D::SkewY(float angleRadians) { return internal::MatrixSkewY<Matrix2D>(angleRadians); }

bool Matrix2D::Equals(const Matrix2D& o) const {
    // Plain float comparison: 0 equals -0, and a matrix holding a NaN does not equal even itself.
    return m00 == o.m00 && m10 == o.m10 && m01 == o.m01 && m11 == o.m11 && m02 == o.m02 && m12 == o.m12;
}

std::int32_t Matrix2D::GetHashCode() const { return internal::MatrixHash(*this); }

std::string Matrix2D::ToString() const { return ToString("%.5f"); }
std::string Matrix2D::ToString(const char* f) const { return internal::MatrixToString(*this, f); }

} // namespace VumoVectorGraphics
