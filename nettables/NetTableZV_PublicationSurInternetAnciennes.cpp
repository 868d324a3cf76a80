/*
 * Defines the class descriptors of the two older layouts, both derived from the current table's;
 * one record description serves them, their records being the same type.
 */
#include "nettables/NetTableZV_PublicationSurInternetAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPublicationSurInternetAvant8_0_0);

constinit const TClasseAbstraite<> TNetPublicationSurInternetAvant7_0_0::Classe{
    u"TNetPublicationSurInternetAvant7_0_0", &TNetPublicationSurInternet::Classe};
constinit const TClasseAbstraite<> TNetPublicationSurInternetAvant8_0_0::Classe{
    u"TNetPublicationSurInternetAvant8_0_0", &TNetPublicationSurInternet::Classe};
