// The seven helpers of the column model, in their registration order:
// the student absences (lists 38 and 39), the four course lists (18 to 21,
// over one base for the course columns), the absence grid (42) and the
// guardians (16). Each makes its lists' default articles, titles the
// columns it knows, marks those that cannot be removed and those shown by
// default, recognises its dummy and applies its lists' access rules.
//
// Their column sets (names, widths, titles) are declared once as data in
// ColonnesHelpers.cpp; the course titles follow the option
// "NumeroCoursDansColonne" (the course number shown in a column).
//
// Thread contract: constant objects.
#pragma once

#include <span>

#include "model/colonnes/TableZV_Colon.h"

class TBaseColonneCoursHelper : public TColonneHelperDe<TypeColonneCours> {
 public:
  bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const override;
  void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const override;
  bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const override;
  TypeColonneCours ChercherTypeColonne(std::u16string_view ANomColonne) const override;
};

// One helper per course list: display (18), print (19), display for
// absences (20), print for absences (21).
class TColonneCoursListeHelper : public TBaseColonneCoursHelper {
 public:
  explicit constexpr TColonneCoursListeHelper(TypeEnumereListe AListe) : FListe(AListe) {}
  void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const override;
  void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                           bool AAvecRangAZero) const override;
  void InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const override;
  TypeEnumereListe Liste() const { return FListe; }

 private:
  TypeEnumereListe FListe;
};

class TColonneAbsenceEleveHelper : public TColonneHelperDe<TypeColonneAbsenceEleve> {
 public:
  bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const override;
  void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const override;
  void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const override;
  void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                           bool AAvecRangAZero) const override;
  void InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const override;
  bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const override;
  TypeColonneAbsenceEleve ChercherTypeColonne(std::u16string_view ANomColonne) const override;
};

class TColonneGrilleAbsenceEleveHelper : public TColonneHelperDe<TypeColonneGrilleAbsenceEleve> {
 public:
  bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const override;
  void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const override;
  void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const override;
  void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                           bool AAvecRangAZero) const override;
  void InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const override;
  bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const override;
  TypeColonneGrilleAbsenceEleve ChercherTypeColonne(std::u16string_view ANomColonne) const override;
};

// Its dummy is not its own: it keeps the base's answer (false).
class TColonneParentsHelper : public TColonneHelperDe<TypeColonneParents> {
 public:
  bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const override;
  void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const override;
  void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const override;
  void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                           bool AAvecRangAZero) const override;
  TypeColonneParents ChercherTypeColonne(std::u16string_view ANomColonne) const override;
};

// The helpers in registration order.
std::span<const TColonneHelperClass> HelpersColonnes();

// The course columns: the type of a name (0 when unknown), the widths of a
// type, and the nine columns of the absence lists.
TypeColonneCours ChercherTypeColonneCours(std::u16string_view ANomColonne);
const TypeTableauTaille& TaillesColonneCours(TypeColonneCours AType);
bool EstColonneCoursAbsence(TypeColonneCours AType);
// The stored names of the missed-course list.
std::u16string_view NomColonneCoursManques(TypeColonneCoursManques AType);
