/*
 * Gives the older site and journey layouts their type information and their classes, each a child
 * of the current table's class, and tells by its name whether an old site is the main one.
 */
#include "nettables/NetTableZV_SiteAnciennes.h"

#include "app/translation/Traduction.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetSiteAvant7_0_0);
ZV_TYPEINFO(TypeNetSiteAvant8_0_0);
ZV_TYPEINFO(TypeNetSiteAvant8_0_6);
ZV_TYPEINFO(TypeNetTrajetSiteAvant7_0_0);

constinit const TClasseAbstraite<> TNetSiteAvant7_0_0::Classe{u"TNetSiteAvant7_0_0", &TNetSite::Classe};
constinit const TClasseAbstraite<> TNetSiteAvant8_0_0::Classe{u"TNetSiteAvant8_0_0", &TNetSite::Classe};
constinit const TClasseAbstraite<> TNetSiteAvant8_0_6::Classe{u"TNetSiteAvant8_0_6", &TNetSite::Classe};
constinit const TClasseAbstraite<> TNetTrajetSiteAvant7_0_0::Classe{u"TNetTrajetSiteAvant7_0_0",
                                                                     &TNetTrajetSite::Classe};

bool EstNomSiteParDefautAncien(const TypeChaineCourte30& ANom) {
  // Without its translation no name is the main site's.
  const Chaine defaut = Traduction(u"SupEtatNomSiteDefaut");
  // Without the first test, a site with an empty name would match a missing translation.
  return !defaut.empty() && ANom.EnChaine() == defaut;
}
