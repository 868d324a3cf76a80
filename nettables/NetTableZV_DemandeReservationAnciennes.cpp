/*
 * Brings older room reservation requests, and their room and recipient lines, to the current form.
 * Three conversions let the inherited step fill the current net record, then set what the old
 * layout lacks or says otherwise. The recipient goes straight to the table article instead, and
 * the sub-family line adds no conversion of its own. Room lines look their request up in the base,
 * so requests have to be read before them.
 */
#include "nettables/NetTableZV_DemandeReservationAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeNetDemandeReservationAvant8_5_0);
ZV_TYPEINFO(TypeNetDemandeReservationAvant8_0_0);
ZV_TYPEINFO(TypeNetDemandeReservationRessourceAvant8_0_0);
ZV_TYPEINFO(TypeNetDemandeReservationDestinataireAvant8_0_0);
ZV_TYPEINFO(TypeNetDemandeReservationSousFamilleAvant8_0_0);

constinit const TClasseAbstraite<> TNetDemandeReservationAvant8_5_0::Classe{u"TNetDemandeReservationAvant8_5_0",
                                                                            &TNetDemandeReservation::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationAvant8_0_0::Classe{u"TNetDemandeReservationAvant8_0_0",
                                                                            &TNetDemandeReservation::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationRessourceAvant8_0_0::Classe{
    u"TNetDemandeReservationRessourceAvant8_0_0", &TNetDemandeReservationRessource::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationDestinataireAvant8_0_0::Classe{
    u"TNetDemandeReservationDestinataireAvant8_0_0", &TNetDemandeReservationDestinataire::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationSousFamilleAvant8_0_0::Classe{
    u"TNetDemandeReservationSousFamilleAvant8_0_0", &TNetDemandeReservationSousFamille::Classe};

void TNetDemandeReservationAvant8_5_0::ConvertirAncien(const TypeNetDemandeReservationAvant8_5_0& AAncien,
                                                       TypeNetDemandeReservation& ACourant, TRef<IErreur>& AErreur) {
  // The inherited step goes first, so the two assignments after it have the last word on the
  // requester.
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  // Genre and ident go together: the genre tells in which table the ident is looked up, so a
  // teacher's resource ident needs ddrProfesseur.
  ACourant.GenreDemandeur = ddrProfesseur;
  ACourant.IdentNumeroDemandeur = AAncien.IdentRessourceDemandeur;
}

void TNetDemandeReservationAvant8_0_0::ConvertirAncien(const TypeNetDemandeReservationAvant8_0_0& AAncien,
                                                       TypeNetDemandeReservation& ACourant, TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  ACourant.GenreDemandeur = ddrProfesseur;
  ACourant.IdentNumeroDemandeur = AAncien.IdentRessourceDemandeur;
  // The old block has no calendar. An ident of 0 stands for no reference, and the user who
  // answered stays at 0 unless a login is resolved below.
  ACourant.IdentCalendrier = 0;
  ACourant.IdentTraiteePar = 0;
  ACourant.IdentTransfererPar = 0;
  ACourant.CommentaireDemandeur.clear();
  ACourant.MotifTransfert.clear();
  // Only an answered request names the user who answered it.
  if (AAncien.EtatDemande == tdrDemandeValidee || AAncien.EtatDemande == tdrDemandeRefusee) {
    const uint32_t copie = NumeroCopieUtilisateurDeLoginCrypte(BaseXiZV(), AAncien.TraiteePar.data(), AAncien.TraiteePar.size());
    TXiCopieUtilisateur* copies = BaseXiZV()->XiCopieUtilisateur();
    // The login gives a copy's number while the net record holds idents, hence the way back. With
    // no copy or no table, the 0 set above stays.
    if (copie != 0 && copies) ACourant.IdentTraiteePar = copies->NumeroEnIdent(copie);
  }
}

void TNetDemandeReservationRessourceAvant8_0_0::ConvertirAncien(
    const TypeNetDemandeReservationRessourceAvant8_0_0& AAncien, TypeNetDemandeReservationRessource& ACourant,
    TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  // The weeks of its request, read before it.
  TXiDemandeReservation* demandes = BaseXiZV()->XiDemandeReservation();
  TypeDemandeReservation demande{};
  // Without the request table the number is 0, and the test below then stops before demandes is
  // used.
  const uint32_t numero = demandes ? demandes->IdentEnNumero(AAncien.IdentDemandeReservation) : 0;
  if (numero == 0 || !demandes->TryGet(numero, demande))
    ErreurDeserialisationArticle(this, plat::Format(u"Article inexistant %s - IDENT = %d",
                                                    {Chaine(u"TXiDemandeReservation"), AAncien.IdentDemandeReservation}));
  // Reached with the request found: weeks 0x3C on the request give 0x3C on its room line.
  ACourant.DomaineRessource = demande.DomaineDemande;
}

void TNetDemandeReservationDestinataireAvant8_0_0::DeserialiserAncien(
    const TypeNetDemandeReservationDestinataireAvant8_0_0& AAncien, TypeDemandeReservationDestinataire& AX,
    TRef<IErreur>& AErreur) {
  AX.Ident = AAncien.Ident;
  AX.NumeroDemandeReservation = IdentEnNumeroOuErreur(TableDeNom(u"TXiDemandeReservation"),
                                                      AAncien.IdentDemandeReservation, true, FXi, AErreur, false, 0);
  // The block holds a name or a login and no ident, so the recipient is resolved here to the
  // number of a copy.
  ConvertirAncienAdministre(BaseXiZV(), AAncien.NetDestinataire, AX.Destinataire, AErreur);
}
