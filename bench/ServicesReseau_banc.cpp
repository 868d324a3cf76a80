// The cost of a product service call made by the web service and run by our
// data server, over loopback in one process: the generated university
// written to its file and served, the web service loading it on the direct
// road, then calls through its working copy's list (the remote list), each
// timed alone from the call to the reply with the server's orders applied
// to the copy:
//   - `ModifierCouleur` of one typology (targets: p50 under 250 µs, p99
//     under 1 ms);
//   - an absence merge: a period joining two stored ones of a student, the
//     three made one (target: p99 under 1 ms).
//
//   zv_services_reseau_banc [--appels N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/crypto/Brouillage.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "net/commandes/CommandeModification.h"
#include "net/netbase/ListeNetBases.h"
#include "net/orders/ClassesRecevables.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "platform/init/Unites.h"
#include "rules/SupTypologieCours.h"
#include "screens/EcrClientNouveau.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "startup/InstanciateurBaseServiceWeb.h"
#include "startup/LiensClientComposant.h"
#include "startup/LiensClientServiceWeb.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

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

TSupNetBaseServiceWeb* Copie() { return dynamic_cast<TSupNetBaseServiceWeb*>(NetBaseCourante()); }

template <typename I>
TRef<I> ServiceDistant() {
  return As<I>(Copie()->BaseXiZV()->ListeProxies()->GetService(I::IID));
}

int Mesurer(const std::filesystem::path& ADossier, int AAppels) {
  DefinirDossiersRegistre(plat::FromUtf8((ADossier / "machine").string()), plat::FromUtf8((ADossier / "user").string()));
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  DeclarerCommandesModification();
  DeclarerOrdresBaseUtilisateurs();
  // The university, written to its file as our data server reads it.
  Chaine nom;
  {
    TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
    TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
    GenererBaseProduit(net.get(), ProfilUniversite(), 1);
    std::filesystem::create_directories(ADossier / "bases");
    nom = plat::FromUtf8((ADossier / "bases" / "Universite.ztv").string());
    EcrireBaseProduit(net.get(), nom);
  }
  plat::EventLoop boucle;
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  o.BaseProduit = nom;
  auto serveur = std::make_unique<TServeurDemonstration>(boucle, o);
  std::string dernier;
  serveur->SurJournal = [&](const Chaine& l) { dernier = plat::ToUtf8(l); };
  if (!serveur->Demarrer()) {
    std::fprintf(stderr, "the data server did not start: %s\n", dernier.c_str());
    return 1;
  }
  TCmdLine::DefinirParametres(std::vector<Chaine>{u"zvservicesweb", u"-SA", u"127.0.0.1", u"-ST",
                                                  plat::FromUtf8(std::to_string(serveur->PortTcp()))});
  // The web service as the program sets it up, without a window.
  ListeNetBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseServiceWeb>()));
  TRef<TGestionBaseUtilisateurs> utilisateurs(Creer<TGestionBaseUtilisateurs>(
      TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine()));
  utilisateurs->CreerBase();
  EnregistrerGestionBaseUtilisateurs(utilisateurs.get());
  InstallerLiensBaseUtilisateurs();
  ProcCreerProduitNetClient = nullptr;
  ProcCreerLiensClient = CreerLiensClientComposant;
  TFicheSvcWPrincipalSansFenetre fiche;
  TImplMachineEtatServiceWeb* machine = Creer<TImplMachineEtatServiceWeb>(
      std::make_unique<TActionsMachineEtatServiceWeb>(), plat::FromUtf8((ADossier / "Etats.traces").string()));
  TRef<IMachineEtatClient> refMachine(machine);
  EnregistrerExtension<IMachineEtatClient>(machine);
  FenetrePrincipaleSvcW = &fiche;
  TPossede<TFicheNetClient> module(CreerFicheNetClient(&fiche));
  FicheNetClient = module.get();
  EcranClientNouveau = Creer<TEcranClientNouveau>();
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"DEMO");
  ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, u"DEMO");
  (void)Copie();  // the web service's base, made by its instanciator
  fiche.FLoginAutomatique = true;
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  // The state machine driven every 10 ms within one pump, never from
  // inside its own turn.
  bool enCours = false;
  const auto tour = [&] {
    if (enCours) return;
    enCours = true;
    machine->FaireSelonEtat();
    enCours = false;
  };
  const plat::EventLoop::TimerId pas = boucle.AddTimer(std::chrono::milliseconds(10), tour, true);
  const bool charge = boucle.RunUntil([&] { return machine->GetEtatCourant() == EHC_EnEdition; }, std::chrono::seconds(600));
  boucle.CancelTimer(pas);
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
    if (code == 0 && (couleur.Durees.empty() || fusion.Durees.empty())) {
      std::fprintf(stderr, "no typology or no student in the generated base\n");
      code = 1;
    }
    if (code == 0) {
      std::printf("ModifierCouleur of a typology over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
                  couleur.Durees.size(), couleur.Centile(0.50), couleur.Centile(0.99));
      std::printf("absence merge of three periods over loopback, %zu calls: p50 %.1f us, p99 %.1f us\n",
                  fusion.Durees.size(), fusion.Centile(0.50), fusion.Centile(0.99));
    }
  }
  FicheNetClient = nullptr;
  module.Remplacer();
  LibererEtVider(EcranClientNouveau);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  FenetrePrincipaleSvcW = nullptr;
  ProcCreerLiensClient = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  utilisateurs = nullptr;
  DesinstallerLiensBaseUtilisateurs();
  ListeNetBases().Vider();
  ListeNetBases().SetInstanciateurBase(nullptr);
  serveur.reset();
  TCmdLine::DefinirParametres(std::vector<Chaine>{});
  DefinirDossiersRegistre({}, {});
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
