/*
 * Expands a compact text outline into the full tree of default publication settings. Analyser
 * first cuts the text into lines nested by their indentation. TDeveloppement then walks those
 * lines with a set of named values, repeating the loops, instantiating the templates and turning
 * the remaining lines into entries. Lines keep their placeholders until that walk, because one
 * line can serve under many different values. The tree is built at the first call of
 * ArbrePublicationSurInternet and shared by later calls; an outline that cannot be parsed or
 * resolved ends in an exception.
 */
#include "nettables/ArbrePublicationSurInternet.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The outline of the tree. One entry per line:
//   Kind Name[Index] Value Published [?Condition]
// Kind: S section, B Boolean, C Cardinal, T string, K colour, D week
// domain, E set, R translation key (stored as the key). Index: 0 when not
// written. Value: "-" empty; "tr:K" the text of the translation key K;
// "@etab" the main establishment's name; "@mdp" the teachers' password
// length; "@semaines" all weeks; "@affichage" the display set (element 2
// alone of 80). Published: o (yes) or n (no).
// Nesting by indentation (two spaces). Repetition:
//   for x v1 v2 ...     the lines below, once per value of x
//   def NAME            a template (its lines below)
//   use NAME k=v ...    the template with those values; the lines below a
//                       use go at the end of the template's first section
// In any token, $x is the value of x and {x:a|b|c} the alternative at the
// position of x's value. A condition keeps the line when one of its
// alternatives (separated by /) holds, each a conjunction (&) of x=v,w or
// x!=v,w (an unset x equals nothing).
constexpr std::string_view KArbre = R"(
def onglet
  S Onglet[$n] - $pub
    C Position $p o
    C Numero $n o
    B AvecSaisie true o ?saisie=1
    B ActifEditable $actif n
    T Libelle tr:$lib o
def ongletsimple
  S Onglet[$n] - o
    C Position $p o
    C Numero $n o
    T Libelle tr:$lib o
def espace
  S Espace[$s] - o
    C NombreCouleurs {s:4|3|3} o
    K CouleurFond {s:#FDDBBA|#CCCCFF|#CEF2D5} o
    K CouleurTexte {s:#631E03|#340F57|#1F5310} o
    K CouleurIntermediaire {s:#EFD2B7|#D6D6E8|#CBE1CF} o
    K CouleurListe {s:#FFF7E5|#F2F4FF|#CEF2D5} o
    C NumeroGenreEspace $s o
    C NumeroGenreRessource {s:0|2|0} o ?s=0,1
    B AvecRecherche true o
    B AfficherOnglets true o
    B AvecIdentification {s:true|false|false} o
    C LongueurMotDePasse @mdp o ?s=0
    C NumeroGenreRecherche 1 o ?s=0
    B SaisieNomDansListe false o ?s=0
    K Entete.CouleurFond #FFFFFF o
    K Entete.CouleurTexte {s:#631E03|#340F57|#1F5310} o
    B EnteteRappelNom true o
    T EnteteNom tr:SupHttp.Espace.{s:Enseignant|Etudiant|Invite} o
    C EnteteNomTailleTexte 18 o
    C NombreOnglets {s:5|4|4} o
    B AvecConsultationIndispos true n ?s=0
    D PeriodeConsultationIndispos @semaines o ?s=0
    B AvecDelaiMinSaisieIndispos false o ?s=0
    C DelaiMinSaisieIndispos 2 o ?s=0
    S ReservationDeSalle - o ?s=0
      B AutoriserSaisieMonoSemaine true o
      B AutoriserSaisieMultiSemaine false o
      B AutoriserSaisieSurPeriode false o
      B AfficherDiagnostic true o
      B AutoriserSaisieInvalide false o
      B AutoriserJourFerieInvalide true o
      B AutoriserCommentaire true o
def genre
  S Genre[$g] - $pub
    C Position $p o
    C NumeroGenre $g o
    E ModeAffichage @affichage o ?g=0,1,2,3
    B Autre true o ?r=0&g=1/r=1&g=2/r=3&g=3&d=1,2,3
S Divers - o
  B AvecFicheCours false o
  T NomEtablissement @etab o
S PageAccueil - o
  C NombreAccesEspace 4 n
  T TexteIntroductif tr:EcrParametreInternetPublicationTexteIntroductif o
  B AvecEnteteHauteurFixe true o
  C EnteteHauteurFixe 150 o
  C EnteteHauteurPourcentage 10 o
  K Entete.CouleurFond #990000 o
  K Corps.CouleurFond #FFFFFF o
  K NomEtablissementCouleurTexte #FFFFFF o
  C NomEtablissementTailleTexte 26 o
  T AdresseLogoEtablissement http:// o
  for k 0 1 2
    S AccesEspace[$k] - o
      T NomEspace tr:SupHttp.Espace.{k:Enseignant|Etudiant|Invite} o
      C NumeroGenreEspace $k o
      C Position {k:2|3|4} o
      C BoutonAccesEspaceLongueur 250 o
      C BoutonAccesEspaceHauteur 100 o
      K CouleurFond #FFFFFF o
      K CouleurTexte {k:#631F03|#340F57|#1F5310} o
      C NomEspaceTailleTexte 14 o
      T TexteInformatif - o
use espace s=0
  use onglet n=0 p=0 pub=o actif=false lib=SupHttp.Onglet.MesDonnees
    use onglet n=0 p=0 pub=o actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=o actif=false lib=SupHttp.Onglet.DebutDesCours
    use onglet n=6 p=2 pub=n actif=false saisie=1 lib=SupHttp.Onglet.Indisponibilite
    use onglet n=10 p=3 pub=n actif=false saisie=1 lib=SupHttp.Onglet.Programme
    use onglet n=13 p=4 pub=n actif=false saisie=1 lib=SupHttp.Onglet.SaisieAbsence
    use onglet n=1 p=5 pub=o actif=false lib=SupHttp.Onglet.Compte
  use onglet n=7 p=1 pub=n actif=false lib=SupHttp.Onglet.MesDemandes
    use onglet n=8 p=0 pub=n actif=false saisie=1 lib=SupHttp.Onglet.ReservationDeSalle.ReserverSalle
    use onglet n=9 p=1 pub=n actif=false saisie=1 lib=SupHttp.Onglet.ReservationDeSalle.Historique
  use onglet n=2 p=2 pub=n actif=true lib=EcrParametreInternetPublicationOngletAutresEnseignants
    use onglet n=2 p=0 pub=n actif=true lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=n actif=true lib=SupHttp.Onglet.DebutDesCours
  use onglet n=3 p=3 pub=o actif=true lib=EcrParametreInternetPublicationOngletDiplomes
    B FiltreEditable true n
    B AvecFiltre false n
    use onglet n=3 p=0 pub=o actif=true lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=o actif=true lib=SupHttp.Onglet.DebutDesCours
  use onglet n=4 p=4 pub=n actif=true lib=EcrParametreInternetPublicationOngletEtudiants
    B FiltreEditable true n
    B AvecFiltre false n
    use onglet n=4 p=0 pub=n actif=true lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=n actif=true lib=SupHttp.Onglet.DebutDesCours
    use onglet n=14 p=2 pub=n actif=true lib=SupHttp.Onglet.ReleveAbsences
  use onglet n=5 p=5 pub=o actif=true lib=EcrParametreInternetPublicationOngletSalles
    use onglet n=5 p=0 pub=o actif=true lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=12 p=1 pub=n actif=true lib=SupHttp.Onglet.SallesLibres
S Espace[5] - o
  C NumeroGenreEspace 5 o
  C NumeroGenreRessource 0 o
  use ongletsimple n=2 p=1 lib=SupHttp.Onglet.EmploiDuTemps
  use ongletsimple n=11 p=2 lib=SupHttp.Onglet.DebutDesCours
use espace s=1
  use onglet n=2 p=0 pub=n actif=false lib=EcrParametreInternetPublicationOngletAutresEnseignants
    use onglet n=2 p=0 pub=n actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=n actif=false lib=SupHttp.Onglet.DebutDesCours
  use onglet n=4 p=1 pub=o actif=false lib=EcrParametreInternetPublicationOngletEtudiants
    use onglet n=4 p=0 pub=o actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=o actif=false lib=SupHttp.Onglet.DebutDesCours
    use onglet n=14 p=2 pub=n actif=false lib=SupHttp.Onglet.ReleveAbsences
  use onglet n=3 p=2 pub=o actif=false lib=EcrParametreInternetPublicationOngletDiplomes
    use onglet n=3 p=0 pub=o actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=o actif=false lib=SupHttp.Onglet.DebutDesCours
  use onglet n=5 p=3 pub=n actif=false lib=EcrParametreInternetPublicationOngletSalles
    use onglet n=5 p=0 pub=n actif=false lib=SupHttp.Onglet.EmploiDuTemps
S Espace[6] - o
  C NumeroGenreEspace 6 o
  C NumeroGenreRessource 2 o
  use ongletsimple n=4 p=1 lib=EcrParametreInternetPublicationOngletEtudiants
  use ongletsimple n=11 p=2 lib=SupHttp.Onglet.DebutDesCours
use espace s=2
  use onglet n=2 p=0 pub=n actif=false lib=EcrParametreInternetPublicationOngletAutresEnseignants
    B AvecMotDePasse false o
    T MotDePasse - n
    use onglet n=2 p=0 pub=n actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=n actif=false lib=SupHttp.Onglet.DebutDesCours
  use onglet n=3 p=1 pub=o actif=false lib=EcrParametreInternetPublicationOngletDiplomes
    B AvecMotDePasse false o
    T MotDePasse - n
    use onglet n=3 p=0 pub=o actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=o actif=false lib=SupHttp.Onglet.DebutDesCours
  use onglet n=4 p=2 pub=n actif=false lib=EcrParametreInternetPublicationOngletEtudiants
    B AvecMotDePasse false o
    T MotDePasse - n
    use onglet n=4 p=0 pub=n actif=false lib=SupHttp.Onglet.EmploiDuTemps
    use onglet n=11 p=1 pub=n actif=false lib=SupHttp.Onglet.DebutDesCours
  use onglet n=5 p=3 pub=o actif=false lib=EcrParametreInternetPublicationOngletSalles
    B AvecMotDePasse false o
    T MotDePasse - n
    use onglet n=5 p=0 pub=o actif=false lib=SupHttp.Onglet.EmploiDuTemps
S Espace[4] - o
  C NumeroGenreEspace 4 o
  for g 0 1 2 3
    S Onglet[{g:2|3|4|5}] - o
      C Position $g o
      C Numero {g:2|3|4|5} o
      K Couleur[0] {g:#FDDBBA|#CEF2D5|#CCCCFF|#CEF2D5} o
      K Couleur[1] {g:#631E03|#1F5310|#340F57|#1F5310} o
      K Couleur[2] {g:#EFD2B7|#CBE1CF|#D6D6E8|#CBE1CF} o
S PlanningGeneral - o
  B ConserverNumerosCalendaires true o
  C PeriodeConsultation.Genre 0 n
  C PeriodeConsultation.Semaines 4 n
  C PeriodeConsultation.Semaines2 4 n
  B PeriodeConsultation.Ressource false n
  D PeriodeConsultation @semaines n
for r 0 1 2 3 4 5
  S Ressource[$r] - o
    S Recherche[1] - o
      C Position 0 o
      C NumeroGenreRecherche 1 o
    S Recherche[0] - o ?r!=2
      C Position 1 o
      C NumeroGenreRecherche 0 o
    S Recherche[2] - n ?r=1
      C Position 2 o
      C NumeroGenreRecherche 2 o
    S RechercheSecondaire[1] - o ?r=1,2
      C Position 0 o
      C NumeroGenreRecherche 1 o
    B AfficherPartition true n ?r=1,2
    B AvecAffichageEnListe true o
    B AvecChoixRecherche {r:true|true|false|true|true|true} n
    B AvecChoixRechercheSecondaire {r:false|true|true|false|false|false} n
    T MessageRecherche tr:EcrParametreInternetPublicationMessageRecherche{r:Enseignants|Diplomes|Etudiants|Salles||} o
    B SaisieNomDansListe false o
    B AfficherDomainePresence true o
    B NePasAfficherSequences false o
    B DebutJournee true o
    B FinJournee true o
    B NePasAfficherDemiJournee false o
    B AvecLibelleLongSurBandeau {r:false|false|false|true|false|false} n
    B AfficherLibelleLongSurBandeau false n
    B AvecZonesIndisponibilites {r:true|true|false|true|true|true} n
    B AfficherZonesIndisponibilites {r:true|true|false|true|true|true} o
    B ActiverPeriodeConsultation false o ?r!=2
    C PeriodeConsultation.Semaines 4 n ?r!=2
    C PeriodeConsultation.Semaines2 4 n ?r!=2
    C PeriodeConsultation.Genre 0 n ?r!=2
    B PeriodeConsultation.Ressource {r:false|true|false|false|false|false} n ?r!=2
    D PeriodeConsultation @semaines n ?r!=2
    C GenreCouleurCours 0 n
    B AvecExportICAL true o
    for d 0
      S Affichage[0] - o
        C NumeroAffichage 0 o
        C NombreGenresEditable 10 n
        C PositionGenreEditable 0 n
        use genre g=8 p=1 pub=n
        use genre g=0 p=2 pub=o
        use genre g=1 p=3 pub=o
        use genre g=2 p=4 pub=o
        use genre g=3 p=5 pub=o
        use genre g=10 p=6 pub=n
        use genre g=4 p=7 pub=n
        use genre g=5 p=8 pub=n
        use genre g=6 p=9 pub=n
        use genre g=7 p=10 pub=n
    for d 1
      S Affichage[1] - n
        C NumeroAffichage 1 o
        C NombreGenresEditable {r:10|10|10|9|10|10} n
        C PositionGenreEditable 0 n
        use genre g=0 p=1 pub=o
        use genre g=1 p=2 pub=o
        use genre g=2 p=3 pub=o
        use genre g=3 p=4 pub=o
        use genre g=10 p=5 pub=n
        use genre g=4 p=6 pub=n
        use genre g=5 p=7 pub=n
        use genre g=6 p=8 pub=n
        use genre g=7 p=9 pub=n
        use genre g=11 p=10 pub=n
    for d 2
      S Affichage[2] - o
        C NumeroAffichage 2 o
        B AfficherCoursNonPlace true o
        B AfficherEnseignantCivilite true n
        B AfficherSalleLibelleLong true n
        C NombreGenresEditable {r:10|10|10|9|10|10} n
        C PositionGenreEditable 1 n
        use genre g=9 p=1 pub=o
        use genre g=0 p=2 pub=o
        use genre g=1 p=3 pub=o
        use genre g=2 p=4 pub=o
        use genre g=3 p=5 pub=o
        use genre g=10 p=6 pub=n
        use genre g=4 p=7 pub=o
        use genre g=5 p=8 pub=o
        use genre g=6 p=9 pub=o
        use genre g=7 p=10 pub=o
        use genre g=11 p=11 pub=n
    for d 3
      S Affichage[3] - o
        C NumeroAffichage 3 o
        C NombreGenresEditable {r:9|9|9|8|9|9} n
        C PositionGenreEditable 0 n
        use genre g=0 p=1 pub=o
        use genre g=1 p=2 pub=o
        use genre g=2 p=3 pub=o
        use genre g=3 p=4 pub=o
        use genre g=4 p=5 pub=n
        use genre g=5 p=6 pub=n
        use genre g=10 p=7 pub=n
        use genre g=7 p=8 pub=n
        use genre g=11 p=9 pub=n
for t 0 1 2 3 4 5
  S OngletGeneral[$t] - o
    B AvecRecherche {t:false|false|true|true|true|true} o
    C NumeroGenreRessource {t:0|0|0|1|2|3} o
for s 0 1 2
  S RechercheGenerale[$s] - o
    R Libelle EcrParametreInternetPublicationRecherchePar{s:CodeLibelle|NomLibelle|LibelleLong} o
    R MessageAucunElement EcrParametreInternetPublicationRecherchePar{s:Code|Nom|LibelleLong}MessageAucunElement o
)";

// One outline line with the lines indented below it. Analyser builds these, and TDeveloppement
// reads them without changing them, since its templates point into them.
struct TLigne {
  // The words as written, with $x and {x:a|b} still unresolved: the same line is expanded again
  // for each loop value or template use.
  std::vector<std::string> Mots;
  std::vector<TLigne> Enfants;
};
using TEnvironnement = std::map<std::string, std::string>;

// Splits on any white space, so the indentation disappears here and must be measured beforehand.
// It also means that a name, a value, a {x:...} choice or a condition cannot contain a space.
std::vector<std::string> Mots(std::string_view ALigne) {
  std::vector<std::string> m;
  std::istringstream flux{std::string(ALigne)};
  for (std::string mot; flux >> mot;) m.push_back(mot);
  return m;
}

// The lines of the outline as a tree by their indentation.
std::vector<TLigne> Analyser(std::string_view ATexte) {
  std::vector<TLigne> racine;
  // The open levels, outermost first: the entry at position n points to the list that receives the
  // lines of level n. Popping the deeper entries before a list grows is what keeps these pointers
  // valid, because growth may move the elements whose Enfants they point to.
  std::vector<std::pair<size_t, std::vector<TLigne>*>> pile{{0, &racine}};
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    // A last line without a line feed still counts; debut then passes the end of the text and the
    // loop stops.
    if (fin == std::string_view::npos) fin = ATexte.size();
    const std::string_view ligne = ATexte.substr(debut, fin - debut);
    debut = fin + 1;
    const size_t retrait = ligne.find_first_not_of(' ');
    // Blank lines carry no level and are skipped, among them the empty one right after the opening
    // of the raw string.
    if (retrait == std::string_view::npos) continue;
    // Two spaces make a level, rounded down: 4 spaces give level 2, and 5 give level 2 as well.
    const size_t niveau = retrait / 2;
    while (pile.size() > niveau + 1) pile.pop_back();
    // A line may go back any number of levels but deeper by one at most. After a line of level 0
    // the stack holds 2 entries; a line of level 2 would need 3, so it is refused rather than
    // attached to the wrong parent.
    if (pile.size() != niveau + 1) throw std::logic_error("publication tree: bad indentation");
    pile.back().second->push_back({Mots(ligne), {}});
    // Opens the new line's own list for a possible deeper line. The line must already be in its
    // parent's list, as the pointer is to the stored element.
    pile.push_back({niveau + 1, &pile.back().second->back().Enfants});
  }
  return racine;
}

// Resolves the choices first and the $ names second, so a $x inside a chosen alternative is still
// replaced. A name without a value, or a choice with too few alternatives, throws from at()
// instead of leaving a half-resolved word.
std::string Substituer(std::string AMot, const TEnvironnement& AEnv) {
  for (size_t a; (a = AMot.find('{')) != std::string::npos;) {
    // The colon is searched from the brace on, so that the one of a leading "tr:" is not mistaken
    // for the end of the variable's name.
    const size_t b = AMot.find('}', a), c = AMot.find(':', a);
    const std::string nom = AMot.substr(a + 1, c - a - 1);
    std::vector<std::string> choix;
    std::string courant;
    // Empty alternatives count: {r:Enseignants|Diplomes|Etudiants|Salles||} has six, the last two
    // empty, so for r=4 and r=5 the translation key simply ends before the brace.
    for (char x : AMot.substr(c + 1, b - c - 1)) {
      if (x == '|') {
        choix.push_back(courant);
        courant.clear();
      } else {
        courant += x;
      }
    }
    // The last alternative has no bar after it and is added here.
    choix.push_back(courant);
    // The variable's value itself is the index, from 0, not its rank in the loop's list, so it
    // must be a number. With s=1, {s:4|3|3} becomes 3.
    AMot.replace(a, b - a + 1, choix.at(std::stoul(AEnv.at(nom))));
  }
  // A name is the run of lower-case letters after the $, ended by any other character: in
  // Onglet[$n] it stops at the bracket. A lower-case letter written directly after a variable
  // would be taken as part of its name.
  for (size_t a; (a = AMot.find('$')) != std::string::npos;) {
    size_t b = a + 1;
    while (b < AMot.size() && AMot[b] >= 'a' && AMot[b] <= 'z') ++b;
    AMot.replace(a, b - a, AEnv.at(AMot.substr(a + 1, b - a - 1)));
  }
  return AMot;
}

// Answers at least one piece, and keeps empty ones: an empty text gives one empty piece, and "a,"
// gives "a" and an empty one.
std::vector<std::string> Separer(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> r(1);
  for (char x : ATexte) {
    if (x == ASeparateur)
      r.emplace_back();
    else
      r.back() += x;
  }
  return r;
}

// Takes the condition without its question mark. For r=0&g=1/r=1&g=2/r=3&g=3&d=1,2,3 with r=3 and
// g=3, the first two alternatives fail, and the third holds for d=1 but not for d=0. Values are
// compared as text, so 01 is not 1.
bool ConditionTenue(const std::string& ACondition, const TEnvironnement& AEnv) {
  for (const std::string& alternative : Separer(ACondition, '/')) {
    bool tenue = true;
    for (const std::string& terme : Separer(alternative, '&')) {
      const bool different = terme.find("!=") != std::string::npos;
      const size_t egal = terme.find('=');
      // In x!=v the equals sign follows the exclamation mark, so the name ends one character
      // earlier than in x=v.
      const std::string nom = terme.substr(0, different ? egal - 1 : egal);
      bool dedans = false;
      // An unset variable leaves dedans false: x=v then fails and x!=v holds. This is how a tab
      // used without saisie=1 gets no AvecSaisie entry.
      if (auto it = AEnv.find(nom); it != AEnv.end())
        for (const std::string& v : Separer(terme.substr(egal + 1), ',')) dedans = dedans || v == it->second;
      tenue = tenue && (different ? !dedans : dedans);
    }
    if (tenue) return true;
  }
  return false;
}

// Maps the kind letter of a line to its setting type.
TypeHttpVariable TypeDeSorte(char ASorte) {
  switch (ASorte) {
    case 'S': return TypeHttpCategorie;
    case 'B': return TypeHttpBoolean;
    case 'C': return TypeHttpCardinal;
    case 'T': return TypeHttpString;
    case 'K': return TypeHttpColor;
    case 'D': return TypeHttpDomaine;
    case 'E': return TypeHttpEnsemble;
    case 'R': return TypeHttpTraduction;
  }
  // Reached for any other letter. A misspelt keyword such as "uses" also ends here, since whatever
  // is not def, for or use is taken as an entry line.
  throw std::logic_error("publication tree: unknown kind");
}

// Walks the parsed lines and appends entries to the list it is given. Developper handles the three
// keywords and Entree the entry lines; the two call each other to go down the levels. The parsed
// lines must outlive the object, which keeps pointers to them.
class TDeveloppement {
 public:
  void Developper(const std::vector<TLigne>& ALignes, const TEnvironnement& AEnv,
                  std::vector<TypeEntreeArbrePublication>& AResultat) {
    for (const TLigne& l : ALignes) {
      const std::string& mot = l.Mots.at(0);
      if (mot == "def") {
        // A definition produces no entry. The template is known from this point of the walk on, so
        // it must come before its first use; a second one of the same name would replace it.
        FModeles[l.Mots.at(1)] = &l;
      } else if (mot == "for") {
        // Words 0 and 1 are the keyword and the variable, so the values start at 2. A loop of one
        // value, such as "for d 1", repeats nothing but gives d a value that the conditions of the
        // genre template can test.
        for (size_t i = 2; i < l.Mots.size(); ++i) {
          // A fresh copy for each turn, so the variable ends with the loop and an inner one may
          // hide an outer one of the same name.
          TEnvironnement env = AEnv;
          env[l.Mots[1]] = l.Mots[i];
          Developper(l.Enfants, env, AResultat);
        }
      } else if (mot == "use") {
        // The template starts from the caller's values, to which the use adds its own or gives new
        // ones. The genre template relies on this: its condition tests r and d, which come from
        // the loops around the use.
        TEnvironnement env = AEnv;
        for (size_t i = 2; i < l.Mots.size(); ++i) {
          const size_t egal = l.Mots[i].find('=');
          env[l.Mots[i].substr(0, egal)] = l.Mots[i].substr(egal + 1);
        }
        // An index and not a pointer, because the list may move as the template adds to it. The
        // list often holds entries already: the first tab nested in Onglet[0] of Espace[0] comes
        // after Position, Numero, ActifEditable and Libelle, at index 4. If conditions drop all
        // that the template would add, the size stays at this value and the lines below the use
        // are dropped too.
        const size_t premier = AResultat.size();
        // An unknown template name throws here.
        Developper(FModeles.at(l.Mots.at(1))->Enfants, env, AResultat);
        // The lines below the use, in the caller's context.
        if (premier < AResultat.size()) Developper(l.Enfants, AEnv, AResultat[premier].Enfants);
      } else {
        Entree(l, AEnv, AResultat);
      }
    }
  }

 private:
  // Turns one line into one entry with its descendants, or into nothing when its condition fails.
  void Entree(const TLigne& ALigne, const TEnvironnement& AEnv, std::vector<TypeEntreeArbrePublication>& AResultat) {
    std::vector<std::string> m;
    // Substitution comes before the condition is tested, so a choice needs an alternative even for
    // values that the condition excludes: {s:0|2|0} is kept for s=0,1 yet is also resolved for
    // s=2.
    for (const std::string& mot : ALigne.Mots) m.push_back(Substituer(mot, AEnv));
    // The fifth word is the condition, from which the question mark is cut. A failed condition
    // drops the lines below as well: for s=1, ReservationDeSalle goes with its seven keys.
    if (m.size() == 5 && !ConditionTenue(m[4].substr(1), AEnv)) return;
    TypeEntreeArbrePublication e;
    e.Type = TypeDeSorte(m.at(0).at(0));
    std::string nom = m.at(1);
    if (const size_t crochet = nom.find('['); crochet != std::string::npos) {
      // stoul stops at the closing bracket, so the rest of the word can be passed as it is.
      // Couleur[1] gives the index 1 and, once cut, the name Couleur. The index is read before the
      // cut because the cut removes it.
      e.Indice = static_cast<uint32_t>(std::stoul(nom.substr(crochet + 1)));
      nom.resize(crochet);
    }
    e.Nom = plat::FromUtf8(nom);
    const std::string& v = m.at(2);
    // Nothing to set: the entry keeps the empty text, as sections do.
    if (v == "-") {
    } else if (v.rfind("tr:", 0) == 0) {
      // Stores the key and not its text. A line of kind R writes its key without "tr:" and so
      // reaches the last branch, where the key is itself the value.
      e.Source = TypeSourceValeurPublication::Traduction;
      e.Valeur = plat::FromUtf8(v.substr(3));
    } else if (v == "@etab") {
      // Valeur stays empty here and for the password length; Source alone tells where the value
      // comes from.
      e.Source = TypeSourceValeurPublication::NomEtablissement;
    } else if (v == "@mdp") {
      e.Source = TypeSourceValeurPublication::LongueurMotDePasse;
    } else if (v == "@semaines") {
      // One character per week, 52 in all, each set.
      e.Valeur = Chaine(52, u'1');
    } else if (v == "@affichage") {
      // 80 characters with the second alone set: the 2 written here plus 78 zeros.
      e.Valeur = u"01" + Chaine(78, u'0');
    } else {
      // Numbers, Booleans, colours and plain texts are stored as written; nothing here checks them
      // against the kind of the entry.
      e.Valeur = plat::FromUtf8(v);
    }
    // Any word other than "o" means not published. A line of fewer than four words throws at one
    // of these at() calls.
    e.Publie = m.at(3) == "o";
    // The descendants are developed under the same values, into the entry's own list, before the
    // entry is moved into its parent's.
    Developper(ALigne.Enfants, AEnv, e.Enfants);
    AResultat.push_back(std::move(e));
  }

  // Templates by name, shared by all levels of the walk: one defined inside a section would remain
  // known after it.
  std::map<std::string, const TLigne*> FModeles;
};

}  // namespace

// The static is initialised once even if several threads make the first call together, and the
// reference stays valid until the program ends. If the building throws, nothing is kept and the
// next call tries again.
const std::vector<TypeEntreeArbrePublication>& ArbrePublicationSurInternet() {
  static const std::vector<TypeEntreeArbrePublication> arbre = [] {
    // Must outlive the expansion below, whose templates point into these lines.
    static const std::vector<TLigne> lignes = Analyser(KArbre);
    std::vector<TypeEntreeArbrePublication> r;
    // The walk starts without any value, so a top-level line can use a variable just inside a for
    // or a use.
    TDeveloppement().Developper(lignes, {}, r);
    return r;
  }();
  return arbre;
}

// Counts each entry and, by recursion, those below it: a section of two keys, such as Divers,
// counts for 3, and an empty list gives 0. Lines dropped by their condition are not in the tree
// and so not counted.
size_t NombreEntreesArbre(const std::vector<TypeEntreeArbrePublication>& AArbre) {
  size_t n = 0;
  for (const TypeEntreeArbrePublication& e : AArbre) n += 1 + NombreEntreesArbre(e.Enfants);
  return n;
}
