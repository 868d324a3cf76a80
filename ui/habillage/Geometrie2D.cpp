/*
 * Implements vectors, lines and a curve made of line segments, each layer resting on the one
 * before. Line calculations go through GetEquationForme, which turns direction and point into A, B
 * and C; the curve builds one line per pair of neighbouring points and evaluates the one that
 * covers X. Operations without an answer return false and leave their output alone, except
 * GetEquationForme, which zeroes its coefficients.
 */
#include "ui/habillage/Geometrie2D.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double KEpsilon = 1e-9;
}

TPoint2D TPoint2D::Divise(double AFacteur) const {
  if (AFacteur == 0) return *this;
  return {X / AFacteur, Y / AFacteur};
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(X - APoint.X) <= KEpsilon && std::fabs(Y - APoint.Y) <= KEpsilon;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  // The result is a quarter turn of the vector: (3, 4) gives (4, -3), or (0.8, -0.6) when
  // normalised.
  if (EstVecteurNul() || !AVecteurNormal) return false;
  *AVecteurNormal = {Y, -X};
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (EstVecteurNul() || !AVecteurRotated) return false;
  *AVecteurRotated = {X * std::cos(AAngle) - Y * std::sin(AAngle), X * std::sin(AAngle) + Y * std::cos(AAngle)};
  return true;
}

double TPoint2D::Norme() const { return std::sqrt(X * X + Y * Y); }

bool TPoint2D::Normalise() {
  const double n = Norme();
  if (std::fabs(n) <= KEpsilon) return false;
  X /= n;
  Y /= n;
  return true;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

bool TDroite2D::GetEquationForme(double& A, double& B, double& C) const {
  if (Vecteur.EstVecteurNul()) {
    A = B = C = 0;
    return false;
  }
  A = Vecteur.Y;
  B = -Vecteur.X;
  // Chosen so that Point satisfies the equation. Direction (2, 4) through (1, 3) gives A = 4, B =
  // -2, C = 2, and CalcYFromX(3) then yields 7.
  C = Vecteur.X * Point.Y - Vecteur.Y * Point.X;
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double A, B, C;
  if (!GetEquationForme(A, B, C) || A == 0) return false;
  AX = -(B * AY + C) / A;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double A, B, C;
  if (!GetEquationForme(A, B, C) || B == 0) return false;
  AY = -(A * AX + C) / B;
  return true;
}

bool TDroite2D::GetOrd0(double& AValeur) const {
  if (Vecteur.EstVecteurNul()) return false;
  // A vertical line has no ordinate at 0, so its constant X is returned instead.
  AValeur = Vecteur.X != 0 ? Point.Y - (Vecteur.Y / Vecteur.X) * Point.X : Point.X;
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  if (Vecteur.EstVecteurNul() || ADroite.Vecteur.EstVecteurNul()) return false;
  TPoint2D a = Vecteur, b = ADroite.Vecteur;
  a.Normalise();
  b.Normalise();
  return a.EstEgalA(b);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D* APt) const {
  if (Vecteur.EstVecteurNul() || ADroite.Vecteur.EstVecteurNul() || EstParallele(ADroite)) return false;
  double A1, B1, C1, A2, B2, C2;
  if (!GetEquationForme(A1, B1, C1) || !ADroite.GetEquationForme(A2, B2, C2)) return false;
  const double d = A1 * B2 - A2 * B1;
  if (d == 0) return false;  // opposite directions: the same or parallel lines
  // Cramer's rule on the two equations. The horizontal axis (0, -1, 0) and the vertical through X
  // = 3 (1, 0, -3) give d = 1 and the point (3, 0).
  if (APt) *APt = {(C2 * B1 - C1 * B2) / d, (A2 * C1 - A1 * C2) / d};
  return true;
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double A, B, C;
  GetEquationForme(A, B, C);
  return std::fabs(A * APoint.X + B * APoint.Y + C) <= KEpsilon;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
  TPoint2D normale;
  if (!GetVecteurNormal(&normale, true)) return false;
  // The foot of the perpendicular through APoint is the nearest point of the line: from (2, 5) to
  // the horizontal axis it is (2, 0), at distance 5.
  const TDroite2D perpendiculaire(normale, APoint, true);
  TPoint2D pied;
  if (!GetPointIntersection(perpendiculaire, &pied)) return false;
  ADistance = pied.Moins(APoint).Norme();
  if (APtOnDroite) *APtOnDroite = pied;
  return true;
}

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto p = std::find_if(FListePoints.begin(), FListePoints.end(), [&](const TPoint2D& q) { return q.X >= AX; });
  // Distinct X values keep every segment from being vertical, which CalcYFromX could not evaluate.
  if (p != FListePoints.end() && p->X == AX) return;
  FListePoints.insert(p, {AX, AY});
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  if (FListePoints.size() < 2) return false;
  if (FListeEquations.empty())
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
  // The segment from the last point whose successor lies beyond AX; the
  // last one when none does.
  size_t segment = FListeEquations.size() - 1;
  // With points (0, 0), (40, 50) and (100, 100), an X of 40 takes the second segment, 120 extends
  // it to about 116.7, and -10 extends the first to -12.5.
  for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
    if (FListePoints[i + 1].X > AX) {
      segment = i;
      break;
    }
  return FListeEquations[segment].CalcYFromX(AX, AY);
}

void TDroitesParMorceaux::Clear() {
  FListePoints.clear();
  FListeEquations.clear();
}
