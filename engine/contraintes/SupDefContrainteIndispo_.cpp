/*
 * Turns unavailabilities, wishes and public holidays into what is reported or counted at a start
 * place. AjouterIndispo stores an interval once and registers its index at each start that reaches
 * into it, so CalculerDiagnostic and CalculerValeur just walk the chain of the place asked for.
 * Appliquer has to run first, as it creates that per-place store and fills it through
 * CollecterIndispos. Holidays go another way: TContrainteJourFerie::Appliquer gathers weeks per
 * grid column, and its diagnosis ignores the slot.
 */
#include "engine/contraintes/SupDefContrainteIndispo_.h"

#include <algorithm>

#include "foundation/calendar/Calendrier.h"
#include "model/base/BaseXiZV.h"
#include "rules/SupRelationRessources.h"

bool TContrainteIndispo::Appliquer() {
  FIndisposParPlace = CreerPossede<TInfosParPlace>(FContexte->GrilleEval());
  FIndispos.clear();
  FNbIndispos = 0;
  CollecterIndispos();
  return FNbIndispos > 0;
}

// Reached through Appliquer when a derived class does not override it, which then ends in this
// exception.
void TContrainteIndispo::CollecterIndispos() { throw EOperationAbstraite("TContrainteIndispo", "CollecterIndispos"); }

void TContrainteIndispo::AjouterIndispo(const TypeIndispo& AIndispo) {
  const TypeGrille& g = FContexte->GrilleEval();
  if (g.EstVide() || EstNulle(AIndispo.CoordDebut) || EstNulle(AIndispo.CoordFin)) return;
  const TypeCoordGrille premier = g.FCoordDebut, dernier = g.FCoordFin;
  // A course of 3 slots reaches an interval that begins at slot 4 from slot 2 on: 4 - 3 + 1. The
  // shift stays within the day and stops at the first slot of the rectangle.
  TypeCoordGrille c{AIndispo.CoordDebut.Jour,
                    std::max(AIndispo.CoordDebut.Horaire - FContexte->DureeEvaluee() + 1, premier.Horaire)};
  if (ComparerCoord(c, premier) < 0) c = premier;
  TypeCoordGrille fin = AIndispo.CoordFin;
  if (ComparerCoord(fin, dernier) > 0) fin = dernier;
  bool enregistre = false;
  for (;;) {
    // Past the last slot of the rectangle the walk goes on at the first slot of the next day,
    // which the interval also covers if it has not ended by then.
    if (c.Horaire > dernier.Horaire) c = {c.Jour + 1, premier.Horaire};
    if (ComparerCoord(c, fin) > 0) break;
    FIndisposParPlace->AjouterReferenceSurDomaine(c, FNbIndispos, AIndispo.Diag.Domaine);
    enregistre = true;
    ++c.Horaire;
  }
  // No place refers to the index FNbIndispos yet, so the next interval can take it.
  if (!enregistre) return;
  // FIndispos can be longer than the number of intervals in use; FNbIndispos is the count to go
  // by. The references are indexes, so they stay valid when the vector moves.
  if (static_cast<size_t>(FNbIndispos) >= FIndispos.size()) FIndispos.resize(FIndispos.size() + 100);
  FIndispos[static_cast<size_t>(FNbIndispos++)] = AIndispo;
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag.EstVide()) return;
  for (TInfoPlace* i = FIndisposParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante)
    if (i->Concerne(ADiagCible.DomaineDiag)) ADiagCible.Ajouter(Indispo(static_cast<int32_t>(i->Reference)).Diag);
}

template <class TypeArticle>
void TContrainteIndispoZV::AjouterDisponibilite(const TypeArticle& AArticle, TypeSymptome AVoeu,
                                                TypeSymptome AIndispo, const TypeDomaine& AExclues) {
  // The article's weeks that are also evaluated, less the excluded ones; * binds before -.
  const TypeDomaine w = AArticle.DomaineDisponibilite * FContexte->DomaineEvalue() - AExclues;
  if (w.EstVide()) return;
  TypeSymptome symptome;
  if (AArticle.Genre == GRVoeu)
    symptome = AVoeu;
  else if (AArticle.Genre == GRDisponibilite)
    symptome = AIndispo;
  else
    return;
  // A start beyond the week, or after the end, makes no interval; an end
  // beyond the week stops at the week's last place, so that the article
  // is not lost.
  const TContexteMaster& master = *FContexte->ContexteMaster();
  const TypeGrille& m = master.GrilleMaster();
  // Has to come before the end is cut: with no places, placesSemaine - 1 would wrap round, being
  // unsigned.
  if (m.EstVide()) return;
  const auto placesSemaine = static_cast<uint32_t>(m.FNbJours) * static_cast<uint32_t>(m.FNbHoraires);
  if (AArticle.PlaceDebut >= placesSemaine || AArticle.PlaceDebut > AArticle.PlaceFin) return;
  TypeIndispo i;
  i.CoordDebut = master.PlaceEnCoord(AArticle.PlaceDebut);
  i.CoordFin = master.PlaceEnCoord(std::min(AArticle.PlaceFin, placesSemaine - 1));
  i.Diag = ElementDiagnostic(symptome, FRessource, w);
  AjouterIndispo(i);
}

void TContrainteIndispoZV::CollecterIndispos() {
  TContexteEvalCours& contexte = ContexteCours();
  TBaseXiZV& b = *contexte.Base();
  const TypeDomaine& e = contexte.DomaineEvalue();
  if (!FRessource) {
    TDisponibiliteCours lookups(b.XiDisponibiliteCours(), b.XiRelationParenteCours());
    for (uint32_t n : lookups.ListeDisponibilitesCours(contexte.CoursEvalue(), e))
      AjouterDisponibilite(lookups.Get(n), DVoeuCours, DIndispoCours, {});
    return;
  }
  const auto& r = *static_cast<TRessourceEvalueeZV*>(FRessource);
  // Weeks in which the course may take place without this resource, whose articles then have no
  // bearing on it.
  const TypeDomaine absente = contexte.ContenuCoursEvalue().DomainePotentiel - r.DomainePresence;
  TCardinalDynArray sources{r.Numero};
  if (r.Genre() == TypeGenreRessource::TD || r.Genre() == TypeGenreRessource::Option) {
    // The group's own number is dropped and its classes take its place, but the elements still
    // name the group, because AjouterDisponibilite passes FRessource.
    sources.clear();
    ListeRessourcesDeGenreAuDessus(r.Numero, TypeGenreRessource::Classe, sources, &b);
  }
  TXiDisponibiliteRessource& table = *b.XiDisponibiliteRessource();
  for (uint32_t source : sources)
    for (uint32_t n : table.ListeDisponibilitesDeRessource(source, e)) {
      TypeDisponibiliteRessource d{};
      if (table.TryGet(n, d)) AjouterDisponibilite(d, DVoeuRessource, DIndispoRessource, absente);
    }
}

void TContrainteIndispoZV::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {
  const TypeCoordGrille fin{ACoord.Jour, ACoord.Horaire + FContexte->DureeEvaluee() - 1};
  for (TInfoPlace* i = FIndisposParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante) {
    const TypeIndispo& indispo = Indispo(static_cast<int32_t>(i->Reference));
    // Slots shared by the course and the interval: for a wish on slots 2 to 3, a course of 2 slots
    // counts 2 from slot 2 and 1 from slot 3.
    const int32_t n = TailleIntersection(ACoord, fin, indispo.CoordDebut, indispo.CoordFin);
    if (n <= 0) continue;
    TypeGenreValPlace genre;
    switch (indispo.Diag.Symptome) {
      case DIndispoCours: genre = GVP_IndisposDuresCours; break;
      case DIndispoRessource: genre = GVP_IndisposDuresRessource; break;
      case DVoeuCours: genre = GVP_VoeuxCours; break;
      case DVoeuRessource: genre = GVP_VoeuxRessource; break;
      default: continue;
    }
    static_cast<TValeurPlaceCours&>(ACibleValeur).AjouterValeur(n, genre, i->Domaine);
  }
}

bool TContrainteJourFerie::Appliquer() {
  FDomaineOuFerie.fill({});
  TBaseXiZV& b = *static_cast<TContexteEvalCours&>(*FContexte).Base();
  TParametresTemps& temps = *b.ParametresTemps();
  const TJoursOuvres& ouvres = temps.JoursOuvres();
  const int32_t premierJour = ouvres.RecupererLePremierJourOuvre();
  TXiJourFerie& table = *b.XiJourFerie();
  bool ajoute = false;
  for (TypeIter<TypeJourFerie> it = table.FIndexParDateDebut->FromStart(); it.Suivant();) {
    const TypeJourFerie& f = it.Article();
    if (f.DateFin < f.DateDebut) continue;
    // Only the dates of the year's weeks can be holidays of a week.
    TDateTime jour = plat::DateOf(f.DateDebut);
    // Cut to the year's dates, so a long holiday is not walked beyond them; one wholly outside
    // leaves jour after dernier and the loop does not run.
    if (jour < plat::DateOf(temps.PremiereDate())) jour = plat::DateOf(temps.PremiereDate());
    const TDateTime dernier = std::min(plat::DateOf(f.DateFin), plat::DateOf(temps.DerniereDate()));
    for (; jour <= dernier; jour += 1) {
      int semaine = 0, rang = 0;
      TMethodesCalendrier::DateEnSemaineEtJour(jour, temps.PremiereDate(), semaine, rang);
      if (semaine < 1 || semaine > 52 || !FContexte->DomaineEvalue().Contient(static_cast<uint32_t>(semaine))) continue;
      // The grid column of the date's own day; a day not worked has none.
      const int32_t jourZV = TJourZV::JourZVDuJourDeDate(jour);
      if (!ouvres.EstUnJourOuvre(jourZV)) continue;
      // Columns count worked days: without Wednesday, Thursday is column 2, after Monday 0 and
      // Tuesday 1.
      const int32_t colonne = ouvres.IJourZVEnIJourDansLaGrille(jourZV, premierJour);
      if (colonne < 0 || colonne >= 7) continue;
      FDomaineOuFerie[static_cast<size_t>(colonne)] += TypeDomaine{static_cast<uint32_t>(semaine)};
      ajoute = true;
    }
  }
  return ajoute;
}

void TContrainteJourFerie::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ACoord.Jour < 0 || ACoord.Jour >= 7) return;
  const TypeDomaine w =
      FContexte->DomaineEvalue() * FDomaineOuFerie[static_cast<size_t>(ACoord.Jour)] * ADiagCible.DomaineDiag;
  if (!w.EstVide()) ADiagCible.Ajouter(ElementDiagnosticDuCours(DJourFerie, w));
}

TypeListeContraintes GenererContraintesIndispo(TContexteEval* AContexte) {
  TypeListeContraintes l;
  int n = 0;
  AjouterContrainteALaListe(Creer<TContrainteIndispoZV>(AContexte, nullptr), l, n);
  for (TRessourceEvaluee* r : AContexte->RessourcesEvaluees())
    AjouterContrainteALaListe(Creer<TContrainteIndispoZV>(AContexte, r), l, n);
  l.resize(static_cast<size_t>(n));
  return l;
}

TypeListeContraintes GenererContraintesJourFerie(TContexteEval* AContexte) {
  return {Creer<TContrainteJourFerie>(AContexte)};
}
