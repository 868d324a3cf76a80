// The layout of the guardian table written from 8.0.0 to 8.0.4, read only:
// the current fields, field by field, with an address without province
// (which the guardian reads as 0).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_EleveAnciennes.h"
#include "nettables/NetTableZV_Responsable.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetResponsableAvant_8_0_5 {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  TypeNetAdresseAvant_8_0_5 Adresse;
  Chaine EMail;
  bool EMailModifier;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  Chaine TelephoneFixe;
  bool PortableModifie;
  TypeTelephonePortable TelephonePortable;
  Chaine TelephoneBureau;
  bool SMSAutorise;
  bool DestinataireEnvoiInfo;
  uint32_t IdentProfession;
};
ZV_ENREGISTREMENT(TypeNetResponsableAvant_8_0_5, (Ident, EstIdent()), (Nom), (Prenoms), (Adresse), (EMail),
                  (EMailModifier), (IdentSituation), (IdentCivilite), (TelephoneFixe), (PortableModifie),
                  (TelephonePortable), (TelephoneBureau), (SMSAutorise), (DestinataireEnvoiInfo), (IdentProfession))

class TNetResponsableAvant_8_0_5 : public TNetXiAncienne<TNetResponsable, TypeNetResponsableAvant_8_0_5> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void ConvertirAncien(const TypeNetResponsableAvant_8_0_5& AAncien, TypeNetResponsable& ACourant,
                       TRef<IErreur>& AErreur) override;
};
