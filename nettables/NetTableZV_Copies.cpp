/*
 * Carries the copies of users and user groups between the base and the network. In the base a copy
 * points to its original by number, on the network by ident. The originals belong to the user
 * database, so these references are translated through its tables, while the shared conversion of
 * the parent class handles the rest. The file also declares the SQL columns of both tables.
 */
#include "nettables/NetTableZV_Copies.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/tables/TablesUtilisateurs.h"

ZV_TYPEINFO(TypeNetCopieGroupeUtilisateur);
ZV_TYPEINFO(TypeNetCopieUtilisateur);

constinit const TClasseAbstraite<> TNetCopieGroupeUtilisateur::Classe{u"TNetCopieGroupeUtilisateur",
                                                                       &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetCopieUtilisateur::Classe{u"TNetCopieUtilisateur", &TNetXiZV::Classe};

// The declared columns do not include the ident of the original: that link travels in the network
// record only.
ZV_STRUCTURE_NET_ZV(TNetCopieGroupeUtilisateur, u"ZTV_CopieGroupeUtilisateur",
                    ColonneNet<&TypeNetCopieGroupeUtilisateur::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetCopieGroupeUtilisateur::Nom>(u"NOM", 80).Index(u"IX_ZTV_CopieGroupeUtilisateur"))
ZV_STRUCTURE_NET_ZV(TNetCopieUtilisateur, u"ZTV_COPIEUTILISATEUR", ColonneNet<&TypeNetCopieUtilisateur::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetCopieUtilisateur::Nom>(u"NOM", 80).Index(u"IX_ZTV_COPIEUTILISATEUR"),
                    ColonneNet<&TypeNetCopieUtilisateur::IdentCopieGroupe>(u"IDENTCOPIEGROUPEUTILISATEUR"))

namespace {
// The plain lookups in a table of the user database (0 without it).
uint32_t IdentEnNumeroUtilisateurs(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable ? ATable->IdentEnNumero(AIdent) : 0;
}
uint32_t NumeroEnIdentUtilisateurs(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable ? ATable->NumeroEnIdent(ANumero) : 0;
}
}  // namespace

void TNetCopieGroupeUtilisateur::DeserialiserArticle(const TypeNetCopieGroupeUtilisateur& ANet,
                                                     TypeCopieGroupeUtilisateur& AX, TRef<IErreur>& AErreur,
                                                     T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Set after the parent's conversion, so nothing done there can overwrite it.
  AX.NoOriginal = IdentEnNumeroUtilisateurs(GetXiGroupeUtilisateurs(), ANet.IdentOriginal);
}

void TNetCopieGroupeUtilisateur::SerialiserArticle(const TypeCopieGroupeUtilisateur& AX,
                                                   TypeNetCopieGroupeUtilisateur& ANet, TRef<IErreur>& AErreur,
                                                   uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  // The opposite translation, from number to ident, again after the parent's conversion.
  ANet.IdentOriginal = NumeroEnIdentUtilisateurs(GetXiGroupeUtilisateurs(), AX.NoOriginal);
}

void TNetCopieUtilisateur::DeserialiserArticle(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AX,
                                               TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Same step as for groups, but looked up among the users.
  AX.NoOriginal = IdentEnNumeroUtilisateurs(GetXiUtilisateur(), ANet.IdentOriginal);
}

void TNetCopieUtilisateur::SerialiserArticle(const TypeCopieUtilisateur& AX, TypeNetCopieUtilisateur& ANet,
                                             TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.IdentOriginal = NumeroEnIdentUtilisateurs(GetXiUtilisateur(), AX.NoOriginal);
  // The copied group is an article of the product base, so its table is found by name there and
  // not in the user database. Unlike the original, it is translated by a function that is given
  // AErreur and can report a failed lookup.
  ANet.IdentCopieGroupe =
      NumeroEnIdentOuErreur(TableDeNom(u"TXiCopieGroupeUtilisateur"), AX.NoCopieGroupe, false, FXi, AErreur, false, 0);
}
