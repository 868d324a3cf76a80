// A small plane-geometry kit: points (or vectors), straight lines, and a
// piecewise-linear curve through points sorted by X.
//
// Points and lines are values: the operations that make a new point return
// it. A line is a direction `Vecteur` through a point `Point`, of equation
// A·x + B·y + C = 0 with A = vy, B = −vx, C = vx·py − vy·px.
//
// Thread contract: plain values.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class TPoint2D {
 public:
  TPoint2D() = default;
  TPoint2D(double AX, double AY) : X(AX), Y(AY) {}

  double X = 0, Y = 0;
  // 0 for X, 1 for Y.
  double& operator[](size_t AIndice) { return AIndice == 0 ? X : Y; }
  double operator[](size_t AIndice) const { return AIndice == 0 ? X : Y; }

  void Assign(const TPoint2D& APoint) { *this = APoint; }
  TPoint2D Plus(const TPoint2D& APoint) const { return {X + APoint.X, Y + APoint.Y}; }
  TPoint2D Moins(const TPoint2D& APoint) const { return {X - APoint.X, Y - APoint.Y}; }
  void PlusEgale(const TPoint2D& APoint) { *this = Plus(APoint); }
  void MoinsEgale(const TPoint2D& APoint) { *this = Moins(APoint); }
  double ProduitScalaire(const TPoint2D& APoint) const { return X * APoint.X + Y * APoint.Y; }
  TPoint2D Multiplie(double AFacteur) const { return {X * AFacteur, Y * AFacteur}; }
  void MultiplieEgale(double AFacteur) { *this = Multiplie(AFacteur); }
  // A factor of exactly 0 leaves the coordinates unchanged.
  TPoint2D Divise(double AFacteur) const;
  void DiviseEgale(double AFacteur) { *this = Divise(AFacteur); }
  bool EstEgalA(const TPoint2D& APoint) const;  // within 1e-9
  void SetNull() { X = Y = 0; }
  bool EstVecteurNul() const { return X == 0 && Y == 0; }
  // False for a null vector or no target; else (y, −x), normalised when asked.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  double Norme() const;
  bool Normalise();  // false when the length is 0 within 1e-9
  static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
  }
  static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
    return Determinant(AVect1.X, AVect1.Y, AVect2.X, AVect2.Y);
  }
};

class TDroite2D {
 public:
  TDroite2D() = default;
  // With AEstVecteur: direction AVecteur through APoint; without: the line
  // through the two points (direction APoint − AVecteur, through AVecteur).
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

  TPoint2D Vecteur, Point;
  void Assign(const TDroite2D& ADroite) { *this = ADroite; }
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
    Vecteur = AP2.Moins(AP1);
    Point = AP1;
  }
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
    Vecteur = AVecteur;
    Point = AP1;
  }
  bool GetEquationForme(double& A, double& B, double& C) const;
  bool CalcXFromY(double AY, double& AX) const;
  bool CalcYFromX(double AX, double& AY) const;
  bool GetOrd0(double& AValeur) const;
  // Directions equal once normalised (opposite ones are not parallel).
  bool EstParallele(const TDroite2D& ADroite) const;
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D* APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return Vecteur.GetVecteurNormal(AVecteurNormal, ANorme);
  }
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;
};

// A curve through points of distinct X, kept sorted; each pair of
// consecutive points gives a segment, and beyond both ends the end segments
// are extended.
class TDroitesParMorceaux {
 public:
  // Nothing when a point of this X exists (the first one wins).
  void AjoutePoint(double AX, double AY);
  // False with fewer than two points.
  bool CalculeYFromX(double AX, double& AY);
  void Clear();
  size_t NombrePoints() const { return FListePoints.size(); }

 private:
  std::vector<TPoint2D> FListePoints;
  std::vector<TDroite2D> FListeEquations;  // built on demand, dropped when a point is added
};
