// The layouts of the student table written by older versions of the
// product, read only (a base is always written in the current layout).
//
// Fixed blocks, read as their bytes (short strings ANSI: a length byte,
// then the capacity's bytes; a stored length beyond the capacity refuses the
// article):
// - `TypeNetEleveAvant5_0_9`, `TypeNetEleveAvant7_0_0` (536 bytes): an ident,
//   then the texts, the town, town of birth, nationality and admission mode
//   by their position in their table's stream; the password in its old
//   scrambled form of 12 characters; the owner by his user name. The 7.0.0
//   one adds the published flag.
// - `TypeNetEleveAvant7_0_2` (551), `TypeNetEleveAvant7_0_5` (573, the
//   mobile's dialling code and the consent to text messages) and
//   `TypeNetEleveAvant8_0_0` (577, the civility's ident): packed, references
//   by ident, the password in its old scrambled form of 15 characters, the
//   owner by his old 36-byte scrambled login.
// - `TypeNetEleveAvant_8_0_5`: the current fields, field by field, with an
//   address without province.
//
// Conversion of the fixed blocks: no CAS identifier, no third or fourth
// address line, no country nor province in the address; the civility is the
// empty one (the 8.0.0 layout's ident: 0 stays 0, an unknown one is the
// empty civility); the dialling code "33" before 7.0.5; published always in
// the 5.0.9 layout; the password turned into the current scrambled form
// (never unscrambled); the owner's user copy found or created by name (the
// login unscrambled only into that name, never traced); the text messages
// refused before 7.0.5; every other reference 0 when 0 or not found,
// silently. A student read is neither extracted nor hidden.
//
// Thread contract: as the base's.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "nettables/NetHelperZV_Adresse.h"
#include "nettables/NetTableZV_Eleve.h"
#include "nettables/NetXiAncienZV.h"

// A value of a packed layout copied out of its bytes (a field at any offset
// is never bound to a reference).
template <class T>
T ValeurPackee(const void* AOctets) {
  T v;
  std::memcpy(static_cast<void*>(&v), AOctets, sizeof v);
  return v;
}
#define ZV_VALEUR_PACKEE(CHAMP) ValeurPackee<std::remove_cvref_t<decltype(CHAMP)>>(static_cast<const void*>(&(CHAMP)))

#pragma pack(push, 1)
// The first 513 bytes of the two oldest layouts.
struct TypeNetEleveDebutAvant7_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<25> Nom;
  TypeChaineCourteAnsi_<25> NomJF;
  TypeChaineCourteAnsi_<25> Prenom;
  uint8_t NonLu163;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  uint32_t PositionLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeChaineCourteAnsi_<16> NumeroNational;
  std::array<uint8_t, 5> NonLu355;
  TDateTime DateNaissance;
  uint32_t PositionLieuNaissance;
  uint32_t PositionPays;
  bool Sexe;
  std::array<uint8_t, 7> NonLu377;
  bool Redoublant;
  TypeChaineCourteAnsi_<60> Cursus;
  std::array<uint8_t, 2> NonLu446;
  uint32_t PositionModaliteAdmission;
  TypeChaineCourteAnsi_<60> Email;
};
struct TypeNetEleveAvant5_0_9 {
  TypeNetEleveDebutAvant7_0_0 Debut;
  std::array<uint8_t, 13> MotDePasse;  // old scrambled form, 12 characters
  TypeChaineCourteAnsi_<9> NomProprietaire;
};
struct TypeNetEleveAvant7_0_0 {
  TypeNetEleveDebutAvant7_0_0 Debut;
  bool EstPublie;
  std::array<uint8_t, 13> MotDePasse;
  TypeChaineCourteAnsi_<8> NomProprietaire;
};

struct TypeNetEleveAvant7_0_2 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<25> Nom;
  TypeChaineCourteAnsi_<25> NomJF;
  TypeChaineCourteAnsi_<25> Prenom;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  uint32_t IdentLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeChaineCourteAnsi_<16> NumeroNational;
  TDateTime DateNaissance;
  uint32_t IdentLieuNaissance;
  uint32_t IdentPays;
  bool Sexe;
  bool Redoublant;
  TypeChaineCourteAnsi_<60> Cursus;
  uint32_t IdentModaliteAdmission;
  TypeChaineCourteAnsi_<60> Email;
  bool EstPublie;
  std::array<uint8_t, 16> MotDePasse;  // old scrambled form, 15 characters
  std::array<uint8_t, 36> LoginProprietaire;
};
struct TypeNetEleveAvant7_0_5 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<80> Identifiant;
  TypeChaineCourteAnsi_<25> Nom;
  TypeChaineCourteAnsi_<25> NomJF;
  TypeChaineCourteAnsi_<25> Prenom;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  uint32_t IdentLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
  TypeChaineCourteAnsi_<20> IndicatifPortable;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeChaineCourteAnsi_<16> NumeroNational;
  TDateTime DateNaissance;
  uint32_t IdentLieuNaissance;
  uint32_t IdentPays;
  bool Sexe;
  bool Redoublant;
  TypeChaineCourteAnsi_<60> Cursus;
  uint32_t IdentModaliteAdmission;
  TypeChaineCourteAnsi_<60> Email;
  bool EstPublie;
  std::array<uint8_t, 16> MotDePasse;
  std::array<uint8_t, 36> LoginProprietaire;
  bool AvecReceptionSMS;
};
struct TypeNetEleveAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<80> Identifiant;
  uint32_t IdentCivilite;
  TypeChaineCourteAnsi_<25> Nom;
  TypeChaineCourteAnsi_<25> NomJF;
  TypeChaineCourteAnsi_<25> Prenom;
  TypeChaineCourteAnsi_<60> Adresse1;
  TypeChaineCourteAnsi_<60> Adresse2;
  TypeChaineCourteAnsi_<5> CodePostal;
  uint32_t IdentLieu;
  TypeChaineCourteAnsi_<20> TelephoneFixe;
  TypeChaineCourteAnsi_<20> IndicatifPortable;
  TypeChaineCourteAnsi_<20> TelephonePortable;
  TypeChaineCourteAnsi_<16> NumeroNational;
  TDateTime DateNaissance;
  uint32_t IdentLieuNaissance;
  uint32_t IdentPays;
  bool Sexe;
  bool Redoublant;
  TypeChaineCourteAnsi_<60> Cursus;
  uint32_t IdentModaliteAdmission;
  TypeChaineCourteAnsi_<60> Email;
  bool EstPublie;
  std::array<uint8_t, 16> MotDePasse;
  std::array<uint8_t, 36> LoginProprietaire;
  bool AvecReceptionSMS;
};
#pragma pack(pop)

ZV_ENREGISTREMENT_FIXE(TypeNetEleveDebutAvant7_0_0, 513, (Ident, 0), (Identifiant, 4), (Nom, 85), (NomJF, 111),
                       (Prenom, 137), (NonLu163, 163), (Adresse1, 164), (Adresse2, 225), (CodePostal, 286),
                       (PositionLieu, 292), (TelephoneFixe, 296), (TelephonePortable, 317), (NumeroNational, 338),
                       (NonLu355, 355), (DateNaissance, 360), (PositionLieuNaissance, 368), (PositionPays, 372),
                       (Sexe, 376), (NonLu377, 377), (Redoublant, 384), (Cursus, 385), (NonLu446, 446),
                       (PositionModaliteAdmission, 448), (Email, 452))
ZV_ENREGISTREMENT_FIXE(TypeNetEleveAvant5_0_9, 536, (Debut, 0), (MotDePasse, 513), (NomProprietaire, 526))
ZV_ENREGISTREMENT_FIXE(TypeNetEleveAvant7_0_0, 536, (Debut, 0), (EstPublie, 513), (MotDePasse, 514),
                       (NomProprietaire, 527))
ZV_ENREGISTREMENT_FIXE(TypeNetEleveAvant7_0_2, 551, (Ident, 0), (Identifiant, 4), (Nom, 85), (NomJF, 111),
                       (Prenom, 137), (Adresse1, 163), (Adresse2, 224), (CodePostal, 285), (IdentLieu, 291),
                       (TelephoneFixe, 295), (TelephonePortable, 316), (NumeroNational, 337), (DateNaissance, 354),
                       (IdentLieuNaissance, 362), (IdentPays, 366), (Sexe, 370), (Redoublant, 371), (Cursus, 372),
                       (IdentModaliteAdmission, 433), (Email, 437), (EstPublie, 498), (MotDePasse, 499),
                       (LoginProprietaire, 515))
ZV_ENREGISTREMENT_FIXE(TypeNetEleveAvant7_0_5, 573, (Ident, 0), (Identifiant, 4), (Nom, 85), (NomJF, 111),
                       (Prenom, 137), (Adresse1, 163), (Adresse2, 224), (CodePostal, 285), (IdentLieu, 291),
                       (TelephoneFixe, 295), (IndicatifPortable, 316), (TelephonePortable, 337),
                       (NumeroNational, 358), (DateNaissance, 375), (IdentLieuNaissance, 383), (IdentPays, 387),
                       (Sexe, 391), (Redoublant, 392), (Cursus, 393), (IdentModaliteAdmission, 454), (Email, 458),
                       (EstPublie, 519), (MotDePasse, 520), (LoginProprietaire, 536), (AvecReceptionSMS, 572))
ZV_ENREGISTREMENT_FIXE(TypeNetEleveAvant8_0_0, 577, (Ident, 0), (Identifiant, 4), (IdentCivilite, 85), (Nom, 89),
                       (NomJF, 115), (Prenom, 141), (Adresse1, 167), (Adresse2, 228), (CodePostal, 289),
                       (IdentLieu, 295), (TelephoneFixe, 299), (IndicatifPortable, 320), (TelephonePortable, 341),
                       (NumeroNational, 362), (DateNaissance, 379), (IdentLieuNaissance, 387), (IdentPays, 391),
                       (Sexe, 395), (Redoublant, 396), (Cursus, 397), (IdentModaliteAdmission, 458), (Email, 462),
                       (EstPublie, 523), (MotDePasse, 524), (LoginProprietaire, 540), (AvecReceptionSMS, 576))

// The address of the layout before 8.0.5: no province.
struct TypeNetAdresseAvant_8_0_5 {
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t IdentLieu;
  uint32_t IdentPays;
};
ZV_ENREGISTREMENT(TypeNetAdresseAvant_8_0_5, (Adresse1), (Adresse2), (Adresse3), (Adresse4), (CodePostal),
                  (IdentLieu), (IdentPays))
// The current address, province 0.
TypeNetAdresse NetAdresseDepuisAvant_8_0_5(const TypeNetAdresseAvant_8_0_5& AAdresse);

struct TypeNetEleveAvant_8_0_5 {
  uint32_t Ident;
  Chaine Identifiant;
  Chaine IdentifiantCAS;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine NomJF;
  Chaine Prenom;
  TypeNetAdresseAvant_8_0_5 Adresse;
  TypeNetTelephoneEleve Telephone;
  Chaine NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfoAnnee InfoAnnee;
  Chaine Email;
  bool EstPublie;
  TypeMotDePasseCrypte Password;
  uint32_t IdentProprietaire;
  bool AvecReceptionSMS;
  bool DestinataireEnvoiInfo;
};
ZV_ENREGISTREMENT(TypeNetEleveAvant_8_0_5, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS), (IdentCivilite),
                  (Nom), (NomJF), (Prenom), (Adresse), (Telephone), (NumeroNational), (InfoNaissance), (InfoAnnee),
                  (Email), (EstPublie), (Password, Secret()), (IdentProprietaire), (AvecReceptionSMS),
                  (DestinataireEnvoiInfo))

// The fixed blocks: one conversion for the five, by what each layout holds.
template <class TNetAncien>
class TNetEleveAncienFixe : public TNetXiAncienne<TNetEleve, TNetAncien> {
 public:
  using TNetXiAncienne<TNetEleve, TNetAncien>::TNetXiAncienne;
  void DeserialiserAncien(const TNetAncien& AAncien, TypeEleve& AX, TRef<IErreur>& AErreur) override;
};

#define ZV_NET_ELEVE_ANCIENNES_FIXES(F) F(5_0_9) F(7_0_0) F(7_0_2) F(7_0_5) F(8_0_0)
#define ZV_PP_NET_ELEVE_ANCIENNE(V)                                            \
  class TNetEleveAvant##V : public TNetEleveAncienFixe<TypeNetEleveAvant##V> { \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                \
   public:                                                                     \
    using TNetEleveAncienFixe::TNetEleveAncienFixe;                            \
  };
ZV_NET_ELEVE_ANCIENNES_FIXES(ZV_PP_NET_ELEVE_ANCIENNE)
#undef ZV_PP_NET_ELEVE_ANCIENNE

class TNetEleveAvant_8_0_5 : public TNetXiAncienne<TNetEleve, TypeNetEleveAvant_8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetEleveAvant_8_0_5& AAncien, TypeNetEleve& ACourant, TRef<IErreur>& AErreur) override;
};
