// The student service and the services its deletion calls, on the local
// service list over the generated university base, as our data server runs
// them (a super-user connected), each beside the bare client/server
// operations on the same articles (the floor). Every measurement that
// changes the base runs in a transaction rolled back afterwards, so that
// each starts from the generated base. Prints each time with its target:
//   - InsererTableauDansLaRessource of 1 000 students into one TD group
//     (under 150 ms), beside 1 000 bare creations of the same relations;
//   - Supprimer of a student with memberships, absences, guardian links,
//     letters and SMS: p50 and p99 (p99 under 1 ms);
//   - SupprimerTableau of 2 000 students (under 2 s);
//   - ModifierNumeroNational: p50 and p99 (p99 under 20 us);
//   - deleting a profession held by 2 000 guardians (under 200 ms);
//   - Creer of 10 000 sent SMS, one per recipient (under 1 s);
//   - SupprimerTous of the sent SMS (under 3 s, at most 4 times the bare
//     deletions).
//
//   ServicesEleves_bench [--graine N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Profession.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "nettables/NetBaseZV.h"
#include "platform/init/Unites.h"
#include "rules/ReglesZV.h"
#include "services/ImplServiceZV_Eleve.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {
using horloge = std::chrono::steady_clock;
using G = TypeGenreRessource;

double Ms(horloge::time_point ADebut) {
  return std::chrono::duration<double, std::milli>(horloge::now() - ADebut).count();
}
// AMesure in a transaction of the base rolled back afterwards; its time.
double Annule(TBaseXiZV* ABase, const std::function<void()>& AMesure) {
  TRef<ITransactionBase> t = ABase->CreerTransaction(false);
  const auto debut = horloge::now();
  AMesure();
  const double ms = Ms(debut);
  t->Rollback();
  return ms;
}
double Centile(std::vector<double> ADurees, double AP) {
  std::sort(ADurees.begin(), ADurees.end());
  return ADurees.empty() ? 0 : ADurees[static_cast<size_t>(AP * static_cast<double>(ADurees.size() - 1))];
}
bool Erreur(const TRef<IResultat>& AResultat) { return AResultat && AResultat->GetEstUneErreur(); }

int Mesurer(uint64_t AGraine) {
  TEnregistrementReglesZV regles;
  TestUtilisateurs::TUtilisateursEnregistres utilisateurs;
  utilisateurs.Connecte->SetValeurLogin(u"DIZ");  // every right
  TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), ProfilUniversite(), AGraine);
  TBaseXiZV* b = base.get();
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(b, net.get()));
  TRef<IServiceEleve> eleves = AccederServiceEleve(liste.get());
  TXiRelationRessourceEleve* relations = b->XiRelationRessourceEleve();
  std::printf("Base: %u students, %u memberships, %u guardians, %u guardian links, %u absences, %u letters, %u SMS\n",
              b->XiEleve()->NombreArticles(), relations->NombreArticles(), b->XiResponsable()->NombreArticles(),
              b->XiRelationEleveResponsable()->NombreArticles(), b->XiAbsenceEleve()->NombreArticles(),
              b->XiLettreEnvoyee()->NombreArticles(), b->XiSMSEnvoye()->NombreArticles());
  std::vector<uint32_t> tous = b->XiEleve()->NumerosArticles();
  std::vector<uint32_t> tds = b->XiRessource()->NumerosArticlesDeGenre(G::TD, false);
  if (tous.size() < 4000 || tds.size() < 2) {
    std::fprintf(stderr, "the generated base is too small\n");
    return 1;
  }
  int code = 0;

  // Insertion of 1 000 students that are not in the TD group.
  const uint32_t td = tds.front(), autreTd = tds.back();
  TCardinalDynArray nouveaux;
  for (uint32_t e : tous)
    if (nouveaux.size() < 1000 && !relations->NumeroArticleDeGenreRessourceEtEleve(G::TD, td, e) &&
        !relations->NumeroArticleDeGenreRessourceEtEleve(G::TD, autreTd, e))
      nouveaux.push_back(e);
  const double insertion = Annule(b, [&] {
    if (Erreur(eleves->InsererTableauDansLaRessource(nouveaux, td, OOT_ContinuerSiErreur))) code = 1;
  });
  const double insertionNue = Annule(b, [&] {
    for (uint32_t e : nouveaux) relations->CreerCS({0, G::TD, autreTd, e});
  });
  std::printf("InsererTableauDansLaRessource of %zu students: %.1f ms (target 150 ms), bare creations %.1f ms\n",
              nouveaux.size(), insertion, insertionNue);

  // The students with the most dependants first.
  auto dependants = [&](uint32_t e) {
    return relations->NumerosArticlesDEleveNumero(e).size() +
           b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(e).size() +
           b->XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(e).size();
  };
  std::vector<std::pair<size_t, uint32_t>> parDependants;
  for (uint32_t e : tous) parDependants.emplace_back(dependants(e), e);
  std::stable_sort(parDependants.begin(), parDependants.end(), [](auto& x, auto& y) { return x.first > y.first; });
  // A student that something besides its memberships, absences, guardian
  // links and messages refers to (a group's membership, a roll call) is
  // refused, and the refusal rolls its deletion back: counted apart.
  std::vector<double> suppressions;
  size_t refusees = 0;
  Annule(b, [&] {
    for (size_t i = 0; i < parDependants.size() && suppressions.size() < 500; ++i) {
      const auto t = horloge::now();
      try {
        if (Erreur(eleves->Supprimer(parDependants[i].second))) code = 1;
        suppressions.push_back(Ms(t) * 1000);
      } catch (const Exception&) {
        ++refusees;
      }
    }
  });
  std::printf(
      "Supprimer of a student with its dependants, %zu calls (%zu refused): p50 %.0f us, p99 %.0f us "
      "(target 1000 us)\n",
      suppressions.size(), refusees, Centile(suppressions, 0.5), Centile(suppressions, 0.99));
  TCardinalDynArray deuxMille;
  for (size_t i = 0; i < 2000; ++i) deuxMille.push_back(parDependants[i].second);
  const double tableau = Annule(b, [&] { eleves->SupprimerTableau(deuxMille, OOT_ContinuerSiErreur); });
  std::printf("SupprimerTableau of 2000 students (refusals recorded): %.0f ms (target 2000 ms)\n", tableau);

  std::vector<double> numeros;
  Annule(b, [&] {
    for (size_t i = 0; i < 20000; ++i) {
      const auto t = horloge::now();
      if (Erreur(eleves->ModifierNumeroNational(tous[i % tous.size()], u"N" + plat::FromUtf8(std::to_string(i)))))
        code = 1;
      numeros.push_back(Ms(t) * 1000);
    }
  });
  std::printf("ModifierNumeroNational, 20000 calls: p50 %.1f us, p99 %.1f us (target 20 us)\n", Centile(numeros, 0.5),
              Centile(numeros, 0.99));

  // A profession given to 2 000 guardians.
  const std::vector<uint32_t> professions = b->XiProfession()->NumerosArticles();
  const std::vector<uint32_t> responsables = b->XiResponsable()->NumerosArticles();
  if (!professions.empty() && responsables.size() >= 2000) {
    const uint32_t profession = professions.front();
    const double ms = Annule(b, [&] {
      for (size_t i = 0; i < 2000; ++i) {
        TypeResponsable r{};
        b->XiResponsable()->Get(responsables[i], r);
        r.NumeroProfession = profession;
        b->XiResponsable()->ModifierCS(responsables[i], r);
      }
      const auto t = horloge::now();
      if (Erreur(AccederServiceProfession(liste.get())->Supprimer(profession))) code = 1;
      std::printf("Supprimer of a profession of 2000 guardians: %.1f ms (target 200 ms)\n", Ms(t));
    });
    (void)ms;
  }

  // 10 000 sent SMS, one per student, then every sent SMS deleted.
  TRef<IServiceSMSEnvoyeZV> sms = AccederServiceSMSEnvoyeZV(liste.get());
  const std::vector<uint32_t> modeles = b->XiSMSType()->NumerosArticles();
  const uint32_t modele = modeles.empty() ? 0 : modeles.front();
  const double creation = Annule(b, [&] {
    for (size_t i = 0; i < 10000; ++i) {
      uint32_t n = 0;
      if (Erreur(sms->Creer(u"B" + plat::FromUtf8(std::to_string(i)), plat::Now(), GIM_Etudiant, u"Cible", u"", tous[i],
                            GIM_Etudiant, u"Destinataire", u"0600000000", tous[i], u"", modele, u"Texte", n)))
        code = 1;
    }
  });
  std::printf("Creer of 10000 sent SMS: %.0f ms (target 1000 ms)\n", creation);
  const std::vector<uint32_t> envoyes = b->XiSMSEnvoye()->NumerosArticles();
  const double tousSMS = Annule(b, [&] {
    if (Erreur(sms->SupprimerTous(OOT_ContinuerSiErreur))) code = 1;
  });
  const double tousNus = Annule(b, [&] {
    for (uint32_t n : envoyes) b->XiSMSEnvoye()->DetruireCS(n);
  });
  std::printf(
      "SupprimerTous of %zu sent SMS: %.0f ms (target 3000 ms), bare deletions %.0f ms (ratio %.2f, target 4)\n",
      envoyes.size(), tousSMS, tousNus, tousNus > 0 ? tousSMS / tousNus : 0.0);
  liste->Vider();
  return code;
}
}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  uint64_t graine = 1;
  for (int i = 1; i + 1 < argc; i += 2)
    if (!std::strcmp(argv[i], "--graine")) graine = std::strtoull(argv[i + 1], nullptr, 10);
  plat::InitialiserUnites();
  const int code = Mesurer(graine);
  plat::FinaliserUnites();
  return code;
}
