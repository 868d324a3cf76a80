/*
 * Fills a base with an invented school whose size comes from a profile of counts and whose variety
 * comes from a seed. The profile functions give the counts, and the generator then runs its steps
 * in a fixed order, each one creating articles and keeping their numbers in lists from which later
 * steps pick. All random choices come from one sequence, so adding, removing or moving a draw
 * changes whatever is drawn after it. A refused article raises an exception and ends the
 * generation. Writing the base to a file and counting the articles of its tables are separate
 * calls for the caller to make afterwards.
 */
#include "generation/GenerateurBase.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ArbrePublicationSurInternet.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/NetBaseZV.h"
#include "platform/exception/Exception.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"

namespace {

// The base's first Monday: every date of the blocks and of the articles is
// counted from it, so that nothing depends on the day of generation.
const TDateTime KPremierLundi = plat::EncodeDate(2026, 8, 31);

// The names of our own lists.
constexpr const char16_t* KNoms[] = {
    u"Martin",  u"Bernard", u"Thomas",  u"Petit",    u"Robert",  u"Richard", u"Durand",  u"Dubois",
    u"Moreau",  u"Laurent", u"Simon",   u"Michel",   u"Lefebvre", u"Leroy",  u"Roux",    u"David",
    u"Bertrand", u"Morel",  u"Fournier", u"Girard",  u"Bonnet",  u"Dupont",  u"Lambert", u"Fontaine",
    u"Rousseau", u"Vincent", u"Muller", u"Lefevre",  u"Faure",   u"Andre",   u"Mercier", u"Blanc"};
constexpr const char16_t* KPrenoms[] = {
    u"Léa",   u"Emma",   u"Chloé", u"Inès",  u"Manon", u"Jade",   u"Louise", u"Alice",  u"Lina",  u"Rose",
    u"Lucas", u"Hugo",   u"Louis", u"Nathan", u"Jules", u"Gabriel", u"Arthur", u"Raphaël", u"Adam", u"Paul"};
constexpr const char16_t* KMatieres[] = {
    u"Mathématiques", u"Français",   u"Histoire",  u"Géographie", u"Anglais",    u"Allemand", u"Espagnol",
    u"Physique",      u"Chimie",     u"Biologie",  u"Économie",   u"Philosophie", u"Musique", u"Arts plastiques",
    u"Éducation physique", u"Technologie", u"Informatique", u"Droit", u"Gestion", u"Latin"};
constexpr const char16_t* KVilles[] = {u"Rennes", u"Nantes", u"Brest",  u"Vannes", u"Lorient", u"Quimper",
                                       u"Angers", u"Laval",  u"Le Mans", u"Caen",  u"Rouen",   u"Tours"};
// Read with the same index as KNationalites, so the two lists must keep the same length and order:
// index 3 gives Espagne and espagnole.
constexpr const char16_t* KPays[] = {u"France", u"Belgique", u"Suisse", u"Espagne", u"Italie", u"Allemagne",
                                     u"Portugal", u"Maroc", u"Sénégal", u"Canada"};
constexpr const char16_t* KNationalites[] = {u"française", u"belge",    u"suisse",    u"espagnole",  u"italienne",
                                             u"allemande", u"portugaise", u"marocaine", u"sénégalaise", u"canadienne"};
constexpr const char16_t* KRues[] = {u"rue de la Paix", u"avenue Jean Jaurès", u"place de la Mairie",
                                     u"boulevard Victor Hugo", u"chemin des Écoles", u"allée des Tilleuls"};

// The length is deduced from the array's type at compile time; a plain pointer does not compile
// here, so a wrong length cannot slip in.
template <class T, size_t N>
constexpr size_t Taille(T (&)[N]) {
  return N;
}

// The generator's choices: SplitMix64 from the seed.
class TAlea {
 public:
  // Any seed will do, 0 included, because the state moves before it is first mixed.
  explicit TAlea(uint64_t AGraine) : FEtat(AGraine) {}
  uint64_t Suivant() {
    // The increment is odd, so the state passes through all 2^64 values before it repeats.
    // Unsigned overflow wraps by definition, which keeps the sequence the same on every platform.
    uint64_t z = (FEtat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. AN - 1 (0 for 0).
  uint32_t Sous(uint32_t AN) { return AN == 0 ? 0 : static_cast<uint32_t>(Suivant() % AN); }
  // Sous(100) lies in 0 .. 99, so 0 is never true and 100 always is. One number is drawn in either
  // case, which is why some callers test their percentage for zero first.
  bool Chance(uint32_t APourCent) { return Sous(100) < APourCent; }

 private:
  uint64_t FEtat;
};

// Pads with zeros on the left up to the width but never shortens: Nombre(7, 4) gives "0007" and
// Nombre(12345, 4) gives "12345". A width of 1 therefore means no padding.
Chaine Nombre(uint32_t AValeur, int ALargeur) {
  std::string s = std::to_string(AValeur);
  if (static_cast<int>(s.size()) < ALargeur) s.insert(0, static_cast<size_t>(ALargeur) - s.size(), '0');
  return Chaine(s.begin(), s.end());
}

// The table reports a refusal by the number 0. Turning it into an exception here means that no
// list of the generator ever holds 0, which leaves 0 free to mean "none" elsewhere.
template <class X, class R>
uint32_t Ajouter(X* ATable, const R& AArticle, const char16_t* ANomTable) {
  const uint32_t numero = ATable->CreerCS(AArticle);
  if (numero == 0) throw Exception(Chaine(u"Article refusé par la table ") + ANomTable);
  return numero;
}

// The weeks of a course, a request or an availability: one of a few
// patterns of a school year.
TypeDomaine Semaines(TAlea& AAlea) {
  // One draw picks the whole year, its first half, its second half or the odd weeks 1, 3 .. 51. No
  // pattern is empty, and the last three have 26 weeks each.
  switch (AAlea.Sous(4)) {
    case 0: return TypeDomaine::Intervalle(1, 52);
    case 1: return TypeDomaine::Intervalle(1, 26);
    case 2: return TypeDomaine::Intervalle(27, 52);
    default: {
      TypeDomaine d;
      for (uint32_t s = 1; s <= 52; s += 2) d.Inclure(s);
      return d;
    }
  }
}

// The AIndice-th week of the set (counted from 0, cycling), 1 for an empty
// set.
uint32_t SemaineDeRang(const TypeDomaine& ADomaine, uint32_t AIndice) {
  // Walks the weeks in order and counts down only on those the set contains, as && skips the
  // decrement for the others. With the odd weeks, n is 26 and index 27 becomes rank 1: week 1
  // brings it to 0, week 2 is passed over, week 3 is returned.
  const uint32_t n = ADomaine.CompterSemaines();
  if (n == 0) return 1;
  uint32_t rang = AIndice % n;
  for (uint32_t s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s) && rang-- == 0) return s;
  // Reached only if the set counts weeks outside 1 .. 52.
  return 1;
}

// The steps of `TGenerateur::Generer`.
constexpr int32_t KNombreEtapes = 20;

// Meant for a single run: the lists only grow, so a second call of Generer would add a second
// school mixed with the first. The base is not owned, and the profile is held by reference, so
// both must outlive the object.
class TGenerateur {
 public:
  TGenerateur(TBaseXiZV* ABase, const TypeProfilBase& AProfil, uint64_t AGraine)
      : B(ABase), P(AProfil), A(AGraine), PlacesParSemaine(AProfil.Jours * AProfil.PlacesParJour) {}

  // Each step is told before it is made, when asked for.
  void Generer(const TEtapeGeneration& AEtape = {}) {
    int32_t rang = 0;
    // The rank advances only when a callback is given, and the callback sees 1 to 20.
    // KNombreEtapes must follow when a step is added or removed below, since nothing else ties the
    // two together.
    const auto etape = [&](const char16_t* ANom) {
      if (AEtape) AEtape(ANom, ++rang, KNombreEtapes);
    };
    // The order below is part of the data's correctness. Resources need the default calendar and
    // the sites, students need the places, families need the copies and the students, and the
    // publication tree reads the name of the establishment. A step moved ahead of its source would
    // find an empty list, and several steps then return quietly or take a remainder by zero.
    etape(u"paramètres");
    Parametres();
    etape(u"fichiers");
    Fichiers();
    etape(u"copies");
    Copies();
    etape(u"libellés");
    Libelles();
    etape(u"lieux");
    Lieux();
    etape(u"matières");
    Matieres();
    etape(u"sites");
    Sites();
    etape(u"ressources");
    Ressources();
    etape(u"élèves");
    Eleves();
    etape(u"responsables");
    Responsables();
    etape(u"familles");
    Familles();
    etape(u"cours");
    Cours();
    // Works on the cursus and modules that the families step has already created; this step adds
    // only what hangs on them.
    etape(u"cursus");
    Cursus();
    etape(u"protections");
    Protections();
    etape(u"programmes");
    Programmes();
    etape(u"demandes");
    Demandes();
    etape(u"messages");
    Messages();
    etape(u"établissements");
    Etablissements();
    etape(u"publication");
    Publication();
    etape(u"absences");
    Absences();
  }

 private:
  TBaseXiZV* B;
  const TypeProfilBase& P;
  // The single source of chance for all steps.
  TAlea A;
  // Places are numbered through the week from 0, so this is the first number past the last one: 5
  // days of 20 places use 0 .. 99, and 100 marks a course that is not placed.
  const uint32_t PlacesParSemaine;

  // A range of places within one day of the week: its first place and its
  // length, AMax places at most (and the day's).
  std::pair<uint32_t, uint32_t> PlagesDuJour(uint32_t AMax) {
    // The start is drawn among the positions that leave room for the length, so a range never runs
    // into the next day. With 20 places a day, a length of 4 starts at 16 at the latest; on day 2
    // that gives 56 .. 59, the last places of 40 .. 59. Each call makes three draws, in this
    // order.
    const uint32_t duree = 1 + A.Sous(std::min(AMax, P.PlacesParJour));
    const uint32_t jour = A.Sous(P.Jours);
    const uint32_t debut = A.Sous(P.PlacesParJour - duree + 1);
    return {jour * P.PlacesParJour + debut, duree};
  }

  uint32_t civiliteVide = 0, civiliteM = 0, civiliteMme = 0;
  // The first weighting created, 36000, used for the courses and the course templates.
  uint32_t ponderation = 0;
  std::vector<uint32_t> typologies;
  std::vector<uint32_t> groupesCopies, copies;
  std::vector<uint32_t> pays, lieux, provinces;
  std::vector<uint32_t> matieres;  // the empty subject aside
  std::vector<uint32_t> sites;
  std::vector<uint32_t> profs, classes, groupes, tds, options, salles;
  // Filled once all the resources exist. The courses take their audience from it by position, so
  // the order of its parts decides which course gets which class.
  std::vector<uint32_t> publics;  // classes, TD groups, groups and options
  std::vector<uint32_t> eleves, responsables;
  std::vector<uint32_t> familles, sousFamilles;
  // Sub-families by number of their family. A family without any gets an empty list through
  // operator[], which counts as no room for relations.
  std::map<uint32_t, std::vector<uint32_t>> sousFamillesDe;
  std::vector<uint32_t> cours, modeles;
  std::vector<uint32_t> cursus, modules, matieresCursus, apports, ressourcesCursus;
  std::vector<uint32_t> contenus, documents;
  std::vector<uint32_t> lettresTypes, smsTypes;
  std::vector<uint32_t> fichiersDocuments;
  uint32_t fichierLettreType = 0;
  // Also the source of each file's checksum, so the order in which files are created shows in the
  // data.
  uint32_t fichiersCrees = 0;

  // Reads the genre back from the table so that a relation cannot disagree with its resource. The
  // number must be that of an existing article, as the result is dereferenced at once.
  TypeGenreRessource GenreDe(uint32_t ARessource) { return B->XiRessource()->GetArticle(ARessource)->FContenu.Genre; }

  uint32_t Fichier(uint32_t AGenre, const Chaine& AChemin, int64_t ATaille) {
    // The product wraps at 2^32 and its factor is odd, so different ranks give different values.
    // Rank 1 gives 2654435761 and rank 2 gives 1013904226, each then padded with 22 zeros to 32
    // characters.
    ++fichiersCrees;
    // A checksum of our own: the file's rank, in 32 hexadecimal digits.
    std::string somme = std::to_string(fichiersCrees * 2654435761u);
    somme.insert(0, 32 - std::min<size_t>(32, somme.size()), '0');
    TypeFichierExterne f{0, AGenre, AChemin, ATaille, Chaine(somme.begin(), somme.end())};
    return Ajouter(B->XiFichierExterne(), f, u"FichierExterne");
  }

  void Parametres() {
    // Comes first, because the values set below replace some of those it puts in place.
    InitialiserParametresBaseZV(B, false);
    // For five days the mask is ((1 << 5) - 1) << 1 = 62, bits 1 to 5, with bit 0 left clear.
    TParametresTemps* temps = B->ParametresTemps();
    // From Monday (bit 1).
    temps->JoursOuvres().SetValeur(static_cast<TypeEnsembleJoursZV>(((1u << P.Jours) - 1) << 1));
    temps->SetPlacesParJour(P.PlacesParJour);
    // One hour for two places, and at least one: 20 places give 10 hours, a single place gives 1
    // rather than 0.
    temps->SetHeuresParJour(std::max(1u, P.PlacesParJour / 2));
    temps->SetPremiereDate(KPremierLundi);
    temps->SetDateMajSMS(KPremierLundi);
    // The blocks that follow the grid, on the grid of Monday to Friday.
    B->LibelleHeure()->Initialiser();
    TParametresDemiPension* dp = B->DemiPension();
    dp->SetPlaceDemiJournee(dp->CalculerPositionPlaceDemiJournee());
    if (P.DemiPension) {
      // Lunch over the two places around the middle of the day, one of them
      // free for classes and teachers.
      const uint32_t midi = P.PlacesParJour / 2;
      // With 20 places the middle is 10, the start 9 and the end 11. With a single place both ends
      // are 0: the test on midi keeps the unsigned subtraction from wrapping, and the minimum
      // keeps the end inside the day.
      dp->SetActivation(true);
      dp->SetDebut(midi > 0 ? midi - 1 : 0);
      dp->SetFin(std::min(midi + 1, P.PlacesParJour - 1));
      dp->SetDureeService(1);
      dp->SetGenresRessources({ClasseEx, ProfesseurEx});
    }
    const auto jour = static_cast<uint32_t>(KPremierLundi.Value);
    B->ParametresConfiguration()->SetDatesFormateurs({jour, jour});
    TParametresParametresTaches* taches = B->ParametresTaches();
    // The settings are changed in a local copy, so they take effect only through the setter that
    // follows; the archiving settings go the same way.
    TypeParametresSauvegarde sauvegarde = taches->SauvegardeServeur();
    // A date counts in days, so 4.0 / 24 is four in the morning. Archiving comes at eight and the
    // automatic save at one, all on the first Monday.
    sauvegarde.DateProchaineSauvegarde = KPremierLundi + 4.0 / 24;
    taches->SetSauvegardeServeur(sauvegarde);
    TypeParametresArchivage archivage = taches->ArchivageServeur();
    archivage.DateProchainArchivage = KPremierLundi + 8.0 / 24;
    taches->SetArchivageServeur(archivage);
    taches->SetSauvegardeAutomatiqueDateProchaine(KPremierLundi + 1.0 / 24);
  }

  // Must run before the messages step, whose letter templates all point to this one file.
  void Fichiers() {
    // The document of the letter templates, and the built-in templates'.
    fichierLettreType = Fichier(KGenreFichierLettreType, u"LETTRES\\modele.rtf", 4096);
  }

  void Copies() {
    // At least one group is made even for a count of 0, because later steps take remainders by the
    // size of this list.
    for (uint32_t i = 0; i < std::max(1u, P.CopiesGroupe); ++i)
      groupesCopies.push_back(
          Ajouter(B->XiCopieGroupeUtilisateur(), TypeCopieGroupeUtilisateur{0, 0, u"Groupe " + Nombre(i + 1, 2)},
                u"CopieGroupeUtilisateur"));
    // Users join the groups in turn: with 10 groups, the eleventh user is back in the first. The
    // same minimum of one applies, since owners and recipients are taken modulo the users.
    for (uint32_t i = 0; i < std::max(1u, P.CopiesUtilisateur); ++i) {
      // The 32 names repeat, so the rank is what keeps two users apart.
      const Chaine nom = Chaine(KNoms[i % Taille(KNoms)]) + u" " + Nombre(i + 1, 4);
      copies.push_back(Ajouter(B->XiCopieUtilisateur(),
                             TypeCopieUtilisateur{0, 0, nom, groupesCopies[i % groupesCopies.size()]},
                             u"CopieUtilisateur"));
    }
  }

  void Libelles() {
    // The empty title, given to the students and to the empty resource of genre 0.
    civiliteVide = Ajouter(B->XiCivilite(), TypeCivilite{0, u""}, u"Civilite");
    civiliteM = Ajouter(B->XiCivilite(), TypeCivilite{0, u"M."}, u"Civilite");
    civiliteMme = Ajouter(B->XiCivilite(), TypeCivilite{0, u"Mme"}, u"Civilite");
    for (uint32_t valeur : {36000u, 18000u, 54000u}) {
      const uint32_t n = Ajouter(B->XiPonderation(), TypePonderation{0, valeur}, u"Ponderation");
      // Keeps the first number only; the two other weightings exist in the table but no course
      // uses them.
      if (!ponderation) ponderation = n;
    }
    // Exactly one calendar is the default, and the resources step asks the table for that one.
    for (const auto& [libelle, defaut] : {std::pair{u"Année", true}, std::pair{u"Semestres", false}}) {
      TypeCalendrier c{};
      B->XiCalendrier()->InitialiserArticle(c);
      c.Libelle = libelle;
      c.LibPeriodes[TypeGenreCalendrier::P2] = u"S1";
      c.EstParDefaut = defaut;
      Ajouter(B->XiCalendrier(), c, u"Calendrier");
    }
    // Offsets in days from the first Monday, each holiday lasting one day. 51 is seven weeks and
    // two days, a Wednesday; 122 is seventeen weeks and three days, a Thursday.
    for (double jour : {51.0, 52.0, 122.0, 234.0}) {
      const TDateTime debut = KPremierLundi + jour;
      Ajouter(B->XiJourFerie(), TypeJourFerie{0, debut, debut + 1.0}, u"JourFerie");
    }
    for (const char16_t* l : {u"Dossier", u"Concours", u"Entretien"})
      Ajouter(B->XiModaliteAdmission(), TypeModaliteAdmission{0, l}, u"ModaliteAdmission");
    for (const char16_t* nom : {u"Aucun", u"TD", u"CM", u"TP"}) {
      TypeTypologieCours t{};
      B->XiTypologieCours()->InitialiserArticle(t);
      t.Nom = nom;
      // The position in this list matters later: hours of a cursus subject are spread over the
      // typologies by index, at most one entry for each.
      typologies.push_back(Ajouter(B->XiTypologieCours(), t, u"TypologieCours"));
    }
    // The built-in statuses, "PEG" the default.
    struct TStatut {
      const char16_t* Nom;
      int32_t T1;
    };
    // The seven statuses differ only by name, T1 and the default flag. Names go into a short
    // string of 30 characters, which would cut a longer one without an error.
    for (const TStatut& s : {TStatut{u"PEG", 84000}, TStatut{u"PETT", 84000}, TStatut{u"PEPTP électricité", 88200},
                             TStatut{u"PEPTP autre", 92400}, TStatut{u"Formateur EPS", 92400},
                             TStatut{u"Educateur sportif", 92400}, TStatut{u"Vacataire", 60000}}) {
      TypeStatutProfesseur st{};
      B->XiStatutProfesseur()->InitialiserArticle(st);
      st.Nom = TypeChaineCourte30(s.Nom);
      st.Quotite = 143500;
      st.T1 = s.T1;
      st.T3 = 18450;
      // Compared as text: the names are pointers, and comparing those would not compare their
      // characters.
      st.Defaut = Chaine(s.Nom) == u"PEG";
      Ajouter(B->XiStatutProfesseur(), st, u"StatutProfesseur");
    }
    for (const char16_t* nom : {u"LV2", u"SPORT", u"OPT"})
      Ajouter(B->XiRegroupementCours(), TypeRegroupementCours{0, TypeChaineCourte8(nom)}, u"RegroupementCours");
    for (const char16_t* memo : {u"apporter une blouse", u"salle informatique", u"sortie prévue"})
      Ajouter(B->XiMemoCours(), TypeMemoCours{0, memo}, u"MemoCours");
    for (const char16_t* l : {u"Employé", u"Retraité", u"Sans emploi"})
      Ajouter(B->XiSituation(), TypeSituation{0, l}, u"Situation");
    for (const char16_t* l : {u"Ingénieur", u"Enseignant", u"Artisan", u"Commerçant"})
      Ajouter(B->XiProfession(), TypeProfession{0, l}, u"Profession");
    for (const char16_t* l : {u"Mère", u"Père", u"Tuteur"})
      Ajouter(B->XiLienParente(), TypeLienParente{0, l}, u"LienParente");
    for (const auto& [libelle, ects] : {std::pair{u"Option sciences", 3.5}, std::pair{u"Option langues", 3.0}})
      Ajouter(B->XiLibelleMatiereCursus(), TypeLibelleMatiereCursus{0, libelle, ects}, u"LibelleMatiereCursus");
  }

  void Lieux() {
    // At least one country and one place exist whatever the profile says, because the students'
    // and guardians' addresses use the first of each.
    for (uint32_t i = 0; i < std::max(1u, P.Pays); ++i) {
      const size_t k = i % Taille(KPays);
      const Chaine suffixe = i < Taille(KPays) ? Chaine() : u" " + Nombre(i / static_cast<uint32_t>(Taille(KPays)), 3);
      // Two letters counted in base 26: country 27 gets "BB". Codes repeat only after 676
      // countries.
      const Chaine code{static_cast<char16_t>(u'A' + i / 26 % 26), static_cast<char16_t>(u'A' + i % 26)};
      // The suffix starts once the ten names are used up: index 10 gives "France 001", and the
      // nationality takes the same suffix.
      pays.push_back(Ajouter(B->XiPays(), TypePays{0, code, KPays[k] + suffixe, KNationalites[k] + suffixe}, u"Pays"));
    }
    for (const char16_t* nom : {u"Bretagne", u"Normandie", u"Anjou", u"Maine"})
      provinces.push_back(Ajouter(B->XiProvince(), TypeProvince{0, nom}, u"Province"));
    for (uint32_t i = 0; i < std::max(1u, P.Lieux); ++i) {
      const size_t k = i % Taille(KVilles);
      const Chaine suffixe = i < Taille(KVilles) ? Chaine() : u" " + Nombre(i / static_cast<uint32_t>(Taille(KVilles)), 3);
      // Every fourth place goes to a country drawn at random, the others to the first country. A
      // number is drawn only for those fourth ones.
      lieux.push_back(Ajouter(B->XiLieu(), TypeLieu{0, i % 4 == 3 ? pays[A.Sous(static_cast<uint32_t>(pays.size()))] : pays[0],
                                                  KVilles[k] + suffixe},
                            u"Lieu"));
    }
  }

  void Matieres() {
    // Runs once more than the count of subjects. Turn 0 creates the empty subject, which stays out
    // of the list so that no course can pick it; the table thus holds P.Matieres + 1 articles.
    for (uint32_t i = 0; i <= P.Matieres; ++i) {
      TypeMatiere m{};
      B->XiMatiere()->InitialiserArticle(m);
      if (i > 0) {
        // The 20 names are reused with a level: subject 21 gives name 0 and level 1,
        // "Mathématiques 001", with code "M0021". The first 20 carry no suffix.
        const uint32_t k = (i - 1) % static_cast<uint32_t>(Taille(KMatieres));
        const uint32_t niveau = (i - 1) / static_cast<uint32_t>(Taille(KMatieres));
        m.Libelle = niveau == 0 ? Chaine(KMatieres[k]) : KMatieres[k] + (u" " + Nombre(niveau, 3));
        m.CodeMatiere = u"M" + Nombre(i, 4);
        m.CouleurMatiere = static_cast<TColor>(A.Sous(0xFFFFFF));
        // Only every third subject is limited, to 2, 3 or 4 hours a day and three times that a
        // week, so the weekly limit is never below the daily one. Profiles without limits draw
        // nothing here.
        if (P.MaximaMatieres && i % 3 == 0) {
          m.MaxHeuresJour = 2 + A.Sous(3);
          m.MaxHeuresHebdo = m.MaxHeuresJour * 3;
        }
      }
      const uint32_t n = Ajouter(B->XiMatiere(), m, u"Matiere");
      if (i > 0) matieres.push_back(n);
    }
    // Takes disjoint pairs among the first eight subjects, (0, 1), (2, 3) and so on, four at most.
    // Testing i + 1 leaves out the last subject of an odd count.
    for (size_t i = 0; i + 1 < std::min<size_t>(matieres.size(), 8); i += 2)
      Ajouter(B->XiRelationMatieres(), TypeRelationMatieres{0, matieres[i], matieres[i + 1]}, u"RelationMatieres");
  }

  void Sites() {
    for (uint32_t i = 0; i < std::max(1u, P.Sites); ++i) {
      TypeSite s{};
      B->XiSite()->InitialiserArticle(s);
      s.Nom = TypeChaineCourte30(i == 0 ? Chaine(u"Site principal") : u"Site " + Nombre(i + 1, 2));
      s.Couleur = static_cast<TColor>(0x00336699 + i * 0x1020);
      // The first site is the default one; the journeys are built around it and the empty room
      // belongs to it.
      s.EstParDefaut = i == 0;
      sites.push_back(Ajouter(B->XiSite(), s, u"Site"));
    }
    // The journeys from and to the main site first (those the site manager
    // looks for), then between the other sites.
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Both directions are separate journeys. Three sites give four pairs with the main one and two
    // between the others, six in all.
    for (size_t i = 1; i < sites.size(); ++i) {
      paires.push_back({sites[0], sites[i]});
      paires.push_back({sites[i], sites[0]});
    }
    for (size_t i = 1; i < sites.size(); ++i)
      for (size_t j = 1; j < sites.size(); ++j)
        if (i != j) paires.push_back({sites[i], sites[j]});
    // The profile can ask for more journeys but not for fewer than those of the main site. Five
    // sites give at least 8, and a request for 20 covers all the pairs; a larger request is held
    // to the pairs that exist. There is always one site, so the subtraction cannot wrap.
    const size_t nombre = std::max<size_t>(P.TrajetsSite, 2 * (sites.size() - 1));
    for (size_t i = 0; i < std::min(nombre, paires.size()); ++i) {
      TypeTrajetSite t{};
      B->XiTrajetSite()->InitialiserArticle(t);
      t.NumeroSiteA = paires[i].first;
      t.NumeroSiteB = paires[i].second;
      t.DureeTrajet = static_cast<int32_t>(10 + A.Sous(30));
      Ajouter(B->XiTrajetSite(), t, u"TrajetSite");
    }
  }

  void Ressources() {
    TXiRessource* t = B->XiRessource();
    // Read once, for all the resources that follow a calendar. It relies on the default calendar
    // made by the labels step.
    const uint32_t calendrier = B->XiCalendrier()->NumeroDuCalendrierParDefaut();
    // The empty resource of every genre.
    for (int g = 0; g < 6; ++g) {
      // Six articles, one for each genre value 0 to 5. They are not added to any list, so no
      // course, relation or family picks them, and their empty name is what the self-relations use
      // to skip them.
      TypeRessource r{};
      t->InitialiserRessource(r, static_cast<TypeGenreRessource>(g));
      if (g == 0) r.NumeroCivilite = civiliteVide;
      if (static_cast<TypeGenreRessource>(g) == TypeGenreRessource::Salle)
        r.NumeroSite = sites[0];
      else if (g != 0)
        r.NumeroCalendrier = calendrier;
      Ajouter(t, r, u"Ressource");
    }
    // Ties a genre to its count in the profile, to the member list that receives its numbers and
    // to the prefix of its names, so that one loop makes all six genres.
    struct TGenre {
      TypeGenreRessource Genre;
      uint32_t Nombre;
      std::vector<uint32_t>* Liste;
      const char16_t* Prefixe;
    };
    for (const TGenre& g : {TGenre{TypeGenreRessource::Professeur, P.Professeurs, &profs, u""},
                            TGenre{TypeGenreRessource::Classe, P.Classes, &classes, u"Classe "},
                            TGenre{TypeGenreRessource::Groupe, P.Groupes, &groupes, u"Groupe "},
                            TGenre{TypeGenreRessource::TD, P.TD, &tds, u"TD "},
                            TGenre{TypeGenreRessource::Option, P.Options, &options, u"Option "},
                            TGenre{TypeGenreRessource::Salle, P.Salles, &salles, u"Salle "}}) {
      for (uint32_t i = 0; i < g.Nombre; ++i) {
        TypeRessource r{};
        t->InitialiserRessource(r, g.Genre);
        if (g.Genre == TypeGenreRessource::Professeur) {
          // Teachers beyond the 32nd take the same names again with a suffix, 001 for the second
          // round.
          r.Nom = Chaine(KNoms[i % Taille(KNoms)]) +
                  (i < Taille(KNoms) ? Chaine() : u" " + Nombre(i / static_cast<uint32_t>(Taille(KNoms)), 3));
          r.Prenom = KPrenoms[A.Sous(static_cast<uint32_t>(Taille(KPrenoms)))];
          r.Code = u"P" + Nombre(i + 1, 4);
          r.NumeroCivilite = A.Chance(50) ? civiliteM : civiliteMme;
          r.Email = u"prof" + Nombre(i + 1, 4) + u"@exemple.fr";
        } else {
          r.Nom = g.Prefixe + Nombre(i + 1, 4);
          // The code is the first letter of the name and the same rank: "Classe 0007" gives
          // "C0007".
          r.Code = r.Nom.EnChaine().substr(0, 1) + Nombre(i + 1, 4);
          r.EffectifSaisi = 10 + A.Sous(25);
        }
        // A class, a group, a TD group or an option follows a calendar: the
        // default one unless told.
        if (g.Genre != TypeGenreRessource::Professeur && g.Genre != TypeGenreRessource::Salle)
          r.NumeroCalendrier = calendrier;
        if (g.Genre == TypeGenreRessource::Salle) {
          // Rooms go to the sites in turn, so each site has one as soon as there are as many rooms
          // as sites.
          r.NumeroSite = sites[i % sites.size()];
          r.AccessibleALaReservation = i % 3 == 0;
          // With 60 rooms and groups of rooms wanted, those from index 50 on become groups of 2 to
          // 4 rooms. Failing that, the first room of a pair counts as two. GroupesDeSalles uses
          // the same division by six to find these groups again, so the two must change together.
          if (P.GroupesDeSalles && i >= g.Nombre - g.Nombre / 6) r.NombreSalles = 2 + A.Sous(3);
          else if (EstGroupeDUnePaire(i, g.Nombre)) r.NombreSalles = 2;
        }
        // The lists keep creation order, and room pairs, room groups and partitions all find their
        // members by position.
        g.Liste->push_back(Ajouter(t, r, u"Ressource"));
      }
    }
    for (auto* l : {&classes, &tds, &groupes, &options}) publics.insert(publics.end(), l->begin(), l->end());
    // One article of quotas for each named teacher; the empty teacher has none.
    for (uint32_t prof : profs) {
      TypeQuotitesProfesseur q{};
      B->XiQuotitesProfesseur()->InitialiserPourProfesseur(prof, q);
      Ajouter(B->XiQuotitesProfesseur(), q, u"QuotitesProfesseur");
    }
    // Bounded by the classes that exist, so each class has one label at most; the rooms follow the
    // same rule.
    for (uint32_t i = 0; i < std::min<uint32_t>(P.LibellesClasse, static_cast<uint32_t>(classes.size())); ++i)
      Ajouter(B->XiLibelleClasse(), TypeLibelleClasse{0, classes[i], u"Classe de " + Nombre(i + 1, 4)}, u"LibelleClasse");
    for (uint32_t i = 0; i < std::min<uint32_t>(P.LibellesSalle, static_cast<uint32_t>(salles.size())); ++i)
      Ajouter(B->XiLibelleSalle(), TypeLibelleSalle{0, salles[i], u"Salle n° " + Nombre(i + 1, 4)}, u"LibelleSalle");
    // Placed after the loop above because it walks the whole resource table; a resource created
    // later would have no relation with itself.
    RelationsAvecElleMeme();
    if (P.GroupesDeSalles) GroupesDeSalles();
    Partitions();
    // A few links between parts, mandatory and optional in turn.
    for (size_t i = 0; i < std::min<size_t>({tds.size(), options.size(), 5}); ++i)
      Ajouter(B->XiLiensPartie(), TypeLiensPartie{0, i % 2 == 0, tds[i], options[i]}, u"LiensPartie");
    // The condition is the test that gave these rooms their size of 2. With six rooms or more the
    // pairs are (0, 1), (2, 3) and (4, 5); with three rooms only (0, 1), as index 2 has no
    // partner.
    for (size_t i = 0; EstGroupeDUnePaire(static_cast<uint32_t>(i), static_cast<uint32_t>(salles.size())); i += 2) {
      TypeRelationRessources rr{};
      rr.GenreRessource1 = rr.GenreRessource2 = TypeGenreRessource::Salle;
      rr.NumeroRessource1 = salles[i];
      rr.NumeroRessource2 = salles[i + 1];
      Ajouter(B->XiRelationRessources(), rr, u"RelationRessources");
    }
    for (size_t i = 0; i < std::min<size_t>({profs.size(), classes.size(), 10}); ++i)
      Ajouter(B->XiRelationProfesseurDiplome(), TypeRelationProfesseurDiplome{0, profs[i], classes[i]},
            u"RelationProfesseurDiplome");
    // The first ten classes, each with one subject taken in turn; the test on the subjects also
    // guards the remainder.
    for (size_t i = 0; i < std::min<size_t>(classes.size(), 10) && !matieres.empty(); ++i)
      Ajouter(B->XiRelationRessourceMatiere(),
            TypeRelationRessourceMatiere{0, TypeGenreRessource::Classe, classes[i], matieres[i % matieres.size()], 0},
            u"RelationRessourceMatiere");
    for (uint32_t i = 0; i < P.DisponibilitesRessource && !profs.empty(); ++i) {
      TypeDisponibiliteRessource d{};
      d.Genre = A.Chance(80) ? GRDisponibilite : GRVoeu;
      // Every fourth entry goes to a room when there are rooms, the rest to teachers.
      d.NumeroArticle = i % 4 == 3 && !salles.empty() ? salles[i % salles.size()] : profs[i % profs.size()];
      const auto [debut, duree] = PlagesDuJour(8);
      d.PlaceDebut = debut;
      // The last place is included, hence the minus one: start 56 and length 4 end at 59.
      d.PlaceFin = debut + duree - 1;
      d.DomaineDisponibilite = Semaines(A);
      Ajouter(B->XiDisponibiliteRessource(), d, u"DisponibiliteRessource");
    }
  }

  // Every resource with a name in relation with itself, as the resource
  // service creates it: the relation the extraction marks (a TD group's or
  // an option's not extracted) and the product's base verification asks for.
  void RelationsAvecElleMeme() {
    TXiRessource* t = B->XiRessource();
    // The loop reads the resource table while Relier adds to the relation table, so the numbers
    // being walked do not change.
    for (uint32_t n : t->NumerosArticles()) {
      const TypeGenreRessource genre = t->GetArticle(n)->FContenu.Genre;
      // Skips the six empty resources, the only ones created without a name.
      if (!t->GetArticle(n)->FContenu.Nom.empty())
        Relier(n, n, genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option);
    }
  }
  // The visible relation of two resources, their genres, codes and names
  // copied.
  void Relier(uint32_t AR1, uint32_t AR2, bool AEstExtrait) {
    // Both references point into the resource table, which stays unchanged while the relation is
    // built. The same number may be given twice, as for a resource in relation with itself.
    const TypeRessource& r1 = B->XiRessource()->GetArticle(AR1)->FContenu;
    const TypeRessource& r2 = B->XiRessource()->GetArticle(AR2)->FContenu;
    TypeRelationRessources rr{};
    rr.NumeroRessource1 = AR1;
    CopierRessourceDeRelation(rr, 1, r1);
    rr.NumeroRessource2 = AR2;
    CopierRessourceDeRelation(rr, 2, r2);
    // False for the link between a part and its class, and for the self-relation of a TD group or
    // an option; true for the other self-relations.
    rr.EstExtrait = AEstExtrait;
    rr.EstVisualisable = true;
    Ajouter(B->XiRelationRessources(), rr, u"RelationRessources");
  }

  // A partition of a class holding the given parts, coloured as the product
  // colours a class's partitions: the unnamed one yellow, the named ones
  // alternately teal and purple.
  uint32_t Partition(uint32_t AClasse, const Chaine& ANom, uint32_t ARangNommee) {
    // The rank only serves a named partition, for its colour. Colours hold blue in the high byte
    // and red in the low one: 0x00FFFF is green and red, hence yellow, and 0x808000 is blue and
    // green, hence teal. Rank 0 gives teal and rank 1 purple.
    TypePartition p{};
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.CouleurParties = ANom.empty() ? 0x00FFFF : ARangNommee % 2 == 0 ? 0x808000 : 0x800080;
    return Ajouter(B->XiPartition(), p, u"Partition");
  }
  // The part in the partition; with AClasse, also in relation with its
  // class, as the resource service creates a part.
  void Placer(uint32_t APartie, uint32_t APartition, uint32_t AClasse = 0) {
    Ajouter(B->XiRelationRessourcePartition(), TypeRelationRessourcePartition{0, APartie, APartition},
            u"RelationRessourcePartition");
    // 0 can stand for "no class" because article numbers are never 0 here.
    if (AClasse) Relier(AClasse, APartie, false);
  }
  // Every class has its unnamed partition, holding option i of class i
  // modulo the classes. Without the engine's partitions, every class also
  // has "Langues", holding TD group i of class i modulo the classes. Each
  // part is in relation with its class; the engine's TD groups are not, so
  // that its courses keep the workload its benchmarks measure.
  void Partitions() {
    // Without classes there is nothing to divide, and the remainders by n further down would be
    // taken by zero.
    if (classes.empty()) return;
    std::vector<uint32_t> sansNom, langues;
    for (uint32_t c : classes) sansNom.push_back(Partition(c, Chaine(), 0));
    if (P.PartitionsTD)
      PartitionsTD();
    else
      for (uint32_t c : classes) langues.push_back(Partition(c, u"Langues", 0));
    const size_t n = classes.size();
    // With 40 classes, option 0 and option 40 both go to the unnamed partition of class 0. The
    // partition and the class take the same index, so a part is always related to the class that
    // owns its partition.
    for (size_t i = 0; i < options.size(); ++i) Placer(options[i], sansNom[i % n], classes[i % n]);
    // The list is empty when the engine's partitions were made, and this loop then does nothing,
    // as those have already placed the TD groups.
    for (size_t i = 0; i < tds.size() && !langues.empty(); ++i) Placer(tds[i], langues[i % n], classes[i % n]);
  }

  // The first rooms go in pairs (at most three): the first of a pair is a
  // group of two rooms, whose room is the second.
  static bool EstGroupeDUnePaire(uint32_t ASalle, uint32_t ANombre) {
    // Asked in three places, for a room's size, for its relation and for the rooms kept out of the
    // groups, so that all three agree on the pairs. Five rooms make two pairs: index 4 would need
    // a room 5.
    return ASalle % 2 == 0 && ASalle + 1 < std::min<uint32_t>(ANombre, 6);
  }

  // The last sixth of the rooms are groups: each holds, besides its relation
  // with itself, its rooms among the others.
  void GroupesDeSalles() {
    // 60 rooms give 10 groups after 50 ordinary rooms. Fewer than six rooms give no group, and the
    // loop below then has nothing to do.
    const size_t groupes = salles.size() / 6, simples = salles.size() - groupes;
    if (simples == 0) return;
    const auto relier = [&](uint32_t AGroupe, uint32_t ASalle) {
      TypeRelationRessources rr{};
      rr.GenreRessource1 = rr.GenreRessource2 = TypeGenreRessource::Salle;
      rr.NumeroRessource1 = AGroupe;
      rr.NumeroRessource2 = ASalle;
      Ajouter(B->XiRelationRessources(), rr, u"RelationRessources");
    };
    // The rooms of the pairs are left to their pairs when others remain.
    size_t libres = 0;
    while (EstGroupeDUnePaire(static_cast<uint32_t>(libres), static_cast<uint32_t>(salles.size()))) libres += 2;
    // With 60 rooms the pairs hold the first six, leaving 44 for the groups. With six rooms the
    // pairs reach past the five ordinary ones, so the groups draw from all five instead of from
    // none.
    if (libres >= simples) libres = 0;
    // k runs on from one group to the next, so groups share rooms only after a full turn. If the
    // first group has three rooms it gets 6, 7 and 8, and the next one starts at 9.
    for (size_t g = simples, k = 0; g < salles.size(); ++g) {
      const uint32_t nombre = B->XiRessource()->GetArticle(salles[g])->FContenu.NombreSalles;
      // The second bound stops a group larger than the rooms available from taking the same room
      // twice.
      for (uint32_t j = 0; j < nombre && j < simples - libres; ++j)
        relier(salles[g], salles[libres + k++ % (simples - libres)]);
    }
  }

  // Every class with 2 to 3 partitions of two TD groups each, the TD
  // groups taken in turn.
  void PartitionsTD() {
    // One counter for all classes, so TD groups are dealt out in order. The engine profile has six
    // for each class and at most three partitions of two are filled, so none has to serve twice
    // there.
    size_t td = 0;
    for (size_t c = 0; c < classes.size() && !tds.empty(); ++c)
      for (uint32_t k = 0, n = 2 + A.Sous(2); k < n; ++k) {
        const uint32_t partition = Partition(classes[c], u"Partition " + Nombre(k + 1, 1), k);
        // No class is passed, so these parts get no relation with their class, unlike those placed
        // by Partitions.
        for (int j = 0; j < 2; ++j) Placer(tds[td++ % tds.size()], partition);
      }
  }

  void Eleves() {
    const TDateTime naissance = plat::EncodeDate(2005, 1, 1);
    for (uint32_t i = 0; i < P.Eleves; ++i) {
      TypeEleve e{};
      B->XiEleve()->InitialiserArticle(e);
      // Birth dates repeat every 3000 students, so the name must differ between two students 3000
      // apart. Adding i / 3000 moves the name by 3001, that is 25 places modulo 32; as 25 shares
      // no factor with 32, a name and date come together again only after 32 * 3000 = 96000
      // students.
      e.Nom = KNoms[(i / 3000 + i) % Taille(KNoms)];
      e.Prenom = KPrenoms[A.Sous(static_cast<uint32_t>(Taille(KPrenoms)))];
      // Name, first name and birth date are unique: the date alone differs
      // within each 3 000 students.
      e.InfoNaissance.Date = naissance + static_cast<double>(i % 3000);
      e.InfoNaissance.Nationalite = pays[0];
      e.InfoNaissance.NumeroLieu = lieux[A.Sous(static_cast<uint32_t>(lieux.size()))];
      e.InfoNaissance.Sexe = A.Chance(50);
      e.NumeroCivilite = civiliteVide;
      e.Adresse = TypeAdresse{Nombre(1 + A.Sous(120), 1) + u" " + KRues[A.Sous(static_cast<uint32_t>(Taille(KRues)))],
                              u"", u"", u"", u"35000", lieux[0], pays[0], provinces[0]};
      // The offset keeps the number at eight digits and different for each student.
      e.Telephone.Portable = TypeTelephonePortable{u"33", u"06" + Nombre(10000000 + i, 8)};
      e.Email = u"eleve" + Nombre(i + 1, 6) + u"@exemple.fr";
      e.AvecReceptionSMS = i % 3 == 0;
      // No password: a password is enciphered with random bytes, which would
      // make two generations differ.
      eleves.push_back(Ajouter(B->XiEleve(), e, u"Eleve"));
    }
    // Each student in one class, then in groups, TD groups and options,
    // each resource once.
    if (eleves.empty() || classes.empty()) return;
    // Whatever a student can join besides the class. Classes stay out so that nobody is given a
    // second one.
    std::vector<uint32_t> autres;
    for (auto* l : {&tds, &groupes, &options}) autres.insert(autres.end(), l->begin(), l->end());
    const uint32_t total = P.RelationsRessourceEleve;
    const uint32_t n = static_cast<uint32_t>(eleves.size());
    // Classes come first: every student gets one before any other relation is made, unless the
    // total is below the number of students.
    for (uint32_t i = 0; i < n && i < total; ++i) {
      const uint32_t classe = classes[i % classes.size()];
      Ajouter(B->XiRelationRessourceEleve(), TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, eleves[i]},
            u"RelationRessourceEleve");
    }
    if (!autres.empty()) {
      const uint32_t reste = total > n ? total - n : 0;
      for (uint32_t j = 0; j < reste; ++j) {
        // The remainder is dealt in rounds, one relation for each student in a round. For the
        // school, 3000 relations less 1000 classes leave two rounds.
        const uint32_t eleve = j % n, rang = j / n;
        if (rang >= autres.size()) break;
        // The rank moves by one from round to round, so a student meets a different resource each
        // time until the list is used up, when the loop stops. Student 3 gets indexes 21 and 22;
        // the factor 7 spreads neighbours over the list.
        const uint32_t r = autres[(eleve * 7 + rang) % autres.size()];
        Ajouter(B->XiRelationRessourceEleve(), TypeRelationRessourceEleve{0, GenreDe(r), r, eleves[eleve]},
                u"RelationRessourceEleve");
      }
    }
    // Last, because it counts the relations made just above.
    EffectifsCalcules();
  }
  // The computed head count of a class, TD group or option is its number of
  // students, as the student service keeps it when it places them (the
  // groups, whose count sums the head counts of their members, have none).
  void EffectifsCalcules() {
    std::map<uint32_t, uint32_t> compte;
    TXiRelationRessourceEleve* relations = B->XiRelationRessourceEleve();
    // Counts over the whole table, whichever genre the relation has; the groups are dropped in the
    // next loop.
    for (const uint32_t n : relations->NumerosArticles()) ++compte[relations->GetArticle(n)->FContenu.NumeroRessource];
    TXiRessource* ressources = B->XiRessource();
    for (const auto& [numero, nombre] : compte) {
      TypeRessource r{};
      // Resources without students do not appear in the map and keep the head count they were
      // created with.
      if (!ressources->TryGet(numero, r) || r.Genre == TypeGenreRessource::Groupe) continue;
      r.EffectifCalcule = nombre;
      ressources->ModifierCS(numero, r);
    }
  }

  void Responsables() {
    for (uint32_t i = 0; i < P.Responsables; ++i) {
      TypeResponsable r{};
      r.Nom = KNoms[A.Sous(static_cast<uint32_t>(Taille(KNoms)))];
      r.Prenoms = KPrenoms[A.Sous(static_cast<uint32_t>(Taille(KPrenoms)))];
      // The address's first line is unique: its number is the rank.
      r.Adresse = TypeAdresse{Nombre(i + 1, 1) + u" " + KRues[i % Taille(KRues)], u"", u"", u"", u"35000",
                              lieux[i % lieux.size()], pays[0], provinces[i % provinces.size()]};
      r.NumeroCivilite = A.Chance(50) ? civiliteM : civiliteMme;
      // The messages step rebuilds this number from the guardian's position to address its SMS.
      // The prefix, offset and width must stay the same in both places.
      r.TelephonePortable = TypeTelephonePortable{u"33", u"07" + Nombre(10000000 + i, 8)};
      r.SMSAutorise = i % 2 == 0;
      r.DestinataireEnvoiInfo = true;
      responsables.push_back(Ajouter(B->XiResponsable(), r, u"Responsable"));
    }
    if (eleves.empty() || responsables.empty()) return;
    const uint32_t n = static_cast<uint32_t>(eleves.size());
    // For the school, relation 1000 is student 0 again with guardian 1000 at rank 2, and relation
    // 1600 goes back to guardian 0 for student 600.
    for (uint32_t j = 0; j < P.RelationsEleveResponsable; ++j) {
      // A student's guardians by rank: 1, then 2 ...
      TypeRelationEleveResponsable r{0, eleves[j % n], responsables[j % responsables.size()], 1 + j / n, 0, true,
                                     true};
      Ajouter(B->XiRelationEleveResponsable(), r, u"RelationEleveResponsable");
    }
  }

  // The articles of the table a family's genre designates.
  const std::vector<uint32_t>& ElementsDuGenre(TypeGenreFamilles AGenre) {
    // Returns the member list itself, so the result follows the state of the generation: a list
    // not yet filled counts as no elements. Any genre not named here, GF_Modules included, gives
    // the modules.
    switch (AGenre) {
      case GF_Matieres: return matieres;
      case GF_Professeurs: return profs;
      case GF_Classes: return classes;
      case GF_Eleves: return eleves;
      case GF_Salles: return salles;
      case GF_Cursus: return cursus;
      default: return modules;
    }
  }

  void Familles() {
    // Families take these genres in turn, so the first seven cover them all and the eighth is
    // again about subjects.
    static constexpr TypeGenreFamilles KGenres[] = {GF_Matieres, GF_Professeurs, GF_Eleves, GF_Salles,
                                                    GF_Classes,  GF_Modules,     GF_Cursus};
    // Cursus and modules are made before the families' relations.
    for (uint32_t i = 0; i < std::max(1u, P.Cursus); ++i)
      cursus.push_back(Ajouter(B->XiCursus(),
                             TypeCursus{0, u"Cursus " + Nombre(i + 1, 4), u"C" + Nombre(i + 1, 4),
                                        copies[i % copies.size()]},
                             u"Cursus"));
    // At least one module, like the cursus above, because the cursus step takes remainders by both
    // counts.
    for (uint32_t i = 0; i < std::max(1u, P.Modules); ++i)
      modules.push_back(Ajouter(B->XiModule(),
                              TypeModule{0, u"Module " + Nombre(i + 1, 4), u"MD" + Nombre(i + 1, 4),
                                         copies[i % copies.size()]},
                              u"Module"));
    // Runs parallel to the families: genres[f] is the genre of familles[f].
    std::vector<TypeGenreFamilles> genres;
    for (uint32_t i = 0; i < P.Familles; ++i) {
      const TypeGenreFamilles g = KGenres[i % Taille(KGenres)];
      TypeFamille f{0, {g}, u"Famille " + Nombre(i + 1, 3)};
      familles.push_back(Ajouter(B->XiFamille(), f, u"Famille"));
      genres.push_back(g);
    }
    if (familles.empty()) return;
    for (uint32_t j = 0; j < P.SousFamilles; ++j) {
      // Dealt to the families in turn and numbered inside each: with 10 families, sub-family 10
      // goes back to the first as "Valeur 002".
      const uint32_t f = familles[j % familles.size()];
      const uint32_t n = Ajouter(B->XiSousFamille(), TypeSousFamille{0, f, u"Valeur " + Nombre(j / static_cast<uint32_t>(familles.size()) + 1, 3)},
                               u"SousFamille");
      sousFamilles.push_back(n);
      sousFamillesDe[f].push_back(n);
    }
    // Each family's relations, element by element then sub-family by
    // sub-family, as many as its genre's elements and sub-families allow.
    std::vector<uint32_t> faits(familles.size(), 0);
    uint32_t places = 0;
    for (size_t f = 0; f < familles.size(); ++f)
      places += static_cast<uint32_t>(ElementsDuGenre(genres[f]).size() * sousFamillesDe[familles[f]].size());
    // The loop below counts only the relations it makes, so it must not be asked for more than the
    // families can hold, or it would turn for ever.
    const uint32_t total = std::min(P.RelationsFamille, places);
    for (uint32_t j = 0, f = 0; j < total; f = (f + 1) % static_cast<uint32_t>(familles.size())) {
      const std::vector<uint32_t>& elements = ElementsDuGenre(genres[f]);
      const std::vector<uint32_t>& sf = sousFamillesDe[familles[f]];
      // A full family, or one without sub-families or elements, is passed over; the turn still
      // moves to the next family because f advances in the loop's own step. This test also keeps
      // both remainders below away from zero.
      if (faits[f] >= elements.size() * sf.size()) continue;
      const uint32_t k = faits[f]++;
      TypeRelationFamille r{};
      // All elements get the first sub-family before any gets the second. With 40 classes,
      // relation 41 is element 1 with sub-family 1, so a pair comes only once.
      r.NumeroElement = elements[k % elements.size()];
      r.GenreFamille = genres[f];
      r.NumeroFamille = familles[f];
      r.NumeroSousFamille = sf[(k / elements.size()) % sf.size()];
      Ajouter(B->XiRelationFamille(), r, u"RelationFamille");
      ++j;
    }
  }

  void Cours() {
    // Without any one of these four the list of courses stays empty, and the later steps that need
    // courses test for that.
    if (matieres.empty() || profs.empty() || salles.empty() || publics.empty()) return;
    TXiCours* t = B->XiCours();
    // The parents first, then their children, two each.
    const uint32_t parents = (P.ParentesCours + 1) / 2;
    std::vector<TypeDomaine> domaines;
    for (uint32_t i = 0; i < P.Cours; ++i) {
      TypeCours k{};
      t->InitialiserArticle(k);
      k.NumeroMatiere = matieres[i % matieres.size()];
      k.NumeroPonderation = k.NumeroPonderationT2 = ponderation;
      k.NumeroTypologie = typologies[A.Sous(static_cast<uint32_t>(typologies.size()))];
      const auto [place, duree] = PlagesDuJour(4);
      k.Duree = duree;
      // About nine courses in ten are placed. The imposed ones are drawn among those only, so 5
      // percent in the profile comes to about 4.5 percent of all courses.
      if (A.Chance(90)) {
        k.Place = place;
        k.Etat = Pose;
        if (P.PourCentImposes && A.Chance(P.PourCentImposes)) k.Etat = Impose;
      } else {
        k.Place = PlacesParSemaine;  // not placed
        k.Etat = APoser;
      }
      if (P.PourCentMobiles && A.Chance(P.PourCentMobiles)) k.CoursMobile = true;
      k.DomaineCours = k.DomainePotentiel = Semaines(A);
      // Must match the domain set just above; changing one without the other would make the course
      // contradict itself.
      k.NombreSemaines = k.DomaineCours.CompterSemaines();
      k.EffectifCours = 10 + A.Sous(25);
      k.Couleur = static_cast<TColor>(A.Sous(0xFFFFFF));
      if (i < parents)
        k.ParenteCours = CoursPere;
      else if (i >= parents && i < parents + P.ParentesCours)
        k.ParenteCours = CoursFils;
      // Parallel to the list of courses. The relations and the roll calls below reuse the domain
      // so that they stay within the weeks of the course.
      domaines.push_back(k.DomaineCours);
      cours.push_back(Ajouter(t, k, u"Cours"));
    }
    // Children 0 and 1 belong to parent 0, children 2 and 3 to parent 1. The second bound covers a
    // profile with fewer courses than its children would need.
    for (uint32_t j = 0; j < P.ParentesCours && parents + j < cours.size(); ++j)
      Ajouter(B->XiRelationParenteCours(), TypeRelationParenteCours{0, cours[j / 2], cours[parents + j]},
            u"RelationParenteCours");
    // Each course with its class (or group), its teacher and its room, and
    // the courses of the remainder with a second group.
    const uint32_t n = static_cast<uint32_t>(cours.size());
    // The first courses take one relation more when the division leaves a remainder: 200000
    // relations for 60000 courses give 3 each and a fourth to the first 20000.
    const uint32_t parCours = n ? P.RelationsCours / n : 0, surplus = n ? P.RelationsCours % n : 0;
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t nombre = parCours + (i < surplus ? 1 : 0);
      std::vector<uint32_t> rs;
      const uint32_t publicPrincipal = static_cast<uint32_t>(i % publics.size());
      for (uint32_t s = 0; s < nombre; ++s) {
        uint32_t r = 0;
        if (s == 0)
          r = publics[publicPrincipal];
        else if (s == 1)
          r = profs[(i * 7) % profs.size()];
        else if (s == 2)
          r = salles[(i * 3) % salles.size()];
        else
          r = publics[(publicPrincipal + s * 11) % publics.size()];
        // On a short list the step of 11 can come back to a resource the course already has: with
        // 11 audiences, s = 3 adds 33 and returns to the first. The relation is then left out, so
        // the total can fall below the profile's count.
        if (std::find(rs.begin(), rs.end(), r) != rs.end()) continue;
        rs.push_back(r);
        TypeRelationCours rel{};
        rel.NumeroRessource = r;
        rel.NumeroCours = cours[i];
        rel.Genre = GenreDe(r);
        rel.DomaineRelation = domaines[i];
        Ajouter(B->XiRelationCours(), rel, u"RelationCours");
      }
    }
    for (uint32_t i = 0; i < P.DisponibilitesCours && n; ++i) {
      TypeDisponibiliteCours d{};
      d.Genre = GRDisponibilite;
      d.NumeroArticle = cours[(i * 13) % n];
      const auto [debut, duree] = PlagesDuJour(10);
      d.PlaceDebut = debut;
      d.PlaceFin = debut + duree - 1;
      d.DomaineDisponibilite = Semaines(A);
      Ajouter(B->XiDisponibiliteCours(), d, u"DisponibiliteCours");
    }
    // Roll calls: each course, week after week of its own.
    for (uint32_t j = 0; j < P.Appels && n; ++j) {
      const uint32_t i = j % n;
      // A course gets one roll call for each of its weeks. When its weeks run out the others may
      // have some left, 52 against 26, so the loop goes on instead of stopping. The school asks
      // for 20 for each course and loses none.
      if (j / n >= domaines[i].CompterSemaines()) continue;
      Ajouter(B->XiAppel(), TypeAppel{0, cours[i], SemaineDeRang(domaines[i], j / n)}, u"Appel");
    }
    for (uint32_t i = 0; i < P.ModelesCours; ++i) {
      TypeModeleCours m{};
      m.Nom = u"Modèle " + Nombre(i + 1, 4);
      m.Fractionnement = SansSuperposition;
      m.NumeroTypologie = typologies[i % typologies.size()];
      m.NumeroPonderation = ponderation;
      // Every second template is tied to the main site; 0 stands for no site.
      m.NumeroSite = i % 2 == 0 ? sites[0] : 0;
      m.Effectif = 16 + i % 20;
      m.ProprietaireModele = copies[i % copies.size()];
      modeles.push_back(Ajouter(B->XiModeleCours(), m, u"ModeleCours"));
    }
  }

  void Cursus() {
    // Both are at least 1, as the families step creates one of each whatever the profile, so the
    // divisions below hold even for empty counts.
    const uint32_t nc = static_cast<uint32_t>(cursus.size()), nm = static_cast<uint32_t>(modules.size());
    for (uint32_t j = 0; j < P.MatieresCursus && !matieres.empty(); ++j) {
      TypeMatiereCursus mc{};
      const bool duCursus = j % 2 == 0;
      const uint32_t k = j / 2;
      mc.GenreApport = duCursus ? TypeGenreApport::ApportCursus : TypeGenreApport::ApportModule;
      mc.NumeroElement = duCursus ? cursus[k % nc] : modules[k % nm];
      // Even turns serve the cursus and odd ones the modules. The subject changes once all of them
      // have been served: with 5 cursus, turn 10 is k = 5, so cursus 0 gets subject 1.
      mc.NumeroMatiere = matieres[(k / (duCursus ? nc : nm)) % matieres.size()];
      mc.Nature = j % 5 == 4 ? NA_AuChoix : NA_Obligatoire;
      mc.ECTS = 1.0 + (j % 6);
      matieresCursus.push_back(Ajouter(B->XiMatiereCursus(), mc, u"MatiereCursus"));
    }
    for (uint32_t j = 0; j < P.ApportsCursus && !matieresCursus.empty(); ++j) {
      const uint32_t n = static_cast<uint32_t>(matieresCursus.size());
      // One entry for each subject and typology, so it stops after the last typology. For the
      // school, 120 entries for 60 subjects use the first two.
      if (j / n >= typologies.size()) break;
      apports.push_back(Ajouter(B->XiApportCursus(),
                              TypeApportCursus{0, matieresCursus[j % n], typologies[j / n],
                                               static_cast<int32_t>(100 * (1 + j % 40))},
                              u"ApportCursus"));
    }
    // A copy, since the TD groups are added to it and the list of classes must stay as it is.
    std::vector<uint32_t> suivis = classes;
    suivis.insert(suivis.end(), tds.begin(), tds.end());
    for (uint32_t j = 0; j < P.RessourcesCursus && !suivis.empty(); ++j) {
      // Round j / nc shifts the resource by one for every cursus, and stopping after as many
      // rounds as there are resources keeps a pair from coming twice. With 5 cursus, j = 7 joins
      // cursus 2 to resource 3. The relations further down that add the round to the position
      // follow the same scheme.
      if (j / nc >= suivis.size()) break;
      ressourcesCursus.push_back(Ajouter(
          B->XiRessourceCursus(), TypeRessourceCursus{0, suivis[(j / nc + j % nc) % suivis.size()], cursus[j % nc], 0, 0},
          u"RessourceCursus"));
    }
    for (uint32_t j = 0; j < P.PersonnalisationsCursus && !ressourcesCursus.empty() && !apports.empty(); ++j) {
      const uint32_t n = static_cast<uint32_t>(ressourcesCursus.size());
      if (j / n >= apports.size()) break;
      Ajouter(B->XiPersonnalisationCursus(),
            TypePersonnalisationCursus{0, ressourcesCursus[j % n], apports[(j / n + j % n) % apports.size()]},
            u"PersonnalisationCursus");
    }
    for (uint32_t j = 0; j < P.RelationsCoursCursus && !cours.empty(); ++j) {
      const uint32_t n = static_cast<uint32_t>(cours.size());
      if (j / n >= nc) break;
      Ajouter(B->XiRelationCoursCursus(), TypeRelationCoursCursus{0, cours[j % n], cursus[(j / n + j % n) % nc]},
            u"RelationCoursCursus");
    }
    for (uint32_t j = 0; j < P.RelationsCursusModule; ++j) {
      if (j / nc >= nm) break;
      Ajouter(B->XiRelationCursusModule(), TypeRelationCursusModule{0, cursus[j % nc], modules[(j / nc + j % nc) % nm]},
            u"RelationCursusModule");
    }
  }

  void Protections() {
    // Four protections in five go to a user and the fifth to a group, each taken by position in
    // its list.
    const auto personne = [&](uint32_t AI) {
      return AI % 5 == 4 ? TypeAdministre{TypeGenreAdministre::Grp, groupesCopies[AI % groupesCopies.size()]}
                         : TypeAdministre{TypeGenreAdministre::User, copies[AI % copies.size()]};
    };
    for (uint32_t j = 0; j < P.ProtectionsCours && !cours.empty(); ++j)
      Ajouter(B->XiProtectionCours(), TypeProtectionCours{0, cours[(j * 17) % cours.size()], personne(j)},
            u"ProtectionCours");
    std::vector<uint32_t> toutes = profs;
    for (auto* l : {&publics, &salles}) toutes.insert(toutes.end(), l->begin(), l->end());
    for (uint32_t j = 0; j < P.ProtectionsRessource && !toutes.empty(); ++j) {
      const uint32_t r = toutes[(j * 7) % toutes.size()];
      // Stops after as many protections as there are resources, however many the profile asks for.
      if (j >= toutes.size()) break;
      Ajouter(B->XiProtectionRessource(), TypeProtectionRessource{0, GenreDe(r), r, personne(j)}, u"ProtectionRessource");
    }
    for (uint32_t j = 0; j < P.ProtectionsModele && !modeles.empty(); ++j) {
      // Gives a template as many protections as there are users at most.
      if (j / modeles.size() >= copies.size()) break;
      Ajouter(B->XiProtectionModeleCours(),
            TypeProtectionModeleCours{0, modeles[j % modeles.size()],
                                      {TypeGenreAdministre::User, copies[(j / modeles.size() + j) % copies.size()]}},
            u"ProtectionModeleCours");
    }
  }

  void Programmes() {
    std::vector<uint32_t> programmes;
    for (uint32_t j = 0; j < P.Programmes && !classes.empty(); ++j)
      programmes.push_back(Ajouter(B->XiProgramme(),
                                 TypeProgramme{0, u"Programme " + Nombre(j + 1, 4), classes[j % classes.size()], j % 2 == 0},
                                 u"Programme"));
    for (uint32_t j = 0; j < P.ContenusProgramme && !programmes.empty(); ++j) {
      const uint32_t n = static_cast<uint32_t>(programmes.size());
      // Chapters are numbered within their programme, and the same number gives their order: with
      // 20 programmes, content 20 is chapter 2 of the first.
      contenus.push_back(Ajouter(B->XiProgrammeContenu(),
                               TypeProgrammeContenu{0, programmes[j % n], u"Chapitre " + Nombre(j / n + 1, 3),
                                                    u"Séances du chapitre", static_cast<int32_t>(1 + j % 6),
                                                    static_cast<int32_t>(j / n + 1)},
                               u"ProgrammeContenu"));
    }
    for (size_t j = 0; j < std::min<size_t>(programmes.size(), 10) && !matieres.empty(); ++j)
      Ajouter(B->XiRelationProgrammeRessource(),
            TypeRelationProgrammeRessource{0, programmes[j], matieres[j % matieres.size()], classes[j % classes.size()],
                                           1},
            u"RelationProgrammeRessource");
    for (uint32_t j = 0; j < P.DocumentsJoints && !profs.empty(); ++j) {
      const Chaine nom = u"cours" + Nombre(j + 1, 5) + u".pdf";
      // The size grows by 16 with each document, so the files do not all look alike.
      const uint32_t fichier = Fichier(1, u"DOCUMENTS\\" + nom, 2048 + 16 * j);
      documents.push_back(Ajouter(B->XiDocumentJoint(),
                                TypeDocumentJoint{0, profs[j % profs.size()], fichier, u"C:\\Cours\\" + nom},
                                u"DocumentJoint"));
    }
    for (size_t j = 0; j < std::min<size_t>({documents.size(), contenus.size(), 20}); ++j)
      Ajouter(B->XiRelationDocumentJoint(), TypeRelationDocumentJoint{0, contenus[j], documents[j]},
            u"RelationDocumentJoint");
  }

  void Demandes() {
    std::vector<uint32_t> demandes;
    for (uint32_t j = 0; j < P.Demandes; ++j) {
      TypeDemandeReservation d{};
      B->XiDemandeReservation()->InitialiserArticle(d);
      if (j % 3 == 0 && !profs.empty()) {
        d.GenreDemandeur = ddrProfesseur;
        d.NumeroDemandeur = profs[j % profs.size()];
      } else {
        d.GenreDemandeur = ddrUtilisateur;
        d.NumeroDemandeur = copies[j % copies.size()];
      }
      d.DureeDemande = 2 + j % 3;
      d.DomaineDemande = Semaines(A);
      d.Effectif = 10 + j % 40;
      // Only the place is used. The length drawn with it is dropped because the request already
      // has its own, from 2 to 4.
      const auto [place, duree] = PlagesDuJour(d.DureeDemande);
      (void)duree;
      const uint32_t h = P.PlacesParJour;
      // Moves the place back within its day so that the whole request fits: with 20 places a day,
      // place 59 for a length of 4 becomes 40 + min(19, 16) = 56. Every fourth request names no
      // valid slot instead.
      d.Place = j % 4 == 3 ? KPlaceCreneauInvalide : place - place % h + std::min(place % h, h - d.DureeDemande);
      d.DateDemande = KPremierLundi + static_cast<double>(j % 200);
      d.EtatDemande = static_cast<TypeEtatDemandeReservation>(j % 4);
      // Only a request that is no longer waiting has an answer, dated one day after it was made.
      if (d.EtatDemande != tdrDemandeAttente) d.DateReponse = d.DateDemande + 1.0;
      d.CommentaireDemandeur = u"Demande " + Nombre(j + 1, 5);
      demandes.push_back(Ajouter(B->XiDemandeReservation(), d, u"DemandeReservation"));
    }
    if (demandes.empty()) return;
    const uint32_t n = static_cast<uint32_t>(demandes.size());
    // A count of 0 in the profile means a default drawn from the requests: one recipient each
    // here, then a room line for every second request and a sub-family line for every fourth.
    const uint32_t destinataires = P.DemandesDestinataires ? P.DemandesDestinataires : n;
    for (uint32_t j = 0; j < destinataires; ++j) {
      const uint32_t rang = j / n;
      const TypeAdministre a = rang % 2 == 1
                                   ? TypeAdministre{TypeGenreAdministre::Grp, groupesCopies[(rang / 2 + j % n) % groupesCopies.size()]}
                                   : TypeAdministre{TypeGenreAdministre::User, copies[(rang / 2 + j % n) % copies.size()]};
      // Rounds alternate between a user and a group, and rang / 2 moves along both lists. Stopping
      // at the shorter one keeps a request from getting the same recipient again.
      if (rang / 2 >= std::min(groupesCopies.size(), copies.size())) break;
      Ajouter(B->XiDemandeReservationDestinataire(), TypeDemandeReservationDestinataire{0, demandes[j % n], a},
            u"DemandeReservationDestinataire");
    }
    const uint32_t lignesSalles = P.DemandesSalles ? P.DemandesSalles : n / 2;
    for (uint32_t j = 0; j < lignesSalles && !salles.empty(); ++j) {
      TypeDemandeReservationRessource r{};
      r.NumeroDemandeReservation = demandes[j % n];
      r.NumeroRessource = salles[(j / n + j % n) % salles.size()];
      r.DomaineRessource = Semaines(A);
      Ajouter(B->XiDemandeReservationRessource(), r, u"DemandeReservationRessource");
    }
    const uint32_t lignesFamilles = P.DemandesSousFamilles ? P.DemandesSousFamilles : n / 4;
    for (uint32_t j = 0; j < lignesFamilles && !sousFamilles.empty(); ++j) {
      // Stops once each request has had every sub-family.
      if (j / n >= sousFamilles.size()) break;
      Ajouter(B->XiDemandeReservationSousFamille(),
            TypeDemandeReservationSousFamille{0, demandes[j % n], sousFamilles[(j / n + j % n) % sousFamilles.size()]},
            u"DemandeReservationSousFamille");
    }
  }

  void Messages() {
    // The built-in letter templates, on the templates' document, and one of
    // the users'.
    struct TModele {
      TypeOrigineCreationLettreType Origine;
      TypeCategorieMessage Categorie;
      TypeGenreIndividuMessage Destinataire, Cible;
    };
    // The order counts: the letters sent below use the third template, the one for a parent about
    // a student's absences.
    for (const TModele& m : {TModele{OCLT_Pre_EnsMotDePasse, CM_MotDePasse, GIM_Enseignant, GIM_Enseignant},
                             TModele{OCLT_Pre_EtuReleveAbs, CM_Absence, GIM_Etudiant, GIM_Etudiant},
                             TModele{OCLT_Pre_ParReleveAbs, CM_Absence, GIM_Parent, GIM_Etudiant},
                             TModele{OCLT_Utilisateur, CM_Divers, GIM_Parent, GIM_Etudiant}}) {
      TypeLettreType l{};
      l._OrigineCreation = static_cast<int32_t>(OrigineCreationLettreTypeEnCardinal(m.Origine));
      l.Libelle = m.Origine == OCLT_Utilisateur ? Chaine(u"Convocation") : OrigineCreationLettreTypeToStr(m.Origine);
      l._Categorie = static_cast<int32_t>(CategorieMessageEnCardinal(m.Categorie));
      l.NumeroFichierExterne = fichierLettreType;
      l.DateCreation = KPremierLundi;
      l._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(m.Destinataire));
      l._GenreCible = static_cast<int32_t>(GenreIndividuMessageEnCardinal(m.Cible));
      l.ProduitsUtilisateurs = {PMV_ZV};
      l.FichierPresent = true;
      lettresTypes.push_back(Ajouter(B->XiLettreType(), l, u"LettreType"));
    }
    // The second one, "Absence", is the type that the SMS sent below refer to by position.
    for (const char16_t* libelle : {u"Rappel", u"Absence", u"Retard"}) {
      TypeSMSType sms{0,     OCSMST_Utilisateur, GIM_Parent, CM_Absence, libelle, u"Merci de justifier l'absence.",
                      false, {PMV_ZV},           1};
      smsTypes.push_back(Ajouter(B->XiSMSType(), sms, u"SMSType"));
    }
    if (eleves.empty() || responsables.empty()) return;
    for (uint32_t j = 0; j < P.Lettres; ++j) {
      const uint32_t fichier = Fichier(KGenreFichierLettreEnvoyee, u"ENVOIS\\lettre" + Nombre(j + 1, 6) + u".rtf", 512);
      // Students and guardians advance together as in the guardians step, so letter j joins the
      // same two persons as relation j, for as long as there is such a relation. The SMS do
      // likewise.
      const uint32_t eleve = eleves[j % eleves.size()], responsable = responsables[j % responsables.size()];
      TypeLettreEnvoyee l{0,
                          GIM_Parent,
                          u"Responsable " + Nombre(j % static_cast<uint32_t>(responsables.size()) + 1, 5),
                          responsable,
                          GIM_Etudiant,
                          u"Élève " + Nombre(j % static_cast<uint32_t>(eleves.size()) + 1, 5),
                          u"",
                          eleve,
                          CM_Absence,
                          KPremierLundi + static_cast<double>(j % 300) + 0.5,
                          fichier,
                          u"Relevé d'absences",
                          lettresTypes[2],
                          TypeProduitMessage::PMV_ZV};
      Ajouter(B->XiLettreEnvoyee(), l, u"LettreEnvoyee");
    }
    for (uint32_t j = 0; j < P.SMS; ++j) {
      const uint32_t eleve = eleves[j % eleves.size()], responsable = responsables[j % responsables.size()];
      // Dates are spread over 300 days, and the fraction sets the hour: 0.75 is six in the
      // evening, while the letters use 0.5 for noon.
      TypeSMSEnvoye sms{0,
                        GIM_Etudiant,
                        u"PN-" + Nombre(j + 1, 7),
                        KPremierLundi + static_cast<double>(j % 300) + 0.75,
                        u"Élève " + Nombre(j % static_cast<uint32_t>(eleves.size()) + 1, 5),
                        u"",
                        eleve,
                        GIM_Parent,
                        u"Responsable " + Nombre(j % static_cast<uint32_t>(responsables.size()) + 1, 5),
                        u"07" + Nombre(10000000 + j % static_cast<uint32_t>(responsables.size()), 8),
                        responsable,
                        smsTypes[1],
                        u"Absence",
                        u"Merci de justifier l'absence.",
                        0,
                        TypeProduitMessage::PMV_ZV,
                        false,
                        u"",
                        0.07};
      Ajouter(B->XiSMSEnvoye(), sms, u"SMSEnvoye");
    }
  }

  void Etablissements() {
    // The empty kind is created first and is the one the establishment receives.
    const uint32_t genreVide = Ajouter(B->XiGenreEtablissement(), TypeGenreEtablissement{0, u""}, u"GenreEtablissement");
    Ajouter(B->XiGenreEtablissement(), TypeGenreEtablissement{0, u"Lycée"}, u"GenreEtablissement");
    Ajouter(B->XiGenreEtablissement(), TypeGenreEtablissement{0, u"Université"}, u"GenreEtablissement");
    TypeEtablissement e{};
    B->XiEtablissement()->InitialiserArticle(e);
    // Chosen by the profile's name, so any other name than "universite" gives the school.
    e.Nom = P.Nom == u"universite" ? u"Université de Bretagne" : u"Lycée Victor Hugo";
    e.NumeroGenreEtablissement = genreVide;
    e.NumeroRNE = u"0350001A";
    e.CP = u"35000";
    e.Ville = u"Rennes";
    Ajouter(B->XiEtablissement(), e, u"Etablissement");
    const uint32_t fichier = Fichier(4, u"Liste des cours.mimp", 512);
    Ajouter(B->XiFormatImpression(), TypeFormatImpression{0, u"Liste des cours", GFI_Modele, fichier, KPremierLundi},
          u"FormatImpression");
  }

  // The default tree of the web-publication settings, with the values a
  // new base gets.
  void Publication() {
    TXiPublicationSurInternet* t = B->XiPublicationSurInternet();
    // Takes the first establishment of the table, or an empty text when there is none.
    const Chaine etablissement = B->XiEtablissement()->NombreArticles()
                                     ? B->XiEtablissement()->GetArticle(B->XiEtablissement()->NumerosArticles()[0])->FContenu.Nom.EnChaine()
                                     : Chaine();
    struct TParcours {
      TXiPublicationSurInternet* T;
      const Chaine& Etablissement;
      // Creates an entry before its children, since they need its identifier as father, and so
      // goes through the tree depth first. The identifier handed down is worked out from the
      // number the table returned for the entry.
      void Creer(const std::vector<TypeEntreeArbrePublication>& AEntrees, uint32_t APere) {
        for (const TypeEntreeArbrePublication& e : AEntrees) {
          TypePublicationSurInternet p{};
          p.Ident = T->GetIdentValide();
          p.IdentPere = APere;
          p.Nom = e.Nom;
          p.Indice = e.Indice;
          p.TypeVariable = e.Type;
          switch (e.Source) {
            case TypeSourceValeurPublication::Texte: p.Valeur = e.Valeur; break;
            case TypeSourceValeurPublication::Traduction: p.Valeur = Traduction(e.Valeur); break;
            case TypeSourceValeurPublication::NomEtablissement: p.Valeur = Etablissement; break;
            case TypeSourceValeurPublication::LongueurMotDePasse: p.Valeur = u"12"; break;
          }
          // Set after the switch so that the default follows the value, wherever that came from.
          p.ValeurParDefaut = p.Valeur;
          p.Publie = e.Publie;
          p.Modifie = e.Source == TypeSourceValeurPublication::LongueurMotDePasse;
          const uint32_t ident = T->NumeroEnIdent(Ajouter(T, p, u"PublicationSurInternet"));
          Creer(e.Enfants, ident);
        }
      }
    };
    // The roots have 0 for father. The walker keeps a reference to the name, which lives until
    // this call ends.
    TParcours{t, etablissement}.Creer(ArbrePublicationSurInternet(), 0);
  }

  void Absences() {
    if (eleves.empty()) return;
    const uint32_t n = static_cast<uint32_t>(eleves.size());
    for (uint32_t j = 0; j < P.Absences; ++j) {
      // Each student gets one absence in a round. The week moves by one from round to round, so 52
      // rounds use every week once, and the test below stops before one comes back: student 11
      // starts at 1 + 55 % 52 = 4.
      const uint32_t eleve = j % n, rang = j / n;
      if (rang >= 52) break;
      TypeAbsenceEleve a{};
      // A student's absences fall in distinct weeks.
      a.SemaineDebut = a.SemaineFin = 1 + (eleve * 5 + rang) % 52;
      const auto [debut, duree] = PlagesDuJour(6);
      a.PlaceDebut = debut;
      a.PlaceFin = debut + duree - 1;
      a.NumeroEleve = eleves[eleve];
      a.Reglee = j % 3 == 0;
      Ajouter(B->XiAbsenceEleve(), a, u"AbsenceEleve");
    }
  }
};

}  // namespace

// Counts not given here keep the defaults of TypeProfilBase, the days and places of the week among
// them. The numbers depend on one another: 4500 course relations for 1500 courses give each course
// an audience, a teacher and a room.
TypeProfilBase ProfilEcole() {
  TypeProfilBase p;
  p.Nom = u"ecole";
  p.Professeurs = 80, p.Classes = 40, p.Groupes = 20, p.TD = 60, p.Options = 30, p.Salles = 60;
  p.Matieres = 60, p.Cours = 1500, p.RelationsCours = 4500, p.ParentesCours = 200;
  p.Eleves = 1000, p.RelationsRessourceEleve = 3000, p.Responsables = 1600, p.RelationsEleveResponsable = 1800;
  p.Absences = 5000, p.Appels = 30000, p.DisponibilitesRessource = 300, p.DisponibilitesCours = 100;
  p.Familles = 10, p.SousFamilles = 50, p.RelationsFamille = 500;
  p.Demandes = 200, p.DemandesDestinataires = 400, p.DemandesSalles = 400, p.DemandesSousFamilles = 400;
  p.Cursus = 5, p.Modules = 10, p.MatieresCursus = 60, p.ApportsCursus = 120;
  p.RessourcesCursus = 40, p.PersonnalisationsCursus = 200, p.RelationsCoursCursus = 1500, p.RelationsCursusModule = 20;
  p.Programmes = 20, p.ContenusProgramme = 200, p.DocumentsJoints = 50;
  p.CopiesUtilisateur = 100, p.CopiesGroupe = 10;
  p.ProtectionsCours = 50, p.ProtectionsRessource = 50, p.ProtectionsModele = 50;
  p.Sites = 1, p.TrajetsSite = 0, p.ModelesCours = 20;
  p.Lettres = 2000, p.SMS = 3000;
  p.Lieux = 500, p.Pays = 200, p.LibellesClasse = 40, p.LibellesSalle = 60;
  return p;
}

// With 40000 students and 200000 relations each has a class and four more resources. Five sites
// and 20 journeys cover every ordered pair of sites.
TypeProfilBase ProfilUniversite() {
  TypeProfilBase p;
  p.Nom = u"universite";
  p.Professeurs = 3000, p.Classes = 600, p.Groupes = 300, p.TD = 2500, p.Options = 800, p.Salles = 800;
  p.Matieres = 4000, p.Cours = 60000, p.RelationsCours = 200000, p.ParentesCours = 6000;
  p.Eleves = 40000, p.RelationsRessourceEleve = 200000, p.Responsables = 13000, p.RelationsEleveResponsable = 16000;
  p.Absences = 65000, p.Appels = 200000, p.DisponibilitesRessource = 10000, p.DisponibilitesCours = 2000;
  p.Familles = 50, p.SousFamilles = 400, p.RelationsFamille = 20000;
  p.Demandes = 10000, p.DemandesDestinataires = 12000, p.DemandesSalles = 20000, p.DemandesSousFamilles = 5000;
  p.Cursus = 500, p.Modules = 1500, p.MatieresCursus = 10000, p.ApportsCursus = 20000;
  p.RessourcesCursus = 1000, p.PersonnalisationsCursus = 20000, p.RelationsCoursCursus = 60000,
  p.RelationsCursusModule = 3000;
  p.Programmes = 2000, p.ContenusProgramme = 20000, p.DocumentsJoints = 5000;
  p.CopiesUtilisateur = 1500, p.CopiesGroupe = 30;
  p.ProtectionsCours = 5000, p.ProtectionsRessource = 2000, p.ProtectionsModele = 500;
  p.Sites = 5, p.TrajetsSite = 20, p.ModelesCours = 500;
  p.Lettres = 40000, p.SMS = 65000;
  p.Lieux = 2000, p.Pays = 200, p.LibellesClasse = 600, p.LibellesSalle = 800;
  return p;
}

TypeProfilBase ProfilMoteur(uint32_t ACours, uint32_t AJours, uint32_t APlacesParJour) {
  TypeProfilBase p;
  p.Nom = u"moteur";
  // At least one day and one place, which the place arithmetic of the generator needs: it takes 1
  // from the places of a day in unsigned numbers.
  p.Jours = std::clamp(AJours, 1u, 6u);
  p.PlacesParJour = std::clamp(APlacesParJour, 1u, 96u);
  p.Cours = ACours;
  // The minimum of one teacher and one class lets even a tiny profile make its courses, as the
  // courses step gives up when a list is empty. For 1000 courses this gives 66 teachers, 25
  // classes, 150 TD groups and 40 rooms.
  p.Professeurs = std::max(1u, ACours / 15);
  p.Classes = std::max(1u, ACours / 40);
  p.TD = p.Classes * 6;
  // Six rooms are the fewest that still give three pairs and one group of rooms.
  p.Salles = std::max(6u, ACours / 25);
  p.Matieres = 40;
  p.RelationsCours = ACours * 3;
  p.ParentesCours = ACours / 5;  // a parent for ten courses, with two children
  p.DisponibilitesRessource = ACours / 10, p.DisponibilitesCours = ACours / 50;
  p.Sites = 3, p.TrajetsSite = 6;
  p.PourCentMobiles = 10, p.PourCentImposes = 5;
  p.PartitionsTD = p.GroupesDeSalles = p.DemiPension = p.MaximaMatieres = true;
  return p;
}

// The name must match exactly, capitals included. An unknown one gives an empty result rather than
// an exception, which leaves the message to the caller.
std::optional<TypeProfilBase> ProfilDeNom(const Chaine& ANom) {
  if (ANom == u"moteur") return ProfilMoteur();
  if (ANom == u"ecole") return ProfilEcole();
  if (ANom == u"universite") return ProfilUniversite();
  return std::nullopt;
}

void GenererBaseProduit(TNetBaseZV* ANetBase, const TypeProfilBase& AProfil, uint64_t AGraine,
                        const TEtapeGeneration& AEtape) {
  // Checked before anything is created, so this failure leaves the base as it was. A refusal later
  // on does not undo the articles already created.
  if (!ANetBase || !ANetBase->BaseXiZV()) throw Exception(u"Pas de base à remplir");
  TGenerateur(ANetBase->BaseXiZV(), AProfil, AGraine).Generer(AEtape);
}

void EcrireBaseProduit(TNetBaseZV* ANetBase, const Chaine& ANomFichier) {
  ANetBase->SetNomBase(ANomFichier);
  TRef<IErreur> e;
  // A failure comes back in e and not as an exception, so e has to be examined once the files are
  // closed.
  ANetBase->EcrireBase(nullptr, e);
  // Before the test, so that the files are closed whether the writing succeeded or not.
  ANetBase->FermerFichiers();
  if (e) {
    Chaine texte = e->GetMessage();
    // Joins the causes to the main message, in the form "error / cause / cause", since the
    // exception carries a single text.
    for (const auto& d : e->Descendants()) texte += u" / " + d->GetMessage();
    throw Exception(texte);
  }
}

std::vector<TypeCompteTable> ComptesTables(TNetBaseZV* ANetBase) {
  // Follows the order of the product's lines and leaves out those for which this base has no
  // table, so the result can be shorter than the list of lines.
  std::vector<TypeCompteTable> r;
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV())
    if (TNetXi* t = ANetBase->NetTableDeLigne(l.Numero)) r.push_back({Chaine(l.Table), t->XiObj()->NombreArticles()});
  return r;
}
