// The layouts of the resource table written by older versions of the
// product, read only (a base is always written in the current layout).
//
// - `TypeNetRessourceAvant5_0_99`, `TypeNetRessourceAvant7_0_0` (560
//   bytes, aligned): a 184-byte head (texts, the partition's ident, head
//   counts, limits, the 7-byte week set, the owner's user name of 4
//   characters, the ident, the genre), then a part that depends on the
//   genre: a teacher's quotas, civility and status by position, personal
//   data and town by position; a group's, class's, TD group's or option's
//   calendar and curriculum by position; a room's size, protection and
//   site. The 7.0.0 one adds the published flag.
// - `TypeNetRessourceAvant7_0_2` (656) and `TypeNetRessourceAvant8_0_0`
//   (678, the mobile's dialling code and the consent to text messages):
//   packed, every field present, references by ident, the owner by his old
//   36-byte scrambled login.
// - `TypeNetRessourceAvant_8_0_5`: the current fields, field by field, with
//   an address without province.
//
// Short strings are ANSI: a stored length beyond the capacity refuses the
// article, and a genre or an enumeration out of its type too.
//
// Conversion of the blocks (the current reading's rules otherwise): no CAS
// identifier; the owner's user copy found or created by its name (the login
// unscrambled only into that name, never traced); a teacher's password
// carried as stored; the dialling code "33" before 8.0.0; the week set's
// filler cleared in the two oldest; published always in the 5.0.99 layout;
// no protection but for a room; the day limits from 7.0.2, the text
// messages from 8.0.0; the civility the empty one by default (a teacher
// with no name in the 5.0.99 layout takes it without looking), the status 0
// for 0 and the one nearest 0.4887 when not found; the calendar of a group
// the default one by default (position 0 in the 5.0.99 layout: none).
// Two things older bases kept in the resource are converted once the
// articles exist (`TInfosConversionAvant8` of the resource table, made for
// the bases below 7.0.99): a class's, TD group's or option's curriculum
// becomes a resource-curriculum article right after it is stored; a
// partition that a resource belonged to is remembered by ident and becomes
// a resource-partition relation once the whole base is loaded.
//
// Only the 7.0.2 and 8.0.0 layouts translate their hour limits while a
// base of another time grid is read (`TraduireRessource`), as the current
// one does.
//
// Thread contract: as the base's.
#pragma once

#include <array>
#include <map>

#include "nettables/NetTableZV_EleveAnciennes.h"
#include "nettables/NetTableZV_Ressource.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
// A teacher's part of the two oldest layouts (from their byte 184).
struct TypeNetProfesseurAvant7_0_0 {
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t QuotiteT1MaxHebdo;
  int32_t QuotiteT1MaxCycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMoisDeTravail;
  int32_t QuotiteMensuelle;
  TypeModeCalculHS ModeCalculHS;
  std::array<uint8_t, 3> Remplissage33;
  int32_t PositionCivilite;
  int32_t PositionStatutProfesseur;
  TypeChaineCourteAnsi_<30> MotDePasse;
  TypeChaineCourteAnsi_<30> Prenom;
  TypeChaineCourteAnsi_<50> Email;
  TypeChaineCourteAnsi_<30> NomJF;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  int32_t PositionLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  std::array<uint8_t, 6> Remplissage362;
  TDateTime DateNaissance;
};
// A group's, class's, TD group's or option's part.
struct TypeNetPartieAvant7_0_0 {
  int32_t PositionCalendrier;
  int32_t PositionCursus;
  bool LiensSelonEleves;
};
// A room's part.
struct TypeNetSalleAvant7_0_0 {
  uint32_t NombreSalles;
  TypeProtectionAcces Protection;
  std::array<uint8_t, 3> Remplissage5;
  uint32_t IdentSite;
};
// The two oldest layouts: the head, then the genre's part.
struct TypeNetRessourceAvant5_0_99 {
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Nom;
  TypeChaineCourteAnsi_<16> Code;
  std::array<uint8_t, 3> Remplissage129;
  int32_t IdentPartition;
  int32_t TauxOccupation;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  uint32_t Famille;
  bool HorsEnseignement;
  std::array<uint8_t, 3> Remplissage153;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  std::array<uint8_t, 7> DomaineModifie;  // weeks 1..52
  TypeChaineCourteAnsi_<4> CodeProprietaire;
  uint32_t Ident;
  TypeGenreRessource Genre;
  std::array<uint8_t, 3> Remplissage181;
  std::array<uint8_t, 376> PartieDuGenre;
};
struct TypeNetRessourceAvant7_0_0 {
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Nom;
  TypeChaineCourteAnsi_<16> Code;
  std::array<uint8_t, 3> Remplissage129;
  int32_t IdentPartition;
  int32_t TauxOccupation;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  uint32_t Famille;
  bool EstPublie;
  bool HorsEnseignement;
  std::array<uint8_t, 2> Remplissage154;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  std::array<uint8_t, 7> DomaineModifie;
  TypeChaineCourteAnsi_<4> CodeProprietaire;
  uint32_t Ident;
  TypeGenreRessource Genre;
  std::array<uint8_t, 3> Remplissage181;
  std::array<uint8_t, 376> PartieDuGenre;
};

// The first 546 bytes of the 7.0.2 and 8.0.0 layouts.
struct TypeNetRessourceDebutAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<30> Nom;
  TypeChaineCourteAnsi_<16> Code;
  uint32_t IdentPartition;
  int32_t TauxOccupation;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  uint32_t Famille;
  bool EstPublie;
  bool HorsEnseignement;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  TypeDomaine DomaineModifie;
  std::array<uint8_t, 36> LoginProprietaire;
  TypeGenreRessource Genre;
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t QuotiteT1MaxHebdo;
  int32_t QuotiteT1MaxCycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMoisDeTravail;
  int32_t QuotiteMensuelle;
  TypeModeCalculHS ModeCalculHS;
  uint32_t IdentCivilite;
  uint32_t IdentStatut;
  TypeChaineCourteAnsi_<30> MotDePasse;
  TypeChaineCourteAnsi_<30> Prenom;
  TypeChaineCourteAnsi_<50> Email;
  TypeChaineCourteAnsi_<30> NomJF;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  uint32_t IdentLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
};
// Their last 89 bytes (the 8.0.0 one then adds a Boolean).
struct TypeNetRessourceFinAvant8_0_0 {
  TDateTime DateNaissance;
  uint32_t IdentCalendrier;
  uint32_t IdentCursus;
  bool LiensSelonEleves;
  uint32_t NombreSalles;
  TypeProtectionAcces Protection;
  uint32_t IdentSite;
  TypeChaineCourteAnsi_<50> EmailResponsable;
  int32_t JoursParAnMaximum;
  int32_t JoursParSemaineMaximum;
  int32_t DemiJoursParSemaineMaximum;
};
struct TypeNetRessourceAvant7_0_2 {
  TypeNetRessourceDebutAvant8_0_0 Debut;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeNetRessourceFinAvant8_0_0 Fin;
};
struct TypeNetRessourceAvant8_0_0 {
  TypeNetRessourceDebutAvant8_0_0 Debut;
  TypeChaineCourteAnsi_<20> IndicatifPortable;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeNetRessourceFinAvant8_0_0 Fin;
  bool AvecReceptionSMS;
};
#pragma pack(pop)

ZV_ENREGISTREMENT_FIXE(TypeNetProfesseurAvant7_0_0, 376, (QuotiteService, 0), (QuotiteT1, 4), (QuotiteT1MaxHebdo, 8),
                       (QuotiteT1MaxCycle, 12), (QuotiteT2, 16), (QuotiteT3, 20), (NombreMoisDeTravail, 24),
                       (QuotiteMensuelle, 28), (ModeCalculHS, 32), (Remplissage33, 33), (PositionCivilite, 36),
                       (PositionStatutProfesseur, 40), (MotDePasse, 44), (Prenom, 75), (Email, 106), (NomJF, 157),
                       (Adresse1, 188), (Adresse2, 249), (CodePostal, 310), (PositionLieu, 316),
                       (TelephoneFixe, 320), (TelephonePortable, 341), (Remplissage362, 362), (DateNaissance, 368))
ZV_ENREGISTREMENT_FIXE(TypeNetPartieAvant7_0_0, 9, (PositionCalendrier, 0), (PositionCursus, 4),
                       (LiensSelonEleves, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetSalleAvant7_0_0, 12, (NombreSalles, 0), (Protection, 4), (Remplissage5, 5),
                       (IdentSite, 8))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceAvant5_0_99, 560, (Identifiant, 0), (Nom, 81), (Code, 112),
                       (Remplissage129, 129), (IdentPartition, 132), (TauxOccupation, 136), (EffectifSaisi, 140),
                       (EffectifCalcule, 144), (Famille, 148), (HorsEnseignement, 152), (Remplissage153, 153),
                       (MaxHeuresJour, 156), (MaxHeuresHebdo, 160), (DomaineModifie, 164), (CodeProprietaire, 171),
                       (Ident, 176), (Genre, 180), (Remplissage181, 181), (PartieDuGenre, 184))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceAvant7_0_0, 560, (Identifiant, 0), (Nom, 81), (Code, 112),
                       (Remplissage129, 129), (IdentPartition, 132), (TauxOccupation, 136), (EffectifSaisi, 140),
                       (EffectifCalcule, 144), (Famille, 148), (EstPublie, 152), (HorsEnseignement, 153),
                       (Remplissage154, 154), (MaxHeuresJour, 156), (MaxHeuresHebdo, 160), (DomaineModifie, 164),
                       (CodeProprietaire, 171), (Ident, 176), (Genre, 180), (Remplissage181, 181),
                       (PartieDuGenre, 184))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceDebutAvant8_0_0, 546, (Ident, 0), (Identifiant, 4), (Nom, 85), (Code, 116),
                       (IdentPartition, 133), (TauxOccupation, 137), (EffectifSaisi, 141), (EffectifCalcule, 145),
                       (Famille, 149), (EstPublie, 153), (HorsEnseignement, 154), (MaxHeuresJour, 155),
                       (MaxHeuresHebdo, 159), (DomaineModifie, 163), (LoginProprietaire, 171), (Genre, 207),
                       (QuotiteService, 208), (QuotiteT1, 212), (QuotiteT1MaxHebdo, 216), (QuotiteT1MaxCycle, 220),
                       (QuotiteT2, 224), (QuotiteT3, 228), (NombreMoisDeTravail, 232), (QuotiteMensuelle, 236),
                       (ModeCalculHS, 240), (IdentCivilite, 241), (IdentStatut, 245), (MotDePasse, 249),
                       (Prenom, 280), (Email, 311), (NomJF, 362), (Adresse1, 393), (Adresse2, 454),
                       (CodePostal, 515), (IdentLieu, 521), (TelephoneFixe, 525))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceFinAvant8_0_0, 89, (DateNaissance, 0), (IdentCalendrier, 8),
                       (IdentCursus, 12), (LiensSelonEleves, 16), (NombreSalles, 17), (Protection, 21),
                       (IdentSite, 22), (EmailResponsable, 26), (JoursParAnMaximum, 77),
                       (JoursParSemaineMaximum, 81), (DemiJoursParSemaineMaximum, 85))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceAvant7_0_2, 656, (Debut, 0), (TelephonePortable, 546), (Fin, 567))
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceAvant8_0_0, 678, (Debut, 0), (IndicatifPortable, 546),
                       (TelephonePortable, 567), (Fin, 588), (AvecReceptionSMS, 677))

struct TypeNetRessourceAvant_8_0_5 {
  uint32_t Ident;
  Chaine Identifiant;
  Chaine IdentifiantCAS;
  Chaine Nom;
  Chaine Code;
  int32_t TauxOccupation;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  bool EstPublie;
  bool HorsEnseignement;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  TypeDomaine DomaineModifie;
  uint32_t IdentProprietaire;
  TypeGenreRessource Genre;
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t QuotiteT1MaxHebdo;
  int32_t QuotiteT1MaxCycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMoisDeTravail;
  int32_t QuotiteMensuelle;
  TypeModeCalculHS ModeCalculHS;
  uint32_t IdentCivilite;
  uint32_t IdentStatut;
  Chaine MotDePasse;
  Chaine Prenom;
  Chaine Email;
  Chaine NomJF;
  TypeNetAdresseAvant_8_0_5 Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  uint32_t IdentCalendrier;
  bool LiensSelonEleves;
  uint32_t NombreSalles;
  TypeProtectionAcces Protection;
  uint32_t IdentSite;
  Chaine EmailResponsable;
  int32_t JoursParAnMaximum;
  int32_t JoursParSemaineMaximum;
  int32_t DemiJoursParSemaineMaximum;
  bool AvecReceptionSMS;
  bool AccessibleALaReservation;
};
ZV_ENREGISTREMENT(TypeNetRessourceAvant_8_0_5, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS), (Nom), (Code),
                  (TauxOccupation), (EffectifSaisi), (EffectifCalcule), (EstPublie), (HorsEnseignement),
                  (MaxHeuresJour), (MaxHeuresHebdo), (DomaineModifie), (IdentProprietaire), (Genre),
                  (QuotiteService), (QuotiteT1), (QuotiteT1MaxHebdo), (QuotiteT1MaxCycle), (QuotiteT2), (QuotiteT3),
                  (NombreMoisDeTravail), (QuotiteMensuelle), (ModeCalculHS), (IdentCivilite), (IdentStatut),
                  (MotDePasse, Secret()), (Prenom), (Email), (NomJF), (Adresse), (Telephone), (InfoNaissance),
                  (IdentCalendrier), (LiensSelonEleves), (NombreSalles), (Protection), (IdentSite),
                  (EmailResponsable), (JoursParAnMaximum), (JoursParSemaineMaximum), (DemiJoursParSemaineMaximum),
                  (AvecReceptionSMS), (AccessibleALaReservation))

// The four block layouts: one conversion, by what each layout holds.
template <class TNetAncien>
class TNetRessourceAncienneBloc : public TNetXiAncienne<TNetRessource, TNetAncien> {
  using Base = TNetXiAncienne<TNetRessource, TNetAncien>;

 public:
  using Base::Base;
  void DeserialiserAncien(const TNetAncien& AAncien, TypeRessource& AX, TRef<IErreur>& AErreur) override;
  // A group's curriculum, once the group is stored.
  void FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero, TRef<IErreur>& AErreur,
                                   void* AArticle) override;

 private:
  // The curriculum and calendar of the class, TD group or option converted
  // last (0: none).
  uint32_t FCursusLu = 0, FCalendrierLu = 0;
};

#define ZV_NET_RESSOURCE_ANCIENNES_BLOCS(F) F(5_0_99) F(7_0_0) F(7_0_2) F(8_0_0)
#define ZV_PP_NET_RESSOURCE_ANCIENNE(V)                                                  \
  class TNetRessourceAvant##V : public TNetRessourceAncienneBloc<TypeNetRessourceAvant##V> { \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                          \
   public:                                                                               \
    using TNetRessourceAncienneBloc::TNetRessourceAncienneBloc;                          \
  };
ZV_NET_RESSOURCE_ANCIENNES_BLOCS(ZV_PP_NET_RESSOURCE_ANCIENNE)
#undef ZV_PP_NET_RESSOURCE_ANCIENNE

class TNetRessourceAvant_8_0_5 : public TNetXiAncienne<TNetRessource, TypeNetRessourceAvant_8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetRessourceAvant_8_0_5& AAncien, TypeNetRessource& ACourant,
                       TRef<IErreur>& AErreur) override;
};
