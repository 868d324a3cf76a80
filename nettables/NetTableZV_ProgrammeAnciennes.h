// The older layouts of the programme and document tables (rows 57 to 60),
// read only.
// - Programmes before 7.0.99 (60 bytes): Ident, the name (ANSI, 40), the
//   owning resource, the programme's subject, unfolded; from 7.0.99 to
//   8.0.3, field by field: Ident, Nom, IdentRessource, IdentMatiere,
//   EstDeploye. The subject (0, or unknown: 0 with the translation error)
//   is no longer a programme's: once the programme is stored, the pair (its
//   number, the subject's) goes into the programme table's
//   `LDictionnaireConversionProgrammme8040`, which the reader of the base
//   empties before and after the reading.
// - Programme-resource relations before 8.0.4 (12 bytes): Ident, the
//   programme and the resource; their subject is the one the dictionary
//   holds for the programme (0 when none), their `IdentRPR` 1.
// - Programme contents before 7.0.99 (120 bytes): Ident, IdentProgramme,
//   the name (ANSI, 20), the description (ANSI, 80), NbSeance, NoOrdre.
// - Attached documents before 7.0.99 (268 bytes): Ident, the teacher, the
//   external file, the client path (ANSI, 255).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Programme.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetProgrammeAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<40> Nom;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  bool EstDeploye;
};
ZV_ENREGISTREMENT_FIXE(TypeNetProgrammeAvant8_0_0, 60, (Ident, 0), (Nom, 4), (IdentRessource, 48), (IdentMatiere, 52),
                       (EstDeploye, 56))

struct TypeNetProgrammeAvant8_0_4 {
  uint32_t Ident;
  Chaine Nom;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  bool EstDeploye;
};
ZV_ENREGISTREMENT(TypeNetProgrammeAvant8_0_4, (Ident, EstIdent()), (Nom), (IdentRessource), (IdentMatiere),
                  (EstDeploye))

// Both programme layouts: the current conversion, then the subject kept
// for the dictionary.
template <class TNetAncien>
class TNetProgrammeAncien : public TNetXiAncienne<TNetProgramme, TNetAncien> {
 public:
  using TNetXiAncienne<TNetProgramme, TNetAncien>::TNetXiAncienne;
  void DeserialiserAncien(const TNetAncien& AAncien, TypeProgramme& AX, TRef<IErreur>& AErreur) override;
  void FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero, TRef<IErreur>& AErreur,
                                   void* AArticle) override;

  // The subject number of the programme being read.
  uint32_t FSauvNumeroMatiere = 0;
};

#define ZV_PP_NET_PROGRAMME_ANCIEN(V)                                           \
  class TNetProgramme##V : public TNetProgrammeAncien<TypeNetProgramme##V> {    \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                  \
   public:                                                                      \
    using TNetProgrammeAncien::TNetProgrammeAncien;                             \
  };
ZV_PP_NET_PROGRAMME_ANCIEN(Avant8_0_0)
ZV_PP_NET_PROGRAMME_ANCIEN(Avant8_0_4)
#undef ZV_PP_NET_PROGRAMME_ANCIEN

struct TypeNetRelationProgrammeRessourceAvant8_0_4 {
  uint32_t Ident;
  uint32_t IdentProgramme;
  uint32_t IdentRessource;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRelationProgrammeRessourceAvant8_0_4, 12, (Ident, 0), (IdentProgramme, 4),
                       (IdentRessource, 8))
class TNetRelationProgrammeRessourceAvant8_0_4
    : public TNetXiAncienne<TNetRelationProgrammeRessource, TypeNetRelationProgrammeRessourceAvant8_0_4> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetRelationProgrammeRessourceAvant8_0_4& AAncien,
                          TypeRelationProgrammeRessource& AX, TRef<IErreur>& AErreur) override;
};

struct TypeNetProgrammeContenuAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentProgramme;
  TypeChaineCourteAnsi_<20> Nom;
  TypeChaineCourteAnsi_<80> Description;
  int32_t NbSeance;
  int32_t NoOrdre;
};
ZV_ENREGISTREMENT_FIXE(TypeNetProgrammeContenuAvant8_0_0, 120, (Ident, 0), (IdentProgramme, 4), (Nom, 8),
                       (Description, 29), (NbSeance, 112), (NoOrdre, 116))
class TNetProgrammeContenuAvant8_0_0
    : public TNetXiAncienne<TNetProgrammeContenu, TypeNetProgrammeContenuAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};

struct TypeNetDocumentJointAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentFichierExterne;
  TypeChaineCourteAnsi_<255> PathOriginalSurClient;
};
ZV_ENREGISTREMENT_FIXE(TypeNetDocumentJointAvant8_0_0, 268, (Ident, 0), (IdentProfesseur, 4),
                       (IdentFichierExterne, 8), (PathOriginalSurClient, 12))
class TNetDocumentJointAvant8_0_0 : public TNetXiAncienne<TNetDocumentJoint, TypeNetDocumentJointAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
