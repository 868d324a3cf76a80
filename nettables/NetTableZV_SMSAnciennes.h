// The SMS templates and sent SMS of bases below 7.0.99 (rows 73 and 74):
// read only, written back in the current layouts. Both are packed blocks.
//
// Templates (`TNetSMSTypeAvant8_0_0`, 195 bytes): Ident (0),
// GenreDestinataire (Integer, 4: 1 students, any other teachers),
// Categorie (Integer, 8: 1 password, any other miscellaneous), Libelle
// (ANSI short string of 20, 12), Texte (ANSI short string of 160, 33),
// EstDefaut (194). The template whose label is exactly the translated
// example's becomes the built-in example; each is used by ZENTAVIO alone,
// with the students' visibility when it is for students.
//
// Sent SMS (`TNetSMSEnvoyeAvant8_0_0`, 335 bytes): Ident (0), PNSMID (ANSI
// short string of 15, 4), DateEnvoi (20), GenreDestinataire (Integer, 28),
// IdentDestinataire (32), IdentSMSType (36, 0 for none), Telephone (ANSI
// short string of 20, 40), CodeStatut (61), Erreur (ANSI short string of
// 100, 65), Cout (166), Texte (ANSI short string of 160, 174). The
// recipient (an ident of 0 is an error) is also the person the SMS is
// about, with the display names the rules give (`IReglesReseauZV`); the
// template's label is the template's (none: empty); ZENTAVIO sent it.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_SMSEnvoye.h"
#include "nettables/NetTableZV_SMSType.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetSMSTypeAvant8_0_0 {
  uint32_t Ident;
  int32_t GenreDestinataire;
  int32_t Categorie;
  TypeChaineCourte20Ansi Libelle;
  TypeChaineCourte160Ansi Texte;
  bool EstDefaut;
};
struct TypeNetSMSEnvoyeAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourte15Ansi PNSMID;
  TDateTime DateEnvoi;
  int32_t GenreDestinataire;
  uint32_t IdentDestinataire;
  uint32_t IdentSMSType;
  TypeChaineCourte20Ansi Telephone;
  int32_t CodeStatut;
  TypeChaineCourte100Ansi Erreur;
  double Cout;
  TypeChaineCourte160Ansi Texte;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetSMSTypeAvant8_0_0, 195, (Ident, 0), (GenreDestinataire, 4), (Categorie, 8),
                       (Libelle, 12), (Texte, 33), (EstDefaut, 194))
ZV_ENREGISTREMENT_FIXE(TypeNetSMSEnvoyeAvant8_0_0, 335, (Ident, 0), (PNSMID, 4), (DateEnvoi, 20),
                       (GenreDestinataire, 28), (IdentDestinataire, 32), (IdentSMSType, 36), (Telephone, 40),
                       (CodeStatut, 61), (Erreur, 65), (Cout, 166), (Texte, 174))

class TNetSMSTypeAvant8_0_0 : public TNetXiAncienne<TNetSMSTypeZV, TypeNetSMSTypeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetSMSTypeAvant8_0_0& AAncien, TypeNetSMSType& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetSMSEnvoyeAvant8_0_0 : public TNetXiAncienne<TNetSMSEnvoyeZV, TypeNetSMSEnvoyeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetSMSEnvoyeAvant8_0_0& AAncien, TypeSMSEnvoye& AX,
                          TRef<IErreur>& AErreur) override;
};
