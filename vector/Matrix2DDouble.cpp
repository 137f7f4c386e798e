// Double-precision affine matrix operations, over the maths shared with Matrix2D.
#include "vector/Matrix2DDouble.h"

#include <cmath>

#include "vector/internal/Matrix2DOps.h"

namespace VumoVectorGraphics {

// Implements the double matrix over the same templates as Matrix2D, so both follow the same
// formulas. The differences lie in the arguments: columns are Vector2Double, comparisons go to
// that type's own operators, and Inverse rejects only a determinant of exactly zero.
double Matrix2DDouble::operator[](int index) const { return internal::MatrixElement(*this, index); }
double& Matrix2DDouble::operator[](int index) { return internal::MatrixElement(*this, index); }

Vector2Double Matrix2DDouble::GetColumn(int index) const { return internal::MatrixColumn<Vector2Double>(*this, index); }
void Matrix2DDouble::SetColumn(int index, Vector2Double column) { internal::SetMatrixColumn(*this, index, column); }

Matrix2DDouble operator*(const Matrix2DDouble& lhs, const Matrix2DDouble& rhs) {
    return internal::MatrixProduct(lhs, rhs);
}

bool operator==(const Matrix2DDouble& a, const Matrix2DDouble& b) {
    // Any tolerance here is that of Vector2Double's operator==; Equals goes through the vector's
    // Equals instead.
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2);
}

bool Matrix2DDouble::Equals(const Matrix2DDouble& o) const {
    return GetColumn(0).Equals(o.GetColumn(0)) && GetColumn(1).Equals(o.GetColumn(1)) &&
           GetColumn(2).Equals(o.GetColumn(2));
}

Matrix2DDouble Matrix2DDouble::Inverse() const {
    // The bound is the smallest positive double, so only zero lies below it. A determinant of
    // 1e-300 is still inverted, where the float version's tolerant test would call it zero.
    return internal::MatrixInverse(*this, [](double det) { return std::fabs(det) < 4.9406564584124654e-324; });
}

Matrix2DDouble Matrix2DDouble::Scale(Vector2Double v) { return internal::MatrixScale<Matrix2DDouble>(v); }
Matrix2DDouble Matrix2DDouble::Translate(Vector2Double v) { return internal::MatrixTranslate<Matrix2DDouble>(v); }
// The angle arrives as a float, so the rotation is no finer than a float angle allows, though its
// elements are doubles.
Matrix2DDouble Matrix2DDouble::RotateLH(float angleRadians) {
    return internal::MatrixRotateLH<Matrix2DDouble>(angleRadians);
}
Matrix2DDouble Matrix2DDouble::SkewX(float angleRadians) { return internal::MatrixSkewX<Matrix2DDouble>(angleRadians); }
Matrix2DDouble Matrix2DDouble::SkewY(float angleRadians) { return internal::MatrixSkewY<Matrix2DDouble>(angleRadians); }

std::int32_t Matrix2DDouble::GetHashCode() const { return internal::MatrixHash(*this); }

// Five decimals are for reading, not for storing: 0.000001 prints as 0.00000.
std::string Matrix2DDouble::ToString() const { return ToString("%.5f"); }
std::string Matrix2DDouble::ToString(const char* f) const { return internal::MatrixToString(*this, f); }

} // namespace VumoVectorGraphics
