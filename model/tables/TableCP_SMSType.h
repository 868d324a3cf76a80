// The SMS templates, a table common to the maker's products that share one
// base: a template's text is in its record. The recipient kind, the
// category and the origin are stored as Integers ("_" fields) that the
// product's layer (TXiSMSTypeZV) reads as its enumerations. Two templates
// of one recipient kind, or of one category, never share a label. No
// reference and no rule: every template may be modified and deleted.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/TypesMessage.h"

struct TypeSMSType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  int32_t _GenreDestinataire;
  int32_t _Categorie;
  ChaineCompacte Libelle;
  ChaineCompacte Texte;
  bool ProposeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;  // the code of a set of visibility options
};
ZV_ENREGISTREMENT(TypeSMSType, (Ident, EstIdent()), (_OrigineCreation), (_GenreDestinataire), (_Categorie),
                  (Libelle), (Texte), (ProposeParDefaut), (ProduitsUtilisateurs), (_OptionsVisibilite))

class TXiSMSType_Base : public TXiTableZV<TypeSMSType> {
 public:
  TXiSMSType_Base() {
    FIndexParDestinataireEtLibelle = CreerIndex(true, {u"_GenreDestinataire", u"Libelle"}, 2);
    FIndexParCategorieEtLibelle = CreerIndex(true, {u"_Categorie", u"Libelle"}, 3);
    FIndexParDestinataireCategorieEtLibelle =
        CreerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"}, 4);
  }
  uint32_t NumeroArticleDeDestinataireEtLibelle(int32_t AGenreDestinataire, const Chaine& ALibelle) {
    return NumeroDe(ParIndex(FIndexParDestinataireEtLibelle), Cle(&TypeSMSType::_GenreDestinataire, AGenreDestinataire),
                    Cle(&TypeSMSType::Libelle, ALibelle));
  }
  uint32_t NumeroArticleDeCategorieEtLibelle(int32_t ACategorie, const Chaine& ALibelle) {
    return NumeroDe(ParIndex(FIndexParCategorieEtLibelle), Cle(&TypeSMSType::_Categorie, ACategorie),
                    Cle(&TypeSMSType::Libelle, ALibelle));
  }
  // The first template of that recipient kind, category and label; 0 when
  // none.
  uint32_t NumeroArticleDeDestinataireCategorieEtLibelle(int32_t AGenreDestinataire, int32_t ACategorie,
                                                        const Chaine& ALibelle) {
    return NumeroDe(ParIndex(FIndexParDestinataireCategorieEtLibelle),
                    Cle(&TypeSMSType::_GenreDestinataire, AGenreDestinataire), Cle(&TypeSMSType::_Categorie, ACategorie),
                    Cle(&TypeSMSType::Libelle, ALibelle));
  }
  TIndex* FIndexParDestinataireEtLibelle;
  TIndex* FIndexParCategorieEtLibelle;
  TIndex* FIndexParDestinataireCategorieEtLibelle;
};

class TXiSMSType : public TXiSMSType_Base {
 public:
  // The templates of that recipient kind and category, by label.
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie) {
    return NumerosDe(ParIndex(FIndexParDestinataireCategorieEtLibelle, 2),
                     Cle(&TypeSMSType::_GenreDestinataire, AGenreDestinataire), Cle(&TypeSMSType::_Categorie, ACategorie));
  }
  // One of those is proposed by default (whatever its text).
  bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie) {
    for (uint32_t n : NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, ACategorie))
      if (EstProposeParDefaut(n)) return true;
    return false;
  }
  // The template exists and is proposed by default.
  bool EstProposeParDefaut(uint32_t ANumero) {
    TypeSMSType s{};
    return TryGet(ANumero, s) && s.ProposeParDefaut;
  }
};
