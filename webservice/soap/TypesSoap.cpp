/*
 * Supplies one constant description per XML Schema type, reached through an overload whose pointer
 * argument only selects the type and is never read.
 */
#include "webservice/soap/TypesSoap.h"

namespace {

constexpr TDescripteurTypeSoap Xsd(std::string_view ANom, TypeScalaireSoap AScalaire) {
  // The name goes in twice, as NomXml and as BaseXsd, because DescriptionAlias copies BaseXsd: an
  // alias over uint16_t keeps "unsignedShort" as its base under its own XML name.
  return {ANom, false, TypeNatureSoap::Scalaire, AScalaire, ANom};
}

}  // namespace

#define ZV_TYPE_XSD(TYPE, NOM, SCALAIRE)                          \
  const TDescripteurTypeSoap& DescripteurSoap(const TYPE*) {       \
    static constexpr TDescripteurTypeSoap d = Xsd(NOM, TypeScalaireSoap::SCALAIRE); \
    return d;                                                      \
  }

ZV_TYPE_XSD(bool, "boolean", Booleen)
ZV_TYPE_XSD(uint8_t, "unsignedByte", Octet)
ZV_TYPE_XSD(uint16_t, "unsignedShort", Mot)
ZV_TYPE_XSD(int32_t, "int", Entier)
ZV_TYPE_XSD(uint32_t, "unsignedInt", Cardinal)
ZV_TYPE_XSD(double, "double", Double)
ZV_TYPE_XSD(Chaine, "string", Chaine)
ZV_TYPE_XSD(TXSDateTime, "dateTime", DateHeure)
ZV_TYPE_XSD(TXSDate, "date", Date)

const TDescripteurTypeSoap& DescripteurSoap(const TBooleenSoap*) { return DescripteurSoap(static_cast<const bool*>(nullptr)); }
