// The establishments that share the timetabling base: their kinds
// (`GenreEtablissement`, a list of unique labels) and the establishments
// themselves (`Etablissement`), each of one kind, one being the main
// establishment. Two article numbers are found after loading and kept here:
// the empty kind (label empty), which can be neither modified nor deleted,
// and the main establishment, which can be modified but not deleted. Both
// are 0 until then, and every article is modifiable and deletable.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"
#include "model/types/TexteEnumere.h"

struct TypeGenreEtablissement {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
};
ZV_ENREGISTREMENT(TypeGenreEtablissement, (Ident, EstIdent()), (Libelle))

class TXiGenreEtablissement_Base : public TXiTableZV<TypeGenreEtablissement> {
 public:
  TXiGenreEtablissement_Base() { FIndexParLibelle = CreerIndex(true, {u"Libelle"}, 2); }
  uint32_t NumeroArticleDeLibelle(const TypeChaineCourte25& ALibelle) {
    return NumeroDe(ParIndex(FIndexParLibelle), Cle(&TypeGenreEtablissement::Libelle, ALibelle));
  }
  TIndex* FIndexParLibelle;
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
 public:
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // The empty kind, 0 while none is known.
  uint32_t FNumeroArticleVide = 0;
};

// How an establishment came into the base.
ZV_ENUMERE_SANS_TEXTE_ZV(OrigineConstruction, OC_NouvelleBase, OC_AUTRE)

struct TypeEtablissement {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t RangEtablissement;  // 0 main, 1 secondary; other values have no text
  ChaineCompacte Adresse;
  uint32_t NumeroGenreEtablissement;
  ChaineCompacte NumeroRNE;
  ChaineCompacte CP;
  ChaineCompacte Ville;
  ChaineCompacte TelSecretariat;
  ChaineCompacte Fax;
  bool Sensible;
  TypeOrigineConstruction OrigineConstruction;
  ChaineCompacte CheminExportationSolvarin;
};
ZV_ENREGISTREMENT(TypeEtablissement, (Ident, EstIdent()), (Nom), (RangEtablissement), (Adresse),
                  (NumeroGenreEtablissement, Reference(u"TXiGenreEtablissement", false)), (NumeroRNE), (CP),
                  (Ville), (TelSecretariat), (Fax), (Sensible), (OrigineConstruction), (CheminExportationSolvarin))

class TXiEtablissement_Base : public TXiTableZV<TypeEtablissement> {
 public:
  explicit TXiEtablissement_Base(TXiGenreEtablissement* ATableGenreEtablissement)
      : FTableGenreEtablissement(ATableGenreEtablissement) {
    FIndexParRangEtablissement = CreerIndex(false, {u"RangEtablissement"}, 2);
    FIndexParRNE = CreerIndex(true, {u"NumeroRNE"}, 3);
  }
  // The empty text is a key like any other.
  uint32_t NumeroArticleDeRNENumero(const Chaine& ANumeroRNE) {
    return NumeroDe(ParIndex(FIndexParRNE), Cle(&TypeEtablissement::NumeroRNE, ANumeroRNE));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeGenreEtablissementNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeEtablissement::NumeroGenreEtablissement, ANumero));
  }

  TXiGenreEtablissement* FTableGenreEtablissement;
  TIndex* FIndexParRangEtablissement;
  TIndex* FIndexParRNE;
};

class TXiEtablissement : public TXiEtablissement_Base {
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;
  void Vider() override;
  bool EstModifiable(uint32_t) override { return true; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroEtablissementPrincipal; }
  // Cleared, then the main rank, the default name, the empty kind, not
  // sensitive, made with a new base.
  void InitialiserArticle(TypeEtablissement& AArticle) override;
  // The default name of an establishment (also the main establishment's
  // when the configuration gives none).
  static Chaine NomEtablissementParDefaut();

  // The main establishment, 0 while none is known.
  uint32_t FNumeroEtablissementPrincipal = 0;
};

// "Principal" for 0, "Secondaire" for 1, empty otherwise (the rank's SQL
// value).
Chaine RangEtablissementEnChaine(uint32_t ARang);
