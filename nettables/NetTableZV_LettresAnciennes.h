// The letter templates and sent letters of bases below 7.0.99 (rows 71 and
// 72): read only, written back in the current layouts. Both are packed
// blocks.
//
// Templates (`TNetLettreTypeAvant8_0_0`, 67 bytes): Ident (0), Libelle
// (ANSI short string of 40, 4), Categorie (Integer, 45: 1 password, any
// other miscellaneous), Destinataire (Integer, 49: 1 students, any other
// teachers), IdentFichierExterne (53), DateCreation (57), EstModifiable
// (65, not read), EstDefaut (66). The template whose label is exactly the
// translated default password template's becomes the built-in password
// template; every template gets no follow-up, the recipient kind as its
// target, ZENTAVIO as its only product, the students' visibility when it
// is for students, and its document counted present when it is among the
// templates' external files and not among the obsolete ones.
//
// Sent letters (`TNetLettreEnvoyeeAvant8_0_0`, 79 bytes): Ident (0),
// GenreDestinataire (Integer, 4: 1 student, any other teacher),
// IdentRessource (8: the recipient's ident in the resources or the
// students), Date (12), Commentaire (ANSI short string of 50, 20, not
// read), IdentFichierExterne (71), IdentLettreType (75). The recipient
// (an ident of 0 is an error) is also the person the letter is about; its
// names are the display names the rules give (`IReglesReseauZV`); the
// template's label and category are the template's (none: empty and
// miscellaneous); ZENTAVIO sent it.
//
// Thread contract: as the base's.
#pragma once

#include <cstring>

#include "nettables/NetTableZV_LettreEnvoyee.h"
#include "nettables/NetTableZV_LettreType.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetLettreTypeAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourte40Ansi Libelle;
  int32_t Categorie;
  int32_t Destinataire;
  uint32_t IdentFichierExterne;
  TDateTime DateCreation;
  bool EstModifiable;
  bool EstDefaut;
};
struct TypeNetLettreEnvoyeeAvant8_0_0 {
  uint32_t Ident;
  int32_t GenreDestinataire;
  uint32_t IdentRessource;
  TDateTime Date;
  TypeChaineCourte50Ansi Commentaire;
  uint32_t IdentFichierExterne;
  uint32_t IdentLettreType;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetLettreTypeAvant8_0_0, 67, (Ident, 0), (Libelle, 4), (Categorie, 45),
                       (Destinataire, 49), (IdentFichierExterne, 53), (DateCreation, 57), (EstModifiable, 65),
                       (EstDefaut, 66))
ZV_ENREGISTREMENT_FIXE(TypeNetLettreEnvoyeeAvant8_0_0, 79, (Ident, 0), (GenreDestinataire, 4),
                       (IdentRessource, 8), (Date, 12), (Commentaire, 20), (IdentFichierExterne, 71),
                       (IdentLettreType, 75))

// The value of a field of a packed layout, through an aligned copy (a
// packed layout puts fields at any offset).
template <class R, class T>
T ChampPacke(const R& AEnregistrement, T R::*AChamp) {
  T valeur;
  std::memcpy(static_cast<void*>(&valeur),
              reinterpret_cast<const char*>(&AEnregistrement) + DetailNetXiZV::OffsetChamp<R>(AChamp), sizeof valeur);
  return valeur;
}

// The recipient kind of a letter or SMS of the layouts below 7.0.99: 1 a
// student, any other value a teacher.
TypeGenreIndividuMessage GenreIndividuMessageAncien(int32_t AGenre);

class TNetLettreTypeAvant8_0_0 : public TNetXiAncienne<TNetLettreTypeZV, TypeNetLettreTypeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetLettreTypeAvant8_0_0& AAncien, TypeNetLettreType& ACourant,
                       TRef<IErreur>& AErreur) override;
  // The conversion, then whether its document is present.
  void DeserialiserAncien(const TypeNetLettreTypeAvant8_0_0& AAncien, TypeLettreType& AX,
                          TRef<IErreur>& AErreur) override;
};

class TNetLettreEnvoyeeAvant8_0_0 : public TNetXiAncienne<TNetLettreEnvoyeeZV, TypeNetLettreEnvoyeeAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetLettreEnvoyeeAvant8_0_0& AAncien, TypeLettreEnvoyee& AX,
                          TRef<IErreur>& AErreur) override;
};
