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
//     under 2 ms).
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

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_Ressource.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "platform/init/Unites.h"
#include "rules/SupTypologieCours.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/testing/ServicesRessourceEssai.h"
#include "tests/e2e/testing/ServiceWebEssai.h"

namespace {
using horloge = std::chrono::steady_clock;

struct TCentiles {
  std::vector<double> Durees;
  double Centile(double p) {
    std::sort(Durees.begin(), Durees.end());
    return Durees[static_cast<size_t>(p * static_cast<double>(Durees.size() - 1))];
  }
};

template <typename F>
double Chronometrer(F&& AAppel) {
  const auto t = horloge::now();
  AAppel();
  return std::chrono::duration<double, std::micro>(horloge::now() - t).count();
}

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

int Mesurer(const std::filesystem::path& ADossier, int AAppels) {
  TestPairs::TServiceWebSurServeur essai;
  essai.Preparer(ADossier);
  // The university, written to its file as our data server reads it.
  Chaine nom;
  {
    TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
    TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
    GenererBaseProduit(net.get(), ProfilUniversite(), 1);
    AjouterCoursALaSalle(base.get(), KCoursDeLaSalle);
    std::filesystem::create_directories(ADossier / "bases");
    nom = plat::FromUtf8((ADossier / "bases" / "Universite.ztv").string());
    EcrireBaseProduit(net.get(), nom);
  }
  if (!essai.Demarrer(nom)) {
    std::fprintf(stderr, "the data server did not start: %s\n", essai.journal.empty() ? "" : essai.journal.back().c_str());
    return 1;
  }
  const bool charge = essai.Charger(std::chrono::seconds(600));
  const std::string dernier = essai.journal.empty() ? std::string() : essai.journal.back();
  int code = 0;
  if (!charge) {
    std::fprintf(stderr, "the web service did not load the base: %s\n", dernier.c_str());
    code = 1;
  }
  TBaseXiZV* b = charge ? Copie()->BaseXiZV() : nullptr;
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
    // The room taken out of its courses, then deleted. The room service of
    // the cascade, not built yet, stands in on the server's list; the
    // family, resource-relation and resource-curriculum services are the
    // server's own.
    double dureeRetrait = 0, dureeSuppression = 0;
    size_t coursRetrait = 0;
    // What refused the deletion: the stand-ins of the cascade only note
    // their calls, and an article they would delete may still refer to the
    // room.
    std::string suppressionRefusee;
    EssaiServicesZV::TJournalAppels appels;
    if (code == 0 && salle) {
      auto* servie = dynamic_cast<TNetBaseZV*>(essai.serveur->BaseServie());
      appels.Base = servie->BaseXiZV();
      TListeProxiesServicesInvocables* locaux = servie->ProxiesServicesLocaux();
      ::Creer<EssaiServicesZV::TSalleNoteur>(locaux, &appels);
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
  }
  return code;
}
}  // namespace

int main(int argc, char** argv) {
  int appels = 2000;
  for (int i = 1; i + 1 < argc; i += 2)
    if (!std::strcmp(argv[i], "--appels")) appels = std::max(1, std::atoi(argv[i + 1]));
  plat::InitialiserUnites();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("zv_services_reseau_banc." + std::to_string(::getpid()));
  const int code = Mesurer(dossier, appels);
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
  plat::FinaliserUnites();
  return code;
}
