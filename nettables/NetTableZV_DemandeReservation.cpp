#include "nettables/NetTableZV_DemandeReservation.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetDemandeReservation);
ZV_TYPEINFO(TypeNetDemandeReservationRessource);
ZV_TYPEINFO(TypeNetDemandeReservationSousFamille);
ZV_TYPEINFO(TypeNetDemandeReservationDestinataire);

constinit const TClasseAbstraite<> TNetDemandeReservation::Classe{u"TNetDemandeReservation", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationRessource::Classe{u"TNetDemandeReservationRessource",
                                                                          &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationSousFamille::Classe{u"TNetDemandeReservationSousFamille",
                                                                            &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationDestinataire::Classe{u"TNetDemandeReservationDestinataire",
                                                                             &TNetXiZV::Classe};

// --- Requests ---

TXiClientServeur_* TNetDemandeReservation::TableDemandeur(TypeDemandeurDemandeReservation AGenre) const {
  switch (AGenre) {
    case ddrProfesseur:
      return TableDeNom(u"TXiRessource");
    case ddrUtilisateur:
      return TableDeNom(u"TXiCopieUtilisateur");
  }
  return nullptr;
}

void TNetDemandeReservation::DeserialiserArticle(const TypeNetDemandeReservation& ANet, TypeDemandeReservation& AX,
                                                 TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  if (TXiClientServeur_* demandeur = TableDemandeur(ANet.GenreDemandeur))
    AX.NumeroDemandeur = IdentEnNumeroOuErreur(demandeur, ANet.IdentNumeroDemandeur, true, FXi, AErreur, false, 0);
  // The extraction is the connected user's choice: a creation puts the
  // request in it, a modification keeps what the user chose.
  if (ACommande == C) AX.EstExtrait = true;
}

void TNetDemandeReservation::SerialiserArticle(const TypeDemandeReservation& AX, TypeNetDemandeReservation& ANet,
                                               TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  if (TXiClientServeur_* demandeur = TableDemandeur(AX.GenreDemandeur))
    ANet.IdentNumeroDemandeur = NumeroEnIdentOuErreur(demandeur, AX.NumeroDemandeur, true, FXi, AErreur, false, 0);
  // Read leniently, the two user copies are written strictly.
  TXiClientServeur_* copies = TableDeNom(u"TXiCopieUtilisateur");
  ANet.IdentTraiteePar = NumeroEnIdentOuErreur(copies, AX.TraiteePar, false, FXi, AErreur, false, 0);
  ANet.IdentTransfererPar = NumeroEnIdentOuErreur(copies, AX.TransfererPar, false, FXi, AErreur, false, 0);
}

// --- Recipients ---

namespace {
// The copy table of a recipient's genre; nil for another ordinal.
TXiClientServeur_* TableCopies(const TNetXiZV& ATable, TypeGenreAdministre AGenre) {
  switch (AGenre) {
    case TypeGenreAdministre::Grp:
      return ATable.TableDeNom(u"TXiCopieGroupeUtilisateur");
    case TypeGenreAdministre::User:
      return ATable.TableDeNom(u"TXiCopieUtilisateur");
  }
  return nullptr;
}
Chaine TexteGenreHorsBornes(TypeGenreAdministre AGenre) {
  return plat::Format(u"Valeur hors bornes TypeGenreAdministre (%d)", {static_cast<int>(AGenre)});
}
}  // namespace

void TNetDemandeReservationDestinataire::DeserialiserArticle(const TypeNetDemandeReservationDestinataire& ANet,
                                                             TypeDemandeReservationDestinataire& AX,
                                                             TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  AX.Destinataire = TypeAdministre{};
  const TypeGenreAdministre genre = ANet.Genre;
  TXiClientServeur_* copies = TableCopies(*this, genre);
  if (!copies) {
    AjouterErreurDeserialisation(AErreur, TexteGenreHorsBornes(genre));
    return;
  }
  // A copy gone from the base leaves the line without recipient, silently.
  AX.Destinataire.Genre = genre;
  AX.Destinataire.NumeroAdministre = copies->IdentEnNumero(ANet.IdentAdministre);
}

void TNetDemandeReservationDestinataire::SerialiserArticle(const TypeDemandeReservationDestinataire& AX,
                                                           TypeNetDemandeReservationDestinataire& ANet,
                                                           TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.Genre = TypeGenreAdministre::Grp;
  ANet.IdentAdministre = 0;
  TXiClientServeur_* copies = TableCopies(*this, AX.Destinataire.Genre);
  if (!copies) {
    AjouterErreurSerialisation(AErreur, TexteGenreHorsBornes(AX.Destinataire.Genre));
    return;
  }
  ANet.Genre = AX.Destinataire.Genre;
  const uint32_t numero = AX.Destinataire.NumeroAdministre;
  ANet.IdentAdministre = numero != 0 ? copies->NumeroEnIdent(numero) : 0;
  if (ANet.IdentAdministre == 0) AjouterErreurSerialisation(AErreur, u"Numero d'administré invalide !");
}
