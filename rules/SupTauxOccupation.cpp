/*
 * Turns the courses linked to a resource into occupation minutes, stores them in the resource and
 * compares them with the time it has available. MinutesCours and HeuresCours do the arithmetic for
 * one course; the refresh sums them over the resource's relations, and the text functions divide
 * the result by the available places. Much of it works on the current article of the course and
 * resource tables, so the caller must position them first; the refresh positions the resource
 * itself. User settings are read again on each public call that needs them, and sums are kept in
 * 64 bits until they are stored.
 */
#include "rules/SupTauxOccupation.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

#include "foundation/serial/Streams.h"
#include "foundation/text/Temps.h"
#include "platform/text/Format.h"
#include "rules/BaseRegles.h"
#include "rules/SupCumulFamille.h"
#include "rules/SupDispo.h"
#include "rules/SupJourFerie.h"
#include "rules/SupMAJRessource.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;
// The weighting that leaves a value unchanged: 18000 halves it and 72000 doubles it.
constexpr int32_t KPonderationUnite = 36000;
// Both the number of bytes in the stored block and the highest number of places it can describe.
constexpr uint32_t KPlacesDisponibiliteSalle = 1008;

// The user's settings the occupation reads, or their defaults.
struct TReglagesOccupation {
  TypeDomaine Affichage = MasqueSemainesAnnee;
  bool CompterNonPlaces = true;
  bool CompterJoursFeries = false;
  bool Totale = true;
  // Points into the user's settings and is not owned; null when there are no settings, and then no
  // place is excluded.
  const TypeOccupation* Exclues = nullptr;
};

// The flags are copied, but Exclues refers to the live place set, so the result should not outlive
// the settings it was read from.
TReglagesOccupation Reglages(TBaseXiZV& B) {
  TReglagesOccupation r;
  if (TParametresUtilisateur* p = ParametresUtilisateurDe(&B)) {
    r.Affichage = p->DomaineAffichage();
    r.CompterNonPlaces = p->OccupationCompterCoursNonPlaces();
    r.CompterJoursFeries = p->OccupationCompterJoursFeries();
    r.Totale = p->OccupationTotale();
    r.Exclues = &p->DisponibiliteTauxOccupationSalle();
  }
  return r;
}

// Saturates instead of wrapping, so a sum too large for the stored field stays at the limit and
// keeps its sign.
int32_t Borner(int64_t AValeur) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Number 0 and a number without an article both give the neutral weighting, so callers can weight
// without testing first.
int32_t ValeurPonderation(TBaseXiZV& B, uint32_t ANumero) {
  const auto* p = ANumero ? B.XiPonderation()->GetArticle(ANumero) : nullptr;
  return p ? Borner(p->FContenu.Valeur) : KPonderationUnite;
}

// The scaled division rounds to nearest, a half away from zero: 25 at 18000 is 12.5 and gives 13.
int32_t Ponderer(int32_t AValeur, int32_t APonderation) { return MulDiv(AValeur, APonderation, KPonderationUnite); }

// An unplaced course holds a place at or above the NONPLACE mark, hence a comparison and not an
// equality. The test looks at the place only, not at the course's state.
bool EstPlace(const TParametresTemps& T, const TypeCours& C) { return C.Place < T.NONPLACE(); }

// The product day (1 = Monday) of a place of the week; 0 without places.
uint8_t JourDeLaPlace(const TParametresTemps& T, uint32_t APlace) {
  if (T.PlacesParJour() == 0) return 0;
  return static_cast<uint8_t>(T.JoursOuvres().IJourDansLaGrilleEnIJourZV(APlace / T.PlacesParJour()));
}

// Day 0 or an empty set answers no holiday without a search. The final intersection keeps the
// answer inside ADomaine, which lets MinutesCours subtract its count without going below zero.
TypeDomaine SemainesFeriees(TBaseXiZV& B, uint8_t AJour, const TypeDomaine& ADomaine) {
  TypeDomaine feriees;
  if (AJour != 0 && !ADomaine.EstVide())
    SemainesOuLeJourEstFerie(*B.XiJourFerie(), AJour, ADomaine, feriees, B.ParametresTemps()->PremiereDate());
  return feriees * ADomaine;
}

// The duration is in places: 3 places at 2 an hour make 3 * 60 / 2 = 90 minutes. The product comes
// before the division so that only the final fraction is lost.
int64_t MinutesParSemaine(const TParametresTemps& T, const TypeCours& C) {
  const uint32_t parHeure = T.PlacesParHeure();
  return parHeure ? int64_t{C.Duree} * 60 / parHeure : 0;
}

// Reduces the course to n weeks of m minutes plus e weeks of m + 1. A placed course has e = 0. For
// an unplaced one of 60 minutes over 3 weeks with 7 potential weeks, 180 gives m = 25 and a rest
// of 5, so the first five potential weeks count 26 and the other two 25.
int32_t MinutesCours(TBaseXiZV& B, const TypeCours& C, const TypeDomaine& D, bool ACompterNonPlaces,
                     bool ACompterJoursFeries) {
  if (!ACompterNonPlaces && (C.Etat == EnEchec || C.Etat == APoser || C.Etat == NonPlacable)) return 0;
  const TParametresTemps& t = *B.ParametresTemps();
  const int64_t parSemaine = MinutesParSemaine(t, C);
  int64_t n = 0, m = parSemaine, e = 0;
  TypeDomaine d = D;
  if (EstPlace(t, C)) {
    d = D * C.DomaineCours;
    n = d.CompterSemaines();
  } else {
    // Without potential weeks there is nothing to spread the course over.
    const uint32_t potentielles = C.DomainePotentiel.CompterSemaines();
    if (potentielles == 0) return 0;
    const int64_t total = parSemaine * C.NombreSemaines;
    m = total / potentielles;
    const auto reste = static_cast<uint32_t>(total % potentielles);
    e = (TMethodesDomaine::PremieresSemaines(C.DomainePotentiel, reste) * D).CompterSemaines();
    // D is not cut down to the potential weeks here: a week outside them still counts m minutes.
    // The refresh passes weeks that are already inside them.
    n = int64_t{D.CompterSemaines()} - e;
  }
  // The holidays are looked up in d, the weeks just counted, so each one removed was in n. Three
  // weeks of 90 minutes with one holiday give 2 * 90 = 180.
  if ((C.Etat == Impose || C.Etat == Pose) && !ACompterJoursFeries && EstPlace(t, C))
    n -= SemainesFeriees(B, JourDeLaPlace(t, C.Place), d).CompterSemaines();
  return Borner(n * m + e * (m + 1));
}

// The month rank (1 to 13) of each week 1..52 for a product day, as the
// monthly arrays count them; kept per first date and day.
const std::array<uint8_t, 53>& RangsMois(TDateTime APremiereDate, uint8_t AJour) {
  static std::map<std::pair<double, uint8_t>, std::array<uint8_t, 53>> rangs;
  auto [it, nouveau] = rangs.try_emplace({APremiereDate.Value, AJour});
  if (nouveau) {
    TFixedArrayOfValeurMensuelleZV un;
    for (uint32_t w = 1; w <= 52; ++w) {
      // One unit is put in week w alone; the month where it turns up is the rank of that week. A
      // week that reaches no month keeps rank 0.
      un.RemplirZV(1, TypeDomaine{w}, APremiereDate, AJour, false);
      for (uint32_t mois = 1; mois <= 13; ++mois)
        if (un.GetValeur(mois) != 0) it->second[w] = static_cast<uint8_t>(mois);
    }
  }
  return it->second;
}

// Picks the weeks and the minutes a week by case: a placed course on its own weeks, a mobile one
// spread over its potential weeks, another unplaced one on its own weeks without spreading. Weeks
// are weighted one by one, but a month is weighted once on its raw total, so the two can differ:
// three weeks of 25 at half weight give 13 each, 39 together, while the month gives 75 / 2,
// rounded to 38.
void HeuresCours(TBaseXiZV& B, const TypeCours& C, const TypeDomaine& ADomaine, bool ACompterJoursFeries,
                 TypeValeursHebdomadaires& AHebdo, TFixedArrayOfValeurMensuelle& AMensuel,
                 TypeValeursHebdomadaires& AHebdoT2, TFixedArrayOfValeurMensuelle& AMensuelT2) {
  // The outputs are emptied first because the loops below write only the weeks and months that
  // have minutes, and the refresh reuses the same arrays from course to course.
  AHebdo.Vider();
  AHebdoT2.Vider();
  AMensuel.Vider();
  AMensuelT2.Vider();
  const TParametresTemps& t = *B.ParametresTemps();
  const bool place = EstPlace(t, C);
  int64_t m = MinutesParSemaine(t, C);
  uint32_t reste = 0;
  TypeDomaine d;
  TypeDomaine feriees;
  if (place) {
    d = ADomaine * C.DomaineCours;
    feriees = SemainesFeriees(B, JourDeLaPlace(t, C.Place), d);
  } else if (C.CoursMobile) {
    d = ADomaine * C.DomainePotentiel;
    const uint32_t potentielles = C.DomainePotentiel.CompterSemaines();
    const int64_t total = m * C.NombreSemaines;
    m = potentielles ? total / potentielles : 0;
    reste = potentielles ? static_cast<uint32_t>(total % potentielles) : 0;
  } else {
    d = ADomaine * C.DomaineCours;
  }
  // This has an effect for a placed course only, as feriees stays empty in the other cases. It
  // comes before the spreading and the loop so that a holiday week gets no value at all.
  if (!ACompterJoursFeries) d -= feriees;
  // When nothing is spread, reste is 0, this set is empty and each week takes m.
  const TypeDomaine etalees = TMethodesDomaine::PremieresSemaines(d, reste);
  const int32_t ponderation = ValeurPonderation(B, C.NumeroPonderation);
  const int32_t ponderationT2 = ValeurPonderation(B, C.NumeroPonderationT2);
  std::array<int64_t, 14> mois{};
  // A month needs a weekday to decide where a week falls, so a course without a place has no ranks
  // and its monthly arrays stay empty.
  const std::array<uint8_t, 53>* rangs = place ? &RangsMois(t.PremiereDate(), JourDeLaPlace(t, C.Place)) : nullptr;
  // The year mask keeps w within the 53 entries of the rank table.
  for (uint32_t w : (d * MasqueSemainesAnnee).SemainesPresentes()) {
    const int32_t v = Borner(etalees.Contient(w) ? m + 1 : m);
    const int32_t pondere = Ponderer(v, ponderation);
    AHebdo.SetValeur(w, pondere);
    AHebdoT2.SetValeur(w, Ponderer(pondere, ponderationT2));
    if (rangs && (*rangs)[w]) mois[(*rangs)[w]] += v;
  }
  for (uint32_t k = 1; k <= 13; ++k) {
    if (mois[k] == 0) continue;
    const int32_t pondere = Ponderer(Borner(mois[k]), ponderation);
    AMensuel.SetValeur(k, pondere);
    AMensuelT2.SetValeur(k, Ponderer(pondere, ponderationT2));
  }
}

// The cast is unchecked: the object held by the base must be a TRequetesRessources.
TRequetesRessources& RequetesRessources(TBaseXiZV& B) {
  return *static_cast<TRequetesRessources*>(B.RequetesRessources());
}

// Each calculation fills the grid that the next OccupationMaxGrille reads, so each pair must stay
// together and in this order. The figure is the highest value over the places of the week. The
// test on derniere avoids an unsigned wrap when the week has no places.
void MettreAJourGroupeDeSalles(TBaseXiZV& B, TypeRessource& R, const TReglagesOccupation& AReglages) {
  const uint32_t derniere = B.ParametresTemps()->PlacesParSemaine();
  CalculerOccupationRessourceCourante(false, MasqueSemainesAnnee, {}, &B);
  R.TauxOccupation1 = Borner(OccupationMaxGrille(0, derniere ? derniere - 1 : 0));
  CalculerOccupationRessourceCourante(false, AReglages.Affichage, {}, &B);
  R.TauxOccupation2 = Borner(OccupationMaxGrille(0, derniere ? derniere - 1 : 0));
}

// Walks the relations of the resource, sums its courses on the year and on the displayed weeks,
// and writes the totals into R; storing the article is left to the caller. For a teacher it also
// feeds the cumulations by subject, which must be reset before the walk or a second refresh would
// add to the first.
void MettreAJourRessourceCourante(TBaseXiZV& B, uint32_t ANumero, TypeRessource& R,
                                  const TReglagesOccupation& AReglages) {
  const bool professeur = R.Genre == G::Professeur;
  if (professeur) RemettreAZeroCumulsRessourceCourante(&B);
  int64_t annuel = 0, periode = 0, annuelPondere = 0, periodePondere = 0;
  TFixedArrayOfValeurHebdomadaire hebdo, hebdoT2;
  TFixedArrayOfValeurMensuelleZV mensuel, mensuelT2;
  TXiCours* cours = B.XiCours();
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ANumero,
               [&](uint32_t, const TypeRelationCours& r) {
                 const auto* article = cours->GetArticle(r.NumeroCours);
                 if (!article) return;
                 const TypeCours& c = article->FContenu;
                 if (c.ParenteCours == CoursPere || c.Persistance == epLocale) return;
                 // A relation may cover only some of the course's weeks. An empty intersection
                 // leaves before the cumulations, so such a course adds no entry for its subject.
                 const TypeDomaine semaines = r.DomaineRelation * c.DomainePotentiel;
                 if (semaines.EstVide()) return;
                 const int32_t surAnnee =
                     MinutesCours(B, c, semaines, AReglages.CompterNonPlaces, AReglages.CompterJoursFeries);
                 const int32_t surPeriode = MinutesCours(B, c, semaines * AReglages.Affichage,
                                                         AReglages.CompterNonPlaces, AReglages.CompterJoursFeries);
                 annuel += surAnnee;
                 periode += surPeriode;
                 if (!professeur) return;
                 const int32_t ponderation = ValeurPonderation(B, c.NumeroPonderation);
                 // Each course is weighted and rounded before it is summed: 45 minutes at half
                 // weight add 23, not 22.5.
                 const int32_t annuelP = Ponderer(surAnnee, ponderation);
                 const int32_t periodeP = Ponderer(surPeriode, ponderation);
                 annuelPondere += annuelP;
                 periodePondere += periodeP;
                 HeuresCours(B, c, semaines, AReglages.CompterJoursFeries, hebdo, mensuel, hebdoT2, mensuelT2);
                 // The cumulations take unsigned values; without the floor at 0, a negative result
                 // would become a huge number.
                 AjouterCumulsRessourceCourante(c.NumeroMatiere, static_cast<uint32_t>(std::max(0, surPeriode)),
                                                static_cast<uint32_t>(std::max(0, periodeP)),
                                                static_cast<uint32_t>(std::max(0, surAnnee)),
                                                static_cast<uint32_t>(std::max(0, annuelP)), hebdo, hebdoT2, mensuel,
                                                mensuelT2, &B);
               });
  R.TauxOccupation1 = Borner(annuel);
  R.TauxOccupation2 = Borner(periode);
  if (professeur) {
    R.OccupationPondere1 = Borner(annuelPondere);
    R.OccupationPondere2 = Borner(periodePondere);
  }
}

}  // namespace

// ACentiemes wins over AFormatHeure, which then changes only the hour pattern. In the last form,
// 2700 seconds with an empty label give 0h45.
Chaine TexteDureeOccupation(int64_t ASecondes, const Chaine& ALibelle, bool AFormatHeure, bool ACentiemes) {
  using namespace TCustomTime;
  if (ACentiemes) return FormaterHeure(ASecondes, FH_CentiemesHeures, u",", AFormatHeure ? u"#0" : u"0", u"00", u"");
  if (AFormatHeure) return TempsEnChaine(ASecondes, u" ", false, false);
  const Chaine libelle = ALibelle.empty() ? Chaine(1, CaractereHeure()) : ALibelle;
  return FormaterHeure(ASecondes, FH_HeuresMinutes, libelle, u"0", u"00", u"");
}

int32_t MinutesCoursSurDomaine(const TypeDomaine& ADomaine, bool ACompterNonPlaces, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.XiCours()->NumeroArticleCourant()) return 0;
  return MinutesCours(b, b.XiCours()->ArticleCourant, ADomaine, ACompterNonPlaces, Reglages(b).CompterJoursFeries);
}

void HeuresHebdomadairesEtMensuellesDuCours(const TypeDomaine& ADomaine, TFixedArrayOfValeurHebdomadaire& AHebdo,
                                            TFixedArrayOfValeurMensuelleZV& AMensuel,
                                            TFixedArrayOfValeurHebdomadaire& AHebdoT2,
                                            TFixedArrayOfValeurMensuelleZV& AMensuelT2, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Without a current course the arrays are still emptied, so the caller cannot read the figures
  // of an earlier course.
  if (!b.XiCours()->NumeroArticleCourant()) {
    AHebdo.Vider();
    AHebdoT2.Vider();
    AMensuel.Vider();
    AMensuelT2.Vider();
    return;
  }
  HeuresCours(b, b.XiCours()->ArticleCourant, ADomaine, Reglages(b).CompterJoursFeries, AHebdo, AMensuel, AHebdoT2,
              AMensuelT2);
}

// The cursors are saved before the resource table moves. The helpers write into r, the table's
// current article, and ModifierArticleCourant stores it, so the table must still stand on this
// resource at the end. An unknown number changes nothing.
void MettreAJourOccupationRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  TCurseurSauve curseurRessources(ressources);
  TCurseurSauve curseurCours(b.XiCours());
  if (!ressources->AccederParNumero(ANumeroRessource)) return;
  const TReglagesOccupation reglages = Reglages(b);
  TypeRessource& r = ressources->ArticleCourant;
  if (TXiRessource::EstUnGroupeDeSalles(r))
    MettreAJourGroupeDeSalles(b, r, reglages);
  else
    MettreAJourRessourceCourante(b, ANumeroRessource, r, reglages);
  ressources->ModifierArticleCourant();
}

// Adds up, week by week, the places left once excluded and unavailable ones are taken off. In
// total occupation only the user's excluded places count; otherwise holidays, unavailability
// entries, meal service and the resource's maxima count too. The day loops index by j * parJour +
// q, so the working days times the places a day must not exceed the places of the week.
int64_t PlacesDisponiblesRessourceCourante(const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  if (!ressources->NumeroArticleCourant()) return 0;
  const TypeRessource& r = ressources->ArticleCourant;
  const TParametresTemps& t = *b.ParametresTemps();
  const TReglagesOccupation reglages = Reglages(b);
  const uint32_t parSemaine = t.PlacesParSemaine(), parJour = t.PlacesParJour();
  const auto jours = static_cast<uint32_t>(t.JoursOuvres().Count());
  const TypeDomaine domaine = ADomaine * MasqueSemainesAnnee;
  const TParametresDemiPension& dp = *b.DemiPension();
  const bool demiPension = dp.GenresRessources().Contient(GenreRessourceEnGenreRessourceEx(r.Genre));
  // The meal allowance of a day, in places. It is 0 in total occupation, where the meal window
  // then has no effect.
  const uint32_t service = reglages.Totale ? 0 : dp.DureeService();
  auto dansFenetre = [&](uint32_t AQ) { return demiPension && AQ >= dp.Debut() && AQ < dp.Fin(); };
  auto exclue = [&](uint32_t AP) { return reglages.Exclues && PlaceDansOccupation(*reglages.Exclues, AP); };
  // The weeks each working day is a holiday, when holidays are not counted.
  std::vector<TypeDomaine> feriees(jours);
  if (!reglages.CompterJoursFeries)
    for (uint32_t j = 0; j < jours; ++j) feriees[j] = SemainesFeriees(b, JourDeLaPlace(t, j * parJour), domaine);
  // The unavailability entries (a part's are its class's).
  std::vector<TypeDisponibiliteRessource> indisponibilites;
  if (!reglages.Totale) {
    uint32_t porteur = ressources->NumeroArticleCourant();
    // The entries are looked up under the parent's number for these two kinds, and under the
    // resource's own number otherwise.
    if (r.Genre == G::TD || r.Genre == G::Option) porteur = RequetesRessources(b).NumeroMere(porteur);
    TXiDisponibiliteRessource* dispos = b.XiDisponibiliteRessource();
    for (uint32_t n : dispos->NumerosArticlesDArticleNumero(porteur))
      if (const auto* d = dispos->GetArticle(n); d && d->FContenu.Genre == GRDisponibilite)
        indisponibilites.push_back(d->FContenu);
  }
  std::vector<bool> indisponible(parSemaine);
  int64_t total = 0;
  for (uint32_t w : domaine.SemainesPresentes()) {
    int64_t exclues = 0;
    for (uint32_t j = 0; j < jours; ++j) {
      // A holiday excludes the whole day at once; the second day loop skips it, so it is not taken
      // off twice.
      if (!reglages.Totale && feriees[j].Contient(w)) {
        exclues += parJour;
        continue;
      }
      uint32_t reste = service;
      for (uint32_t q = 0; q < parJour; ++q) {
        if (!exclue(j * parJour + q)) continue;
        if (dansFenetre(q) && reste > 0)
          --reste;
        else
          ++exclues;
      }
    }
    if (reglages.Totale) {
      total += int64_t{parSemaine} - exclues;
      continue;
    }
    std::fill(indisponible.begin(), indisponible.end(), false);
    for (const auto& d : indisponibilites)
      if (d.DomaineDisponibilite.Contient(w))
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < parSemaine; ++p) indisponible[p] = true;
    int64_t indisponibles = 0;
    for (uint32_t j = 0; j < jours; ++j) {
      if (feriees[j].Contient(w)) continue;
      uint32_t reste = service;
      for (uint32_t q = 0; q < parJour; ++q) {
        const uint32_t p = j * parJour + q;
        if (!indisponible[p] || exclue(p)) continue;
        if (dansFenetre(q) && reste > 0)
          --reste;
        else
          ++indisponibles;
      }
      // The meal is charged as one lump a day, and unavailable places of the window are absorbed
      // up to that length to avoid charging them again. With a service of 2 and 3 unavailable
      // places in the window, one is counted and 2 are added: 3 in all.
      if (demiPension) indisponibles += dp.DureeService();
    }
    int64_t disponibles = int64_t{parSemaine} - exclues - indisponibles;
    // A week with nothing left adds 0 and does not eat into the other weeks.
    if (disponibles <= 0) continue;
    // A maximum of 0 means no limit. Both maxima are compared directly with numbers of places, the
    // daily one multiplied by the working days.
    if (r.MaxHeuresHebdo) disponibles = std::min<int64_t>(disponibles, r.MaxHeuresHebdo);
    if (r.MaxHeuresJour) disponibles = std::min<int64_t>(disponibles, int64_t{r.MaxHeuresJour} * jours);
    total += disponibles;
  }
  return total;
}

void StrOccupationAnnuelleRessourceCourante(int32_t AOccupation, const TypeDomaine& ADomaine, int32_t AMode,
                                            Chaine& ATexte, const Chaine& ALibelle, bool AFormatHeure,
                                            bool ACentiemes, TBaseXiZV* ABase) {
  ATexte.clear();
  if (AOccupation == 0) return;
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource& r = b.XiRessource()->ArticleCourant;
  // A room article with another number of rooms than 1 holds a count of rooms, so the mode and the
  // duration options do not apply to it.
  if (b.XiRessource()->NumeroArticleCourant() && r.Genre == G::Salle && r.NombreSalles != 1) {
    ATexte = plat::Format(u"%2d", {AOccupation});
    return;
  }
  ATexte = TexteDureeOccupation(int64_t{AOccupation} * 60, ALibelle, AFormatHeure, ACentiemes);
  if (AMode != 0 && AMode != 1) return;
  const uint32_t parHeure = b.ParametresTemps()->PlacesParHeure();
  const int64_t places = PlacesDisponiblesRessourceCourante(ADomaine, &b);
  // Places become seconds: 3 places at 2 an hour are 5400.
  const int64_t secondes = parHeure ? places * 3600 / parHeure : 0;
  if (AMode == 0) {
    ATexte += u"/" + TexteDureeOccupation(secondes, ALibelle, AFormatHeure, ACentiemes);
    return;
  }
  if (secondes <= 0) {
    ATexte = u"-";
    return;
  }
  // To the nearest integer, a half to the even one.
  const int64_t produit = int64_t{AOccupation} * 6000;
  int64_t taux = produit / secondes;
  const int64_t reste = produit % secondes;
  if (2 * reste > secondes || (2 * reste == secondes && (taux & 1) != 0)) ++taux;
  ATexte = plat::Format(u"%3d", {taux}) + u" %";
}

void CalculerOccupationToutesRessources(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  DeterminerFamillesCFA(&b);
  // The numbers are collected before any refresh because a refresh modifies articles of the table
  // being walked.
  TCardinalDynArray toutes;
  for (TypeIter<TypeRessource> it = b.XiRessource()->FIndexCreation->FromStart(); it.Suivant();)
    toutes.push_back(it.Numero());
  const TRoutineMiseAJourRessource routine = RessourcesAMettreAJour().Routine;
  for (uint32_t n : toutes) {
    // Taken out before its refresh, so a resource put back in the set while it is computed stays
    // there.
    RetirerRessourceAMettreAJour(n);
    if (routine)
      routine(n, &b);
    else
      MettreAJourOccupationRessource(n, &b);
  }
}

bool LireDisponibiliteTauxOccupationSalle(TStream* AFlux, TBaseXiZV* ABase) {
  uint32_t taille = 0;
  if (AFlux->Read(&taille, sizeof taille) != sizeof taille) return false;
  // Taken after the length, so the end of the block can be found even when the read below stops
  // halfway.
  const int64_t debut = AFlux->GetPosition();
  std::array<uint8_t, KPlacesDisponibiliteSalle> octets{};
  // 1008 bytes are read whatever the length says; the length matters only when they are not all
  // there. They go to a local buffer first, so a short block leaves the user's set untouched.
  if (AFlux->Read(octets.data(), octets.size()) != static_cast<int64_t>(octets.size())) {
    if (taille != KPlacesDisponibiliteSalle) return false;
    const int64_t fin = debut + KPlacesDisponibiliteSalle;
    return AFlux->Seek(fin, TSeekOrigin::soBeginning) == fin;
  }
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (TParametresUtilisateur* p = ParametresUtilisateurDe(&b)) {
    TypeOccupation& places = p->DisponibiliteTauxOccupationSalle();
    // The week may be shorter or longer than the block: extra bytes are ignored, and places past
    // the block keep their bit.
    const uint32_t parSemaine = std::min(b.ParametresTemps()->PlacesParSemaine(), KPlacesDisponibiliteSalle);
    // The set holds 32 places a word and is only ever enlarged here, with zeros: 100 places need
    // 100 / 32 + 1 = 4 words.
    if (places.size() * 32 < parSemaine) places.resize(parSemaine / 32 + 1, 0);
    for (uint32_t i = 0; i < parSemaine; ++i) MarquerPlaceOccupation(places, i, octets[i] != 0);
  }
  return true;
}
