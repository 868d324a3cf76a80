// The guardians table on the network (row 69 of the product net base,
// datum "RSP", from bases of 8.0.0 on): the students' parents and other
// responsible persons with their contact details.
//
// Stored article, written field by field (an ident as 4 bytes, a Boolean as
// 1, a string as its 4-byte byte count and its text): Ident, Nom, Prenoms,
// the address (nettables/NetHelperZV_Adresse.h), EMail, EMailModifier,
// IdentSituation, IdentCivilite, TelephoneFixe, PortableModifie, the
// mobile's dialling code and number, TelephoneBureau, SMSAutorise,
// DestinataireEnvoiInfo, IdentProfession. Every reference is read
// leniently (0 or an ident the table does not hold gives 0 silently) and
// written optionally (0 gives ident 0; a number without article gives 0 and
// the error "Article inexistant %s - Numero = %d", the article written
// still).
//
// The unit also gives the bounds of a teacher's working days that the
// resources' conversions and service check against.
//
// SQL: "ZTV_RESPONSABLE".
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_Responsable.h"
#include "nettables/NetHelperZV_Adresse.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetResponsable {
  uint32_t Ident;
  ChaineCompacte Nom;
  ChaineCompacte Prenoms;
  TypeNetAdresse Adresse;
  ChaineCompacte EMail;
  bool EMailModifier;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  ChaineCompacte TelephoneFixe;
  bool PortableModifie;
  TypeTelephonePortable TelephonePortable;
  ChaineCompacte TelephoneBureau;
  bool SMSAutorise;
  bool DestinataireEnvoiInfo;
  uint32_t IdentProfession;
};
ZV_ENREGISTREMENT(TypeNetResponsable, (Ident, EstIdent()), (Nom), (Prenoms), (Adresse), (EMail), (EMailModifier),
                  (IdentSituation, ReferenceSouple(u"TXiSituation", "NumeroSituation") | EcritureOptionnelle()),
                  (IdentCivilite, ReferenceSouple(u"TXiCivilite", "NumeroCivilite") | EcritureOptionnelle()),
                  (TelephoneFixe), (PortableModifie), (TelephonePortable), (TelephoneBureau), (SMSAutorise),
                  (DestinataireEnvoiInfo),
                  (IdentProfession, ReferenceSouple(u"TXiProfession", "NumeroProfession") | EcritureOptionnelle()))

class TNetResponsable : public TNetXiZVType<TypeResponsable, TypeNetResponsable> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
};

// The largest number of days a year a teacher may work: 364.
uint32_t JoursParAnMaximumAutorise();
// The largest number of days, and of half-days, a week a teacher may work:
// the working days of the base's time parameters, and twice as many.
uint32_t JoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV);
uint32_t DemiJoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV);
