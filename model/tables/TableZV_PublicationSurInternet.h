// The web-publication settings: one tree of named articles. A category
// (kind `TypeHttpCategorie`) holds settings and further categories; a
// setting holds its value and its default as texts in the form of its kind
// (model/publication/HttpChaine.h). An article names its parent by the
// parent's ident (0 at the root); several articles of one name under one
// parent (the spaces, their tabs) are distinguished by `Indice`.
//
// Settings are read by their path (model/publication/SupPublicationSurInternet.h)
// and changed only through the publication service, so that the data
// server sees every change.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_HttpVariable.h"

struct TypePublicationSurInternet {
  uint32_t Ident;
  uint32_t IdentPere;            // the parent category's ident; 0 at the root
  ChaineCompacte Nom;                    // unique under its parent with Indice, without regard to case
  TypeHttpVariable TypeVariable;  // TypeHttpCategorie for a category
  uint32_t Indice;               // 0 for a single article of that name
  ChaineCompacte Valeur;                 // the current value, as text
  ChaineCompacte ValeurParDefaut;        // the default value, same form
  bool Publie;
  bool Modifie;                  // the value was set by a user
};
ZV_ENREGISTREMENT(TypePublicationSurInternet, (Ident, EstIdent()),
                  (IdentPere, ReferenceParIdent(u"TXiPublicationSurInternet")), (Nom), (TypeVariable), (Indice),
                  (Valeur), (ValeurParDefaut), (Publie), (Modifie))

class TXiPublicationSurInternet_Base : public TXiTableZV<TypePublicationSurInternet> {
 public:
  TXiPublicationSurInternet_Base() {
    FIndexParIdentPereNomEtIndice = CreerIndex(true, {u"IdentPere", u"Nom", u"Indice"}, 2);
  }
  // The article of that parent ident, name (case ignored) and index; 0 when
  // none.
  uint32_t NumeroArticleDIdentPereNomEtIndice(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice) {
    return NumeroDe(ParIndex(FIndexParIdentPereNomEtIndice), Cle(&TypePublicationSurInternet::IdentPere, AIdentPere),
                    Cle(&TypePublicationSurInternet::Nom, ANom), Cle(&TypePublicationSurInternet::Indice, AIndice));
  }
  TIndex* FIndexParIdentPereNomEtIndice;
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
 public:
  // The children of article ANumero, in creation order; empty when that
  // article does not exist.
  TCardinalDynArray NumerosArticlesDePereNumero(uint32_t ANumero);
};
