// The web-publication settings table on the network, and the manager that
// brings any base's settings tree to the product's default tree.
//
// Stored article, written field by field (behind the check value from
// bases of 8.0.2 on): Ident (Cardinal), IdentPere (Cardinal, the parent's
// ident kept as an ident in memory too), Nom (string), TypeVariable (the
// kind's ordinal as a Cardinal, 0 to 15: any other drops the article),
// Indice (Cardinal), Valeur, ValeurParDefaut (strings), Publie, Modifie
// (one byte each).
//
// The manager (`TGestionnaireArticlesInitiauxPublicationSurInternet`):
// - for a base created or read from its files, the full bring-up: every
//   entry of the default tree (nettables/ArbrePublicationSurInternet.h) is
//   looked up by (parent, name, index) and kept; one of its kind that no
//   user set takes its default again; a missing one is created; a setting
//   whose kind changed is recreated with its new kind (the article of the
//   old kind, and what hangs below it, deleted first so that the key is
//   free) and the entries below it hang on the new article. Then every
//   article that the tree does not hold is deleted, children before their
//   parent, pass after pass until nothing more goes.
// - for a base loaded from the data server's stream, only the renumbering
//   of the display genres: in each of the six resources' four displays,
//   the "Genre" sections sharing a "Position" are given distinct ones.
// Every change goes through the publication service of the base's proxy
// list (none registered: nothing is changed); a failure of the service is
// swallowed (a creation gives ident 0 and the entries below it are left
// out, a deletion is tried again in the next pass).
//
// The layouts of older bases are read by
// nettables/NetTableZV_PublicationSurInternetAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include <set>

#include "model/tables/TableZV_PublicationSurInternet.h"
#include "nettables/NetXiZV.h"

struct TypeNetPublicationSurInternet {
  uint32_t Ident;
  uint32_t IdentPere;
  ChaineCompacte Nom;
  TypeHttpVariable TypeVariable;  // its ordinal on 4 bytes, checked on reading
  uint32_t Indice;
  ChaineCompacte Valeur;
  ChaineCompacte ValeurParDefaut;
  bool Publie;
  bool Modifie;
};
ZV_ENREGISTREMENT(TypeNetPublicationSurInternet, (Ident, EstIdent()), (IdentPere), (Nom), (TypeVariable),
                  (Indice), (Valeur), (ValeurParDefaut), (Publie), (Modifie))

class TNetPublicationSurInternet
    : public TNetXiZVType<TypePublicationSurInternet, TypeNetPublicationSurInternet> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // With its manager of initial articles.
  TNetPublicationSurInternet(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                             TBaseXiZV* ABaseXiZV);
  ZV_STRUCTURE_NET_DECLAREE
  // Its unique index (name, parent, index) is not in the columns' order.
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
};

class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxZV {
 public:
  // AVersionLue: the version of the base read (a base below 6.0.99 gets a
  // teachers' password length of 0).
  TGestionnaireArticlesInitiauxPublicationSurInternet(TBaseXiZV* ABaseXiZV, const TypeVersion& AVersionLue);

  void GererArticlesPreExistants(bool AChercherSeulement) override;

  // One entry of the tree: the article's ident (0 when it could not be
  // created). AModifie: created as set by a user, never refreshed.
  uint32_t GererArticle(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, const Chaine& AValeur,
                        TypeHttpVariable ATypeVariable, bool APublie, bool AModifie);
  // Gives the "Genre" sections (children named ANom) of the section of
  // ident AIdentSection distinct positions 1 to 20, in index order: a
  // position held by an earlier section, 0 or above 20 moves to the next
  // free one (after it, then from 1); each section is written at most once,
  // and a write that fails ends the renumbering with a journal line.
  void RenumeroterPositions(uint32_t AIdentSection, const Chaine& ANom);

  const std::set<uint32_t>& NumerosAConserver() const { return FNumerosAConserver; }

 private:
  void MiseANiveauComplete();
  void SupprimerObsoletes();
  // The article ANumero and everything below it, children first.
  bool SupprimerSousArbre(uint32_t ANumero);

  TypeVersion FVersionLue;
  std::set<uint32_t> FNumerosAConserver;
};
