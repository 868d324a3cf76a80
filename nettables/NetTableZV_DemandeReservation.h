// The room reservation requests on the network (rows 62 to 65 of the
// product net base): the requests, their rooms, their recipients and their
// sub-families.
//
// A request (written field by field, in this order): Ident, DureeDemande,
// GenreDemandeur, IdentNumeroDemandeur, DomaineDemande (8 bytes),
// IdentTypologie, IdentMatiere, Effectif, IdentSite, IdentCalendrier,
// PeriodeCalendrier, Place, EtatLorsDemande, DateDemande (8-byte double),
// EtatDemande, DateReponse, IdentTraiteePar, IdentCours,
// CommentaireDemandeur, MotifTransfert, IdentTransfererPar. Each
// enumeration goes as its ordinal on 4 bytes: one outside its type fails
// the write (EExceptionEcritureFichier) and, read, drops the article (the
// reading goes on with the next one), so that a requester of no known
// genre never reaches the table. The requester is a teacher (Ressource)
// for `ddrProfesseur`, a user copy for `ddrUtilisateur`, and is required.
// The typology, subject, site, calendar and course are optional; the user
// copies that answered and transferred the request are read leniently (a
// copy may be gone: no copy, silently) and written strictly (a number that
// names no copy is an error). A request that arrives as a creation (a load
// or a creation order) is in the connected user's extraction
// (`EstExtrait`); a modification leaves the local choice alone.
//
// The lines (fixed blocks): a room line is 21 bytes (Ident 0,
// IdentDemandeReservation 4, IdentRessource 8, DomaineRessource 12,
// EtatRessourceDemande 20), a sub-family line 12 (Ident 0,
// IdentDemandeReservation 4, IdentSousFamille 8), a recipient line 13
// (Ident 0, IdentDemandeReservation 4, then the recipient's 5 bytes: its
// genre 8, 0 a user-group copy, 1 a user copy, and the copy's ident 9);
// every reference of theirs is required. The recipient goes through the
// administered person's stored pair (nettables/Type_NetAdministre.h): a
// copy gone from the base loads as number 0 without error, one written
// with no copy gives ident 0 and "Numero d'administré invalide !", a genre
// other than 0 or 1 "Valeur hors bornes TypeGenreAdministre (%d)".
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), a request read, whatever its layout, is
// translated to the new grid (`TraduireDemandeReservation`): its duration
// scaled by the places per hour (at least 1, at most a day), its place
// moved to the same day and hour; a place whose day is no longer worked, or
// whose end passes the new day's end, becomes no place
// (KPlaceCreneauInvalide). The older layouts are in
// nettables/NetTableZV_DemandeReservationAnciennes.h.
//
// SQL: "ZTV_DEMANDERESERVATION", "ZTV_DEMANDERESERVATIONDESTIN",
// "ZTV_DEMANDERESERVATIONRESS" and "ZTV_DEMANDERESERVATIONFAMILLE"; the
// enumerations as their identifiers (the calendar period "gcP1" to "gcP5"),
// a recipient's genre as its number; "OBJET" is never filled, and the
// requester has no foreign key (its table goes by its genre).
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_DemandeReservationDestinataire.h"
#include "model/tables/TableZV_DemandeReservationRessource.h"
#include "model/tables/TableZV_DemandeReservationSousFamille.h"
#include "nettables/NetXiZV.h"
#include "nettables/Type_NetAdministre.h"

class TParametresTemps;

struct TypeNetDemandeReservation {
  uint32_t Ident;
  uint32_t DureeDemande;
  TypeDemandeurDemandeReservation GenreDemandeur;
  uint32_t IdentNumeroDemandeur;
  TypeDomaine DomaineDemande;
  uint32_t IdentTypologie;
  uint32_t IdentMatiere;
  uint32_t Effectif;
  uint32_t IdentSite;
  uint32_t IdentCalendrier;
  TypeGenreCalendrier PeriodeCalendrier;
  uint32_t Place;
  TypeEtatLorsDemande EtatLorsDemande;
  TDateTime DateDemande;
  TypeEtatDemandeReservation EtatDemande;
  TDateTime DateReponse;
  uint32_t IdentTraiteePar;
  uint32_t IdentCours;
  ChaineCompacte CommentaireDemandeur;
  ChaineCompacte MotifTransfert;
  uint32_t IdentTransfererPar;
};
ZV_ENREGISTREMENT(TypeNetDemandeReservation, (Ident, EstIdent()), (DureeDemande), (GenreDemandeur),
                  (IdentNumeroDemandeur), (DomaineDemande),
                  (IdentTypologie, ReferenceOptionnelle(u"TXiTypologieCours", "NumeroTypologie")),
                  (IdentMatiere, ReferenceOptionnelle(u"TXiMatiere", "NumeroMatiere")), (Effectif),
                  (IdentSite, ReferenceOptionnelle(u"TXiSite", "NumeroSite")),
                  (IdentCalendrier, ReferenceOptionnelle(u"TXiCalendrier", "NumeroCalendrier")),
                  (PeriodeCalendrier), (Place), (EtatLorsDemande), (DateDemande), (EtatDemande), (DateReponse),
                  (IdentTraiteePar, ReferenceSouple(u"TXiCopieUtilisateur", "TraiteePar")),
                  (IdentCours, ReferenceOptionnelle(u"TXiCours", "NumeroCours")), (CommentaireDemandeur),
                  (MotifTransfert), (IdentTransfererPar, ReferenceSouple(u"TXiCopieUtilisateur", "TransfererPar")))

// The request translated from the grid read (nettables/GrilleHoraireLueZV.h)
// to the grid of ATemps. False, the request untouched, when the grid read has
// no place per day or per hour (nothing to convert from).
bool TraduireDemandeReservation(TypeDemandeReservation& ADemande, const TParametresTemps& ATemps);

class TNetDemandeReservation : public TNetXiZVType<TypeDemandeReservation, TypeNetDemandeReservation> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetDemandeReservation& ANet, TypeDemandeReservation& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeDemandeReservation& AX, TypeNetDemandeReservation& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared columns, then the requester and the calendar period.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;

 private:
  // The table of the requester's genre; nil for another ordinal.
  TXiClientServeur_* TableDemandeur(TypeDemandeurDemandeReservation AGenre) const;
};

// The fixed lines are packed: their fields lie at the offsets declared.
#pragma pack(push, 1)
struct TypeNetDemandeReservationRessource {
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentRessource;
  TypeDomaine DomaineRessource;
  TypeEtatRessourceDemande EtatRessourceDemande;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationRessource, 21, (Ident, 0, EstIdent()),
                       (IdentDemandeReservation, 4,
                        ReferenceStricte(u"TXiDemandeReservation", "NumeroDemandeReservation")),
                       (IdentRessource, 8, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (DomaineRessource, 12), (EtatRessourceDemande, 20))

class TNetDemandeReservationRessource
    : public TNetXiZVType<TypeDemandeReservationRessource, TypeNetDemandeReservationRessource> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

struct TypeNetDemandeReservationSousFamille {
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentSousFamille;
};
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationSousFamille, 12, (Ident, 0, EstIdent()),
                       (IdentDemandeReservation, 4,
                        ReferenceStricte(u"TXiDemandeReservation", "NumeroDemandeReservation")),
                       (IdentSousFamille, 8, ReferenceStricte(u"TXiSousFamille", "NumeroSousFamille")))

class TNetDemandeReservationSousFamille
    : public TNetXiZVType<TypeDemandeReservationSousFamille, TypeNetDemandeReservationSousFamille> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

#pragma pack(push, 1)
struct TypeNetDemandeReservationDestinataire {
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  TypeNetAdministre NetDestinataire;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationDestinataire, 13, (Ident, 0, EstIdent()),
                       (IdentDemandeReservation, 4,
                        ReferenceStricte(u"TXiDemandeReservation", "NumeroDemandeReservation")),
                       (NetDestinataire, 8))

class TNetDemandeReservationDestinataire
    : public TNetXiZVType<TypeDemandeReservationDestinataire, TypeNetDemandeReservationDestinataire> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetDemandeReservationDestinataire& ANet, TypeDemandeReservationDestinataire& AX,
                           TRef<IErreur>& AErreur, T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeDemandeReservationDestinataire& AX, TypeNetDemandeReservationDestinataire& ANet,
                         TRef<IErreur>& AErreur, uint32_t ANumero) override;
  ZV_STRUCTURE_NET_DECLAREE
  // The declared columns, then the recipient: its copy's ident, its genre
  // as a number (0 a group, 1 a user).
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};
