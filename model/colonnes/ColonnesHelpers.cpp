/*
 * Describes the columns of the course, absence, absence-grid and guardian lists in constant
 * tables, and lets the helper objects turn those tables into column articles. A column's type is
 * its index in the table, so a helper finds a stored name with Indice and reads widths and titles
 * at that position. CreerPointeursInfosColonneParDefaut makes the articles of a list; the other
 * methods then add or remove attributes on articles designated by list and name. The helpers share
 * one configuration pointer, set by DefinirConfigurationColonnes, on which a course column
 * depends.
 */
#include "model/colonnes/ColonnesHelpers.h"

#include <array>

#include "app/runtime/OptionsWrappers.h"
#include "app/translation/Traduction.h"
#include "model/colonnes/SupColon.h"
#include "model/parametres/ParametresZV_Configuration.h"

namespace {

using TaillesColonne::L;
using TaillesColonne::Partout;

// One column of a helper's set, in type order: its stored name, widths and
// titles (translation keys, or fixed texts).
struct TColonneAide {
  // Serves as the search key and as the name stored in the article, so changing it would cut the
  // link with columns already saved.
  std::u16string_view Nom;
  TypeTableauTaille Taille;
  std::u16string_view Court, Long;
  // When true the two titles are shown as written; when false they are keys handed to Traduction.
  bool Fixe = false;
};

constexpr std::array<TColonneAide, 34> KCours{{
    {u"ColCoursBidon", Partout(40, 100), u"", u""},
    {u"ColCoursRegroupement", Partout(45, 100), u"SupColonEtiquetteRaccourci", u"SupColonEtiquette"},
    {u"ColCoursDuree", Partout(45, 100), u"SupConstDurée2", u"SupConstDurée2"},
    {u"ColCoursDureePlaceeSurPeriode", L(45, 45, 45, 60, 60, 60, 60, 100), u"SupColonDureeSurPeriodeCourt",
     u"SupColonDureeSurPeriodeLong"},
    {u"ColCoursDureeAnnuelle", L(45, 45, 45, 60, 60, 60, 60, 100), u"SupColonDureeAnnuelleCourt",
     u"SupColonDureeAnuelleLong"},
    {u"ColCoursPeriode", L(70, 80, 90, 110, 110, 110, 110, 300), u"SupConstDu-au3", u"SupConstDu-au3"},
    {u"ColCoursJourHeure", L(52, 62, 62, 70, 70, 70, 70, 250), u"SupConstPlace1", u"SupConstPlace1"},
    {u"ColCoursFractionnement", Partout(34, 100), u"SupConstSp.3", u"SupColonMaxHebdoLong"},
    {u"ColCoursMobile", Partout(34, 100), u"SupConstMb.2", u"SupColonMobileLong"},
    {u"ColCoursNbSeance", Partout(34, 100), u"EcrListeCoursTitreNbSeanceCourt", u"EcrListeCoursTitreNbSeance"},
    {u"ColCoursEtat", L(18, 22, 22, 30, 30, 30, 30, 100), u"SupConstEtat1", u"SupConstEtat1"},
    {u"ColCoursTypologie", L(52, 62, 62, 70, 70, 70, 70, 150), u"SupConstType1", u"SupConstType1"},
    {u"ColCoursCouleur", L(15, 18, 18, 25, 25, 25, 25, 100), u"SupColonCouleurCourt", u"SupConstCouleur1"},
    {u"ColCoursMatiere", L(75, 85, 85, 100, 100, 100, 100, 200), u"SupConstMat.2", u"SupConstMatière2"},
    {u"ColCoursProf", L(95, 105, 105, 120, 120, 120, 120, 200), u"SupConstEns.2", u"SupConstEnseignant1"},
    {u"ColCoursClasse", L(97, 107, 107, 115, 115, 115, 115, 200), u"SupColonClasseCourt", u"SupConstDiplome2"},
    {u"ColCoursSalle", L(52, 62, 62, 70, 70, 70, 70, 200), u"SupConstSalle1", u"SupConstSalle1"},
    {u"ColCoursSite", L(75, 80, 80, 95, 95, 95, 95, 500), u"SupColonSiteCourt", u"SupColonSiteLong"},
    {u"ColCoursEff", L(18, 22, 22, 30, 30, 30, 30, 100), u"SupColonEffSaisiCourt", u"SupColonEffSaisiLong"},
    {u"ColCoursEffCalcule", L(18, 22, 22, 30, 30, 30, 30, 100), u"SupColonEffCalculeCourt", u"SupColonEffCalculeLong"},
    {u"ColCoursPond", L(50, 56, 56, 68, 68, 68, 68, 150), u"SupConstPond.2", u"SupConstPondération2"},
    {u"ColCoursPondT2", L(50, 56, 56, 68, 68, 68, 68, 150), u"SupColonPondT2Court", u"SupColonPondT2Long"},
    {u"ColCoursProprietaire", L(33, 37, 37, 45, 45, 45, 45, 100), u"SupConstAccès2", u"SupConstAccès2"},
    {u"ColCoursProfil", Partout(50, 100), u"SupColonProfilCourt", u"SupConstProfilLong"},
    {u"ColCoursMemo", L(180, 180, 180, 200, 200, 200, 200, 500), u"SupConstMémo2", u"SupConstMémo2"},
    {u"ColCoursDemandeReservation", Partout(34, 100), u"SupColonCoursDemandeReservationCourt",
     u"SupColonCoursDemandeReservationLong"},
    {u"ColCoursStatusExportSolvarin", L(35, 35, 40, 40, 40, 40, 40, 100), u"SupColonCoursStatusExportSolvarinCourt",
     u"SupColonCoursStatusExportSolvarinCourt"},
    {u"ColCoursDernierModifiant", L(33, 37, 37, 45, 45, 45, 45, 100), u"SupConstMod.2", u"SupConstModifiant1"},
    {u"ColCoursDateModif", L(95, 105, 105, 120, 120, 120, 120, 100), u"SupCoursDateModifCourt", u"SupCoursDateModifLong"},
    {u"ColCoursDerniereModif", L(180, 180, 180, 200, 200, 200, 200, 500), u"SupConstModif.2", u"SupCoursDerniereModifLong"},
    {u"ColCoursRespecterPause", L(35, 35, 45, 50, 55, 55, 55, 100), u"SupConstPauses", u"SupConstPauses"},
    {u"ColCoursNbSeancesPlacables", L(35, 35, 45, 50, 55, 55, 55, 100), u"SupColonNbSeancesPlacablesCourt",
     u"SupColonNbSeancesPlacablesLong"},
    {u"ColCoursAppelOblig", Partout(100, 100), u"Prés. oblig.", u"Prés. oblig.", true},
    {u"ColCoursCursus", L(95, 105, 105, 120, 120, 120, 120, 200), u"SupColonCoursCursusAssocieLibCourt",
     u"SupColonCoursCursusAssocieLibLong"},
}};

// Same rule for TypeColonneAbsenceEleve: index equals type, dummy first. The titles here are fixed
// texts and do not go through the translation.
constexpr std::array<TColonneAide, 9> KAbsences{{
    {u"ColAbsenceEleveBidon", Partout(40, 40), u"", u"", true},
    {u"ColAbsenceEleveEtudiant", Partout(180, 350), u"Etudiant", u"Etudiant", true},
    {u"ColAbsenceElevePromotion", Partout(120, 250), u"Promotion", u"Promotion", true},
    {u"ColAbsenceEleveDateEtHeure", Partout(210, 400), u"Date et heure", u"Date et heure", true},
    {u"ColAbsenceEleveHCours", Partout(46, 150), u"Tous", u"Tous", true},
    {u"ColAbsenceEleveHOblig", Partout(46, 150), u"Oblig.", u"Oblig.", true},
    {u"ColAbsenceEleveCourrier", Partout(240, 280), u"Courrier", u"Courrier", true},
    {u"ColAbsenceEleveSms", Partout(240, 280), u"SMS", u"SMS", true},
    {u"ColAbsenceEleveJustif", Partout(58, 100), u"Justifiée", u"Justifiée", true},
}};

// Indexed by TypeColonneGrilleAbsenceEleve. Several columns have equal widths at both ends, such
// as 213 and 213, unlike their counterparts in the absence list.
constexpr std::array<TColonneAide, 7> KGrille{{
    {u"ColGrilleAbsenceEleveBidon", Partout(40, 40), u"", u"", true},
    // Names of older files hold 30 characters at most.
    {u"ColGrilleAbsenceEleveDateHeur", Partout(213, 213), u"Date et heure", u"Date et heure", true},
    {u"ColGrilleAbsenceEleveHCours", Partout(52, 52), u"Tous", u"Tous", true},
    {u"ColGrilleAbsenceEleveHOblig", Partout(52, 52), u"Oblig.", u"Oblig.", true},
    {u"ColGrilleAbsenceEleveCourrier", Partout(240, 280), u"Courrier à envoyer", u"Courrier à envoyer", true},
    {u"ColGrilleAbsenceEleveSms", Partout(240, 280), u"SMS à envoyer", u"SMS à envoyer", true},
    {u"ColGrilleAbsenceEleveJustif", Partout(58, 58), u"Justifiée", u"Justifiée", true},
}};

// Indexed by TypeColonneParents. Translation keys and fixed texts are mixed, so the last field has
// to be checked line by line when a title is changed.
constexpr std::array<TColonneAide, 15> KParents{{
    // The guardians' dummy bears the courses' dummy name.
    {u"ColCoursBidon", Partout(40, 100), u"", u""},
    {u"ColParentsCivilite", L(27, 35, 35, 38, 38, 38, 38, 100), u"SupConstCivilité2", u"SupConstCivilité2"},
    {u"ColParentsNom", L(150, 170, 205, 250, 250, 250, 250, 250), u"SupConstNom", u"SupConstNom"},
    {u"ColParentsPrenom", L(150, 170, 205, 250, 250, 250, 250, 250), u"SupConstPrénom2", u"SupConstPrénom2"},
    {u"ColParentsProfession", L(120, 130, 150, 170, 170, 170, 170, 750), u"Prof.", u"Profession", true},
    {u"ColParentsSituation", L(120, 130, 150, 170, 170, 170, 170, 750), u"S.Prof.", u"Situation Professionnelle", true},
    {u"ColParentsAdresse", L(150, 170, 205, 250, 250, 250, 250, 250), u"Adr.", u"Adresse", true},
    {u"ColParentsCodePostal", Partout(40, 100), u"CP", u"Code postal", true},
    {u"ColParentsVille", L(120, 130, 150, 170, 170, 170, 170, 750), u"Ville", u"Ville", true},
    {u"ColParentsPays", L(120, 130, 150, 170, 170, 170, 170, 750), u"Pays", u"Pays", true},
    {u"ColParentsTelFixe", L(75, 82, 82, 90, 90, 90, 90, 100), u"T. Fixe", u"Tél. Fixe", true},
    {u"ColParentsTelPortIndicatif", Partout(30, 100), u"Ind.", u"Indicatif", true},
    {u"ColParentsTelPort", L(75, 82, 82, 90, 90, 90, 90, 100), u"T. Port.", u"Tél. Portable", true},
    {u"ColParentsTelBureau", L(75, 82, 82, 90, 90, 90, 90, 100), u"T. Bur.", u"Tél. de Bureau", true},
    {u"ColParentsEmail", L(150, 170, 205, 250, 250, 250, 250, 220), u"SupConstAdresse_mail2", u"SupConstAdresse_mail2"},
}};

// Names only, indexed by TypeColonneCoursManques; no helper of this code creates articles from
// them.
constexpr std::u16string_view KCoursManques[] = {u"ColCoursManqBidon",      u"ColCoursManqEtudiant",
                                                 u"ColCoursManqMatiere",    u"ColCoursManqType",
                                                 u"ColCoursManqEnseignant", u"ColCoursManqPromotion",
                                                 u"ColCoursManqDate",       u"ColCoursManqHCours",
                                                 u"ColCoursManqHOblig"};

template <size_t N>
uint32_t Indice(const std::array<TColonneAide, N>& AJeu, std::u16string_view ANom) {
  for (size_t i = 0; i < N; ++i)
    if (AJeu[i].Nom == ANom) return static_cast<uint32_t>(i);
  return 0;
}

// The index is not checked: callers pass the result of Indice, which stays inside the table. They
// deal with index 0 beforehand, so the dummy's empty titles are not sent to the translation.
template <size_t N>
void Titrer(const std::array<TColonneAide, N>& AJeu, uint32_t AIndice, TypeInfosColonne& AColonne) {
  const TColonneAide& c = AJeu[AIndice];
  AColonne.LibelleCourt = c.Fixe ? Chaine(c.Court) : Traduction(c.Court);
  AColonne.LibelleLong = c.Fixe ? Chaine(c.Long) : Traduction(c.Long);
}

// The articles of a helper's list, in type order.
template <size_t N>
void Creer(const std::array<TColonneAide, N>& AJeu, TypeEnumereListe AListe, TypeGenreInfosColonne AGenre,
           TypeAttributsColonne AAttributs, bool AConsultationRetireEdition, TypeAcces AAcces, bool ARangZero,
           TXiInfosColonne& ATable) {
  // One article per line of the table, dummy included.
  for (size_t i = 0; i < N; ++i) {
    TypeInfosColonne c{};
    c.Genre = AGenre;
    c.Liste = AListe;
    c.NomColonne = Chaine(AJeu[i].Nom);
    c.Attributs = AAttributs;
    // Three conditions together remove the editing right: the caller asks for this rule, the user
    // may only consult, and the column is not among those that stay editable in consultation.
    if (AConsultationRetireEdition && AAcces == Consultation && !EstColonneEditableEnConsultation(c.NomColonne))
      c.Attributs.Exclure(ColEditable);
    // Either all ranks are 0, or the rank is the position in the table, so that the default order
    // on screen is the order of the types.
    c.Rang = ARangZero ? 0 : static_cast<uint32_t>(i);
    c.Taille = AJeu[i].Taille;
    ATable.CreerArticle(c);
  }
}

template <size_t N>
void PourTous(const std::array<TColonneAide, N>& AJeu, TXiInfosColonne& ATable, TypeEnumereListe AListe, bool AAjouter,
              TypeAttributsColonne AAttributs) {
  for (const TColonneAide& c : AJeu) ATable.ModifierAttributsColonne(AListe, c.Nom, AAjouter, AAttributs);
}

// Answers a reference to the pointer itself, so that the setter can assign through it. It is null
// until DefinirConfigurationColonnes is called, and readers must allow for that.
const TParametresConfiguration*& ConfigurationColonnes() {
  static const TParametresConfiguration* c = nullptr;
  return c;
}

// The nine course columns that the two absence lists allow; the other 25 are refused there.
// Membership is all that counts, not the order.
constexpr TypeColonneCours KCoursAbsence[] = {ColCoursDuree,     ColCoursPeriode, ColCoursJourHeure,
                                              ColCoursEtat,      ColCoursTypologie, ColCoursMatiere,
                                              ColCoursProf,      ColCoursClasse,  ColCoursAppelOblig};

// The helpers hold no state of a given table: the table is passed to each call. A single constant
// object per helper is therefore enough, and the course class serves four lists by means of the
// list given at construction.
const TColonneAbsenceEleveHelper KHelperAbsences;
const TColonneCoursListeHelper KHelperCours(ListeAffichageCours);
const TColonneCoursListeHelper KHelperCoursAbsence(ListeAffichageCoursPourAbsences);
const TColonneGrilleAbsenceEleveHelper KHelperGrille;
const TColonneCoursListeHelper KHelperCoursImpression(ListeImpressionCours);
const TColonneCoursListeHelper KHelperCoursImpressionAbsences(ListeImpressionCoursPourAbsences);
const TColonneParentsHelper KHelperParents;
// Holds addresses of the static objects above, which live until the program ends. Seven helpers
// cover eight lists, since the absence helper creates both a display and a print list.
const TColonneHelperClass KHelpers[] = {&KHelperAbsences, &KHelperCours, &KHelperCoursAbsence, &KHelperGrille,
                                        &KHelperCoursImpression, &KHelperCoursImpressionAbsences, &KHelperParents};

}  // namespace

// Only the address is kept. The configuration must outlive its use here, or be replaced with null
// before it is freed.
void DefinirConfigurationColonnes(const TParametresConfiguration* AConfiguration) {
  ConfigurationColonnes() = AConfiguration;
}

// The span refers to a static array, so a caller may keep it; nothing is copied.
std::span<const TColonneHelperClass> HelpersColonnes() { return KHelpers; }

// An unknown name comes back as the dummy column's type, not as an error.
TypeColonneCours ChercherTypeColonneCours(std::u16string_view ANomColonne) {
  return static_cast<TypeColonneCours>(Indice(KCours, ANomColonne));
}
// Answers a reference into the constant table. The type is used as an index without a check, so it
// must be one of the 34 course columns.
const TypeTableauTaille& TaillesColonneCours(TypeColonneCours AType) { return KCours[AType].Taille; }
bool EstColonneCoursAbsence(TypeColonneCours AType) {
  return std::find(std::begin(KCoursAbsence), std::end(KCoursAbsence), AType) != std::end(KCoursAbsence);
}
std::u16string_view NomColonneCoursManques(TypeColonneCoursManques AType) { return KCoursManques[AType]; }

// --- Courses ---

bool TBaseColonneCoursHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const {
  // Returns whether the name belongs to the course columns. Index 0 is ambiguous, so the name is
  // compared once more before the column is taken for the dummy.
  const uint32_t i = Indice(KCours, AInfosColonne.NomColonne);
  if (i == 0) {
    if (AInfosColonne.NomColonne != KCours[0].Nom) return false;
    // The dummy is recognised but loses its attributes, and its titles are left untouched.
    AInfosColonne.Attributs = {};
    return true;
  }
  Titrer(KCours, i, AInfosColonne);
  // The course number shown in a column, for debugging.
  if (OptionsDebug.NumeroCoursDansColonne && i == ColCoursDureeAnnuelle) {
    AInfosColonne.LibelleCourt = u"Ident";
    AInfosColonne.LibelleLong = u"Ident article";
  } else if (OptionsDebug.NumeroCoursDansColonne && i == ColCoursDureePlaceeSurPeriode) {
    AInfosColonne.LibelleCourt = u"#";
    AInfosColonne.LibelleLong = u"No article";
  }
  return true;
}

void TBaseColonneCoursHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const {
  // The false argument removes the attribute. Duration, subject and teacher therefore cannot be
  // taken out of the course display list; the list is named outright, so the helpers of the three
  // other course lists act on it too.
  for (TypeColonneCours c : {ColCoursDuree, ColCoursMatiere, ColCoursProf})
    ATable.ModifierAttributsColonne(ListeAffichageCours, KCours[c].Nom, false, {ColSupprimable});
}

bool TBaseColonneCoursHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const {
  return AInfosColonne.NomColonne == KCours[0].Nom;
}

TypeColonneCours TBaseColonneCoursHelper::ChercherTypeColonne(std::u16string_view ANomColonne) const {
  return ChercherTypeColonneCours(ANomColonne);
}

void TColonneCoursListeHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                                                   bool AAvecRangAZero) const {
  // The parity of the list's value decides its kind: even for display, odd for print. Inserting a
  // value in TypeEnumereListe would shift the parity of those after it and exchange the two kinds.
  const TypeGenreInfosColonne genre = FListe % 2 == 0 ? Affichage : Impression;
  Creer(KCours, FListe, genre, KAttributs13, true, AAutorisations, AAvecRangAZero, ATable);
  // The absence display list alone needs its attributes corrected at creation; the three other
  // course lists keep those given by Creer.
  if (FListe != ListeAffichageCoursPourAbsences) return;
  for (size_t i = 0; i < KCours.size(); ++i) {
    // The attribute is first given to each column, then taken back from those outside the absence
    // set, together with the permission and the editing right. The order matters: the other way
    // round, all 34 columns would end up visible.
    ATable.ModifierAttributsColonne(FListe, KCours[i].Nom, true, {ColVisible});
    if (!EstColonneCoursAbsence(static_cast<TypeColonneCours>(i)))
      ATable.ModifierAttributsColonne(FListe, KCours[i].Nom, false, {ColAutorise, ColVisible, ColEditable});
  }
}

void TColonneCoursListeHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const {
  // In spite of the method's name, the first two cases only make columns visible and hide nothing;
  // the last case does both.
  switch (FListe) {
    case ListeAffichageCours: {
      // Each rank given exchanges with the column that held it.
      constexpr TypeColonneCours ordre[] = {ColCoursDuree,          ColCoursNbSeance,  ColCoursDureeAnnuelle,
                                            ColCoursPeriode,        ColCoursJourHeure, ColCoursFractionnement,
                                            ColCoursMobile,         ColCoursEtat,      ColCoursTypologie,
                                            ColCoursMatiere,        ColCoursProf,      ColCoursClasse,
                                            ColCoursSalle,          ColCoursNbSeancesPlacables};
      // The ranks go from 2 to 15 for the 14 columns, leaving 0 and 1 to the dummy and the
      // grouping column. Starting from the default ranks, ColCoursNbSeance moves from 9 to 3 and
      // sends ColCoursDureePlaceeSurPeriode to 9; ColCoursEtat then takes 9 and pushes it on to
      // 10. As the ranks are given in increasing order, a later exchange does not disturb a column
      // already placed.
      uint32_t rang = 2;
      for (TypeColonneCours c : ordre) ATable.ModifierAttributsEtRangColonne(FListe, KCours[c].Nom, true, {ColVisible}, rang++);
      break;
    }
    case ListeImpressionCours:
      // Thirteen of the fourteen columns shown on screen: ColCoursNbSeancesPlacables is left out.
      // Ranks are not changed, so the print keeps the order it had.
      for (TypeColonneCours c : {ColCoursDuree, ColCoursNbSeance, ColCoursDureeAnnuelle, ColCoursPeriode,
                                 ColCoursJourHeure, ColCoursFractionnement, ColCoursMobile, ColCoursEtat,
                                 ColCoursTypologie, ColCoursMatiere, ColCoursProf, ColCoursClasse, ColCoursSalle})
        ATable.ModifierAttributsColonne(FListe, KCours[c].Nom, true, {ColVisible});
      break;
    // Reached by the two absence lists. The result of the membership test is passed as the
    // add-or-remove flag, so one pass shows the nine columns and hides the others.
    default:
      for (size_t i = 0; i < KCours.size(); ++i)
        ATable.ModifierAttributsColonne(FListe, KCours[i].Nom, EstColonneCoursAbsence(static_cast<TypeColonneCours>(i)),
                                        {ColVisible});
  }
}

void TColonneCoursListeHelper::InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const {
  // In the absence lists the permission depends on membership alone. The early return keeps them
  // clear of the weighting rules below, which concern columns outside that set anyway.
  if (FListe == ListeAffichageCoursPourAbsences || FListe == ListeImpressionCoursPourAbsences) {
    for (size_t i = 0; i < KCours.size(); ++i)
      ATable.ModifierAttributsColonne(FListe, KCours[i].Nom, EstColonneCoursAbsence(static_cast<TypeColonneCours>(i)),
                                      {ColAutorise});
    return;
  }
  if (FListe == ListeImpressionCours) {
    // State and colour are withdrawn from the print, so InitialiserColonnesNonVisiblesParDefaut,
    // which makes the state visible, has to run before this for the column to stay hidden.
    for (TypeColonneCours c : {ColCoursEtat, ColCoursCouleur})
      ATable.ModifierAttributsColonne(FListe, KCours[c].Nom, false, {ColAutorise, ColVisible});
    // On paper the two headcount columns are both allowed and shown; on screen they are only
    // allowed, and their visibility is left as it was.
    for (TypeColonneCours c : {ColCoursEff, ColCoursEffCalcule})
      ATable.ModifierAttributsColonne(FListe, KCours[c].Nom, true, {ColAutorise, ColVisible});
  } else {
    for (TypeColonneCours c : {ColCoursEff, ColCoursEffCalcule})
      ATable.ModifierAttributsColonne(FListe, KCours[c].Nom, true, {ColAutorise});
  }
  const bool consultation = AAutorisations == Consultation;
  const TParametresConfiguration* config = ConfigurationColonnes();
  // A user who may only consult sees neither weighting column: this line removes the first, and
  // the next test the second.
  if (consultation) ATable.ModifierAttributsColonne(FListe, KCours[ColCoursPond].Nom, false, {ColAutorise, ColVisible});
  // ColCoursPondT2 keeps its attributes only with more than consultation access, a configuration
  // that has been set, and CFAActive() true. The null test stands before the call, so a missing
  // configuration counts as inactive.
  if (consultation || !config || !config->CFAActive())
    ATable.ModifierAttributsColonne(FListe, KCours[ColCoursPondT2].Nom, false, {ColAutorise, ColVisible});
}

// --- Student absences ---

bool TColonneAbsenceEleveHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const {
  const uint32_t i = Indice(KAbsences, AInfosColonne.NomColonne);
  // The dummy gives true and an unknown name false. Unlike the course version, the dummy's
  // attributes are not cleared here.
  if (i == 0) return AInfosColonne.NomColonne == KAbsences[0].Nom;
  Titrer(KAbsences, i, AInfosColonne);
  return true;
}
void TColonneAbsenceEleveHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const {
  // The student column must stay in the display list; the print list is not touched.
  ATable.ModifierAttributsColonne(ListeAffichageAbsenceEleve, KAbsences[ColAbsenceEleveEtudiant].Nom, false,
                                  {ColSupprimable});
}
void TColonneAbsenceEleveHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const {
  // Makes all nine columns visible, dummy included. InitialiserAutorisationsColonnes hides the
  // dummy again, provided it is called after this method.
  PourTous(KAbsences, ATable, ListeAffichageAbsenceEleve, true, {ColVisible});
}
void TColonneAbsenceEleveHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                                                     bool AAvecRangAZero) const {
  // The display article, then the print one, of each column.
  for (size_t i = 0; i < KAbsences.size(); ++i) {
    TypeInfosColonne c{};
    c.NomColonne = Chaine(KAbsences[i].Nom);
    // Both articles of a column get the same rank, so display and print start out in the same
    // order.
    c.Rang = AAvecRangAZero ? 0 : static_cast<uint32_t>(i);
    c.Taille = KAbsences[i].Taille;
    c.Genre = Affichage;
    c.Liste = ListeAffichageAbsenceEleve;
    c.Attributs = KAttributs13;
    // The consultation rule applies to the display article alone, as the attributes are replaced
    // before the second creation.
    if (AAutorisations == Consultation && !EstColonneEditableEnConsultation(c.NomColonne)) c.Attributs.Exclure(ColEditable);
    ATable.CreerArticle(c);
    // The same structure is used again: name, rank and widths carry over, while kind, list and
    // attributes change. Nine columns thus give 18 articles.
    c.Genre = Impression;
    c.Liste = ListeImpressionAbsenceEleve;
    c.Attributs = KAttributs11;
    ATable.CreerArticle(c);
  }
}
void TColonneAbsenceEleveHelper::InitialiserAutorisationsColonnes(TypeAcces, TXiInfosColonne& ATable) const {
  // The user's access is not consulted: the dummy is refused and hidden for everybody.
  ATable.ModifierAttributsColonne(ListeAffichageAbsenceEleve, KAbsences[0].Nom, false, {ColAutorise, ColVisible});
}
bool TColonneAbsenceEleveHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const {
  return AInfosColonne.NomColonne == KAbsences[0].Nom;
}
TypeColonneAbsenceEleve TColonneAbsenceEleveHelper::ChercherTypeColonne(std::u16string_view ANomColonne) const {
  // A name that is not in the table gives the dummy's type; InitialiserLibellesColonnes is the one
  // that tells the two apart.
  return static_cast<TypeColonneAbsenceEleve>(Indice(KAbsences, ANomColonne));
}

// --- Absence grid ---

bool TColonneGrilleAbsenceEleveHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const {
  const uint32_t i = Indice(KGrille, AInfosColonne.NomColonne);
  // The dummy and an unknown name both give false here, whereas the other helpers answer true for
  // their dummy.
  if (i == 0) return false;
  Titrer(KGrille, i, AInfosColonne);
  return true;
}
void TColonneGrilleAbsenceEleveHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const {
  // The column is reached through its enumerator because its stored name is a shortened form;
  // writing the enumerator's name as text would not find it.
  ATable.ModifierAttributsColonne(ListeAffichageGrilleAbsenceEleve, KGrille[ColGrilleAbsenceEleveDateEtHeure].Nom, false,
                                  {ColSupprimable});
}
void TColonneGrilleAbsenceEleveHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const {
  PourTous(KGrille, ATable, ListeAffichageGrilleAbsenceEleve, true, {ColVisible});
}
void TColonneGrilleAbsenceEleveHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations,
                                                                           TXiInfosColonne& ATable,
                                                                           bool AAvecRangAZero) const {
  // The grid exists on screen only, so there is a single article per column and no print
  // counterpart.
  Creer(KGrille, ListeAffichageGrilleAbsenceEleve, Affichage, KAttributs13, true, AAutorisations, AAvecRangAZero, ATable);
}
void TColonneGrilleAbsenceEleveHelper::InitialiserAutorisationsColonnes(TypeAcces, TXiInfosColonne& ATable) const {
  // Has to follow InitialiserColonnesNonVisiblesParDefaut, which makes the dummy visible with the
  // six other columns.
  ATable.ModifierAttributsColonne(ListeAffichageGrilleAbsenceEleve, KGrille[0].Nom, false, {ColAutorise, ColVisible});
}
bool TColonneGrilleAbsenceEleveHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const {
  return AInfosColonne.NomColonne == KGrille[0].Nom;
}
TypeColonneGrilleAbsenceEleve TColonneGrilleAbsenceEleveHelper::ChercherTypeColonne(
    std::u16string_view ANomColonne) const {
  return static_cast<TypeColonneGrilleAbsenceEleve>(Indice(KGrille, ANomColonne));
}

// --- Guardians ---

bool TColonneParentsHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const {
  const uint32_t i = Indice(KParents, AInfosColonne.NomColonne);
  // The dummy's stored name is the same as in the course table, so a name alone does not say which
  // of the two lists a dummy column comes from. As with the courses, it is accepted with its
  // attributes cleared.
  if (i == 0) {
    if (AInfosColonne.NomColonne != KParents[0].Nom) return false;
    AInfosColonne.Attributs = {};
    return true;
  }
  Titrer(KParents, i, AInfosColonne);
  return true;
}
void TColonneParentsHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const {
  // Surname and first name cannot be taken out of the list, so a guardian's line stays
  // identifiable.
  for (TypeColonneParents c : {ColParentsNom, ColParentsPrenom})
    ATable.ModifierAttributsColonne(ListeAffichageParents, KParents[c].Nom, false, {ColSupprimable});
}
void TColonneParentsHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const {
  // All fifteen columns become visible, dummy included.
  PourTous(KParents, ATable, ListeAffichageParents, true, {ColVisible});
}
void TColonneParentsHelper::CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                                                bool AAvecRangAZero) const {
  // Editing is restricted by the same consultation rule as for the courses, and the articles go to
  // the display list alone.
  Creer(KParents, ListeAffichageParents, Affichage, KAttributs13, true, AAutorisations, AAvecRangAZero, ATable);
}
TypeColonneParents TColonneParentsHelper::ChercherTypeColonne(std::u16string_view ANomColonne) const {
  return static_cast<TypeColonneParents>(Indice(KParents, ANomColonne));
}
