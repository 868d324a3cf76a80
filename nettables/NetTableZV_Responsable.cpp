/*
 * Maps the stored guardian record onto the columns of ZTV_RESPONSABLE and computes the weekly
 * ceilings on a teacher's working days. Columns of the nested address and mobile number are
 * reached through two member pointers, the others through one. The weekly bounds are read from the
 * base's time parameters at each call, so they follow a change of the working days.
 */
#include "nettables/NetTableZV_Responsable.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetResponsable);

constinit const TClasseAbstraite<> TNetResponsable::Classe{u"TNetResponsable", &TNetXiZV::Classe};

namespace {
using N = TypeNetResponsable;
using A = TypeNetAdresse;
constexpr std::u16string_view KIndex = u"IX_ZTV_RESPONSABLE";
}  // namespace

// Columns sharing KIndex form one index, and the number given to Unique is the rank in it, not the
// place in this list: IDENTCIVILITE is declared before ADRESSE1 yet ranks after it. EMailModifier
// and PortableModifie are stored but have no column.
ZV_STRUCTURE_NET_ZV(
    TNetResponsable, u"ZTV_RESPONSABLE", ColonneNet<&N::Ident>(u"IDENT"),
    ColonneNet<&N::Nom>(u"NOM", 30).NonNulle().Unique(KIndex, 1),
    ColonneNet<&N::Prenoms>(u"PRENOMS", 30).NonNulle().Unique(KIndex, 2),
    ColonneNet<&N::IdentCivilite>(u"IDENTCIVILITE").Fk(u"FK_RESPONSABLECIVILITE").Unique(KIndex, 4),
    ColonneNet<&N::IdentSituation>(u"IDENTSITUATION").Fk(u"FK_RESPONSABLESITUATION"),
    ColonneNet<&N::IdentProfession>(u"IDENTPROFESSION").Fk(u"FK_RESPONSABLEPROFESSION"),
    ColonneNet<&N::Adresse, &A::Adresse1>(u"ADRESSE1", 60).Unique(KIndex, 3),
    ColonneNet<&N::Adresse, &A::Adresse2>(u"ADRESSE2", 60), ColonneNet<&N::Adresse, &A::Adresse3>(u"ADRESSE3", 60),
    ColonneNet<&N::Adresse, &A::Adresse4>(u"ADRESSE4", 60), ColonneNet<&N::Adresse, &A::CodePostal>(u"CODEPOSTAL", 5),
    ColonneNet<&N::Adresse, &A::IdentLieu>(u"IDENTLIEU").Fk(u"FK_RESPONSABLELIEU"),
    ColonneNet<&N::Adresse, &A::IdentPays>(u"IDENTPAYS").Fk(u"FK_RESPONSABLEPAYS"),
    ColonneNet<&N::Adresse, &A::IdentProvince>(u"IDENTPROVINCE").Fk(u"FK_RESPONSABLEPROVINCE"),
    ColonneNet<&N::EMail>(u"EMAIL", 60), ColonneNet<&N::TelephoneFixe>(u"TELEPHONEFIXE", 20),
    ColonneNet<&N::TelephonePortable, &TypeTelephonePortable::Indicatif>(u"TELEPHONEPORTABLEINDICATIF", 20),
    ColonneNet<&N::TelephonePortable, &TypeTelephonePortable::Numero>(u"TELEPHONEPORTABLENUMERO", 20),
    ColonneNet<&N::TelephoneBureau>(u"TELEPHONEBUREAU", 20), ColonneNet<&N::SMSAutorise>(u"SMSAUTORISE"),
    ColonneNet<&N::DestinataireEnvoiInfo>(u"DESTINATAIREENVOIINFO"))

uint32_t JoursParAnMaximumAutorise() { return 364; }

uint32_t JoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV) {
  // A base without time parameters gives a bound of 0 days, and so 0 half-days.
  const TParametresTemps* temps = ABaseXiZV.ParametresTemps();
  return temps ? static_cast<uint32_t>(temps->JoursOuvres().Count()) : 0;
}

uint32_t DemiJoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV) {
  return 2 * JoursParSemaineMaximumAutorise(ABaseXiZV);
}
