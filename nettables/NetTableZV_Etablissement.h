// The kinds of establishment and the establishments on the network (rows 51
// and 52 of the product net base; the kinds are read first, since an
// establishment refers to its kind).
//
// Stored kind (a fixed block of 56 bytes): 0 Ident (Cardinal), 4 Libelle (a
// wide short string of capacity 25), both copied as they are.
//
// Stored establishment (field by field): Ident (Cardinal), Nom (string),
// RangEtablissement (Cardinal), Adresse (string), IdentGenreEtablissement
// (Cardinal: the kind's ident), NumeroRNE, CP, Ville, TelSecretariat, Fax
// (strings), Sensible (Boolean), OrigineConstruction (the enumeration's
// ordinal in 4 bytes: a value beyond `OC_AUTRE` drops the article),
// CheminExportationSolvarin (string). The kind: ident 0 is none; an ident
// that names no kind gives none and an error (reading), as does a number
// that names none (writing).
//
// Initial articles: after loading, the empty kind (empty label) is found
// and, unless the base is only searched, created through the kinds'
// service; it becomes `FNumeroArticleVide` of the kinds. A kind table that
// had no article then gets the three example kinds "Centre de formation",
// "Université" and "Lycée". The main establishment is the first one of rank
// 0 (main); when there is none and the base is not only searched, one is
// created through the table (named after the configuration's
// `NomEtablissementDIZ`, else the default name, of the empty kind, not
// sensitive, made with a new base). Its number becomes
// `FNumeroEtablissementPrincipal` (0 when searching only and none exists).
//
// SQL tables "ZTV_GENREETABLISSEMENT" (IDENT; LIBELLE (25), its unique index
// "IX_ZTV_LIBELLE") and "ZTV_ETABLISSEMENT" (IDENT; NOM; RANGETABLISSEMENT,
// "Principal", "Secondaire" or empty; ADRESSE; IDENTGENREETABLISSEMENT with
// its foreign key "FK_ETABLISSEMENTGENREETABL"; NUMERORNE, its unique index
// "IX_ZTV_NUMERORNE"; CP; VILLE; TELSECRETARIAT; FAX; SENSIBLE;
// ORIGINECONSTRUCTION, "NouvelleBase" or "Autre"; CHEMINEXPORTATIONSOLVARIN).
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Etablissement.h"
#include "nettables/NetXiZV.h"

struct TypeNetGenreEtablissement {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
};
ZV_ENREGISTREMENT_FIXE(TypeNetGenreEtablissement, 56, (Ident, 0), (Libelle, 4))

class TNetGenreEtablissement : public TNetXiZVType<TypeGenreEtablissement, TypeNetGenreEtablissement> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

struct TypeNetEtablissement {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t RangEtablissement;
  ChaineCompacte Adresse;
  uint32_t IdentGenreEtablissement;
  ChaineCompacte NumeroRNE;
  ChaineCompacte CP;
  ChaineCompacte Ville;
  ChaineCompacte TelSecretariat;
  ChaineCompacte Fax;
  bool Sensible;
  TypeOrigineConstruction OrigineConstruction;
  ChaineCompacte CheminExportationSolvarin;
};
ZV_ENREGISTREMENT(TypeNetEtablissement, (Ident, EstIdent()), (Nom), (RangEtablissement), (Adresse),
                  (IdentGenreEtablissement, ReferenceOptionnelle(u"TXiGenreEtablissement", "NumeroGenreEtablissement")),
                  (NumeroRNE), (CP), (Ville), (TelSecretariat), (Fax), (Sensible), (OrigineConstruction),
                  (CheminExportationSolvarin))

class TNetEtablissement : public TNetXiZVType<TypeEtablissement, TypeNetEtablissement> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared columns, then the rank's and the origin's texts.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
  // The kind of that label, searched on its first 25 characters; when none
  // and not AChercherSeulement, the one the kinds' service creates with the
  // whole label. 0 when none, without service, or when it refuses or fails.
  uint32_t ChercherOuCreerGenreEtablissement(bool AChercherSeulement, const Chaine& ALibelle);
};

class TGestionnaireArticlesInitiauxEtablissement : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};
