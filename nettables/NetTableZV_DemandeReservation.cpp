/*
 * Translates reservation requests and their recipients between the in-memory records, which refer
 * to other articles by number, and the stored records, which refer to them by ident. In both
 * directions the declared copy of the base class runs first, then the code here handles what a
 * declaration cannot express: a requester whose table depends on its genre, and a recipient that
 * is a user or a group. A request read during a grid conversion is then moved to the new time
 * grid. The SQL descriptions follow the same split: declared columns come from the record's
 * fields, computed ones are filled by `GetValeursStructure`.
 */
#include "nettables/NetTableZV_DemandeReservation.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"

ZV_TYPEINFO(TypeNetDemandeReservation);
ZV_TYPEINFO(TypeNetDemandeReservationRessource);
ZV_TYPEINFO(TypeNetDemandeReservationSousFamille);
ZV_TYPEINFO(TypeNetDemandeReservationDestinataire);

// `constinit` makes the compiler refuse a descriptor that would need code at start-up, so these
// objects do not depend on the order in which source files are initialised.
constinit const TClasseAbstraite<> TNetDemandeReservation::Classe{u"TNetDemandeReservation", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationRessource::Classe{u"TNetDemandeReservationRessource",
                                                                          &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationSousFamille::Classe{u"TNetDemandeReservationSousFamille",
                                                                            &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDemandeReservationDestinataire::Classe{u"TNetDemandeReservationDestinataire",
                                                                             &TNetXiZV::Classe};

// --- Requests ---

TXiClientServeur_* TNetDemandeReservation::TableDemandeur(TypeDemandeurDemandeReservation AGenre) const {
  // The switch has no default: a genre outside the two cases falls through to null, and both
  // callers then skip the translation of the requester.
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
  // The record declares no reference for this field, so the base class has not translated it. The
  // first `true` makes the requester required, where the user copies below pass `false`.
  if (TXiClientServeur_* demandeur = TableDemandeur(ANet.GenreDemandeur))
    AX.NumeroDemandeur = IdentEnNumeroOuErreur(demandeur, ANet.IdentNumeroDemandeur, true, FXi, AErreur, false, 0);
  // The extraction is the connected user's choice: a creation puts the
  // request in it, a modification keeps what the user chose.
  if (ACommande == C) AX.EstExtrait = true;
  // The translation comes last, on the in-memory record. Without a base or its time parameters
  // there is no target grid, and the request keeps the place and duration read.
  if (AvecEtat(EtatsBase(), ebEnConversionGrilleHoraire) && BaseXiZV()->ParametresTemps() &&
      !TraduireDemandeReservation(AX, *BaseXiZV()->ParametresTemps()))
    AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
}

// Changes the request in place, so it must run once per request: a second call would scale the
// values already converted. The duration is converted before the place, because the check on the
// day's end needs the new duration.
bool TraduireDemandeReservation(TypeDemandeReservation& ADemande, const TParametresTemps& ATemps) {
  const uint32_t placesJour = PlacesParJourGrilleLue(), placesHeure = PlacesParHeureGrilleLue();
  // A grid read without places is refused before any division.
  if (placesJour == 0 || placesHeure == 0) return false;
  const uint32_t nouvellesPlacesJour = ATemps.PlacesParJour(), nouvellesPlacesHeure = ATemps.PlacesParHeure();
  // Multiplying before dividing keeps the fraction: from 2 to 4 places per hour, a duration of 3
  // gives 4 * 3 / 2 = 6, while dividing first would give 4.
  ADemande.DureeDemande = nouvellesPlacesHeure * ADemande.DureeDemande / placesHeure;
  // The division rounds down: from 4 places per hour to 1, a duration of 3 gives 3 / 4 = 0, which
  // is raised to one place.
  if (ADemande.DureeDemande == 0) ADemande.DureeDemande = 1;
  if (ADemande.DureeDemande > nouvellesPlacesJour) ADemande.DureeDemande = nouvellesPlacesJour;
  // A request without a place is complete once its duration is scaled; the marker must not enter
  // the divisions below.
  if (ADemande.Place == KPlaceCreneauInvalide) return true;
  // A place counts through the worked days of the grid. With 24 places per day, place 53 is day 2
  // of the grid read (53 / 24), position 5 (53 % 24). The day is then turned into one that does
  // not depend on which days a grid contains, so that the new grid can be asked about it.
  const int32_t jour = JoursOuvresGrilleLue().IJourDansLaGrilleEnIJourZV(ADemande.Place / placesJour);
  if (!ATemps.JoursOuvres().EstUnJourOuvre(jour)) {
    ADemande.Place = KPlaceCreneauInvalide;
    return true;
  }
  // Position 5 at 2 places per hour becomes 4 * 5 / 2 = 10 at 4 per hour, the same time of day.
  const uint32_t placeJour = nouvellesPlacesHeure * (ADemande.Place % placesJour) / placesHeure;
  // The last place occupied must lie within the day, hence the -1. With 48 places per day, a
  // duration of 6 from position 42 ends on 47 and fits; from 43 it ends on 48 and the request
  // loses its place. If the day has index 1 in the new grid, position 10 gives place 48 + 10 = 58.
  ADemande.Place = placeJour + ADemande.DureeDemande - 1 < nouvellesPlacesJour
                       ? placeJour + static_cast<uint32_t>(ATemps.JoursOuvres().IJourZVEnIJourDansLaGrille(jour, 1)) *
                                         nouvellesPlacesJour
                       : KPlaceCreneauInvalide;
  return true;
}

void TNetDemandeReservation::SerialiserArticle(const TypeDemandeReservation& AX, TypeNetDemandeReservation& ANet,
                                               TRef<IErreur>& AErreur, uint32_t ANumero) {
  // Must come first: the idents written below replace those that the declared copy has put in the
  // same fields.
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  if (TXiClientServeur_* demandeur = TableDemandeur(AX.GenreDemandeur))
    ANet.IdentNumeroDemandeur = NumeroEnIdentOuErreur(demandeur, AX.NumeroDemandeur, true, FXi, AErreur, false, 0);
  // Read leniently, the two user copies are written strictly.
  TXiClientServeur_* copies = TableDeNom(u"TXiCopieUtilisateur");
  // A number 0, for a request nobody has answered, gives ident 0 without error.
  ANet.IdentTraiteePar = NumeroEnIdentOuErreur(copies, AX.TraiteePar, false, FXi, AErreur, false, 0);
  ANet.IdentTransfererPar = NumeroEnIdentOuErreur(copies, AX.TransfererPar, false, FXi, AErreur, false, 0);
}

// --- Recipients ---

void TNetDemandeReservationDestinataire::DeserialiserArticle(const TypeNetDemandeReservationDestinataire& ANet,
                                                             TypeDemandeReservationDestinataire& AX,
                                                             TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Without a base there are no tables to search, so the recipient stays as the declared copy left
  // it.
  if (!BaseXiZV()) return;
  // The stored line is packed; the pair is copied to a local, so the call does not work on a field
  // inside it.
  const TypeNetAdministre destinataire = ANet.NetDestinataire;
  NetAdministreEnAdministre(BaseXiZV()->XiCopieGroupeUtilisateur(), BaseXiZV()->XiCopieUtilisateur(), destinataire,
                            AX.Destinataire, AErreur);
}

void TNetDemandeReservationDestinataire::SerialiserArticle(const TypeDemandeReservationDestinataire& AX,
                                                           TypeNetDemandeReservationDestinataire& ANet,
                                                           TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  if (!BaseXiZV()) return;
  // The pair starts at zero and is assigned to the packed line in one go once translated.
  TypeNetAdministre destinataire{};
  AdministreEnNetAdministre(BaseXiZV()->XiCopieGroupeUtilisateur(), BaseXiZV()->XiCopieUtilisateur(),
                            AX.Destinataire, destinataire, AErreur);
  ANet.NetDestinataire = destinataire;
}

// --- SQL descriptions ---

ZV_STRUCTURE_NET_ZV(
    TNetDemandeReservation, u"ZTV_DEMANDERESERVATION", ColonneNet<&TypeNetDemandeReservation::Ident>(u"IDENT"),
    ColonneNet<&TypeNetDemandeReservation::GenreDemandeur>(u"GENREDEMANDEUR"),
    ColonneNetCalculee(u"IDENTRESSOURCEDEMANDEUR", TypeColonneNetZV::Reference).NonNulle(),
    ColonneNet<&TypeNetDemandeReservation::DureeDemande>(u"DUREEDEMANDE"),
    ColonneNet<&TypeNetDemandeReservation::DomaineDemande>(u"DOMAINEDEMANDE"),
    ColonneNet<&TypeNetDemandeReservation::IdentTypologie>(u"IDENTTYPOLOGIE").Fk(u"FK_DEMANDERESERVATIONTYPO"),
    ColonneNet<&TypeNetDemandeReservation::IdentMatiere>(u"IDENTMATIERE").Fk(u"FK_DEMANDERESERVATIONMATIERE"),
    ColonneNet<&TypeNetDemandeReservation::Effectif>(u"EFFECTIF"),
    ColonneNet<&TypeNetDemandeReservation::IdentSite>(u"IDENTSITE").Fk(u"FK_DEMANDERESERVATIONSITE"),
    ColonneNet<&TypeNetDemandeReservation::IdentCalendrier>(u"IDENTCALENDRIER").Fk(u"FK_DEMANDERESERVCALENDRIER"),
    ColonneNetCalculee(u"PERIODECALENDRIER", TypeColonneNetZV::Chaine, 50),
    ColonneNet<&TypeNetDemandeReservation::Place>(u"PLACE"),
    ColonneNet<&TypeNetDemandeReservation::EtatLorsDemande>(u"ETATLORSDEMANDE"),
    ColonneNet<&TypeNetDemandeReservation::DateDemande>(u"DATEDEMANDE"),
    ColonneNet<&TypeNetDemandeReservation::EtatDemande>(u"ETATDEMANDE"),
    ColonneNet<&TypeNetDemandeReservation::DateReponse>(u"DATEREPONSE"),
    ColonneNet<&TypeNetDemandeReservation::IdentTraiteePar>(u"IDENTTRAITEEPAR").Fk(u"FK_DEMANDERESERVTRAITEEPAR"),
    ColonneNet<&TypeNetDemandeReservation::IdentCours>(u"IDENTCOURS").Fk(u"FK_DEMANDERESERVATIONCOURS"),
    ColonneNetCalculee(u"OBJET", TypeColonneNetZV::Chaine, 50),
    ColonneNet<&TypeNetDemandeReservation::CommentaireDemandeur>(u"COMMENTAIREDEMANDEUR", 255),
    ColonneNet<&TypeNetDemandeReservation::MotifTransfert>(u"MOTIFTRANSFERT", 255),
    ColonneNet<&TypeNetDemandeReservation::IdentTransfererPar>(u"IDENTTRANSFERERPAR")
        .Fk(u"FK_DEMANDERESERVTRANSFERPAR"))

void TNetDemandeReservation::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  // The base class fills the columns tied to a field; the computed ones have to be set here.
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  const auto& net = *static_cast<const TypeNetDemandeReservation*>(ANetArticle);
  // A column absent from the dictionary is skipped. The ident may be a teacher's or a user copy's:
  // GENREDEMANDEUR tells which table it belongs to.
  if (TStructureChamp* c = AChamps.GetChamp(u"IDENTRESSOURCEDEMANDEUR")) c->SetValeur(net.IdentNumeroDemandeur);
  if (TStructureChamp* c = AChamps.GetChamp(u"PERIODECALENDRIER")) {
    Chaine texte;
    GenreCalendrierToStr(net.PeriodeCalendrier, texte);
    c->SetValeur(texte);
  }
}

// The recipient's ident and genre both lie inside the single field `NetDestinataire`, so their
// columns are computed and not tied to a field of the line.
ZV_STRUCTURE_NET_PK_ZV(
    TNetDemandeReservationDestinataire, u"ZTV_DEMANDERESERVATIONDESTIN", u"PK_ZTV_DEMANDERESERVDESTIN",
    ColonneNet<&TypeNetDemandeReservationDestinataire::Ident>(u"IDENT"),
    ColonneNet<&TypeNetDemandeReservationDestinataire::IdentDemandeReservation>(u"IDENTDEMANDERESERVATION")
        .NonNulle()
        .Fk(u"FK_DEMANDERESDESTINDEMANDERES"),
    // Group recipients too point at the user copies, as the product's other
    // programs describe it.
    ColonneNetCalculee(u"IDENTDESTINATAIRE", TypeColonneNetZV::Reference)
        .NonNulle()
        .Vers(u"TXiCopieUtilisateur")
        .Fk(u"FK_DEMANDERESDESTINDESTIN"),
    ColonneNetCalculee(u"GENREDESTINATAIRE", TypeColonneNetZV::Cardinal))

void TNetDemandeReservationDestinataire::GetValeursStructure(const TDictionnaireStructureChamp& AChamps,
                                                             const void* ANetArticle) {
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  const TypeNetAdministre destinataire = static_cast<const TypeNetDemandeReservationDestinataire*>(ANetArticle)->NetDestinataire;
  const uint32_t ident = destinataire.IdentAdministre;
  // Widened to a 32-bit number so that the column gets a figure: a user copy of ident 12 gives 12
  // and 1.
  const uint32_t genre = destinataire.Genre;
  if (TStructureChamp* c = AChamps.GetChamp(u"IDENTDESTINATAIRE")) c->SetValeur(ident);
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREDESTINATAIRE")) c->SetValeur(genre);
}

// Each column here is tied to a field of the line, so this table needs no `GetValeursStructure` of
// its own, and neither does the sub-family table that follows.
ZV_STRUCTURE_NET_ZV(
    TNetDemandeReservationRessource, u"ZTV_DEMANDERESERVATIONRESS",
    ColonneNet<&TypeNetDemandeReservationRessource::Ident>(u"IDENT"),
    ColonneNet<&TypeNetDemandeReservationRessource::IdentDemandeReservation>(u"IDENTDEMANDERESERVATION")
        .NonNulle()
        .Fk(u"FK_DEMANDERESRESSEDEMANDERES"),
    ColonneNet<&TypeNetDemandeReservationRessource::IdentRessource>(u"IDENTRESSOURCE")
        .NonNulle()
        .Fk(u"FK_DEMANDERESERVATIONRESSRESS"),
    ColonneNet<&TypeNetDemandeReservationRessource::DomaineRessource>(u"DOMAINERESSOURCE"),
    ColonneNet<&TypeNetDemandeReservationRessource::EtatRessourceDemande>(u"ETATRESSOURCEDEMANDE"))

ZV_STRUCTURE_NET_PK_ZV(
    TNetDemandeReservationSousFamille, u"ZTV_DEMANDERESERVATIONFAMILLE", u"PK_ZTV_DEMRESFAMILLE",
    ColonneNet<&TypeNetDemandeReservationSousFamille::Ident>(u"IDENT"),
    ColonneNet<&TypeNetDemandeReservationSousFamille::IdentDemandeReservation>(u"IDENTDEMANDERESERVATION")
        .NonNulle()
        .Fk(u"FK_DEMRESFAMILLEDEMRES")
        .Unique(u"IX_ZTV_DEMRESFAMILLE"),
    ColonneNet<&TypeNetDemandeReservationSousFamille::IdentSousFamille>(u"IDENTSOUSFAMILLE")
        .NonNulle()
        .Fk(u"FK_DEMRESFAMILLESOUSFAMILLE")
        .Unique(u"IX_ZTV_DEMRESFAMILLE"))
