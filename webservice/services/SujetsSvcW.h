// The subjects of the data port types, one row each, and what every port
// type derives from its row; the shared checks that read the working copy.
//
// A row gives the subject (singular and plural, as its key and key-array
// types are named: ZV_CLES_SVCW), its table class in the working copy, its
// reserved-key rule (FamillesSvcW.h) and the translation keys of the three
// templates of its invalid-key message and of its not-deletable message.
// From it come the subject's traits `TSujetSvcW<S>` for the families, and
// the routines the port types call by name:
//   Acceder<S>ParNumero(key)          the key check, the article made current
//   VerifierCle<S>(key)               the same, raising the one-key message
//   Cle<S>EstValide(key)              the check's answer
//   InitialiserMessage<P>Invalides    the invalid-key composed message
//   Cle<S>EnTableauCles<P>(key)       the one-key array
// A later port type adds its subject as a row here, and its operations as
// calls of the families.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_Famille.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_Partition.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_SousFamille.h"
#include "platform/text/Text.h"
#include "webservice/services/FamillesSvcW.h"

// The TD groups and options share one key: either genre.
using TReserveTDOptionSvcW = TReservePremierDuGenreSvcW<TypeGenreRessource::TD, TypeGenreRessource::Option>;

// (Singular, Plural, table, reserved rule, invalid one/two/three,
// not deletable one/two/three; none for a subject no operation deletes by
// its keys). The absences of students are keyed by their persistent ident
// (TReserveIdentSvcW): an article number is not their key.
#define ZV_SUJETS_SVCW(X)                                                                                        \
  X(Matiere, Matieres, TXiMatiere, TReserveArticleVideSvcW, u"SupSvcWMatieresUneMatiereInvalide",                \
    u"SupSvcWMatieresDeuxMatieresInvalides", u"SupSvcWMatieresTroisMatieresInvalides",                           \
    u"SupSvcWMatieresUneMatiereNonSupprimable", u"SupSvcWMatieresDeuxMatieresNonSupprimables",                   \
    u"SupSvcWMatieresTroisMatieresNonSupprimables")                                                            \
  X(Enseignant, Enseignants, TXiRessource, TReservePremierDuGenreSvcW<TypeGenreRessource::Professeur>,          \
    u"SupSvcWEnseignantsUnEnseignantInvalide", u"SupSvcWEnseignantsDeuxEnseignantsInvalides",                    \
    u"SupSvcWEnseignantsTroisEnseignantsInvalides", u"SupSvcWEnseignantsUnEnseignantNonSupprimable",             \
    u"SupSvcWEnseignantsDeuxEnseignantsNonSupprimables", u"SupSvcWEnseignantsTroisEnseignantsNonSupprimables")  \
  X(Salle, Salles, TXiRessource, TReservePremierDuGenreSvcW<TypeGenreRessource::Salle>,                        \
    u"SupSvcWSallesUneSalleInvalide", u"SupSvcWSallesDeuxSallesInvalides",                                       \
    u"SupSvcWSallesTroisSallesInvalides", u"SupSvcWSallesUneSalleNonSupprimable",                                \
    u"SupSvcWSallesDeuxSallesNonSupprimables", u"SupSvcWSallesTroisSallesNonSupprimables")                      \
  X(Promotion, Promotions, TXiRessource, TReservePremierDuGenreSvcW<TypeGenreRessource::Classe>,                 \
    u"SupSvcWDiplomesUnDiplomeInvalide", u"SupSvcWDiplomesDeuxDiplomesInvalides",                                \
    u"SupSvcWDiplomesTroisDiplomesInvalides", u"SupSvcWDiplomesUnDiplomeNonSupprimable",                         \
    u"SupSvcWDiplomesDeuxDiplomesNonSupprimables", u"SupSvcWDiplomesTroisDiplomesNonSupprimables")              \
  X(Partition, Partitions, TXiPartition, TReserveNommeSvcW, u"SupSvcWTDOptionsUnePartitionInvalide",            \
    u"SupSvcWTDOptionsDeuxPartitionsInvalides", u"SupSvcWTDOptionsTroisPartitionsInvalides",                     \
    u"SupSvcWTDOptionsUnePartitionNonSupprimable", u"SupSvcWTDOptionsDeuxPartitionsNonSupprimables",             \
    u"SupSvcWTDOptionsTroisPartitionsNonSupprimables")                                                          \
  X(TDOption, TDOptions, TXiRessource, TReserveTDOptionSvcW,                                                    \
    u"SupSvcWTDOptionsUnTDOptionInvalide", u"SupSvcWTDOptionsDeuxTDOptionsInvalides",                            \
    u"SupSvcWTDOptionsTroisTDOptionsInvalides", u"SupSvcWTDOptionsUnTDOptionNonSupprimable",                     \
    u"SupSvcWTDOptionsDeuxTDOptionsNonSupprimables", u"SupSvcWTDOptionsTroisTDOptionsNonSupprimables")          \
  X(TD, TD, TXiRessource, TReservePremierDuGenreSvcW<TypeGenreRessource::TD>, u"SupSvcWTDOptionsUnTDInvalide",   \
    u"SupSvcWTDOptionsDeuxTDInvalides", u"SupSvcWTDOptionsTroisTDInvalides",                                     \
    u"SupSvcWTDOptionsUnTDOptionNonSupprimable", u"SupSvcWTDOptionsDeuxTDOptionsNonSupprimables",                \
    u"SupSvcWTDOptionsTroisTDOptionsNonSupprimables")                                                           \
  X(Regroupement, Regroupements, TXiRessource, TReservePremierDuGenreSvcW<TypeGenreRessource::Groupe>,           \
    u"SupSvcWRegroupementsUnRegroupementInvalide", u"SupSvcWRegroupementsDeuxRegroupementsInvalides",            \
    u"SupSvcWRegroupementsTroisRegroupementsInvalides", u"SupSvcWRegroupementsUnRegroupementNonSupprimable",     \
    u"SupSvcWRegroupementsDeuxRegroupementsNonSupprimables",                                                     \
    u"SupSvcWRegroupementsTroisRegroupementsNonSupprimables")                                                    \
  X(Module, Modules, TXiModule, TReserveAucuneSvcW, u"SupSvcWModulesCursusUnModuleInvalide",                     \
    u"SupSvcWModulesCursusDeuxModulesInvalides", u"SupSvcWModulesCursusTroisModulesInvalides",                   \
    u"SupSvcWModulesCursusUnModuleNonSupprimable", u"SupSvcWModulesCursusDeuxModulesNonSupprimables",            \
    u"SupSvcWModulesCursusTroisModulesNonSupprimables")                                                          \
  X(Cursus, Cursus, TXiCursus, TReserveAucuneSvcW, u"SupSvcWModulesCursusUnCursusInvalide",                      \
    u"SupSvcWModulesCursusDeuxCursusInvalides", u"SupSvcWModulesCursusTroisCursusInvalides",                     \
    u"SupSvcWModulesCursusUnCursusNonSupprimable", u"SupSvcWModulesCursusDeuxCursusNonSupprimables",             \
    u"SupSvcWModulesCursusTroisCursusNonSupprimables")                                                          \
  X(Cours, Cours, TXiCours, TReserveAucuneSvcW, u"SupSvcWCoursUnCoursInvalide", u"SupSvcWCoursDeuxCoursInvalides", \
    u"SupSvcWCoursTroisCoursInvalides", u"SupSvcWCoursUnCoursNonSupprimable",                                    \
    u"SupSvcWCoursDeuxCoursNonSupprimables", u"SupSvcWCoursTroisCoursNonSupprimables")                          \
  X(Ponderation, Ponderations, TXiPonderation, TReserveAucuneSvcW, u"SupSvcWCoursUnePonderationInvalide",        \
    u"SupSvcWCoursDeuxPonderationsInvalides", u"SupSvcWCoursTroisPonderationsInvalides",                         \
    u"SupSvcWCoursUnePonderationNonSupprimable", u"SupSvcWCoursDeuxPonderationsNonSupprimables",                 \
    u"SupSvcWCoursTroisPonderationsNonSupprimables")                                                            \
  X(Famille, Familles, TXiFamille, TReserveAucuneSvcW, u"SupSvcWFamillesUneFamilleInvalide",                     \
    u"SupSvcWFamillesDeuxFamillesInvalides", u"SupSvcWFamillesTroisFamillesInvalides",                           \
    u"SupSvcWFamillesUneFamilleNonSupprimable", u"SupSvcWFamillesDeuxFamillesNonSupprimables",                   \
    u"SupSvcWFamillesTroisFamillesNonSupprimables")                                                            \
  X(Rubrique, Rubriques, TXiSousFamille, TReserveAucuneSvcW, u"SupSvcWFamillesUneRubriqueInvalide",              \
    u"SupSvcWFamillesDeuxRubriquesInvalides", u"SupSvcWFamillesTroisRubriquesInvalides",                         \
    u"SupSvcWFamillesUneRubriqueNonSupprimable", u"SupSvcWFamillesDeuxRubriquesNonSupprimables",                 \
    u"SupSvcWFamillesTroisRubriquesNonSupprimables")                                                           \
  X(AbsenceEtudiant, AbsencesEtudiants, TXiAbsenceEleve, TReserveIdentSvcW,                                     \
    u"SupSvcWAbsenceUneAbsenceEtudiantInvalide", u"SupSvcWAbsenceDeuxAbsencesEtudiantsInvalides",                \
    u"SupSvcWAbsenceTroisAbsencesEtudiantsInvalides", nullptr, nullptr, nullptr)

// The TD groups alone (the partitions of TD groups) take the key of the TD
// groups and options.
using TZvSvcWCleTD = TZvSvcWCleTDOption;
using TZvSvcWTableauClesTD = TZvSvcWTableauClesTDOptions;

// One subject's traits and named routines, from its row (a unit that owns
// its subject, as the students', declares its row with it).
#define ZV_DECLARER_SUJET_SVCW(S, P, Table_, Reserve_, I1, I2, I3, N1, N2, N3)                              \
  struct TSujetSvcW##S {                                                                                        \
    using Table = Table_;                                                                                       \
    using Reserve = Reserve_;                                                                                   \
    using Cle = TZvSvcWCle##S;                                                                                  \
    using Tableau = TZvSvcWTableauCles##P;                                                                      \
    static constexpr TypeMessageClesSvcW Invalides{I1, I2, I3};                                                 \
    static constexpr TypeMessageClesSvcW NonSupprimables{N1, N2, N3};                                           \
  };                                                                                                            \
  inline bool Acceder##S##ParNumero(TZvSvcWCle##S ACle) { return AccederParNumeroSvcW<TSujetSvcW##S>(ACle); }   \
  inline void VerifierCle##S(TZvSvcWCle##S ACle) { VerifierCleSvcW<TSujetSvcW##S>(ACle); }                      \
  inline bool Cle##S##EstValide(TZvSvcWCle##S ACle) { return AccederParNumeroSvcW<TSujetSvcW##S>(ACle); }       \
  inline void InitialiserMessage##P##Invalides(TypeChaineComposee& AChaine) {                                   \
    InitialiserMessageInvalidesSvcW<TSujetSvcW##S>(AChaine);                                                    \
  }                                                                                                             \
  inline TZvSvcWTableauCles##P Cle##S##EnTableauCles##P(TZvSvcWCle##S ACle) { return {ACle}; }
ZV_SUJETS_SVCW(ZV_DECLARER_SUJET_SVCW)

// --- Shared checks over the working copy ---

// An hour amount in places of the copy's time grid (`PlacesParHeure` of
// its time parameters); result codes as the form with the grid given.
int ChaineEnVolumeHoraire(const Chaine& ATexte, int32_t AMinimum, int32_t AMaximum, int32_t& APlaces);
// The copy's places per day and per week.
uint32_t PlacesParJourSvcW();
uint32_t PlacesParSemaineSvcW();

// Places as hour text: hours without leading zero, the separator (the
// translation of "SupConstH" when empty), minutes on two digits; empty for
// 0 places. With ADecimal, decimal hours instead; with AZeroDevant, hours on
// two digits.
Chaine FormaterVolumeHoraireSvcW(uint32_t APlaces, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur);
// The daily and weekly maximum hours of the subject of that key.
Chaine FormaterMHJMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur = {});
Chaine FormaterMHHMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur = {});

// The name of the user copy of that number; "" for a number that
// designates none (an article without owner: 0).
Chaine NomProprietaireSvcW(uint32_t ANumeroCopieUtilisateur);
// The user copy of that name; 0 raises Format(ACleNonTrouve_S, [name]).
uint32_t ChercherProprietaireSvcW(const Chaine& ANom, const char16_t* ACleNonTrouve_S);
// The port types' own right check before an owner change: the connected
// user administers the current server profile; otherwise raises
// ACleNonAdmin + CR LF + the server-error text.
void VerifierAdministrateurSvcW(const char16_t* ACleNonAdmin);
// The same check's answer (false without a connected user).
bool EstAdministrateurSvcW();

// The resources' personal subject for ANumeroMatiere set to
// ANumeroMatierePerso (0 removes it), every resource of the array at once
// and all or nothing (the resource service's `ModifierMatierePersoDuTableau`,
// not only where none is set yet): true when the service agrees, nothing
// sent for an empty array; an error or an exception is false.
bool ServiceRessourceModifierMatierePersoDuTableau(const TCardinalDynArray& ARessources, uint32_t ANumeroMatiere,
                                                   uint32_t ANumeroMatierePerso);

// --- The attribute families every data port type shares ---

class TBaseXiZV;
TBaseXiZV* BaseProduitSvcW();

// AAppeler(base) calls a client function on the product base the working
// copy hands over; no such base is a refusal.
template <class F>
bool SurLaBaseSvcW(F&& AAppeler) {
  TBaseXiZV* base = BaseProduitSvcW();
  return base && AAppeler(base);
}

// A text attribute of the record R: its field, its value check, the client
// function that changes it on the current article, its failure key.
// With SansCasse, a new value that differs from the current one only in
// case is not stored (no call, success). A field inside a sub-record (an
// address line, a telephone number) is read by SousChamp instead of Champ.
template <class R>
struct TypeAttributTexteSvcW {
  ChaineCompacte R::*Champ;
  TypeValidateurTexteSvcW Validateur;
  bool (*Modifier)(const Chaine&, TBaseXiZV*);
  const char16_t* CleEchec_D;
  bool SansCasse = false;
  const ChaineCompacte& (*SousChamp)(const R&) = nullptr;

  Chaine Lire(const R& ARecord) const {
    return (SousChamp ? SousChamp(ARecord) : ARecord.*Champ).EnChaine();
  }
};

template <class S>
TZvSvcWTableauChaines LireTexteSvcW(const typename S::Tableau& ATableau,
                                    const TypeAttributTexteSvcW<ArticleSvcW<S>>& AAttribut) {
  return ValeursDesFichesSvcW<S, TZvSvcWTableauChaines>(ATableau,
                                                      [&](const ArticleSvcW<S>& a) { return AAttribut.Lire(a); });
}

template <class S>
void ModifierTexteSvcW(uint32_t ACle, const Chaine& AValeur, const TypeAttributTexteSvcW<ArticleSvcW<S>>& AAttribut) {
  ModifierSvcW<S>(
      ACle,
      [&] {
        ValiderTexteSvcW(AAttribut.Validateur, AValeur);
        const Chaine courante = AAttribut.Lire(TableSvcW<S>().ArticleCourant);
        return AAttribut.SansCasse && plat::ToUpper(courante) == plat::ToUpper(AValeur) ? courante : AValeur;
      },
      [&](const ArticleSvcW<S>& a) { return AAttribut.Lire(a); },
      [&](const Chaine& v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AAttribut.Modifier(v, b); }); },
      AAttribut.CleEchec_D);
}

// A number field of the current article (a reference, a date, a flag)
// changed by the setter family: AConvertir() answers the new value (it may
// call the data server), ALire(record) the field, AModifier is the client
// function on the current article.
template <class S, class T, class C, class L>
void ModifierValeurSvcW(uint32_t ACle, C&& AConvertir, L&& ALire, bool (*AModifier)(T, TBaseXiZV*),
                        const char16_t* ACleEchec_D) {
  ModifierSvcW<S>(
      ACle, std::forward<C>(AConvertir), std::forward<L>(ALire),
      [&](T v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AModifier(v, b); }); }, ACleEchec_D);
}

// The article of the reference table T that bears the text ATexte
// (ATrouver(table) answers its number, 0 when none), created on the data
// server by ACreer() when missing, which leaves the table on it. A refusal
// or an exception raises Format(ACleEchec_S, [ATexte]) + CR LF + the
// server-error text. The article created stays even when the change that
// needed it then fails. The caller makes its own subject current again.
template <class T, class F, class C>
uint32_t ReferenceDeTexteSvcW(const Chaine& ATexte, F&& ATrouver, C&& ACreer, const char16_t* ACleEchec_S) {
  if (const uint32_t numero = ATrouver(TableDeLaCopieSvcW<T>())) return numero;
  bool cree = false;
  try {
    cree = ACreer();
  } catch (...) {
    cree = false;
  }
  if (!cree) LeverErreurServeurSvcW(ACleEchec_S, {ATexte});
  return TableDeLaCopieSvcW<T>().NumeroArticleCourant();
}

// The place (birthplace or town) of that label, 0 for "": the label checked
// by AValidateur, then looked up, and created with the country 0 when the
// places table lacks it.
uint32_t LieuDeLibelleSvcW(const Chaine& AVille, const TypeValidateurTexteSvcW& AValidateur);

// An hour maximum of the record R, in places: its field, the bound of the
// time grid (a day's or a week's places), the client function, the
// failure key.
template <class R>
struct TypeAttributHeuresSvcW {
  uint32_t R::*Champ;
  uint32_t (*Maximum)();
  bool (*Modifier)(uint32_t, TBaseXiZV*);
  const char16_t* CleEchec_D;
};

// The places of an hour text, bounded by AMaximum; empty is 0. The weekly
// limit reports the daily key too, as the product's other programs show it.
uint32_t ChaineEnHeuresSvcW(const Chaine& ATexte, uint32_t AMaximum);

template <class S>
TZvSvcWTableauChaines LireHeuresSvcW(const typename S::Tableau& ATableau,
                                     const TypeAttributHeuresSvcW<ArticleSvcW<S>>& AAttribut,
                                     const Chaine& ASeparateur) {
  return ValeursDesFichesSvcW<S, TZvSvcWTableauChaines>(ATableau, [&](const ArticleSvcW<S>& a) {
    return FormaterVolumeHoraireSvcW(a.*AAttribut.Champ, false, false, ASeparateur);
  });
}

template <class S>
void ModifierHeuresSvcW(uint32_t ACle, const Chaine& AValeur, const TypeAttributHeuresSvcW<ArticleSvcW<S>>& AAttribut) {
  ModifierSvcW<S>(
      ACle, [&] { return ChaineEnHeuresSvcW(AValeur, AAttribut.Maximum()); },
      [&](const ArticleSvcW<S>& a) { return a.*AAttribut.Champ; },
      [&](uint32_t v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AAttribut.Modifier(v, b); }); },
      AAttribut.CleEchec_D);
}

// The owner of the record R (a user copy's number): its field, the client
// function, the keys of a non-administrator, of an unknown name and of a
// refusal.
template <class R>
struct TypeAttributProprietaireSvcW {
  uint32_t R::*Champ;
  bool (*Modifier)(uint32_t, TBaseXiZV*);
  const char16_t* CleNonAdmin;
  const char16_t* CleNonTrouve_S;
  const char16_t* CleEchec_D;
};

// The owners' names; "" for an article without owner.
template <class S>
TZvSvcWTableauChaines LireProprietairesSvcW(const typename S::Tableau& ATableau,
                                            const TypeAttributProprietaireSvcW<ArticleSvcW<S>>& AAttribut) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  return ValeursDesFichesSvcW<S, TZvSvcWTableauChaines>(
      ATableau, [&](const ArticleSvcW<S>& a) { return NomProprietaireSvcW(a.*AAttribut.Champ); });
}

// The key check, the administrator check, the name looked up, then the
// setter family.
template <class S>
void ModifierProprietaireSvcW(uint32_t ACle, const Chaine& ANom,
                              const TypeAttributProprietaireSvcW<ArticleSvcW<S>>& AAttribut) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  ModifierSvcW<S>(
      ACle,
      [&] {
        VerifierAdministrateurSvcW(AAttribut.CleNonAdmin);
        return ChercherProprietaireSvcW(ANom, AAttribut.CleNonTrouve_S);
      },
      [&](const ArticleSvcW<S>& a) { return a.*AAttribut.Champ; },
      [&](uint32_t v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AAttribut.Modifier(v, b); }); },
      AAttribut.CleEchec_D);
}

// An attribute's three operations in the port type class T of the subject
// S (plural P): the single getter (the array getter on one key), the
// setter and the array getter, over the attribute's row K. The getters of
// hours take the separator. The array getters are named <Attributs>
// TableauDe<P>; the _LIE_ forms take the word L that joins Tableau to the
// plural (D before a vowel: TableauDEnseignants).
#define ZV_ATTRIBUT_TEXTE_SVCW(T, S, P, Attribut, Attributs, K) \
  ZV_ATTRIBUT_TEXTE_LIE_SVCW(T, S, P, De, Attribut, Attributs, K)
#define ZV_ATTRIBUT_HEURES_SVCW(T, S, P, Attribut, K) ZV_ATTRIBUT_HEURES_LIE_SVCW(T, S, P, De, Attribut, K)
#define ZV_ATTRIBUT_PROPRIETAIRE_SVCW(T, S, P, K) ZV_ATTRIBUT_PROPRIETAIRE_LIE_SVCW(T, S, P, De, K)
#define ZV_ATTRIBUT_TEXTE_LIE_SVCW(T, S, P, L, Attribut, Attributs, K)                                         \
  Chaine T::Attribut##S(TZvSvcWCle##S ACle) { return Attributs##Tableau##L##P(Cle##S##EnTableauCles##P(ACle))[0]; } \
  void T::Modifier##Attribut##S(TZvSvcWCle##S ACle, const Chaine& AValeur) {                                \
    ModifierTexteSvcW<TSujetSvcW##S>(ACle, AValeur, K);                                                      \
  }                                                                                                          \
  TZvSvcWTableauChaines T::Attributs##Tableau##L##P(const TZvSvcWTableauCles##P& ATableau) {                 \
    return LireTexteSvcW<TSujetSvcW##S>(ATableau, K);                                                        \
  }
#define ZV_ATTRIBUT_HEURES_LIE_SVCW(T, S, P, L, Attribut, K)                                                   \
  Chaine T::Attribut##S(TZvSvcWCle##S ACle, const Chaine& ASeparateur) {                                    \
    return Attribut##Tableau##L##P(Cle##S##EnTableauCles##P(ACle), ASeparateur)[0];                           \
  }                                                                                                          \
  void T::Modifier##Attribut##S(TZvSvcWCle##S ACle, const Chaine& AValeur) {                                \
    ModifierHeuresSvcW<TSujetSvcW##S>(ACle, AValeur, K);                                                     \
  }                                                                                                          \
  TZvSvcWTableauChaines T::Attribut##Tableau##L##P(const TZvSvcWTableauCles##P& ATableau,                    \
                                                  const Chaine& ASeparateur) {                              \
    return LireHeuresSvcW<TSujetSvcW##S>(ATableau, K, ASeparateur);                                          \
  }
#define ZV_ATTRIBUT_PROPRIETAIRE_LIE_SVCW(T, S, P, L, K)                                                       \
  Chaine T::Proprietaire##S(TZvSvcWCle##S ACle) {                                                            \
    return ProprietairesTableau##L##P(Cle##S##EnTableauCles##P(ACle))[0];                                     \
  }                                                                                                          \
  void T::ModifierProprietaire##S(TZvSvcWCle##S ACle, const Chaine& AProprietaire) {                        \
    ModifierProprietaireSvcW<TSujetSvcW##S>(ACle, AProprietaire, K);                                         \
  }                                                                                                          \
  TZvSvcWTableauChaines T::ProprietairesTableau##L##P(const TZvSvcWTableauCles##P& ATableau) {               \
    return LireProprietairesSvcW<TSujetSvcW##S>(ATableau, K);                                                \
  }
