// The curriculum and module tables on the network (rows 18 and 19 of the
// product net base): two tables of one stored shape, declared once, each by
// its line of ZV_NET_TABLES_CURSUS_ZV, as the in-memory tables are
// (model/tables/TableZV_Cursus.h).
//
// Stored article (field by field): Ident (Cardinal), Libelle (string), Code
// (string), IdentProprietaire (Cardinal: the ident of the owner's user
// copy, 0 for none), behind the check value from bases of 8.0.2 on.
//
// The owner: read, an ident of 0 or one that names no user copy gives no
// owner, silently (a copy may be gone from the base); written, no owner
// gives 0 and an owner number that names no copy gives 0 and the
// serialisation error.
//
// Hooks: a deletion applied through the network first removes the item's
// visibility record (`SupprimerVisibiliteCursus` / `...Module` of the
// rules); a creation applied once the base is loaded (`ebBaseChargee`)
// records whether the connected user sees the new item
// (`CreerVisibiliteCursus` / `...Module`). A modification triggers
// neither, and nothing is recorded while the base loads.
//
// SQL: "ZTV_CURSUS" and "ZTV_MODULE": IDENT, LIBELLE (50, not null), CODE
// (20), IDENTPROPRIETAIRE (the owner's user copy, NULL for none, with its
// foreign key "FK_CURSUSPROPRIO" / "FK_MODULEPROPRIO"); unique index
// "IX_ZTV_CURSUS" / "IX_ZTV_MODULE" on LIBELLE, CODE.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Cursus.h"
#include "nettables/NetXiZV.h"
#include "nettables/ReglesReseauZV.h"

// What the two net tables share, over the in-memory record TX and its
// stored record TNetX; ACreerVisibilite / ASupprimerVisibilite are the
// rules' visibility hooks of the table.
template <class TX, class TNetX, bool (IReglesReseauZV::*ACreerVisibilite)(uint32_t),
          bool (IReglesReseauZV::*ASupprimerVisibilite)(uint32_t)>
class TNetTableCursusZV : public TNetXiZVType<TX, TNetX> {
  using Base = TNetXiZVType<TX, TNetX>;

 public:
  using Base::Base;

  // The declared copy, then the owner's stricter rule on writing: a number
  // that names no user copy is an error.
  void SerialiserArticle(const TX& AX, TNetX& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) override {
    Base::SerialiserArticle(AX, ANet, AErreur, ANumero);
    ANet.IdentProprietaire = NumeroEnIdentOuErreur(this->TableDeNom(u"TXiCopieUtilisateur"), AX.Proprietaire, false,
                                                   this->FXi, AErreur, false, 0);
  }
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override {
    if (ACommande == S) (ReglesReseauZV().*ASupprimerVisibilite)(ANumero);
    Base::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
  }
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override {
    Base::FaireApresNetModificationArticle(ACommande, ANumero);
    if (ACommande == C && AvecEtat(this->EtatsBase(), ebBaseChargee)) (ReglesReseauZV().*ACreerVisibilite)(ANumero);
  }
};

// Each curriculum-shaped net table: its name (that of its in-memory table).
#define ZV_NET_TABLES_CURSUS_ZV(F) F(Cursus) F(Module)

#define ZV_PP_NET_TABLE_CURSUS(X)                                                                            \
  struct TypeNet##X {                                                                                        \
    uint32_t Ident;                                                                                          \
    Chaine Libelle;                                                                                          \
    Chaine Code;                                                                                             \
    uint32_t IdentProprietaire;                                                                              \
  };                                                                                                         \
  ZV_ENREGISTREMENT(TypeNet##X, (Ident, EstIdent()), (Libelle), (Code),                                      \
                    (IdentProprietaire, ReferenceSouple(u"TXiCopieUtilisateur", "Proprietaire")))            \
  class TNet##X : public TNetTableCursusZV<Type##X, TypeNet##X, &IReglesReseauZV::CreerVisibilite##X,       \
                                           &IReglesReseauZV::SupprimerVisibilite##X> {                      \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                              \
   public:                                                                                                   \
    using TNetTableCursusZV::TNetTableCursusZV;                                                              \
    ZV_STRUCTURE_NET_DECLAREE                                                                                \
  };
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_NET_TABLE_CURSUS)
#undef ZV_PP_NET_TABLE_CURSUS
