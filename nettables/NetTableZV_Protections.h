// The access-grant tables on the network: grants on resources (row 45,
// "PROTECTIONRESSOURCE"), on courses (row 46, "PROTECTIONCOURS") and on
// course models (row 47, "PROTECTIONMODELECOURS", in the base's single file
// only). One shape over the three protected objects: the object by its
// ident, the granted person as a genre and the ident of its copy
// (Type_NetAdministre.h).
//
// Stored articles (packed blocks, behind the check value from bases of
// 8.0.2 on):
//   course grant, 13 bytes:       0 Ident, 4 IdentCours, 8 NetAdministre
//   course-model grant, 13 bytes: 0 Ident, 4 IdentModeleCours, 8 NetAdministre
//   resource grant, 14 bytes:     0 Ident, 4 GenreRessource (1 byte),
//                                 5 IdentRessource, 9 NetAdministre
// The object is required: an ident of 0 or one that names no object reads
// as 0 with an error, as does a number that names none on writing. The
// person: a copy not found reads as the stored genre with number 0,
// silently; a copy number that names no copy is written as ident 0 with
// "Numero d'administré invalide !"; a genre other than 0 or 1 gives an
// empty person and "Valeur hors bornes TypeGenreAdministre (%d)". Such an
// article is still loaded, and its declared references refuse its next
// change.
//
// No SQL description, no hook, no initial article. The layouts of bases
// below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Protections.h"
#include "nettables/NetXiZV.h"
#include "nettables/Type_NetAdministre.h"

// What the three grant net tables share, over the in-memory record TX and
// its stored record TNetX: the person's translation beside the declared
// fields.
template <class TX, class TNetX>
class TNetTableProtectionZV : public TNetXiZVType<TX, TNetX> {
  using Base = TNetXiZVType<TX, TNetX>;

 public:
  using Base::Base;
  void DeserialiserArticle(const TNetX& ANet, TX& AX, TRef<IErreur>& AErreur, T_NetCommande ACommande) override {
    Base::DeserialiserArticle(ANet, AX, AErreur, ACommande);
    TRef<IErreur> e;
    const TypeNetAdministre net = ANet.NetAdministre;
    NetAdministreEnAdministre(CopiesGroupe(), Copies(), net, AX.Administre, e);
    if (e) EncapsulerErreurFmt(TRef<IResultat>(e), AErreur, u"Erreur conversion déserialisation %s", {this->FXi->NomClasse()});
  }
  void SerialiserArticle(const TX& AX, TNetX& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) override {
    Base::SerialiserArticle(AX, ANet, AErreur, ANumero);
    TRef<IErreur> e;
    TypeNetAdministre net{};
    AdministreEnNetAdministre(CopiesGroupe(), Copies(), AX.Administre, net, e);
    ANet.NetAdministre = net;
    if (e) EncapsulerErreurFmt(TRef<IResultat>(e), AErreur, u"Erreur conversion sérialisation %s", {this->FXi->NomClasse()});
  }

 private:
  TXiCopieGroupeUtilisateur* CopiesGroupe() const {
    return static_cast<TXiCopieGroupeUtilisateur*>(this->TableDeNom(u"TXiCopieGroupeUtilisateur"));
  }
  TXiCopieUtilisateur* Copies() const {
    return static_cast<TXiCopieUtilisateur*>(this->TableDeNom(u"TXiCopieUtilisateur"));
  }
};

#pragma pack(push, 1)
struct TypeNetProtectionCours {
  uint32_t Ident;
  uint32_t IdentCours;
  TypeNetAdministre NetAdministre;
};
struct TypeNetProtectionModeleCours {
  uint32_t Ident;
  uint32_t IdentModeleCours;
  TypeNetAdministre NetAdministre;
};
struct TypeNetProtectionRessource {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t IdentRessource;
  TypeNetAdministre NetAdministre;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionCours, 13, (Ident, 0),
                       (IdentCours, 4, ReferenceStricte(u"TXiCours", "NumeroCours")), (NetAdministre, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionModeleCours, 13, (Ident, 0),
                       (IdentModeleCours, 4, ReferenceStricte(u"TXiModeleCours", "NumeroModeleCours")),
                       (NetAdministre, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetProtectionRessource, 14, (Ident, 0), (GenreRessource, 4),
                       (IdentRessource, 5, ReferenceStricte(u"TXiRessource", "NumeroRessource")), (NetAdministre, 9))

// Each grant net table: the protected object's name.
#define ZV_NET_TABLES_PROTECTION_ZV(F) F(Ressource) F(Cours) F(ModeleCours)

#define ZV_PP_NET_TABLE_PROTECTION(X)                                                                       \
  class TNetProtection##X : public TNetTableProtectionZV<TypeProtection##X, TypeNetProtection##X> {        \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                             \
   public:                                                                                                  \
    using TNetTableProtectionZV::TNetTableProtectionZV;                                                     \
  };
ZV_NET_TABLES_PROTECTION_ZV(ZV_PP_NET_TABLE_PROTECTION)
#undef ZV_PP_NET_TABLE_PROTECTION
