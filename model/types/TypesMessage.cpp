/*
 * Gives the message enumerations their type descriptions and display texts, and converts the
 * visibility options to and from their stored code. Texts come either from a key passed to
 * Traduction or from a resource string declared here and read with LoadResString.
 */
#include "model/types/TypesMessage.h"

#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCategorieMessage);
ZV_TYPEINFO(TypeOptionVisibiliteMessage);
ZV_TYPEINFO(TypeOrigineCreationLettreType);
ZV_TYPEINFO(TypeOrigineCreationSMSType);
// The products of a template, written field by field by the letter and SMS
// tables.
ZV_TYPEINFO(TypeProduitsMessage);

namespace {
ZV_RESSOURCE(RS_Absence, u"Absence");
ZV_RESSOURCE(RS_Utilisateur, u"Utilisateur");
ZV_RESSOURCE(RS_MotDePasse, u"Mot de passe");
ZV_RESSOURCE(RS_ReleveAbsences, u"Relevé d'absences");
ZV_RESSOURCE(RS_BonneRentree, u"Bonne rentrée");
ZV_RESSOURCE(RS_Etudiants, u"Etudiants");
}  // namespace

Chaine CategorieMessageToStr(TypeCategorieMessage AValeur) {
  switch (AValeur) {
    case CM_MotDePasse:
      return Traduction(u"SupCourrierModeleMotDePasse");
    case CM_Divers:
      return Traduction(u"SupCourrierModeleDivers");
    case CM_Absence:
      return LoadResString(RS_Absence);
  }
  // The switch has no default, so a value outside the enumeration ends here.
  return Chaine();
}

Chaine OrigineCreationLettreTypeToStr(TypeOrigineCreationLettreType AValeur) {
  switch (AValeur) {
    case OCLT_Utilisateur:
      return LoadResString(RS_Utilisateur);
    case OCLT_Pre_EnsMotDePasse:
      return LoadResString(RS_MotDePasse);
    // These two origins share one text, so the origin cannot be recovered from it.
    case OCLT_Pre_EtuReleveAbs:
    case OCLT_Pre_ParReleveAbs:
      return LoadResString(RS_ReleveAbsences);
  }
  return Chaine();
}

Chaine OrigineCreationSMSTypeToStr(TypeOrigineCreationSMSType AValeur) {
  switch (AValeur) {
    case OCSMST_Utilisateur:
      return LoadResString(RS_Utilisateur);
    case OCSMST_Expl_EnsBonneRentree:
      return LoadResString(RS_BonneRentree);
  }
  return Chaine();
}

uint32_t OptionsVisibiliteMessageEnCardinal(const TypeOptionsVisibiliteMessage& AOptions) {
  uint32_t r = 0;
  // Walks the described enumerators, so an option added to the enumeration enters the sum without
  // a change here.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeOptionVisibiliteMessage>>([&](auto D) {
    // Adding 1 lets ordinal 0 count: OVM_Etudiants has rank 1 and contributes 1, where its bare
    // ordinal would contribute 0 and look like the empty set.
    const uint32_t rang = static_cast<uint32_t>(D.value) + 1;
    if (AOptions.Contient(D.value)) r += rang * rang;
  });
  return r;
}

// Compares the whole code and does not split the sum into its squares, so a second option would
// need its own decoding here and in OptionsVisibiliteMessageToStr.
TypeOptionsVisibiliteMessage CardinalEnOptionsVisibiliteMessage(uint32_t ACode) {
  return ACode == 1 ? TypeOptionsVisibiliteMessage{OVM_Etudiants} : TypeOptionsVisibiliteMessage{};
}

Chaine OptionVisibiliteMessageToStr(TypeOptionVisibiliteMessage AOption) {
  return AOption == OVM_Etudiants ? LoadResString(RS_Etudiants) : Chaine();
}

Chaine OptionsVisibiliteMessageToStr(uint32_t ACode) {
  return ACode == 1 ? OptionVisibiliteMessageToStr(OVM_Etudiants) : Chaine();
}
