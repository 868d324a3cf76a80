// The layouts of the establishment-kind and establishment tables written
// below 7.0.99, read only (short strings ANSI: a stored length beyond the
// capacity refuses the article).
//
// Kinds (30 bytes, packed): the ident, the label (25).
// Establishments (870 bytes, packed): the ident, the name (255), the rank,
// the address (255), the kind's ident (read as the current layout does: 0
// is none, an unknown one gives none and the error), the RNE number (8),
// the postcode (5), the town (30), the secretariat's telephone (20), the
// fax (20), `Sensible`, `OrigineConstruction` (one byte, checked against
// its type: a value beyond `OC_AUTRE` refuses the article), the export
// path (255).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_Etablissement.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetGenreEtablissementAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<25> Libelle;
};
struct TypeNetEtablissementAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<255> Nom;
  uint32_t RangEtablissement;
  TypeChaineCourteAnsi_<255> Adresse;
  uint32_t IdentGenreEtablissement;
  TypeChaineCourteAnsi_<8> NumeroRNE;
  TypeChaineCourteAnsi_<5> CP;
  TypeChaineCourteAnsi_<30> Ville;
  TypeChaineCourteAnsi_<20> TelSecretariat;
  TypeChaineCourteAnsi_<20> Fax;
  bool Sensible;
  TypeOrigineConstruction OrigineConstruction;
  TypeChaineCourteAnsi_<255> CheminExportationSolvarin;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetGenreEtablissementAvant8_0_0, 30, (Ident, 0), (Libelle, 4))
ZV_ENREGISTREMENT_FIXE(TypeNetEtablissementAvant8_0_0, 870, (Ident, 0), (Nom, 4), (RangEtablissement, 260),
                       (Adresse, 264), (IdentGenreEtablissement, 520), (NumeroRNE, 524), (CP, 533), (Ville, 539),
                       (TelSecretariat, 570), (Fax, 591), (Sensible, 612), (OrigineConstruction, 613),
                       (CheminExportationSolvarin, 614))

class TNetGenreEtablissementAvant8_0_0
    : public TNetXiAncienne<TNetGenreEtablissement, TypeNetGenreEtablissementAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetGenreEtablissementAvant8_0_0& AAncien, TypeNetGenreEtablissement& ACourant,
                       TRef<IErreur>& AErreur) override;
};

class TNetEtablissementAvant8_0_0 : public TNetXiAncienne<TNetEtablissement, TypeNetEtablissementAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetEtablissementAvant8_0_0& AAncien, TypeNetEtablissement& ACourant,
                       TRef<IErreur>& AErreur) override;
};
