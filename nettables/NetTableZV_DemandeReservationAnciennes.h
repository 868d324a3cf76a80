// The layouts of the room reservation requests in bases older than 8.0.5,
// read only: a base is always written in the current layouts.
//
// - Requests of bases from 7.0.99 to 8.0.4 (`TNetDemandeReservationAvant8_5_0`),
//   written field by field: Ident, DureeDemande, IdentRessourceDemandeur,
//   then from DomaineDemande on as the current request (without the
//   requester's genre): the requester is always a teacher.
// - Requests of bases below 7.0.99 (`TNetDemandeReservationAvant8_0_0`): a
//   packed block of 102 bytes (a position, not read, then the ident, the
//   teacher, the duration, the weeks, typology, subject, head count, site,
//   place, the state when asked (1 byte), the date asked, the state (1 byte),
//   the date answered, the login of the user who answered in the older
//   scrambled form (36 bytes) and the course). A request validated or
//   refused is answered by the user copy of that login (created when
//   missing); in another state by none. No calendar, comment nor reason of
//   transfer.
// - Lines of bases below 7.0.99: each after a position, not read. A room
//   line (17 bytes) has no weeks of its own: it takes those of its request,
//   which is therefore read before it; a line whose request is not in the
//   base is dropped. A recipient line (49 bytes) names its group by its
//   name (a short string of 32 characters) or its user by the older
//   scrambled login (36 bytes), the copy created when missing. A sub-family
//   line is 16 bytes.
//
// Every layout then takes the current reading's steps (references,
// extraction, the translation to a converted time grid).
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_DemandeReservation.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetDemandeReservationAvant8_5_0 {
  uint32_t Ident;
  uint32_t DureeDemande;
  uint32_t IdentRessourceDemandeur;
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
  Chaine CommentaireDemandeur;
  Chaine MotifTransfert;
  uint32_t IdentTransfererPar;
};
ZV_ENREGISTREMENT(TypeNetDemandeReservationAvant8_5_0, (Ident), (DureeDemande), (IdentRessourceDemandeur),
                  (DomaineDemande), (IdentTypologie), (IdentMatiere), (Effectif), (IdentSite), (IdentCalendrier),
                  (PeriodeCalendrier), (Place), (EtatLorsDemande), (DateDemande), (EtatDemande), (DateReponse),
                  (IdentTraiteePar), (IdentCours), (CommentaireDemandeur), (MotifTransfert), (IdentTransfererPar))

#pragma pack(push, 1)
struct TypeNetDemandeReservationAvant8_0_0 {
  int32_t Position;
  uint32_t Ident;
  uint32_t IdentRessourceDemandeur;
  uint32_t DureeDemande;
  TypeDomaine DomaineDemande;
  uint32_t IdentTypologie;
  uint32_t IdentMatiere;
  uint32_t Effectif;
  uint32_t IdentSite;
  uint32_t Place;
  TypeEtatLorsDemande EtatLorsDemande;
  TDateTime DateDemande;
  TypeEtatDemandeReservation EtatDemande;
  TDateTime DateReponse;
  std::array<uint8_t, 36> TraiteePar;
  uint32_t IdentCours;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationAvant8_0_0, 102, (Position, 0), (Ident, 4),
                       (IdentRessourceDemandeur, 8), (DureeDemande, 12), (DomaineDemande, 16), (IdentTypologie, 24),
                       (IdentMatiere, 28), (Effectif, 32), (IdentSite, 36), (Place, 40), (EtatLorsDemande, 44),
                       (DateDemande, 45), (EtatDemande, 53), (DateReponse, 54), (TraiteePar, 62), (IdentCours, 98))

#pragma pack(push, 1)
struct TypeNetDemandeReservationRessourceAvant8_0_0 {
  int32_t Position;
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentRessource;
  TypeEtatRessourceDemande EtatRessourceDemande;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationRessourceAvant8_0_0, 17, (Position, 0), (Ident, 4),
                       (IdentDemandeReservation, 8), (IdentRessource, 12), (EtatRessourceDemande, 16))

#pragma pack(push, 1)
struct TypeNetDemandeReservationDestinataireAvant8_0_0 {
  int32_t Position;
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  TypeNetAdministreAnsi NetDestinataire;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationDestinataireAvant8_0_0, 49, (Position, 0), (Ident, 4),
                       (IdentDemandeReservation, 8), (NetDestinataire, 12))

struct TypeNetDemandeReservationSousFamilleAvant8_0_0 {
  int32_t Position;
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentSousFamille;
};
ZV_ENREGISTREMENT_FIXE(TypeNetDemandeReservationSousFamilleAvant8_0_0, 16, (Position, 0), (Ident, 4),
                       (IdentDemandeReservation, 8), (IdentSousFamille, 12))

class TNetDemandeReservationAvant8_5_0
    : public TNetXiAncienne<TNetDemandeReservation, TypeNetDemandeReservationAvant8_5_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetDemandeReservationAvant8_5_0& AAncien, TypeNetDemandeReservation& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetDemandeReservationAvant8_0_0
    : public TNetXiAncienne<TNetDemandeReservation, TypeNetDemandeReservationAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetDemandeReservationAvant8_0_0& AAncien, TypeNetDemandeReservation& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetDemandeReservationRessourceAvant8_0_0
    : public TNetXiAncienne<TNetDemandeReservationRessource, TypeNetDemandeReservationRessourceAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetDemandeReservationRessourceAvant8_0_0& AAncien,
                       TypeNetDemandeReservationRessource& ACourant, TRef<IErreur>& AErreur) override;
};

class TNetDemandeReservationDestinataireAvant8_0_0
    : public TNetXiAncienne<TNetDemandeReservationDestinataire, TypeNetDemandeReservationDestinataireAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetDemandeReservationDestinataireAvant8_0_0& AAncien,
                          TypeDemandeReservationDestinataire& AX, TRef<IErreur>& AErreur) override;
};

class TNetDemandeReservationSousFamilleAvant8_0_0
    : public TNetXiAncienne<TNetDemandeReservationSousFamille, TypeNetDemandeReservationSousFamilleAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
