// The results by which the product services refuse an operation, each with
// its fixed (translatable) message. They travel inside the answers of
// remote calls, so every class is registered for reading back, once, in
// the order of the list below.
//
// `TResultatBaseContexteIncorrect` (an argument the operation needs is
// missing or outside its domain) is always an error; the two "element
// already assigned" results share their text, and only the second is a
// cancellation as well as an error (an array operation counts the item as
// failed and cancelled). Two refusals of default articles keep the tables
// of `TResultatBaseArticleParDefaut`.
//
// Thread contract: a result belongs to one thread at a time.
#pragma once

#include "data/netbase/ResultatsBase.h"

// X(class, base, message, body): the message is ZV_TEXTE_RESULTAT(resource
// name, French text) or ZV_CLE_RESULTAT(translation key).
#define ZV_RESULTATS_BASE_ZV(X)                                                                                    \
  X(TResultatBaseArticleProtege, TResultatBase,                                                                    \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_ErreurArticleProtege, u"Article protégé"), )                              \
  X(TResultatBaseIdentifiantDejaAffecte, TResultatBase,                                                            \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_IdentifiantDejaAffecte, u"Cet identifiant est déjà affecté à un autre élément"), ) \
  X(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase,                                                   \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_ErreurCreationTDOuOptionSansPartition,                                     \
                      u"Impossible de créer un TD ou une option sans partition"), )                               \
  X(TResultatBaseRessourceDansGroupe, TResultatBase,                                                               \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_RessourceDansGroupe, u"La ressource est déjà dans un groupe"), )           \
  X(TResultatBaseRessourceErronnee, TResultatBase,                                                                 \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_RessourceErronnee, u"La ressource est érronée"), )                        \
  X(TResultatBaseNombreSallesTropFaible, TResultatBase,                                                            \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_NombreSallesTropFaible, u"Le nombre de salles est trop faible"), )         \
  X(TResultatBasePlusDUneSalleUtilisee, TResultatBase,                                                             \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_PlusDUneSalleUtilisee, u"Plus d'une salle est utilisée"), )               \
  X(TResultatBasePlusDUneSalleSimultanee, TResultatBase,                                                           \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_PlusDUneSalleSimultanee, u"Plus d'une salle simultanée"), )               \
  X(TResultatBaseGroupeDeSalleNonVide, TResultatBase,                                                              \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_GroupeDeSalleNonVide, u"Le groupe de salles est non vide"), )              \
  X(TResultatBaseMatiereExisteDansCursus, TResultatBase,                                                           \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_MatiereExisteDansCursus,                                                   \
                      u"Le cursus contient déjà au moins une matière de ce module"), )                            \
  X(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase,                                                    \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_LibelleMatiereExisteDansCursus, u"Le libellé existe déjà dans les cursus liés"), ) \
  X(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase,                                                  \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_LienPartieEntreClasseEtTDOption,                                           \
                      u"On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options"), )  \
  X(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase,                                             \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_IncompatibiliteAffiliationLiensPartie, u"Incompatibilité d'affiliation"), ) \
  X(TResultatBaseIncompatibiliteQrtLiensPartie, TResultatBase,                                                     \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_IncompatibiliteQrtLiensPartie,                                             \
                      u"Les ressources ont un emploi du temps incompatible"), )                                   \
  X(TResultatBaseElementAffecteAAutreElement, TResultatBase,                                                       \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_ElementAffecteAAutreElement, u"L'élement est déjà affecté"), )             \
  X(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase,                                             \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_ElementAffecteAAutreElement, u"L'élement est déjà affecté"),               \
    bool GetEstAnnulation() override { return true; })                                                           \
  X(TResultatBaseModificationHorsDomaine, TResultatBase,                                                           \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_ModificationHorsDomaine, u"La modification demandée est inefficace sur le domaine"), ) \
  X(TResultatBaseCompactageImpossible, TResultatBase,                                                              \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_CompactageImpossible, u"Les cours fils ne sont pas compactables"), )       \
  X(TResultatBaseFractionnementImpossible, TResultatBase,                                                          \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_FractionnementImpossible,                                                  \
                      u"Le cours n'est pas fractionnable avec les paramètres passés"), )                          \
  X(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut,                                     \
    ZV_CLE_RESULTAT(u"ModificationGenreFamilleArticleParDefautInterdit"), )                                       \
  X(TResultatBaseSMSimpossibleSansNoTelephone, TResultatBaseArticleParDefaut,                                      \
    ZV_TEXTE_RESULTAT(ResultatBaseZV_RS_SMSInterditSansNumeroTelephone,                                            \
                      u"Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS."), ) \
  X(TResultatBaseContexteIncorrect, TResultat,                                                                     \
    ZV_TEXTE_RESULTAT(ResultatDebug_RS_ErreurContexteIncorrect, u"Contexte d'appel incorrect"),                    \
    bool GetEstUneErreur() override { return true; })                                                             \
  X(TResultatBaseAffectationCalendrierParDefaut, TResultatBase,                                                    \
    ZV_TEXTE_RESULTAT(ImplServiceZV_Calendrier_RS_ErreurModificationCalendrierParDefaut,                           \
                      u"Pour modifier le calendrier par défaut, vous devez désigner le nouveau."), )

// Turns one entry of the list into a class declaration. Message is dropped here, which is why this
// header can name ZV_TEXTE_RESULTAT and ZV_CLE_RESULTAT without defining them: the source file
// defines them before its own expansion. Corps goes into the class and is empty for most entries,
// but the comma before it must stay, or the entry has three arguments instead of four. Braces do
// not protect commas in a macro argument, so a body with a comma outside parentheses would be
// split in two.
#define ZV_RESULTAT_BASE_ZV_CLASSE_(Nom, Base, Message, Corps) ZV_RESULTAT_STANDARD(Nom, Base, Corps)
// Defines the classes in list order, so an entry used as the base of another must stand before it;
// the bases used now come from the included header. The source file expands the same list for the
// messages and for the admission of the classes, so an added entry gets its class, its text and
// its reading back together, with no second list to keep in step.
// TResultatBaseCompactageImpossible, for example, becomes a class derived from TResultatBase with
// an empty body, and its text is defined in the source file.
ZV_RESULTATS_BASE_ZV(ZV_RESULTAT_BASE_ZV_CLASSE_)
#undef ZV_RESULTAT_BASE_ZV_CLASSE_

// The result of class C raised (as EResultat, or EResultatAnnulation for a
// cancellation).
template <class C>
[[noreturn]] void DeclencherResultat() {
  // C must be creatable without arguments and convert to IResultat, otherwise the instantiation
  // does not compile. The new object goes into a counted reference before anything is called on
  // it, so the result stays alive while it raises its own exception, and this local reference is
  // given back when the stack unwinds.
  TRef<IResultat> r(static_cast<IResultat*>(Creer<C>()));
  // The result itself picks the exception, so the choice follows the class C and not the caller.
  // The two "already assigned" results show it: TResultatBaseElementAffecteAAutreElement raises
  // EResultat, while TResultatBaseAnnulationElementAffecteAAutreElement, whose GetEstAnnulation
  // answers true, raises EResultatAnnulation. Their messages are identical, so a handler that must
  // tell them apart has to go by the exception or the result, not by the text.
  r->DeclencherException();
  // Needed for [[noreturn]]: returning from such a function is undefined behaviour, and nothing in
  // this function tells the compiler that the call above does not come back. The throw closes that
  // path, so callers can end a branch with DeclencherResultat and write no return value after it.
  throw EResultat(r);  // not reached: DeclencherException raises
}
