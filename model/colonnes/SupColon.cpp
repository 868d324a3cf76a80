/*
 * Builds the default table of list columns (names, ranks, widths, titles, attributes) and loads or
 * saves it as a binary block. Constant column sets describe the lists built here;
 * InitialiserColonnesParDefaut turns them into articles of one shared table, lets the registered
 * helpers add theirs, then sets titles and attributes by column name. A stored block is merged
 * record by record into that table, so the defaults have to be built first, and ranks are repaired
 * when the reading ends. ChercherColonne moves the table's current article, which its caller may
 * then read.
 */
#include "model/colonnes/SupColon.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/translation/Traduction.h"
#include "foundation/object/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/Streams.h"
#include "model/colonnes/ColonnesHelpers.h"
#include "model/tables/TableZV_Famille.h"

// --- The column sets the model builds itself ---

namespace {

using TaillesColonne::L;
using TaillesColonne::Partout;
// From the minimum up to the 1024 by 768 entry, constant above.
constexpr TypeTableauTaille Croissant(int32_t AMin, int32_t AMax, int32_t AImp) {
  // Integer division drops the fractions: Croissant(60, 100, 150) gives 60, 73, 86, then 100 four
  // times, then 150.
  return L(AMin, AMin + (AMax - AMin) / 3, AMin + 2 * (AMax - AMin) / 3, AMax, AMax, AMax, AMax, AImp);
}

// Lists the enumerator names of E in their described order, so a position equals the column type
// only while the enumerators run from 0 without gaps. AStockes then replaces the names at given
// positions by the ones used in the table and the files.
template <class E>
std::vector<Chaine> NomsDe(std::initializer_list<std::pair<uint32_t, const char16_t*>> AStockes = {}) {
  std::vector<Chaine> r;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) { r.push_back(plat::U(D.name)); });
  // The indexing is unchecked, so each position given must be that of an enumerator of E. In the
  // jSuiviDeDemandes set, position ColDateSD ends up holding ColDateDR instead of its own
  // enumerator name.
  for (const auto& [i, nom] : AStockes) r[i] = nom;
  return r;
}

// One group of columns shared by a display list and a print list. The type of a column is its
// position in Noms, and the methods turn a position into widths or a name into a position.
struct TJeuColonnes {
  std::vector<Chaine> Noms;  // by column type; 0 the dummy
  // The value -1 means that the set has no such list, so it has to be ruled out before a cast to
  // TypeEnumereListe.
  int Affichage = -1, Impression = -1;
  TypeAttributsColonne Attributs;
  // Every column but the dummy stays editable under consultation access.
  bool EditableEnConsultation = false;
  // Widths of position 0, used whatever Largeurs, Service or Defaut say.
  TypeTableauTaille Bidon = Partout(40, 100);
  TypeTableauTaille Defaut = Croissant(60, 100, 150);
  // Exceptions by stored column name, which take precedence over Service and Defaut. The views
  // point at string literals, so nothing has to own them.
  std::vector<std::pair<std::u16string_view, TypeTableauTaille>> Largeurs;
  // The widths of a service set: durations and descriptive columns.
  bool Service = false;

  // Picks the widths in a fixed order: dummy, named exception, service rule, default of the set.
  // AIndex must be below Noms.size(), since Noms is indexed without a check.
  TypeTableauTaille Taille(size_t AIndex) const {
    if (AIndex == 0) return Bidon;
    for (const auto& [nom, t] : Largeurs)
      if (Noms[AIndex] == nom) return t;
    if (Service) {
      const Chaine& n = Noms[AIndex];
      // These fragments pick out the columns that hold amounts: ColDureeTotaleSM matches Duree,
      // ColNonPlacesSS matches NonPlaces and ColEcartApportSP matches Apport. ColFamilleSM matches
      // none and gets the wider descriptive widths, as would a new duration column whose name
      // holds none of the three.
      const bool duree = n.find(u"Duree") != Chaine::npos || n.find(u"NonPlaces") != Chaine::npos ||
                         n.find(u"Apport") != Chaine::npos;
      return duree ? L(60, 60, 60, 70, 70, 70, 70, 40) : L(70, 80, 90, 110, 110, 110, 110, 40);
    }
    return Defaut;
  }
  // Exact, case-sensitive search. The result 0 stands both for the dummy and for an unknown name,
  // so a caller that must tell them apart also compares with Noms[0].
  uint32_t Chercher(std::u16string_view ANom) const {
    for (size_t i = 0; i < Noms.size(); ++i)
      if (Noms[i] == ANom) return static_cast<uint32_t>(i);
    return 0;
  }
};

// The order of the literals fixes the column types: a name inserted in the middle shifts the type
// of those after it.
std::vector<Chaine> Noms(std::initializer_list<const char16_t*> ANoms) { return {ANoms.begin(), ANoms.end()}; }

// A set that leaves out the last argument loses ColEditable under consultation access, apart from
// the names excepted in EstColonneEditableEnConsultation. Widths keep the defaults of the struct
// until the caller changes them.
TJeuColonnes Jeu(std::vector<Chaine> ANoms, int AAffichage, int AImpression, TypeAttributsColonne AAttributs,
                 bool AEditableEnConsultation = false) {
  TJeuColonnes j;
  j.Noms = std::move(ANoms);
  j.Affichage = AAffichage;
  j.Impression = AImpression;
  j.Attributs = AAttributs;
  j.EditableEnConsultation = AEditableEnConsultation;
  return j;
}

// Turns each entry of ZV_COLONNES_PROF into a char16_t literal of the same spelling, then puts in
// the one stored name that differs from its enumerator.
std::vector<Chaine> NomsProf() {
#define ZV_PP_COLONNE_NOM(N) u## #N,
  std::vector<Chaine> r{ZV_COLONNES_PROF(ZV_PP_COLONNE_NOM)};
#undef ZV_PP_COLONNE_NOM
  // The enumerator has 33 characters and the stored name 30, the capacity with which
  // LireColonneAncienne reads a name. Tables that refer to this column by name have to use the
  // short spelling, since comparisons are exact.
  r[ColProfDemiJoursParSemaineMaximum] = u"ColProfDemiJoursParSemaineMaxi";
  return r;
}

// In creation order.
enum TypeJeu : uint8_t { jMatiere, jModule, jCursus, jCourrier, jArchiveCourrier, jArchiveSMS, jProf, jClasse, jGroupe,
                         jEleve, jSalle, jServiceMatiere, jServiceProf, jServiceClasse, jServiceSalle,
                         jDemandeReservation, jSuiviDeDemandes, jDebutCours, KNombreJeux };

// Built once, on first use, and constant afterwards. Other code keeps pointers and string views
// into it, which stay valid because neither the vector nor its strings change again.
const std::vector<TJeuColonnes>& Jeux() {
  static const std::vector<TJeuColonnes> jeux = [] {
    // Each TypeJeu value is an index into this vector. An enumerator added without an assignment
    // below would leave a set with no names and no lists.
    std::vector<TJeuColonnes> j(KNombreJeux);
    j[jMatiere] = Jeu(NomsDe<TypeColonneMatiere>(), ListeAffichageMatiere, ListeImpressionMatiere, KAttributs13, true);
    // The names in Largeurs have to match the stored names exactly; an entry that matches no
    // column has no effect and the column falls back to the default widths.
    j[jMatiere].Largeurs = {{u"ColMatiereLibelle", L(120, 130, 150, 170, 170, 170, 170, 750)},
                            {u"ColMatiereLibelleLong", L(270, 230, 300, 490, 490, 490, 490, 500)}};
    j[jModule] = Jeu(NomsDe<TypeColonneModule>(), ListeAffichageModule, ListeImpressionModule, KAttributs15, true);
    j[jModule].Largeurs = {{u"ColModuleLibelle", L(140, 140, 140, 140, 180, 200, 200, 150)}};
    j[jCursus] = Jeu(NomsDe<TypeColonneCursus>(), ListeAffichageCursus, ListeImpressionCursus, KAttributs15, true);
    j[jCourrier] = Jeu(Noms({u"ColCourrierBidon", u"ColCourrierLibelle", u"ColCourrierCategorie", u"ColCourrierDefaut"}),
                    ListeAffichageCourrier, -1, KAttributs15);
    j[jCourrier].Largeurs = {{u"ColCourrierLibelle", L(140, 140, 140, 140, 180, 200, 200, 70)}};
    j[jArchiveCourrier] = Jeu(Noms({u"ColArcCourrierBidon", u"ColArcCourrierClasse", u"ColArcCourrierDestinataire",
                                 u"ColArcCourrierCible", u"ColArcCourrierDate", u"ColArcCourrierModele",
                                 u"ColArcCourrierCategorie", u"ColArcCourrierCumul"}),
                           ListeAffichageArchiveCourrier, -1, KAttributs15);
    j[jArchiveSMS] = Jeu(Noms({u"ColArcSMSBidon", u"ColArcSMSDate", u"ColArcSMSClasse", u"ColArcSMSDestinataire",
                            u"ColArcSMSCible", u"ColArcSMSModele", u"ColArcSMSTelephone", u"ColArcSMSEtat",
                            u"ColArcSMSNombre", u"ColArcSMSCout"}),
                      ListeAffichageArchiveSMS, -1, KAttributs15);
    // Names of older files hold 30 characters at most.
    j[jProf] = Jeu(NomsProf(),
                ListeAffichageProf, ListeImpressionProf, KAttributs13, true);
    j[jProf].Largeurs = {{u"ColProfPresents", Partout(475, 1200)},
                         {u"ColProfNom", L(150, 170, 205, 250, 250, 250, 250, 250)}};
    j[jClasse] = Jeu(NomsDe<TypeColonneClasse>(), ListeAffichageClasse, ListeImpressionClasse, KAttributs13, true);
    j[jGroupe] = Jeu(NomsDe<TypeColonneGroupe>(), ListeAffichageGroupe, ListeImpressionGroupe, KAttributs13, false);
    j[jEleve] = Jeu(NomsDe<TypeColonneEleve>(), ListeAffichageEleve, ListeImpressionEleve, KAttributs13, true);
    j[jEleve].Bidon = Partout(0, 100);
    j[jSalle] = Jeu(NomsDe<TypeColonneSalle>(), ListeAffichageSalle, ListeImpressionSalle, KAttributs13, true);
    j[jSalle].Largeurs = {{u"ColSalleNom", L(165, 175, 175, 190, 190, 190, 190, 750)}};
    j[jServiceMatiere] = Jeu(Noms({u"ColBidonSM", u"ColFamilleSM", u"ColMatiereSM", u"ColProfesseurSM", u"ColDiplomeSM",
                                u"ColTypeSM", u"ColDureeEnseigneeSM", u"ColDureeSurFeriesSM", u"ColDureeNonPlacesSM",
                                u"ColDureePondereeSM", u"ColDureeTotaleSM"}),
                          ListeAffichageServiceMatiere, ListeImpressionServiceMatiere, KAttributs15, true);
    j[jServiceProf] = Jeu(Noms({u"ColBidonSP", u"ColFamilleSP", u"ColProfesseurSP", u"ColMatiereSP", u"ColDiplomeSP",
                             u"ColTypeSP", u"ColDureeEnseigneeSP", u"ColDureeSurFeriesSP", u"ColDureeNonPlacesSP",
                             u"ColDureePondereeSP", u"ColDureeTotaleSP", u"ColApportSP", u"ColEcartApportSP"}),
                       ListeAffichageServiceProf, ListeImpressionServiceProf, KAttributs15, true);
    j[jServiceClasse] = Jeu(Noms({u"ColBidonSC", u"ColFamilleSC", u"ColDiplomeSC", u"ColComposanteSC", u"ColMatiereSC",
                               u"ColProfesseurSC", u"ColTypeSC", u"ColDureeEnseigneeSC", u"ColDureeSurFeriesSC",
                               u"ColDureeNonPlacesSC", u"ColDureeTotaleSC"}),
                         ListeAffichageServiceClasse, ListeImpressionServiceClasse, KAttributs15, true);
    j[jServiceSalle] = Jeu(Noms({u"ColBidonSS", u"ColFamilleSS", u"ColSalleSS", u"ColMatiereSS", u"ColProfesseurSS",
                              u"ColDiplomeSS", u"ColTypeSS", u"ColDureeEnseigneeSS", u"ColNonPlacesSS",
                              u"ColDureeTotaleSS"}),
                        ListeAffichageServiceSalle, ListeImpressionServiceSalle, KAttributs15, true);
    // The four service sets share the widths that Taille derives from the column name, and their
    // dummy column gets a width of 0.
    for (TypeJeu s : {jServiceMatiere, jServiceProf, jServiceClasse, jServiceSalle}) {
      j[s].Service = true;
      j[s].Bidon = Partout(0, 0);
    }
    j[jDemandeReservation] = Jeu(NomsDe<TypeColonneDemandeReservation>(), ListeAffichageDemandeReservation,
                              ListeImpressionDemandeReservation, KAttributs13);
    j[jDemandeReservation].Largeurs = {{u"ColPlaceDR", L(70, 80, 100, 140, 210, 210, 210, 250)}};
    // Two positions take the DR spelling, so this set shares the names ColBidonDR and ColDateDR
    // with the jDemandeReservation set. Searching it for ColDateDR gives ColDateSD, whereas the
    // text ColDateSD is unknown to it.
    j[jSuiviDeDemandes] = Jeu(NomsDe<TypeColonneSuiviDeDemandes>({{ColBidonSD, u"ColBidonDR"}, {ColDateSD, u"ColDateDR"}}),
                           ListeAffichageSuiviDeDemandes, ListeImpressionSuiviDeDemandes, KAttributs13);
    j[jSuiviDeDemandes].Bidon = Partout(40, 40);
    j[jSuiviDeDemandes].Defaut = Partout(100, 100);
    j[jSuiviDeDemandes].Largeurs = {{u"ColCommentaireSD", Partout(200, 200)}, {u"ColDureeSD", Partout(60, 60)},
                                    {u"ColValidationSD", Partout(80, 80)}};
    // With no display list, each of these names gives a single article, on the print list.
    j[jDebutCours] = Jeu(Noms({u"ColBidonDC", u"ColPromoDC", u"ColMatiereDC", u"ColDebutDC", u"ColPeriodeDC",
                            u"ColFinDC", u"ColDureeDC", u"ColNbSeanceDC"}),
                      -1, ListeImpressionDebutCours, KAttributs3);
    j[jDebutCours].Bidon = Partout(0, 110);
    j[jDebutCours].Defaut = Partout(0, 300);
    j[jDebutCours].Largeurs = {{u"ColDureeDC", Partout(0, 110)}, {u"ColNbSeanceDC", Partout(0, 110)},
                               {u"ColPeriodeDC", Partout(0, 780)}};
    return j;
  }();
  return jeux;
}

// The set of a list the model builds itself, nil for a helper's list.
const TJeuColonnes* JeuDeListe(int AListe) {
  // AListe has to be a real list number: -1 would match the first set that lacks one of its lists,
  // jCourrier. Numbers read from a stored block are range-checked before they come here.
  for (const TJeuColonnes& j : Jeux())
    if (j.Affichage == AListe || j.Impression == AListe) return &j;
  return nullptr;
}

// The columns that cannot be removed.
struct TColonnesDeListe {
  TypeEnumereListe Liste;
  // Views, not copies: the names must be literals or strings of Jeux(), which outlive the entry.
  std::vector<std::u16string_view> Noms;
};
const std::vector<TColonnesDeListe>& ColonnesNonSupprimables() {
  static const std::vector<TColonnesDeListe> l = [] {
    // The entries count per list. A print list without an entry is not restricted here, even when
    // the display list of the same set is.
    std::vector<TColonnesDeListe> r{
        {ListeAffichageMatiere, {u"ColMatiereLibelle"}},
        {ListeAffichageModule, {u"ColModuleLibelle"}},
        {ListeAffichageCursus, {u"ColCursusLibelle"}},
        {ListeAffichageCourrier, {u"ColCourrierLibelle", u"ColCourrierCategorie", u"ColCourrierDefaut"}},
        {ListeAffichageProf, {u"ColProfNom", u"ColProfPresents"}},
        {ListeAffichageClasse, {u"ColClasseNom", u"ColClassePresents"}},
        {ListeAffichageGroupe, {u"ColGroupeNom"}},
        {ListeAffichageEleve, {u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe",
                               u"ColElevePresents"}},
        {ListeAffichageSalle, {u"ColSalleNom"}},
        {ListeAffichageServiceMatiere, {u"ColFamilleSM", u"ColMatiereSM", u"ColProfesseurSM", u"ColDiplomeSM", u"ColTypeSM"}},
        {ListeImpressionServiceMatiere, {u"ColFamilleSM", u"ColMatiereSM", u"ColProfesseurSM", u"ColDiplomeSM",
                                         u"ColDureeEnseigneeSM", u"ColDureeSurFeriesSM"}},
        {ListeAffichageServiceProf, {u"ColFamilleSP", u"ColProfesseurSP", u"ColMatiereSP", u"ColDiplomeSP", u"ColTypeSP"}},
        {ListeImpressionServiceProf, {u"ColFamilleSP", u"ColProfesseurSP", u"ColMatiereSP", u"ColDiplomeSP"}},
        {ListeAffichageServiceClasse, {u"ColFamilleSC", u"ColDiplomeSC", u"ColMatiereSC", u"ColProfesseurSC", u"ColTypeSC"}},
        {ListeImpressionServiceClasse, {u"ColFamilleSC", u"ColDiplomeSC", u"ColComposanteSC", u"ColMatiereSC",
                                        u"ColProfesseurSC"}},
        {ListeAffichageServiceSalle, {u"ColFamilleSS", u"ColSalleSS", u"ColMatiereSS", u"ColProfesseurSS",
                                      u"ColDiplomeSS", u"ColTypeSS"}},
        {ListeImpressionServiceSalle, {u"ColFamilleSS", u"ColSalleSS", u"ColMatiereSS", u"ColProfesseurSS"}},
        {ListeAffichageDemandeReservation, {u"ColEnseignantDR", u"ColDestinataireDR", u"ColEtatDR"}},
        {ListeAffichageSuiviDeDemandes, {u"ColDateDR", u"ColSalleSD"}},
    };
    // The archives: every column but the dummy.
    for (TypeJeu s : {jArchiveCourrier, jArchiveSMS}) {
      // Calling Jeux() here completes that table before this one, so it is also destroyed later
      // and its strings outlive the views kept in c.
      TColonnesDeListe c{static_cast<TypeEnumereListe>(Jeux()[s].Affichage), {}};
      // Starting at 1 leaves out the dummy. A column added to an archive set becomes non-removable
      // without an edit here.
      for (size_t i = 1; i < Jeux()[s].Noms.size(); ++i) c.Noms.push_back(Jeux()[s].Noms[i]);
      r.push_back(std::move(c));
    }
    return r;
  }();
  return l;
}

// The columns shown by default (on the display list and, when it has one,
// the print list, unless the entry names its list).
const std::vector<TColonnesDeListe>& ColonnesVisiblesParDefaut() {
  static const std::vector<TColonnesDeListe> l = [] {
    std::vector<TColonnesDeListe> r;
    // The display list is added without a test, so this suits sets that have one; jDebutCours,
    // whose Affichage is -1, could not go through it.
    auto lesDeux = [&](TypeJeu AJeu, std::vector<std::u16string_view> ANoms) {
      r.push_back({static_cast<TypeEnumereListe>(Jeux()[AJeu].Affichage), ANoms});
      if (Jeux()[AJeu].Impression >= 0) r.push_back({static_cast<TypeEnumereListe>(Jeux()[AJeu].Impression), ANoms});
    };
    // Gives the names of a set in column order, less position 0 and the exclusions. A name
    // misspelt in AExclus excludes nothing, and its column then ends up visible.
    auto sauf = [&](TypeJeu AJeu, std::initializer_list<std::u16string_view> AExclus) {
      std::vector<std::u16string_view> n;
      for (size_t i = 1; i < Jeux()[AJeu].Noms.size(); ++i)
        if (std::find(AExclus.begin(), AExclus.end(), Jeux()[AJeu].Noms[i]) == AExclus.end())
          n.push_back(Jeux()[AJeu].Noms[i]);
      return n;
    };
    lesDeux(jMatiere, {u"ColMatiereCouleur", u"ColMatiereCode", u"ColMatiereLibelle", u"ColMatiereFamille"});
    // Stated by exclusion, unlike the sets that list their visible names: a column added to jProf
    // is visible by default unless it is named here.
    lesDeux(jProf, sauf(jProf, {u"ColProfNomComplet", u"ColProfEmail", u"ColProfApport", u"ColProfMHJ", u"ColProfMHH",
                                u"ColProfOccPeriode", u"ColProfNbJoursPresent", u"ColProfMotDePasse",
                                u"ColProfProprietaire", u"ColProfProfil", u"ColProfVisible", u"ColProfPubliable",
                                u"ColProfIdentifiant", u"ColProfIdentifiantCAS", u"ColProfJoursParAnMaximum",
                                u"ColProfJoursParSemaineMaximum", u"ColProfDemiJoursParSemaineMaxi",
                                u"ColProfDiplomes", u"ColProfSMS"}));
    lesDeux(jClasse, {u"ColClasseCode", u"ColClasseNom", u"ColClasseFamille", u"ColClasseEffSaisi",
                      u"ColClasseEffCalcule", u"ColClasseEffectif", u"ColClasseOccAnnuel", u"ColClasseOccPeriode",
                      u"ColClasseCalendrier", u"ColClassePresents"});
    lesDeux(jGroupe, {u"ColGroupeCode", u"ColGroupeNom", u"ColGroupeOccAnnuelle", u"ColGroupeOccPeriode",
                      u"ColGroupeEffSaisi", u"ColGroupeEffCalcule"});
    lesDeux(jEleve, {u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe", u"ColEleveClasse",
                     u"ColEleveTD", u"ColEleveOption", u"ColEleveFamille", u"ColElevePresents"});
    lesDeux(jSalle, {u"ColSalleCode", u"ColSalleNom", u"ColSalleEff", u"ColSalleNb", u"ColSalleFamille",
                     u"ColSalleOccAnnuelle", u"ColSalleOccPeriode"});
    // The display list takes the run of positions from ColDateDR to ColEtatDR, both included, so
    // the order of the enumerators decides what is shown.
    std::vector<std::u16string_view> demandes;
    for (size_t i = ColDateDR; i <= ColEtatDR; ++i) demandes.push_back(Jeux()[jDemandeReservation].Noms[i]);
    r.push_back({ListeAffichageDemandeReservation, demandes});
    // The display entry already holds its own copy of the vector, so this removal affects the
    // print list alone.
    std::erase_if(demandes, [](std::u16string_view n) { return n == u"ColSiteDR" || n == u"ColCalendrierEtPeriodeDR"; });
    r.push_back({ListeImpressionDemandeReservation, demandes});
    // An empty exclusion list makes each column but the dummy visible.
    lesDeux(jSuiviDeDemandes, sauf(jSuiviDeDemandes, {}));
    r.push_back({ListeAffichageCourrier, {u"ColCourrierLibelle", u"ColCourrierCategorie", u"ColCourrierDefaut"}});
    return r;
  }();
  return l;
}

// --- Titles, by column name whatever the list ---

struct TTitres {
  std::u16string_view Court, Long;
  // Fixed texts rather than translation keys.
  bool Fixe = false;
  // Titles are matched by column name alone, so the display and print articles of a column get the
  // same pair.
  std::vector<std::u16string_view> Noms;
};
const std::vector<TTitres>& Titres() {
  // The first entry that holds a name wins, because TitresDuModele stops there. A column found in
  // no entry, such as the dummy ColMatiereBidon, keeps the titles it already had.
  static const std::vector<TTitres> t{
      {u"SupColonCouleurCourt", u"SupConstCouleur1", false, {u"ColMatiereCouleur"}},
      {u"SupConstCode1", u"SupConstCode1", false, {u"ColMatiereCode", u"ColModuleCode", u"ColCursusCode", u"ColProfCode",
                                                   u"ColClasseCode", u"ColGroupeCode", u"ColSalleCode"}},
      {u"SupColonLibelleCourt", u"SupConstLibellé2", false, {u"ColMatiereLibelle"}},
      {u"SupConstFam.2", u"SupConstFamille1", false,
       {u"ColMatiereFamille", u"ColModuleFamille", u"ColCursusFamille", u"ColProfFamille", u"ColClasseFamille",
        u"ColEleveFamille", u"ColSalleFamille", u"ColFamilleSM", u"ColFamilleSP", u"ColFamilleSC", u"ColFamilleSS",
        u"ColFamilleDR", u"ColFamilleSD"}},
      {u"SupColonImpCourt", u"SupColonImpLong", false, {u"ColMatiereImprimable"}},
      {u"SupConstCoeff.2", u"SupConstCoefficient1", false, {u"ColMatiereCoeff", u"ColProfCoefficient"}},
      {u"SupConstMhj3", u"SupConstMax_hor._jour4", false, {u"ColMatiereMHJ", u"ColProfMHJ", u"ColClasseMHJ"}},
      {u"SupConstMhh3", u"SupColonMHHLong", false, {u"ColMatiereMHH", u"ColProfMHH", u"ColClasseMHH"}},
      {u"SupColonLibelleLongCourt", u"SupConstLibellé_long3", false,
       {u"ColMatiereLibelleLong", u"ColClasseLibelleLong", u"ColSalleLibelleLong"}},
      {u"SupColonProprioCourt", u"SupConstProprioLong", false,
       {u"ColMatiereProprietaire", u"ColModuleProprietaire", u"ColCursusProprietaire", u"ColProfProprietaire",
        u"ColClasseProprietaire", u"ColGroupeProprietaire", u"ColEleveProprietaire"}},
      {u"SupColonProfilCourt", u"SupConstProfilLong", false,
       {u"ColMatiereProfil", u"ColModuleProfil", u"ColCursusProfil", u"ColProfProfil", u"ColClasseProfil",
        u"ColGroupeProfil", u"ColEleveProfil", u"ColSalleProfil"}},
      {u"SupColonVis", u"SupColonVisible", false,
       {u"ColMatiereVisible", u"ColModuleVisible", u"ColCursusVisible", u"ColProfVisible", u"ColClasseVisible",
        u"ColGroupeVisible", u"ColEleveVisible", u"ColSalleVisible"}},
      {u"SupColonPubliableCourt", u"SupColonPubliableLong", false,
       {u"ColMatierePubliable", u"ColProfPubliable", u"ColClassePubliable", u"ColElevePubliable", u"ColSallePubliable"}},
      {u"SupColonIdentifiantCourt", u"SupConstIdentifiant", false,
       {u"ColMatiereIdentifiant", u"ColProfIdentifiant", u"ColClasseIdentifiant", u"ColGroupeIdentifiant",
        u"ColEleveIdentifiant", u"ColSalleIdentifiant"}},
      {u"SupConstNom", u"SupConstNom", false,
       {u"ColModuleLibelle", u"ColCursusLibelle", u"ColClasseNom", u"ColClasseNomComplet", u"ColGroupeNom",
        u"ColSalleNom", u"ColSalleNomComplet"}},
      {u"SupConstDurée", u"SupConstDurée", false, {u"ColModuleDuree", u"ColCursusDuree", u"ColDureeDR", u"ColDureeSD"}},
      {u"SupConstCursus1", u"SupConstCursus1", false, {u"ColModuleCursus"}},
      {u"SupColonClasseCourt", u"SupConstDiplomes2", false, {u"ColCursusPromotions", u"ColProfDiplomes", u"ColEleveClasse"}},
      {u"SupColonLibelleCourt", u"SupConstLibelle", false, {u"ColCourrierLibelle"}},
      {u"SupColonCategorieCourt", u"SupConstCategorie", false, {u"ColCourrierCategorie", u"ColArcCourrierCategorie"}},
      {u"SupConstDéfaut2", u"SupConstDéfaut2", false, {u"ColCourrierDefaut"}},
      {u"SupConstClasse", u"SupConstClasse", false, {u"ColArcCourrierClasse", u"ColArcSMSClasse"}},
      {u"SupColonDestinataireCourt", u"SupColonDestinataireLong", false,
       {u"ColArcCourrierDestinataire", u"ColArcSMSDestinataire", u"ColDestinataireDR", u"ColDestinataireSD"}},
      {u"SupColonCible", u"SupColonCible", false, {u"ColArcCourrierCible", u"ColArcSMSCible"}},
      {u"SupConstDate1", u"SupColonDateEnvoiLong", false, {u"ColArcCourrierDate"}},
      {u"SupConstModele", u"SupConstModele", false, {u"ColArcCourrierModele"}},
      {u"SupColonCumul", u"SupColonCumul", false, {u"ColArcCourrierCumul"}},
      {u"SupConstDate1", u"SupColonDateEtHeureEnvoi", false, {u"ColArcSMSDate"}},
      {u"SupConstModele", u"SupConstModeleEtMessage", false, {u"ColArcSMSModele"}},
      {u"SupColonTel", u"SupColonTelephone", false, {u"ColArcSMSTelephone"}},
      {u"SupConstEtat", u"SupConstEtat", false, {u"ColArcSMSEtat", u"ColEtatDR"}},
      {u"SupConstNb1", u"SupConstNombre1", false, {u"ColArcSMSNombre", u"ColSalleNb"}},
      {u"SupColonCout", u"SupColonCout", false, {u"ColArcSMSCout"}},
      {u"SupConstCiv.2", u"SupConstCivilité2", false, {u"ColProfCivilite", u"ColEleveCivilite"}},
      {u"SupConstNom1", u"SupConstNom1", false, {u"ColProfNom", u"ColProfNomComplet"}},
      {u"SupConstPrénom2", u"SupConstPrénom2", false, {u"ColProfPrenom"}},
      {u"SupColonEmailCourt", u"SupConstAdresse_mail2", false, {u"ColProfEmail", u"ColEleveEmail"}},
      {u"SupConstNb_mois2", u"SupConstNb_mois2", false, {u"ColProfNbMois"}},
      {u"EcrProfesseurQuotiteMensuelle", u"EcrProfesseurQuotiteMensuelleLong", false, {u"ColProfQuotiteMensuelle"}},
      {u"SupConstMod.2", u"SupConstMode1", false, {u"ColProfModeCalcul"}},
      {u"T1", u"T1", true, {u"ColProfT1", u"ColProfT1Periode"}},
      {u"SupConstStatut1", u"SupConstStatut1", false, {u"ColProfStatut"}},
      {u"T2 cv", u"T2 conv.", true, {u"ColProfT2Th", u"ColProfT2ThPeriode"}},
      {u"T3", u"T3", true, {u"ColProfT3", u"ColProfT3Realise", u"ColProfT3RealisePeriode"}},
      {u"SupConstT1mx/s4", u"EcrApporT1MaxParSemaine", false, {u"ColProfT1MaxHebdo"}},
      {u"SupConstT1mx/c4", u"EcrApporT1MaxParCycle", false, {u"ColProfT1MaxCycle"}},
      {u"T2 r", u"T2 réal.", true, {u"ColProfT2ThRealise", u"ColProfT2ThRealisePeriode"}},
      {u"SupColonApportAnnuelCourt", u"SupConstApport_annuel2", false, {u"ColProfApportAnnuel"}},
      {u"SupColonOccAnnuelCourt", u"SupColonOccAnnuelLong", false,
       {u"ColProfOccAnnuel", u"ColClasseOccAnnuel", u"ColGroupeOccAnnuelle", u"ColSalleOccAnnuelle"}},
      {u"SupColonPondCourt", u"SupColonPondLong", false, {u"ColProfPond"}},
      {u"SupColonOccPondCourt", u"SupColonOccPondLong", false, {u"ColProfOccPond"}},
      {u"SupConstEcart1", u"SupConstEcart_annuel2", false, {u"ColProfEcartAnnuel"}},
      {u"SupColonOccPeriodeCourt", u"SupConstOcc._période4", false,
       {u"ColProfOccPeriode", u"ColClasseOccPeriode", u"ColGroupeOccPeriode", u"ColSalleOccPeriode"}},
      {u"SupColonNbJoursPresentCourt", u"SupConstNombre_de_jours_de_présence6", false,
       {u"ColProfNbJoursPresent", u"ColClasseNbJoursPresent", u"ColEleveNbJoursPresent"}},
      {u"SupColonPresentsCourt", u"SupConstSemaines_de_présence4", false,
       {u"ColProfPresents", u"ColClassePresents", u"ColElevePresents"}},
      {u"SupColonMotDePasseCourt", u"SupConstMot_de_passe3", false, {u"ColProfMotDePasse"}},
      {u"SupColonMatiereCourt", u"SupConstMatieres1", false, {u"ColProfMatiere"}},
      {u"SupColonIdentifiantCASCourt", u"SupConstIdentifiantCAS", false,
       {u"ColProfIdentifiantCAS", u"ColEleveIdentifiantCAS"}},
      {u"SupColonJoursParAnMaximum", u"SupColonJoursParAnMaximumLong", false, {u"ColProfJoursParAnMaximum"}},
      {u"SupColonJoursParSemaineMaximum", u"SupColonJoursParSemaineMaximumLong", false,
       {u"ColProfJoursParSemaineMaximum"}},
      {u"SupColonDemiJoursParSemaineMaximum", u"SupColonDemiJoursParSemaineMaximumLong", false,
       {u"ColProfDemiJoursParSemaineMaxi"}},
      {u"SupConstSMS", u"SupConstReceptionSMS", false, {u"ColProfSMS", u"ColEleveSMS"}},
      {u"SupColonCursusCourt", u"SupConstCursus1", false, {u"ColClasseCursus"}},
      {u"SupConstEff.2", u"SupConstEffectif1", false, {u"ColClasseEffectif"}},
      {u"SupColonEffSaisiCourt", u"SupColonEffSaisiLong", false, {u"ColClasseEffSaisi", u"ColGroupeEffSaisi"}},
      {u"SupColonEffEleveCourt", u"SupColonEffEleveLong", false, {u"ColClasseEffCalcule"}},
      {u"SupColonCalendrierCourt", u"SupConstCalendrier1", false, {u"ColClasseCalendrier"}},
      {u"SupColonHSCourt", u"SupColonHSLong", false, {u"ColClasseHE"}},
      {u"SupColonLiens", u"SupColonLiens", false, {u"ColClasseLiensEleve"}},
      {u"SupColonNBProfsCourt", u"SupColonNBProfsLong", false, {u"ColClasseNbProfs"}},
      {u"SupColonEffCalculeCourt", u"SupColonEffCalculeLong", false, {u"ColGroupeEffCalcule"}},
      {u"SupColonNomCourt", u"SupColonNomLong", false, {u"ColEleveNom"}},
      {u"SupColonPrenomCourt", u"SupColonPrenomLong", false, {u"ColElevePrenom"}},
      {u"SupColonNaissanceCourt", u"SupColonNaissanceLong", false, {u"ColEleveNaissance"}},
      {u"SupColonSexeCourt", u"SupColonSexeLong", false, {u"ColEleveSexe"}},
      {u"SupConstTd2", u"SupConstTd2", false, {u"ColEleveTD"}},
      {u"SupConstOptionCourt", u"SupConstOptions1", false, {u"ColEleveOption"}},
      {u"SupColonMajeurCourt", u"SupColonMajeurLong", false, {u"ColEleveMajeur"}},
      {u"SupColonNoNationCourt", u"SupColonNoNationLong", false, {u"ColEleveNoNation"}},
      {u"SupColonGroupesCourt", u"SupColonGroupesLong", false, {u"ColEleveGroupes"}},
      {u"SupColonSiteCourt", u"SupColonSiteLong", false, {u"ColSalleSite", u"ColSiteDR", u"ColSiteSD"}},
      {u"SupConstCap.2", u"SupConstCapacité2", false, {u"ColSalleEff", u"ColCapaciteDR", u"ColCapaciteSD"}},
      {u"SupConstAccès2", u"SupConstAccès2", false, {u"ColSalleAcces"}},
      {u"SupColonEmailCourt", u"SupColonEmailResponsable", false, {u"ColSalleEmailResp"}},
      {u"Acc. Réserv.", u"Accessible à la réservation", true, {u"ColSalleAccessibleALaReservation"}},
      {u"SupConstMat.2", u"SupConstMatière2", false,
       {u"ColMatiereSM", u"ColMatiereSP", u"ColMatiereSC", u"ColMatiereSS", u"ColMatiereDR", u"ColMatiereSD",
        u"ColMatiereDC"}},
      {u"SupConstEns.2", u"SupConstEnseignant1", false,
       {u"ColProfesseurSM", u"ColProfesseurSP", u"ColProfesseurSC", u"ColProfesseurSS"}},
      {u"SupColonClasseCourt", u"SupConstDiplome2", false,
       {u"ColDiplomeSM", u"ColDiplomeSP", u"ColDiplomeSC", u"ColDiplomeSS", u"ColDiplomeDR", u"ColDiplomeSD"}},
      {u"SupConstType1", u"SupConstType1", false, {u"ColTypeSM", u"ColTypeSP", u"ColTypeSC", u"ColTypeSS"}},
      {u"SupConstPlacés2", u"SupConstPlacés2", false,
       {u"ColDureeEnseigneeSM", u"ColDureeEnseigneeSP", u"ColDureeEnseigneeSC", u"ColDureeEnseigneeSS"}},
      {u"SupColonSurFeriesC", u"SupColonSurFeriesL", false,
       {u"ColDureeSurFeriesSM", u"ColDureeSurFeriesSP", u"ColDureeSurFeriesSC"}},
      {u"SupColonNonPlacesC", u"SupConstNon_placés3", false,
       {u"ColDureeNonPlacesSM", u"ColDureeNonPlacesSP", u"ColDureeNonPlacesSC", u"ColNonPlacesSS"}},
      {u"SupConstPond.2", u"SupColonPonderationEcart", false, {u"ColDureePondereeSM", u"ColDureePondereeSP"}},
      {u"SupConstTotal1", u"SupConstTotal1", false,
       {u"ColDureeTotaleSM", u"ColDureeTotaleSP", u"ColDureeTotaleSC", u"ColDureeTotaleSS"}},
      {u"SupColonApportDureeC", u"SupColonApportDureeL", false, {u"ColApportSP"}},
      {u"SupColonApportEcartC", u"SupColonApportEcartL", false, {u"ColEcartApportSP"}},
      {u"SupColonPartieC", u"SupConstTd/option4", false, {u"ColComposanteSC"}},
      {u"SupConstSalle1", u"SupConstSalle1", false, {u"ColSalleSS"}},
      {u"SupConstDate1", u"SupColonDateLong", false, {u"ColDateDR"}},
      {u"Dem.", u"Demandeur", true, {u"ColEnseignantDR"}},
      {u"SupColonCreneauCourt", u"SupColonCreneauCourt", false, {u"ColPlaceDR", u"ColCreneauSD"}},
      {u"SupConstTypologie1", u"SupConstTypologie1", false, {u"ColTypologieDR", u"ColTypologieSD"}},
      {u"EcrLibreDomaine", u"EcrLibreDomaine", false, {u"ColCalendrierEtPeriodeDR"}},
      {u"SupColonSalleDemandeesCourt", u"SupColonSalleDemandees", false, {u"ColSalleDR", u"ColSalleSD"}},
      {u"SupColonCompareSalleDRCourt", u"SupColonCompareSalleDRLong", false, {u"ColCompareSalleDR"}},
      {u"SupColonSalleAffecteesCourt", u"SupColonSalleAffectees", false, {u"ColSalleAffecteesDR"}},
      {u"SupColonTraiteeLe", u"SupColonTraiteeLe", false, {u"ColDateTraitement"}},
      {u"SupConstTraiteePar", u"SupConstTraiteePar", false, {u"ColTraiterPar"}},
      {u"SupColonCommentaireCourt", u"SupColonCommentaireLong", false, {u"ColCommentaireDemandeur", u"ColCommentaireSD"}},
      {u"SupColonMotifCourt", u"SupColonMotifLong", false, {u"ColMotifTransfert"}},
      {u"SupColonTranfererParCourt", u"SupColonTranfererParLong", false, {u"ColTransfererPar"}},
      {u"SupColonPeriodeCourt", u"SupColonPeriodeCourt", false, {u"ColPeriodeSD"}},
      {u"SupColonValidationCourt", u"SupColonValidationLong", false, {u"ColValidationSD"}},
      {u"SupConstDebut", u"SupConstDebut", false, {u"ColDebutDC"}},
      {u"SupConstPériode2", u"SupConstPériode2", false, {u"ColPeriodeDC"}},
      {u"SupConstFin", u"SupConstFin", false, {u"ColFinDC"}},
      {u"SupConstDurée2", u"SupConstDurée2", false, {u"ColDureeDC"}},
      {u"SupConstNbSeance", u"SupConstNbSeance", false, {u"ColNbSeanceDC"}},
  };
  return t;
}

// Fallback for a column that no helper recognised. It changes just the two titles of the record
// passed in; the caller has to write the record back to the table.
void TitresDuModele(TypeInfosColonne& AColonne) {
  // This long title joins two translations with a dash, which a TTitres entry cannot express since
  // it holds one key per title.
  if (AColonne.NomColonne == u"ColPromoDC") {
    AColonne.LibelleCourt = Traduction(u"SupColonClasseCourt");
    AColonne.LibelleLong = Traduction(u"SupConstClasse") + u" - " + Traduction(u"SupConstMatière2");
    return;
  }
  for (const TTitres& t : Titres())
    for (std::u16string_view n : t.Noms)
      if (AColonne.NomColonne == n) {
        // Keys are translated at this point and the resulting text is stored in the column,
        // whereas a fixed text such as T2 cv is copied as it stands.
        AColonne.LibelleCourt = t.Fixe ? Chaine(t.Court) : Traduction(t.Court);
        AColonne.LibelleLong = t.Fixe ? Chaine(t.Long) : Traduction(t.Long);
        return;
      }
}

// Every article in the index's order (collected first: the walk may change them).
std::vector<uint32_t> DansLOrdre(TIndexComparaisonMethode<TypeInfosColonne>* AIndex) {
  std::vector<uint32_t> r;
  for (TypeIter<TypeInfosColonne> it = AIndex->FromStart(); it.Suivant();) r.push_back(it.Numero());
  return r;
}

// ColBidonSD is absent because the jSuiviDeDemandes set stores its dummy under the name
// ColBidonDR. For dummies not named here, ColonneCouranteEstBidon asks the helpers.
constexpr std::u16string_view KNomsBidons[] = {
    u"ColMatiereBidon", u"ColModuleBidon", u"ColCursusBidon", u"ColCourrierBidon", u"ColArcCourrierBidon",
    u"ColArcSMSBidon", u"ColProfBidon", u"ColClasseBidon", u"ColGroupeBidon", u"ColEleveBidon", u"ColSalleBidon",
    u"ColBidonSM", u"ColBidonSP", u"ColBidonSC", u"ColBidonSS", u"ColBidonDR", u"ColBidonDC"};

// Registers the helpers but adds no column itself; the filling is done by
// InitialiserColonnesParDefaut. Helpers have to be registered first, because later steps go
// through the table's own helper list.
TPossede<TXiInfosColonne> NouvelleTable() {
  TPossede<TXiInfosColonne> r(Creer<TXiInfosColonne>());
  for (TColonneHelperClass h : HelpersColonnes()) r->RegisterHelper(h);
  return r;
}
// Returns the holder rather than the table, so that InitialiserColonnesParDefaut can put a new
// table in its place.
TPossede<TXiInfosColonne>& Table() {
  static TPossede<TXiInfosColonne> t = NouvelleTable();
  return t;
}

}  // namespace

// The reference designates the table of the moment. InitialiserColonnesParDefaut replaces that
// object, so a reference obtained before such a call must not be used after it.
TXiInfosColonne& TableInfosColonnes() { return *Table(); }

// --- Look-ups ---

bool EstColonneEditableEnConsultation(std::u16string_view ANomColonne) {
  // The name is tried in each editable set, whatever the list. Position 0 does not count, so a
  // dummy stays locked: ColFamilleSM gives true and ColBidonSM gives false.
  for (const TJeuColonnes& j : Jeux())
    if (j.EditableEnConsultation && j.Chercher(ANomColonne) != 0) return true;
  // Single exceptions: names such as ColGroupeNom and ColCourrierLibelle come from sets built
  // without the flag, and ColCoursJourHeure is not tied to a set here.
  for (std::u16string_view n : {u"ColGroupeNom", u"ColGroupeVisible", u"ColCoursJourHeure", u"ColCourrierLibelle",
                                u"ColCourrierCategorie"})
    if (n == ANomColonne) return true;
  return false;
}

// Finds the column and makes it the current article of the table; on failure the current article
// is moved to number 0. A caller therefore loses its previous position either way, and Fusionner
// counts on the new one.
bool ChercherColonne(TypeEnumereListe AListe, std::u16string_view ANomColonne) {
  TXiInfosColonne& t = TableInfosColonnes();
  const uint32_t n = t.NumeroColonne(AListe, ANomColonne);
  // Exactly that name (the index ignores case).
  if (n && t.GetArticle(n)->FContenu.NomColonne == ANomColonne) return t.AccederParNumero(n);
  t.AccederParNumero(0);
  return false;
}

// Answers from the column definitions and not from the contents of the table, which lets Fusionner
// tell a known column that is missing from the table from an unknown one. Outside the sets, only
// lists in the Cours range can give true.
bool ColonneExisteDansListe(TypeEnumereListe AListe, std::u16string_view ANomColonne) {
  // Chercher gives 0 for the dummy as well as for an unknown name, hence the comparison with
  // Noms[0]. The Cours branch below settles ColCoursBidon in the same way.
  if (const TJeuColonnes* j = JeuDeListe(AListe)) return j->Chercher(ANomColonne) != 0 || j->Noms[0] == ANomColonne;
  if (AListe >= ListeAffichageCours && AListe <= ListeImpressionCoursPourAbsences)
    return ChercherTypeColonneCours(ANomColonne) != ColCoursBidon || ANomColonne == u"ColCoursBidon";
  return false;
}

// Judges ArticleCourant, so the caller must first move the table to the column it means. The
// helpers are asked once the known names have failed, and one positive answer is enough.
bool ColonneCouranteEstBidon() {
  TXiInfosColonne& t = TableInfosColonnes();
  const TypeInfosColonne& c = t.ArticleCourant;
  for (std::u16string_view n : KNomsBidons)
    if (c.NomColonne == n) return true;
  for (TColonneHelperClass h : t.ListeHelpers())
    if (h->InfosColonneEstColonneBidon(c)) return true;
  return false;
}

// Gives the print width that the model itself would assign. When the list is not in
// KListesImpression, or has neither a set nor the Cours widths, the width already in the record is
// returned unchanged.
int32_t TailleImpressionParDefaut(const TypeInfosColonne& AInfosColonne) {
  const int l = AInfosColonne.Liste;
  // These are compared with the numeric value of Liste, so a change in the order of
  // TypeEnumereListe has to be carried over here.
  constexpr int KListesImpression[] = {1, 7, 9, 11, 13, 15, 19, 21, 23, 25, 27, 29, 31, 33};
  if (std::find(std::begin(KListesImpression), std::end(KListesImpression), l) != std::end(KListesImpression)) {
    if (l == ListeImpressionCours || l == ListeImpressionCoursPourAbsences)
      return TaillesColonneCours(ChercherTypeColonneCours(AInfosColonne.NomColonne))[TailleImp];
    // An unknown name gives position 0 and so the print width of the dummy column.
    if (const TJeuColonnes* j = JeuDeListe(l)) return j->Taille(j->Chercher(AInfosColonne.NomColonne))[TailleImp];
  }
  return AInfosColonne.Taille[TailleImp];
}

// Defines one search function per set. The result is the position in that set, which matches its
// column types, and 0 means either the dummy or an unknown name.
#define ZV_CHERCHER_TYPE_COLONNE(N, J) \
  uint32_t ChercherTypeColonne##N(std::u16string_view ANom) { return Jeux()[J].Chercher(ANom); }
ZV_CHERCHER_TYPE_COLONNE(Matiere, jMatiere)
ZV_CHERCHER_TYPE_COLONNE(Prof, jProf)
ZV_CHERCHER_TYPE_COLONNE(Classe, jClasse)
ZV_CHERCHER_TYPE_COLONNE(Groupe, jGroupe)
ZV_CHERCHER_TYPE_COLONNE(Eleve, jEleve)
ZV_CHERCHER_TYPE_COLONNE(Salle, jSalle)
ZV_CHERCHER_TYPE_COLONNE(DemandeReservation, jDemandeReservation)
ZV_CHERCHER_TYPE_COLONNE(SuiviDeDemandes, jSuiviDeDemandes)
ZV_CHERCHER_TYPE_COLONNE(ServiceMatiere, jServiceMatiere)
ZV_CHERCHER_TYPE_COLONNE(ServiceProf, jServiceProf)
ZV_CHERCHER_TYPE_COLONNE(ServiceClasse, jServiceClasse)
ZV_CHERCHER_TYPE_COLONNE(ServiceSalle, jServiceSalle)
#undef ZV_CHERCHER_TYPE_COLONNE

// --- The default model ---

void InitialiserColonnesParDefaut(TypeAcces AAutorisations, bool AAvecRangAZero) {
  // A new table drops earlier changes and merged records, and t has to be taken after the
  // replacement to designate it. The steps that follow depend on their order: columns are created,
  // then titled, then found again by name to adjust their attributes.
  Table() = NouvelleTable();
  TXiInfosColonne& t = *Table();
  for (const TJeuColonnes& j : Jeux())
    for (size_t i = 0; i < j.Noms.size(); ++i) {
      // One record serves both lists of the set, which thus share name, rank and widths; Genre and
      // Liste are set again before each creation.
      TypeInfosColonne c{};
      c.NomColonne = j.Noms[i];
      c.Attributs = j.Attributs;
      // Dummies lose ColEditable here too, since EstColonneEditableEnConsultation refuses them.
      if (AAutorisations == Consultation && !EstColonneEditableEnConsultation(c.NomColonne)) c.Attributs.Exclure(ColEditable);
      // The position as rank gives the dummy 0 and the first real column 1. With AAvecRangAZero
      // the ranks are left at 0, which RenumeroterRangsListe treats as not yet assigned.
      c.Rang = AAvecRangAZero ? 0 : static_cast<uint32_t>(i);
      c.Taille = j.Taille(i);
      for (int liste : {j.Affichage, j.Impression}) {
        // A name of jCourrier, which has no print list, gives one article, while a name of
        // jMatiere gives two.
        if (liste < 0) continue;
        c.Genre = liste == j.Impression ? Impression : Affichage;
        c.Liste = static_cast<TypeEnumereListe>(liste);
        t.CreerArticle(c);
      }
    }
  // The helpers add their columns before the passes below, which walk the table for titles and
  // search it by name for attributes; a column added later would miss them.
  for (TColonneHelperClass h : t.ListeHelpers()) h->CreerPointeursInfosColonneParDefaut(AAutorisations, t, AAvecRangAZero);
  // Titles: a helper that knows the column, else the model's by name.
  for (uint32_t n : DansLOrdre(t.FIndexParListeEtNomColonne)) {
    // A working copy: the new titles reach the table through ModifierArticle at the end of the
    // loop body.
    TypeInfosColonne c;
    t.Get(n, c);
    bool reconnue = false;
    // The first helper that accepts the column ends the search. The assignment inside the
    // condition keeps its answer for the test after the loop, where false leads to the model's own
    // titles.
    for (TColonneHelperClass h : t.ListeHelpers())
      if ((reconnue = h->InitialiserLibellesColonnes(c))) break;
    if (!reconnue) TitresDuModele(c);
    t.ModifierArticle(n, c);
  }
  // For both attributes the helpers act first and the model's tables after them, so the model has
  // the last word on a column that both touch.
  for (TColonneHelperClass h : t.ListeHelpers()) h->InitialiserColonnesSupprimables(t);
  for (const TColonnesDeListe& l : ColonnesNonSupprimables())
    for (std::u16string_view n : l.Noms) t.ModifierAttributsColonne(l.Liste, n, false, {ColSupprimable});
  for (TColonneHelperClass h : t.ListeHelpers()) h->InitialiserColonnesNonVisiblesParDefaut(t);
  for (const TColonnesDeListe& l : ColonnesVisiblesParDefaut())
    for (std::u16string_view n : l.Noms) t.ModifierAttributsColonne(l.Liste, n, true, {ColVisible});
}

// --- Rank repair ---

void RenumeroterRangsListe(TypeEnumereListe AListe) {
  TXiInfosColonne& t = TableInfosColonnes();
  // Stays at 0 when no column of the list has rank 1, and the numbering then starts at 1.
  uint32_t plusHaut = 0;
  const std::vector<uint32_t> parRang = t.ColonnesParRang(AListe);
  bool avecUn = false;
  for (uint32_t n : parRang) avecUn = avecUn || t.GetArticle(n)->FContenu.Rang == 1;
  // With ranks 1, 2, 5, 0, 0 the highest is 5, and the two unranked columns become 6 and 7. With
  // no rank 1 in the list, higher ranks are not taken into account.
  if (avecUn)
    for (uint32_t n : parRang) plusHaut = std::max(plusHaut, t.GetArticle(n)->FContenu.Rang);
  // Unranked columns receive their numbers in name order; a column with a nonzero rank is left as
  // it is.
  for (uint32_t n : t.ColonnesParNom(AListe)) {
    if (t.GetArticle(n)->FContenu.Rang != 0) continue;
    // ColonneCouranteEstBidon looks at the current article, so the table has to be moved to n
    // before the call. A dummy keeps rank 0 and uses up no number.
    t.AccederParNumero(n);
    if (ColonneCouranteEstBidon()) continue;
    TypeInfosColonne c;
    t.Get(n, c);
    c.Rang = ++plusHaut;
    t.ModifierArticle(n, c);
  }
}

void RenumeroterRangsColonnes() {
  // Goes through the numeric values from 0 to KNombreListes - 1, so the lists have to stay
  // numbered without gaps.
  for (int l = 0; l < KNombreListes; ++l) RenumeroterRangsListe(static_cast<TypeEnumereListe>(l));
}

// --- The stored block ---

namespace {

// Common exit for data that cannot be read or is out of range. It does not return, so the readers
// need no error code after calling it.
[[noreturn]] void ErreurFlux() { throw ERangeError(u"Erreur de lecture du flux"); }

// Stored records name a family by its ident, the table by its article number. Ident 0 or a null
// family table gives 0, which stands for no family.
uint32_t FamilleVersNumero(TXiFamille* AFamilles, uint32_t AIdent) {
  if (!AIdent || !AFamilles) return 0;
  return AFamilles->IdentEnNumero(AIdent);
}
// Reverse conversion, for writing. The article is looked up first, so a number with no article
// behind it is written as 0 instead of being converted.
uint32_t NumeroVersFamille(TXiFamille* AFamilles, uint32_t ANumero) {
  if (!ANumero || !AFamilles) return 0;
  return AFamilles->GetArticle(ANumero) ? AFamilles->NumeroEnIdent(ANumero) : 0;
}

// A record merged into the model (its family as an ident).
void Fusionner(const TypeInfosColonne& ALu, TXiFamille* AFamilles) {
  // Stored records of the service lists are ignored, so those lists keep what the default model
  // gave them. The range test needs these lists to stay next to each other in TypeEnumereListe.
  if (ALu.Liste >= ListeAffichageServiceMatiere && ALu.Liste <= ListeImpressionServiceSalle) return;
  TXiInfosColonne& t = TableInfosColonnes();
  const uint32_t famille = FamilleVersNumero(AFamilles, ALu.NumeroFamille);
  // For a column already in the table, the record supplies visibility, rank, widths and family;
  // titles, kind and the other attributes remain those of the model. The search has just made the
  // column current, which is how its number is obtained.
  if (ChercherColonne(ALu.Liste, ALu.NomColonne)) {
    const uint32_t n = t.NumeroArticleCourant();
    TypeInfosColonne c;
    t.Get(n, c);
    if (ALu.Attributs.Contient(ColVisible))
      c.Attributs.Inclure(ColVisible);
    else
      c.Attributs.Exclure(ColVisible);
    // A column that is authorised but not removable cannot be hidden by a record: if the line
    // above has just cleared ColVisible, it is set again.
    if (c.Attributs.Contient(ColAutorise) && !c.Attributs.Contient(ColSupprimable) && !c.Attributs.Contient(ColVisible))
      c.Attributs.Inclure(ColVisible);
    // A stored rank of 0 means no rank, so the rank from the model stays.
    if (ALu.Rang) c.Rang = ALu.Rang;
    c.Taille = ALu.Taille;
    // The test is on the stored ident, not on the converted number. Ident 0 leaves the family of
    // the model in place, whereas a nonzero ident read without a family table sets it to 0.
    if (ALu.NumeroFamille) c.NumeroFamille = famille;
    t.ModifierArticle(n, c);
  } else if (ColonneExisteDansListe(ALu.Liste, ALu.NomColonne)) {
    // The column is missing from the table but known to its list, so the record is taken whole,
    // titles and attributes included. A name that the list does not know meets neither condition
    // and is dropped without an error.
    TypeInfosColonne c = ALu;
    c.NumeroFamille = famille;
    t.CreerArticle(c);
  }
}

template <class E>
E LireEnumere(IFormatter* AFormatter) {
  // The value is stored on four bytes whatever the size of E, and is compared with the highest
  // enumerator before the cast, so an out-of-range number raises an error instead of becoming an
  // E.
  uint32_t v = 0;
  if (AFormatter->Read(v) < 0) ErreurFlux();
  if (v > static_cast<uint32_t>(MaxValeurEnum<E>())) ErreurFlux();
  return static_cast<E>(v);
}

// The smallest record of the current layout: two Cardinals, a text, the
// set, two texts, two Cardinals and eight Integers.
constexpr int64_t KTailleMinimaleColonne = 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4 + 32;

// The order of the reads has to match the writes in EcrireColonnes, because nothing in the stream
// names or separates the fields. NumeroFamille still holds an ident on return; Fusionner converts
// it.
TypeInfosColonne LireColonneCourante(IFormatter* AFormatter) {
  TypeInfosColonne c{};
  c.Genre = LireEnumere<TypeGenreInfosColonne>(AFormatter);
  c.Liste = LireEnumere<TypeEnumereListe>(AFormatter);
  uint8_t attributs = 0;
  if (AFormatter->Read(c.NomColonne) < 0 || AFormatter->Read(attributs) < 0) ErreurFlux();
  // Only the low four bits may be set: 0x0D is accepted and 0x1D raises an error.
  if (attributs & 0xF0) ErreurFlux();
  c.Attributs.FOctets[0] = attributs;
  if (AFormatter->Read(c.LibelleCourt) < 0 || AFormatter->Read(c.LibelleLong) < 0 || AFormatter->Read(c.Rang) < 0 ||
      AFormatter->Read(c.NumeroFamille) < 0)
    ErreurFlux();
  for (int32_t& v : c.Taille.FElements)
    if (AFormatter->Read(v) < 0) ErreurFlux();
  return c;
}

// A record of the 108- or 124-byte layouts of older files; false for a kind
// or list out of range (the record is skipped).
bool GenreEtListeValides(const uint8_t* AOctets) { return AOctets[0] <= 1 && AOctets[1] < KNombreListes; }
// Decodes by fixed offsets. A text takes a length byte and then its capacity, so the name covers
// bytes 2 to 32 and the short title 34 to 42. GenreEtListeValides must have accepted the bytes
// beforehand, since the first two are cast here without a check.
TypeInfosColonne LireColonneAncienne(const uint8_t* AOctets, uint32_t ATaille) {
  // A length above the capacity is read as the capacity.
  auto ansi = [&](size_t AOffset, int ACapacite) { return ChaineCourteAnsiEnChaine(AOctets + AOffset, ACapacite); };
  // Copied with memcpy because a byte buffer gives no alignment for uint32_t at these offsets. The
  // bytes are taken in the order of the machine.
  auto cardinal = [&](size_t AOffset) {
    uint32_t v;
    std::memcpy(&v, AOctets + AOffset, 4);
    return v;
  };
  TypeInfosColonne c{};
  if (AOctets[33] & 0xF0) ErreurFlux();
  c.Genre = static_cast<TypeGenreInfosColonne>(AOctets[0]);
  c.Liste = static_cast<TypeEnumereListe>(AOctets[1]);
  c.NomColonne = ansi(2, 30);
  c.Attributs.FOctets[0] = AOctets[33];
  c.LibelleCourt = ansi(34, 8);
  const bool court = ATaille == 108;
  c.LibelleLong = ansi(43, court ? 21 : 40);
  // From byte 43, the long title needs 1 + 21 bytes and ends before 65, padded to 68, or 1 + 40
  // bytes and ends right before 84. Rank, family and eight widths add 4 + 4 + 32 bytes: 68 + 40 =
  // 108 and 84 + 40 = 124.
  const size_t rang = court ? 68 : 84;
  c.Rang = cardinal(rang);
  c.NumeroFamille = cardinal(rang + 4);
  std::memcpy(c.Taille.FElements, AOctets + rang + 8, 32);
  return c;
}

// Shared by both public readers; a null AVersion selects the current layout. Errors leave by
// exception, so a normal return gives true. Records are merged as they are read, and those merged
// before an error stay in the table.
bool LireBloc(IFormatter* AFormatter, const TypeVersion* AVersion, TXiFamille* AFamilles) {
  // Guard whose destructor runs on a normal return and when an exception passes through. It puts
  // the family table back on the article saved below and repairs the ranks, even after a partial
  // read.
  struct TFin {
    TXiFamille* F;
    ~TFin() {
      if (F) F->RestaurerCourant();
      RenumeroterRangsColonnes();
    }
  } fin{AFamilles};
  if (AFamilles) AFamilles->SauverCourant();
  uint32_t nombre = 0;
  if (AFormatter->Read(nombre) < 0) ErreurFlux();
  const bool ancien = AVersion && VersionInferieureAuxNumeros(*AVersion, 7, 0, 99, 0, 3);
  // Older blocks give the size of a record right after the count; the current layout has no such
  // field.
  uint32_t taille = 0;
  if (ancien && AFormatter->Read(taille) < 0) ErreurFlux();
  // The announced size has to be exactly the one expected for the version. This also bounds the
  // buffer allocated below to 124 bytes and keeps the fixed offsets inside it.
  if (ancien && taille != (VersionInferieureAuxNumeros(*AVersion, 7, 0, 1, 0, 3) ? 108u : 124u)) ErreurFlux();
  // Checked before any record is read. Current records vary in length with their texts, so their
  // smallest possible size, 61 bytes, is used in place of an exact one.
  if (AFormatter->ControlerNombre(nombre, ancien ? taille : KTailleMinimaleColonne) < 0) ErreurFlux();
  std::vector<uint8_t> octets(ancien ? taille : 0);
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeInfosColonne c;
    if (ancien) {
      // The whole record is consumed before it is judged, so a skipped one still leaves the stream
      // at the start of the next.
      for (uint8_t& o : octets)
        if (AFormatter->Read(o) < 0) ErreurFlux();
      if (!GenreEtListeValides(octets.data())) continue;
      c = LireColonneAncienne(octets.data(), taille);
      // For these versions the stored print width is replaced by the default one. Name and list
      // must already be decoded, since the default is found through them.
      if (VersionInferieureAuxNumeros(*AVersion, 6, 0, 99, 0, 3)) c.Taille[TailleImp] = TailleImpressionParDefaut(c);
    } else {
      c = LireColonneCourante(AFormatter);
    }
    Fusionner(c, AFamilles);
  }
  return true;
}

}  // namespace

// Entry for a raw stream whose file version is known; that version decides between the fixed-size
// records and the current layout.
bool LireColonnes(TStream* AStream, const TypeVersion& AVersion, TXiFamille* AFamilles) {
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, AStream, false));
  return LireBloc(f.get(), &AVersion, AFamilles);
}

bool LireColonnesDepuisFormatter(IFormatter* AFormatter, TXiFamille* AFamilles) {
  // The null version forces the current layout, which is the one EcrireColonnes writes.
  return LireBloc(AFormatter, nullptr, AFamilles);
}

// Writes the number of articles, then each article in list and rank order. A failed write throws,
// so a normal return gives true. Ranks are corrected in the stream only; the table is not changed.
bool EcrireColonnes(IFormatter* AFormatter, TXiFamille* AFamilles) {
  TXiInfosColonne& t = TableInfosColonnes();
  // The type of the argument selects the Write overload and so the size in the stream. That is why
  // the enumerations are cast to uint32_t, as LireEnumere expects, while the attributes go out as
  // one byte.
  auto ecrire = [&](auto AValeur) {
    if (AFormatter->Write(AValeur) < 0) throw EExceptionEcritureFichier(TRef<IResultat>());
  };
  ecrire(t.NombreArticles());
  // No list has the number -1, so the first article starts a new list.
  int liste = -1;
  uint32_t dernier = 0;
  for (uint32_t n : DansLOrdre(t.FIndexParListeEtRang)) {
    const TypeInfosColonne& c = t.GetArticle(n)->FContenu;
    if (c.Liste != liste) {
      liste = c.Liste;
      dernier = 0;
    }
    // Makes the nonzero ranks of a list strictly increasing: 0, 1, 1, 2, 5 is written as 0, 1, 2,
    // 3, 5. Rank 0 goes out unchanged, so an unranked column stays unranked in the stream.
    const uint32_t rang = c.Rang != 0 && c.Rang <= dernier ? dernier + 1 : c.Rang;
    dernier = rang;
    ecrire(static_cast<uint32_t>(c.Genre));
    ecrire(static_cast<uint32_t>(c.Liste));
    ecrire(c.NomColonne);
    ecrire(c.Attributs.FOctets[0]);
    ecrire(c.LibelleCourt);
    ecrire(c.LibelleLong);
    ecrire(rang);
    ecrire(NumeroVersFamille(AFamilles, c.NumeroFamille));
    for (int32_t v : c.Taille.FElements) ecrire(v);
  }
  return true;
}
