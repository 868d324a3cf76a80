// The students' absences on the network (row 76 of the product net base:
// the datum ".ABE" of the single file, created in 8.0.0.0).
//
// Stored article: 49 raw bytes, packed: Ident (0), SemaineDebut (4),
// PlaceDebut (8), SemaineFin (12), PlaceFin (16), IdentEleve (20, the
// student, required), Reglee (24, one byte), IdentLettreTypeEleve (25),
// IdentLettreTypeResponsable (29), IdentSMSTypeEleve (33),
// IdentSMSTypeResponsable (37) (templates, 0 for none),
// CompteurLettresEnvoyees (41), CompteurSMSEnvoyes (45).
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), the absence's places are converted to the
// new grid (nettables/GrilleHoraireLueZV.h), its weeks kept; an absence that
// keeps no place there is dropped ("Absence hors grille") and the reading
// goes on with the next one.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_AbsenceEleve.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetAbsenceEleve {
  uint32_t Ident;
  uint32_t SemaineDebut;
  uint32_t PlaceDebut;
  uint32_t SemaineFin;
  uint32_t PlaceFin;
  uint32_t IdentEleve;
  bool Reglee;
  uint32_t IdentLettreTypeEleve;
  uint32_t IdentLettreTypeResponsable;
  uint32_t IdentSMSTypeEleve;
  uint32_t IdentSMSTypeResponsable;
  int32_t CompteurLettresEnvoyees;
  int32_t CompteurSMSEnvoyes;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetAbsenceEleve, 49, (Ident, 0), (SemaineDebut, 4), (PlaceDebut, 8), (SemaineFin, 12),
                       (PlaceFin, 16), (IdentEleve, 20, ReferenceStricte(u"TXiEleve", "NumeroEleve")),
                       (Reglee, 24),
                       (IdentLettreTypeEleve, 25, ReferenceOptionnelle(u"TXiLettreTypeZV", "NumeroLettreTypeEleve")),
                       (IdentLettreTypeResponsable, 29,
                        ReferenceOptionnelle(u"TXiLettreTypeZV", "NumeroLettreTypeResponsable")),
                       (IdentSMSTypeEleve, 33, ReferenceOptionnelle(u"TXiSMSTypeZV", "NumeroSMSTypeEleve")),
                       (IdentSMSTypeResponsable, 37, ReferenceOptionnelle(u"TXiSMSTypeZV", "NumeroSMSTypeResponsable")),
                       (CompteurLettresEnvoyees, 41), (CompteurSMSEnvoyes, 45))

class TNetAbsenceEleve : public TNetXiZVType<TypeAbsenceEleve, TypeNetAbsenceEleve> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetAbsenceEleve& ANet, TypeAbsenceEleve& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};
