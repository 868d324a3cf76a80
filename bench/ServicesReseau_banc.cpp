// The cost of a product service call made by the web service and run by our
// data server, over loopback in one process: the generated university
// written to its file and served, the web service loading it on the direct
// road, then calls through its working copy's list (the remote list), each
// timed alone from the call to the reply with the server's orders applied
// to the copy:
//   - `ModifierCouleur` of one typology (targets: p50 under 250 µs, p99
//     under 1 ms);
//   - an absence merge: a period joining two stored ones of a student, the
//     three made one (target: p99 under 1 ms);
//   - the refused deletion of a room that 500 courses use (target: p99
//     under 1 ms);
//   - `AjouterUneDisponibiliteDuTableau` over 1 000 teachers, the server's
//     orders applied on the working copy (target: under 100 ms);
//   - `RemplacerRessourcesPourTableau` taking that room out of its 500
//     courses, then the deletion of the room with its cascade, the server's
//     orders applied on the working copy (target: both under 150 ms);
//   - `ModifierEffectifTableau` over 1 000 simple courses in one
//     invocation, the server's orders applied on the working copy (target:
//     under 100 ms);
//   - `Fractionner` of a simple fixed course on the first half of its weeks,
//     its parent and two children applied on the working copy (target: p99
//     under 2 ms);
//   - `ModifierPlaceSurDomaine` of a simple fixed course taken off the
//     timetable, placed at its best place on the weeks possible there after
//     the check of the place by the engine's evaluation, the change applied
//     on the working copy (target: p95 under 25 ms).
//   - `GenererSallesDuGroupe` spreading a group of 10 rooms over its 200
//     placed courses, the server's orders applied on the working copy
//     (target: under 500 ms).
//
//   zv_services_reseau_banc [--appels N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/MesuresProcessus.h"
#include "bench/UniversiteServie.h"
#include "foundation/object/Possede.h"
#include "engine/placement/MoteurCours.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_Salle.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "platform/init/Unites.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupTypologieCours.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "tests/e2e/testing/ServiceWebEssai.h"

namespace {
using banc::Chronometrer;
using banc::TCentiles;

TSupNetBaseServiceWeb* Copie() { return TestPairs::TServiceWebSurServeur::Copie(); }

template <typename I>
TRef<I> ServiceDistant() {
  return As<I>(Copie()->BaseXiZV()->ListeProxies()->GetService(I::IID));
}

// The room whose deletion is refused: the first room, used by that many
// simple courses of the base (counted as the deletion's users are listed,
// `ListeCoursDeRessource`).
constexpr size_t KCoursDeLaSalle = 500;
uint32_t PremiereSalle(TBaseXiZV* ABase) {
  for (uint32_t n : ABase->XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Salle, false)) {
    TypeRessource r{};
    if (ABase->XiRessource()->TryGet(n, r) && !r.Nom.empty() && r.NombreSalles <= 1) return n;
  }
  return 0;
}
void AjouterCoursALaSalle(TBaseXiZV* ABase, size_t ANombre) {
  const uint32_t salle = PremiereSalle(ABase);
  if (!salle) return;
  TXiRelationCours* relations = ABase->XiRelationCours();
  // Simple courses only: a generated family's children may hold weeks
  // outside their parent's potential weeks, which no change of the room
  // reaches.
  for (uint32_t x : relations->NumerosArticlesDeRessourceNumero(salle))
    if (ABase->XiCours()->GetArticle(relations->GetArticle(x)->FContenu.NumeroCours)->FContenu.ParenteCours !=
        CoursSimple)
      relations->DetruireCS(x);
  // No reservation request holds it, so that only its courses keep it.
  for (uint32_t x : ABase->XiDemandeReservationRessource()->NumerosArticlesDeRessourceNumero(salle))
    ABase->XiDemandeReservationRessource()->DetruireCS(x);
  const TCardinalDynArray deja = relations->ListeCoursDeRessource(salle);
  size_t n = deja.size();
  for (uint32_t cours : ABase->XiCours()->NumerosArticles()) {
    if (n >= ANombre) break;
    if (ABase->XiCours()->GetArticle(cours)->FContenu.ParenteCours != CoursSimple ||
        std::find(deja.begin(), deja.end(), cours) != deja.end())
      continue;
    TypeRelationCours rel{};
    relations->InitialiserArticle(rel);
    rel.NumeroRessource = salle;
    rel.NumeroCours = cours;
    rel.Genre = TypeGenreRessource::Salle;
    rel.DomaineRelation = ABase->XiCours()->GetArticle(cours)->FContenu.DomaineCours;
    relations->CreerCS(rel);
    ++n;
  }
}

// One head count given to 1 000 simple courses in one invocation, timed
// from the call to the reply with the server's orders applied on the
// working copy. Courses whose every potential week is locked are left out:
// the service refuses them. False, with its reason printed, when the change
// did not reach every course of the copy.
constexpr size_t KCoursEffectif = 1000;
bool MesurerEffectifTableau(TBaseXiZV* ABase, double& ADuree, size_t& ANombre) {
  const TypeDomaine verrouillees = ABase->ParametresTemps()->DomaineVerrouillage();
  TCardinalDynArray cours;
  for (uint32_t n : ABase->XiCours()->NumerosArticles()) {
    if (cours.size() >= KCoursEffectif) break;
    const TypeCours& c = ABase->XiCours()->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && !(c.DomainePotentiel - verrouillees).EstVide()) cours.push_back(n);
  }
  ANombre = cours.size();
  constexpr uint32_t KEffectif = 4321;  // no generated course has it
  TRef<IServiceCours> service = ServiceDistant<IServiceCours>();
  TRef<IResultat> r;
  ADuree = Chronometrer([&] { r = service->ModifierEffectifTableau(cours, KEffectif, OOT_ContinuerSiErreur); });
  const size_t changes = static_cast<size_t>(std::count_if(cours.begin(), cours.end(), [&](uint32_t n) {
    return ABase->XiCours()->GetArticle(n)->FContenu.EffectifCours == KEffectif;
  }));
  if ((r && r->GetEstUneErreur()) || changes != cours.size() || cours.size() < KCoursEffectif) {
    std::fprintf(stderr, "ModifierEffectifTableau reached %zu of %zu courses on the working copy (%s)\n", changes,
                 cours.size(), r ? plat::ToUtf8(r->GetMessage()).c_str() : "no result");
    return false;
  }
  return true;
}

// `Fractionner` of simple fixed courses, each split once on the first half
// of its weeks; the split must reach the working copy.
int MesurerFractionner(TBaseXiZV* ABase, int AAppels) {
  std::vector<uint32_t> candidats;
  for (uint32_t n : ABase->XiCours()->NumerosArticles()) {
    TypeCours c{};
    if (!ABase->XiCours()->TryGet(n, c) || c.ParenteCours != CoursSimple || c.CoursMobile) continue;
    if (c.DomaineCours.CompterSemaines() >= 2 && c.DomaineCours == c.DomainePotentiel &&
        c.NombreSemaines == c.DomaineCours.CompterSemaines())
      candidats.push_back(n);
  }
  if (candidats.size() > static_cast<size_t>(AAppels)) candidats.resize(static_cast<size_t>(AAppels));
  if (candidats.empty()) {
    std::fprintf(stderr, "no simple fixed course of two weeks or more in the generated base\n");
    return 1;
  }
  TRef<IServiceCours> service = ServiceDistant<IServiceCours>();
  TCentiles durees;
  for (uint32_t n : candidats) {
    TypeCours c{};
    ABase->XiCours()->TryGet(n, c);
    const TypeDomaine moitie = TMethodesDomaine::PremieresSemaines(c.DomaineCours, c.NombreSemaines / 2);
    uint32_t dans = 0, hors = 0;
    TRef<IResultat> r;
    durees.Durees.push_back(Chronometrer([&] { r = service->Fractionner(n, moitie, 0, dans, hors); }));
    if ((r && r->GetEstUneErreur()) || !ABase->XiCours()->Existe(dans) || !ABase->XiCours()->Existe(hors) ||
        !ABase->XiCours()->EstPere(n)) {
      std::fprintf(stderr, "Fractionner of course %u failed or did not reach the working copy (%s)\n", n,
                   r ? plat::ToUtf8(r->GetMessage()).c_str() : "no result");
      return 1;
    }
  }
  std::printf("Fractionner of a simple fixed course over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
              durees.Durees.size(), durees.Centile(0.50), durees.Centile(0.99));
  return 0;
}

// `ModifierPlaceSurDomaine` of placed simple fixed courses, each first taken
// off the timetable and given its best place by the engine on the working
// copy (neither timed), then placed there on the weeks possible there,
// checked by the evaluation (split when those are part of its weeks); the
// course placed must reach the working copy.
constexpr int KPlacementsAuPlus = 300;
int MesurerPlacer(TBaseXiZV* ABase, int AAppels) {
  std::vector<uint32_t> candidats;
  const size_t voulus = static_cast<size_t>(std::min(AAppels, KPlacementsAuPlus));
  const TypeDomaine verrouillees = ABase->ParametresTemps()->DomaineVerrouillage();
  for (uint32_t n : ABase->XiCours()->NumerosArticles()) {
    if (candidats.size() >= voulus) break;
    TypeCours c{};
    if (!ABase->XiCours()->TryGet(n, c) || c.ParenteCours != CoursSimple || c.CoursMobile || c.Etat != Pose ||
        !(c.DomaineCours * verrouillees).EstVide())
      continue;
    candidats.push_back(n);
  }
  if (candidats.empty()) {
    std::fprintf(stderr, "no placed simple fixed course in the generated base\n");
    return 1;
  }
  TRef<IServiceCours> service = ServiceDistant<IServiceCours>();
  TCentiles durees;
  size_t fractionnes = 0;
  for (uint32_t n : candidats) {
    TypeCours c{};
    ABase->XiCours()->TryGet(n, c);
    TCardinalDynArray dest;
    TRef<IResultat> r = service->DepositionnerTableau({n}, {Impose}, c.DomaineCours, dest, OOT_ContinuerSiErreur);
    if ((r && r->GetEstUneErreur()) || ABase->XiCours()->GetArticle(n)->FContenu.Etat != APoser) {
      std::fprintf(stderr, "DepositionnerTableau of course %u failed or did not reach the working copy (%s)\n", n,
                   r ? plat::ToUtf8(r->GetMessage()).c_str() : "no result");
      return 1;
    }
    TypeResultatRecherchePlace meilleure;
    ::ChercherMeilleurePlaceCours(*ABase, n, TypeDomaine::Intervalle(1, 52), nullptr, nullptr, true, true, false,
                                  {Impose}, PonderationsCalculateurParDefaut, meilleure);
    if (!meilleure.Trouve || meilleure.MeilleurDomaine.EstVide()) continue;
    uint32_t pose = 0;
    Chaine message;
    durees.Durees.push_back(Chronometrer([&] {
      try {
        r = service->ModifierPlaceSurDomaine(n, pose, meilleure.Place, Pose, meilleure.MeilleurDomaine, false, false,
                                             false, {Impose}, TypeDomaine::Intervalle(1, 52));
      } catch (const EResultat& e) {
        message = e.Message();
      }
    }));
    TypeCours apres{};
    if (!message.empty() || (r && r->GetEstUneErreur()) || !ABase->XiCours()->TryGet(pose, apres) ||
        apres.Etat != Pose || apres.Place != meilleure.Place) {
      std::fprintf(stderr, "ModifierPlaceSurDomaine of course %u failed or did not reach the working copy (%s)\n", n,
                   plat::ToUtf8(message.empty() && r ? r->GetMessage() : message).c_str());
      return 1;
    }
    fractionnes += pose != n;
  }
  if (durees.Durees.empty()) {
    std::fprintf(stderr, "no best place found for the courses taken off the timetable\n");
    return 1;
  }
  std::printf("checked ModifierPlaceSurDomaine of a simple fixed course over loopback, orders applied on the copy, "
              "%zu calls (%zu split): p50 %.2f ms, p95 %.2f ms (target 25 ms)\n",
              durees.Durees.size(), fractionnes, durees.Centile(0.50) / 1000.0, durees.Centile(0.95) / 1000.0);
  return 0;
}
// The room group of the spreading, made in the base, and its measure (at
// the end of the unit).
void AjouterGroupeDeSalles(TBaseXiZV* ABase);
int MesurerGenererSallesDuGroupe(TBaseXiZV* ACopie, TBaseXiZV* AServie);

int Mesurer(const std::filesystem::path& ADossier, int AAppels) {
  TestPairs::TServiceWebSurServeur essai;
  TBaseXiZV* b = banc::ServirUniversite(essai, ADossier, [](TBaseXiZV* ABase) {
    AjouterCoursALaSalle(ABase, KCoursDeLaSalle);
    AjouterGroupeDeSalles(ABase);
  });
  int code = b ? 0 : 1;
  if (b) {
    // ModifierCouleur of one typology.
    const std::vector<uint32_t> typologies = b->XiTypologieCours()->NumerosArticlesSaufTypologieAucun();
    TRef<IServiceTypologieCours> service = ServiceDistant<IServiceTypologieCours>();
    TCentiles couleur;
    for (int i = 0; i < AAppels && !typologies.empty() && code == 0; ++i) {
      TRef<IResultat> r;
      const uint32_t valeur = 0x100000u + static_cast<uint32_t>(i);
      couleur.Durees.push_back(Chronometrer([&] { r = service->ModifierCouleur(typologies.front(), valeur); }));
      TypeTypologieCours t{};
      if ((r && r->GetEstUneErreur()) || !b->XiTypologieCours()->TryGet(typologies.front(), t) || t.Couleur != valeur) {
        std::fprintf(stderr, "ModifierCouleur failed or its change did not reach the working copy\n");
        code = 1;
      }
    }
    // The absence merge: two stored periods of a student (places 0-5 and
    // 10-15 of a week), then the period between them, the three made one.
    const std::vector<uint32_t> eleves = b->XiEleve()->NumerosArticles();
    // A week in which the student has no absence, so that the three periods
    // meet nothing else.
    const auto semaineLibre = [&](uint32_t AEleve) {
      std::vector<bool> prise(60, false);
      for (uint32_t a : b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(AEleve)) {
        const TypeAbsenceEleve& x = b->XiAbsenceEleve()->GetArticleEx(a)->FContenu;
        for (uint32_t w = x.SemaineDebut; w <= x.SemaineFin && w < prise.size(); ++w) prise[w] = true;
      }
      uint32_t w = 1;
      while (w < 52 && prise[w]) ++w;
      return w;
    };
    TRef<IServiceAbsenceEleve> absences = ServiceDistant<IServiceAbsenceEleve>();
    TCentiles fusion;
    const int n = std::min<int>(AAppels, static_cast<int>(eleves.size()));
    for (int i = 0; i < n && code == 0; ++i) {
      const uint32_t eleve = eleves[static_cast<size_t>(i)];
      const size_t avant = b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size();
      const uint32_t w = semaineLibre(eleve);
      TRef<IResultat> r = absences->AjouterPeriodeAbsence(eleve, w, 0, w, 5, false);
      TRef<IResultat> r2 = absences->AjouterPeriodeAbsence(eleve, w, 10, w, 15, false);
      TRef<IResultat> r3;
      fusion.Durees.push_back(Chronometrer([&] { r3 = absences->AjouterPeriodeAbsence(eleve, w, 6, w, 9, false); }));
      if (r || r2 || r3 || b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size() != avant + 1) {
        std::fprintf(stderr, "the absence merge failed or did not reach the working copy (%s, %zu absences before, %zu after)\n",
                     r ? "error" : (r2 ? "error" : (r3 ? "error" : "no error")), avant,
                     b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size());
        code = 1;
      }
    }
    // The refused deletion of the room that the courses use.
    TRef<IServiceRessource> ressources = ServiceDistant<IServiceRessource>();
    const uint32_t salle = PremiereSalle(b);
    const size_t coursSalle = salle ? b->XiRelationCours()->ListeCoursDeRessource(salle).size() : 0;
    TCentiles suppression;
    for (int i = 0; i < AAppels && salle && code == 0; ++i) {
      bool refusee = false;
      suppression.Durees.push_back(Chronometrer([&] {
        try {
          ressources->Supprimer(salle);
        } catch (const EResultat&) {
          refusee = true;
        }
      }));
      if (!refusee || !b->XiRessource()->Existe(salle)) {
        std::fprintf(stderr, "the deletion of a used room was not refused\n");
        code = 1;
      }
    }
    if (code == 0 && salle && coursSalle < KCoursDeLaSalle) {
      std::fprintf(stderr, "the room is used by %zu courses on the working copy, not %zu\n", coursSalle,
                   KCoursDeLaSalle);
      code = 1;
    }
    // One availability on the first two places of Monday for 1 000 teachers.
    // The genre's empty article refuses every change: it is left out.
    TCardinalDynArray profs = b->XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false);
    std::erase_if(profs, [&](uint32_t p) { return b->XiRessource()->EstUnNumeroArticleVide(p); });
    if (profs.size() > 1000) profs.resize(1000);
    double dureeTableau = 0;
    int32_t ok = 0, partiels = 0, proteges = 0;
    if (code == 0 && !profs.empty()) {
      const uint32_t avant = b->XiDisponibiliteRessource()->NombreArticles();
      TRef<IResultat> r;
      dureeTableau = Chronometrer([&] {
        r = ressources->AjouterUneDisponibiliteDuTableau(profs, GRDisponibilite, TypeDomaine::Intervalle(1, 52), 0, 0, 0,
                                                         1, ok, partiels, proteges, OOT_ContinuerSiErreur);
      });
      if ((r && r->GetEstUneErreur()) || b->XiDisponibiliteRessource()->NombreArticles() == avant) {
        std::fprintf(stderr, "AjouterUneDisponibiliteDuTableau failed or its changes did not reach the working copy (%s)\n",
                     r ? plat::ToUtf8(r->GetMessage()).c_str() : "no result");
        if (r) {
          const IResultats d = r->Descendants();
          for (size_t i = 0; i < d.size() && i < 3; ++i)
            std::fprintf(stderr, "  %s\n", plat::ToUtf8(d[i]->GetMessage()).c_str());
        }
        code = 1;
      }
    }
    double dureeEffectif = 0;
    size_t coursEffectif = 0;
    if (code == 0 && !MesurerEffectifTableau(b, dureeEffectif, coursEffectif)) code = 1;
    // The room taken out of its courses, then deleted; the room, family,
    // resource-relation and resource-curriculum services of the cascade are
    // the server's own.
    double dureeRetrait = 0, dureeSuppression = 0;
    size_t coursRetrait = 0;
    // What refused the deletion, if anything did.
    std::string suppressionRefusee;
    if (code == 0 && salle) {
      TCardinalDynArray cours = b->XiRelationCours()->ListeCoursDeRessource(salle);
      std::sort(cours.begin(), cours.end());
      cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
      coursRetrait = cours.size();
      TRef<IServiceCours> serviceCours = ServiceDistant<IServiceCours>();
      TCardinalDynArray dest;
      TRef<IResultat> r;
      dureeRetrait = Chronometrer([&] {
        r = serviceCours->RemplacerRessourcesPourTableau(cours, dest, salle, {}, TypeDomaine::Intervalle(1, 52), false,
                                                         OOT_ContinuerSiErreur);
      });
      const size_t restantes = b->XiRelationCours()->NumerosArticlesDeRessourceNumero(salle).size();
      if ((r && r->GetEstUneErreur()) || restantes != 0) {
        std::fprintf(stderr, "RemplacerRessourcesPourTableau left the room in %zu relations on the working copy (%s)\n",
                     restantes, r ? plat::ToUtf8(r->GetMessage()).c_str() : "no result");
        size_t seules = 0, fils = 0;
        for (uint32_t x : b->XiRelationCours()->NumerosArticlesDeRessourceNumero(salle)) {
          const uint32_t c = b->XiRelationCours()->GetArticle(x)->FContenu.NumeroCours;
          seules += b->XiRelationCours()->NombreRelationsDuCours(c) == 1;
          fils += b->XiCours()->EstFils(c);
        }
        std::fprintf(stderr, "  %zu of them the course's only relation, %zu in child courses\n", seules, fils);
        code = 1;
      }
      if (code == 0) {
        dureeSuppression = Chronometrer([&] {
          try {
            r = ressources->Supprimer(salle);
            suppressionRefusee = r && r->GetEstUneErreur() ? plat::ToUtf8(r->GetMessage()) : "";
          } catch (const EResultat& e) {
            suppressionRefusee = plat::ToUtf8(e.Message());
          }
        });
        if (suppressionRefusee.empty() && b->XiRessource()->Existe(salle)) {
          std::fprintf(stderr, "the room's deletion did not reach the working copy\n");
          code = 1;
        }
      }
    }
    if (code == 0 && (couleur.Durees.empty() || fusion.Durees.empty() || suppression.Durees.empty() || profs.empty())) {
      std::fprintf(stderr, "no typology, student, room or teacher in the generated base\n");
      code = 1;
    }
    if (code == 0) {
      std::printf("ModifierCouleur of a typology over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
                  couleur.Durees.size(), couleur.Centile(0.50), couleur.Centile(0.99));
      std::printf("absence merge of three periods over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
                  fusion.Durees.size(), fusion.Centile(0.50), fusion.Centile(0.99));
      std::printf("refused deletion of a room that %zu courses use, over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
                  coursSalle, suppression.Durees.size(), suppression.Centile(0.50), suppression.Centile(0.99));
      std::printf("AjouterUneDisponibiliteDuTableau over %zu teachers, orders applied on the copy: %.1f ms (%d whole, %d partial, %d protected)\n",
                  profs.size(), dureeTableau / 1000.0, ok, partiels, proteges);
      std::printf("RemplacerRessourcesPourTableau taking the room out of its %zu courses, orders applied on the copy: %.1f ms\n",
                  coursRetrait, dureeRetrait / 1000.0);
      std::printf("deletion of the room with its cascade, orders applied on the copy: %.1f ms (together %.1f ms)%s%s\n",
                  dureeSuppression / 1000.0, (dureeRetrait + dureeSuppression) / 1000.0,
                  suppressionRefusee.empty() ? "" : ", refused: ", suppressionRefusee.c_str());
      std::printf("ModifierEffectifTableau over %zu simple courses, orders applied on the copy: %.1f ms\n",
                  coursEffectif, dureeEffectif / 1000.0);
    }
    if (code == 0) code = MesurerFractionner(b, AAppels);
    if (code == 0) code = MesurerPlacer(b, AAppels);
    if (code == 0) code = MesurerGenererSallesDuGroupe(b, dynamic_cast<TNetBaseZV*>(essai.serveur->BaseServie())->BaseXiZV());
  }
  return code;
}
// The room group of the spreading: its rooms attached to it, and placed
// simple courses that use it on all their weeks, at most
// KCoursSimultanes of them at one place of one week, none of the room of
// the deletion's.
constexpr size_t KSallesDuGroupe = 10;
constexpr size_t KCoursDuGroupe = 200;
constexpr uint32_t KCoursSimultanes = 5;
constexpr char16_t KNomGroupe[] = u"Groupe du banc";
uint32_t GroupeDuBanc(TBaseXiZV* ABase) {
  for (uint32_t n : ABase->XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Salle, false))
    if (ABase->XiRessource()->GetArticle(n)->FContenu.Nom == KNomGroupe) return n;
  return 0;
}
void AjouterGroupeDeSalles(TBaseXiZV* ABase) {
  TXiRessource* ressources = ABase->XiRessource();
  // The site of the generated rooms.
  const uint32_t site = ressources->GetArticle(PremiereSalle(ABase))->FContenu.NumeroSite;
  const auto salle = [&](const Chaine& ANom, uint32_t ANombreSalles) {
    TypeRessource r{};
    ressources->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = r.Code = ANom;
    r.NombreSalles = ANombreSalles;
    r.NumeroSite = site;
    return ressources->CreerCS(r);
  };
  const uint32_t groupe = salle(KNomGroupe, KSallesDuGroupe);
  for (size_t i = 0; i < KSallesDuGroupe; ++i) {
    const Chaine nom = u"Salle du banc " + plat::FromUtf8(std::to_string(i + 1));
    const uint32_t n = salle(nom, 1);
    TypeRelationRessources x{};
    ABase->XiRelationRessources()->InitialiserArticle(x);
    x.GenreRessource1 = x.GenreRessource2 = TypeGenreRessource::Salle;
    x.NumeroRessource1 = groupe;
    x.CodeRessource1 = x.NomRessource1 = KNomGroupe;
    x.NumeroRessource2 = n;
    x.CodeRessource2 = x.NomRessource2 = nom;
    x.EstVisualisable = true;
    ABase->XiRelationRessources()->CreerCS(x);
  }
  const uint32_t places = ABase->ParametresTemps()->PlacesParSemaine();
  const uint32_t premiere = PremiereSalle(ABase);
  std::vector<uint32_t> compte(53 * static_cast<size_t>(places), 0);
  std::vector<uint32_t> tous = ABase->XiCours()->NumerosArticles();
  size_t pris = 0;
  for (auto it = tous.rbegin(); it != tous.rend() && pris < KCoursDuGroupe; ++it) {
    const TypeCours& c = ABase->XiCours()->GetArticle(*it)->FContenu;
    if (c.ParenteCours != CoursSimple || (c.Etat != Pose && c.Etat != Impose) || c.Place >= places || c.Duree == 0 ||
        c.DomaineCours.EstVide() || !ABase->XiRelationCours()->NumerosArticlesDeCoursEtRessource(*it, premiere).empty())
      continue;
    const auto cases = [&](auto&& AVoir) {
      for (uint32_t w : c.DomaineCours.SemainesPresentes())
        for (uint32_t p = c.Place; p < c.Place + c.Duree && p < places; ++p) AVoir(compte[w * places + p]);
    };
    bool libre = true;
    cases([&](uint32_t& n) { libre = libre && n < KCoursSimultanes; });
    if (!libre) continue;
    cases([](uint32_t& n) { ++n; });
    TypeRelationCours rel{};
    ABase->XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroRessource = groupe;
    rel.NumeroCours = *it;
    rel.Genre = TypeGenreRessource::Salle;
    rel.DomaineRelation = c.DomaineCours;
    ABase->XiRelationCours()->CreerCS(rel);
    ++pris;
  }
}

// The courses of the group, extracted on the server's base as the user of
// a client extracts them, spread over the group's rooms through the
// working copy's list; every course must reach the working copy with rooms
// of the group on all its weeks and the group gone.
int MesurerGenererSallesDuGroupe(TBaseXiZV* ACopie, TBaseXiZV* AServie) {
  const uint32_t groupe = GroupeDuBanc(ACopie), groupeServi = GroupeDuBanc(AServie);
  TCardinalDynArray salles;
  ListeSallesDuGroupe(groupe, salles, ACopie);
  TCardinalDynArray cours = ACopie->XiRelationCours()->ListeCoursDeRessource(groupe);
  if (!groupe || !groupeServi || salles.size() != KSallesDuGroupe || cours.size() != KCoursDuGroupe) {
    std::fprintf(stderr, "the room group holds %zu rooms and %zu courses on the working copy, not %zu and %zu\n",
                 salles.size(), cours.size(), KSallesDuGroupe, KCoursDuGroupe);
    return 1;
  }
  // Only the group's courses are extracted (a loaded course is not).
  for (uint32_t n : AServie->XiCours()->NumerosArticles()) {
    TypeCours c = AServie->XiCours()->GetArticle(n)->FContenu;
    const bool duGroupe = !AServie->XiRelationCours()->NumerosArticlesDeCoursEtRessource(n, groupeServi).empty();
    if (c.EstExtrait == duGroupe && (!duGroupe || (c.DansDomaine && c.EstVisualisable))) continue;
    c.EstExtrait = duGroupe;
    if (duGroupe) c.DansDomaine = c.EstVisualisable = true;
    AServie->XiCours()->ModifierArticle(n, c);
  }
  TRef<IServiceSalle> service = ServiceDistant<IServiceSalle>();
  TRef<IResultat> r;
  Chaine refus;
  const double duree = Chronometrer([&] {
    try {
      r = service->GenererSallesDuGroupe(groupe, salles, TypeDomaine::Intervalle(1, 52));
    } catch (const Exception& e) {
      refus = e.Message();
    }
  });
  size_t servis = 0;
  for (uint32_t n : cours) {
    TypeDomaine couvertes;
    for (uint32_t x : ACopie->XiRelationCours()->NumerosArticlesDeCoursNumero(n)) {
      const TypeRelationCours& rel = ACopie->XiRelationCours()->GetArticle(x)->FContenu;
      if (std::find(salles.begin(), salles.end(), rel.NumeroRessource) != salles.end()) couvertes += rel.DomaineRelation;
    }
    servis += couvertes == ACopie->XiCours()->GetArticle(n)->FContenu.DomaineCours;
  }
  const size_t restants = ACopie->XiRelationCours()->NumerosArticlesDeRessourceNumero(groupe).size();
  if (!refus.empty() || (r && r->GetEstUneErreur()) || servis != cours.size() || restants != 0) {
    std::fprintf(stderr, "GenererSallesDuGroupe gave rooms to %zu of %zu courses on the working copy, %zu relations with the group left (%s)\n",
                 servis, cours.size(), restants, plat::ToUtf8(refus.empty() && r ? r->GetMessage() : refus).c_str());
    return 1;
  }
  std::printf("GenererSallesDuGroupe of a group of %zu rooms over its %zu courses, orders applied on the copy: %.1f ms\n",
              salles.size(), cours.size(), duree / 1000.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return banc::ProgrammeAppels(argc, argv, "zv_services_reseau_banc", Mesurer); }
