#include "peers/ServeurDemonstration.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/system/InformationApplication.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "peers/ServiceFichierExterneServeur.h"
#include "platform/text/Text.h"
#include "services/ProxiesServicesLocauxZV.h"

namespace {
// The name of a product base generated in memory.
constexpr const char16_t* KNomBaseEnMemoire = u"Demonstration.ztv";
}  // namespace

std::optional<TypeOptionsServeur> LireOptionsServeur(const std::vector<std::string>& AArguments, Chaine& AErreur) {
  TypeOptionsServeur o;
  struct TOption {
    const char* Nom;
    Chaine TypeOptionsServeur::*Valeur;
  };
  static const TOption avecValeur[] = {{"--adresse", &TypeOptionsServeur::Adresse},
                                       {"--port-tcp", &TypeOptionsServeur::PortTcp},
                                       {"--port-udp", &TypeOptionsServeur::PortUdp},
                                       {"--dossier", &TypeOptionsServeur::Dossier},
                                       {"--base", &TypeOptionsServeur::BaseProduit},
                                       {"--profil", &TypeOptionsServeur::Profil}};
  for (size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& a = AArguments[i];
    if (a == "--demo") continue;
    if (a == "--journal") {
      o.Journal = true;
      continue;
    }
    if (a == "--graine") {
      if (i + 1 >= AArguments.size()) {
        AErreur = u"Valeur manquante pour --graine";
        return std::nullopt;
      }
      const std::string& v = AArguments[++i];
      if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) {
        AErreur = u"Graine illisible : " + plat::FromUtf8(v);
        return std::nullopt;
      }
      o.Graine = std::stoull(v);
      continue;
    }
    const TOption* option = nullptr;
    for (const TOption& x : avecValeur)
      if (a == x.Nom) option = &x;
    if (!option) {
      AErreur = u"Option inconnue : " + plat::FromUtf8(a);
      return std::nullopt;
    }
    if (i + 1 >= AArguments.size()) {
      AErreur = u"Valeur manquante pour " + plat::FromUtf8(a);
      return std::nullopt;
    }
    o.*(option->Valeur) = plat::FromUtf8(AArguments[++i]);
  }
  if (o.PortUdp == u"aucun") o.PortUdp.clear();
  // The command line's demonstration base is the school's.
  if (o.BaseProduit.empty() && o.Profil.empty()) o.Profil = u"ecole";
  if (o.BaseProduit.empty() && !ProfilDeNom(o.Profil)) {
    AErreur = u"Profil inconnu : " + o.Profil + u" (ecole ou universite)";
    return std::nullopt;
  }
  return o;
}

TServeurDemonstration::TServeurDemonstration(plat::EventLoop& ABoucle, TypeOptionsServeur AOptions)
    : FBoucle(ABoucle), FOptions(std::move(AOptions)) {}

struct TServeurDemonstration::TypeBasePreparee {
  // Freed in this order: the net base before the product base it persists.
  TPossede<TBaseXiZV> Xi;
  TPossede<TNetBaseZV> Net;
  Chaine Erreur;
};

TServeurDemonstration::~TServeurDemonstration() {
  // The generation's result, posted or not, is dropped.
  FVivant.reset();
  if (FGeneration.joinable()) FGeneration.join();
  FControleur.reset();
  FServeur.reset();
  FProxies.PublierProxiesProduit(nullptr);  // before the list goes with its base
  FBase.Remplacer();  // after the servers that read it
  FNetBaseProduit.Remplacer();  // before the product base it persists
  FBaseXiProduit.Remplacer();
}

TNetBase* TServeurDemonstration::BaseServie() const {
  if (FNetBaseProduit) return FNetBaseProduit.get();
  return FBase.get();
}

bool TServeurDemonstration::PreparerBaseProduit() {
  const Chaine& nom = FOptions.BaseProduit;
  try {
    FBaseXiProduit = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    FNetBaseProduit.Remplacer(Creer<TNetBaseZV>(0, FBaseXiProduit.get(), 0));
    TRef<IErreur> e;
    FNetBaseProduit->LireBaseDepuisFichiers(nom, GOF_LectureSeule, e);
    FNetBaseProduit->FermerFichiers();
    if (e) Journaliser(u"Base lue avec des erreurs : " + e->GetMessage());
    Journaliser(u"Base lue : " + nom);
  } catch (const std::exception& x) {
    Journaliser(u"Base impossible à lire : " + nom + u" : " + plat::FromUtf8(x.what()));
    FNetBaseProduit.Remplacer();
    FBaseXiProduit.Remplacer();
    return false;
  }
  return true;
}

bool TServeurDemonstration::PreparerBaseGeneree() {
  namespace fs = std::filesystem;
  const std::optional<TypeProfilBase> profil = ProfilDeNom(FOptions.Profil);
  if (!profil) {
    Journaliser(u"Profil inconnu : " + FOptions.Profil);
    return false;
  }
  const fs::path chemin = fs::path(plat::ToUtf8(FOptions.Dossier)) / "Demonstration.ztv";
  const Chaine nom = FOptions.Dossier.empty() ? Chaine(KNomBaseEnMemoire) : plat::FromUtf8(chemin.string());
  try {
    FBaseXiProduit = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
    FNetBaseProduit.Remplacer(Creer<TNetBaseZV>(0, FBaseXiProduit.get(), 0));
    if (!FOptions.Dossier.empty() && fs::exists(chemin)) {
      TRef<IErreur> e;
      FNetBaseProduit->LireBaseDepuisFichiers(nom, GOF_LectureSeule, e);
      FNetBaseProduit->FermerFichiers();
      if (e) Journaliser(u"Base lue avec des erreurs : " + e->GetMessage());
      Journaliser(u"Base lue : " + nom);
      return true;
    }
    const auto etape = [this](const Chaine& AEtape, int32_t ARang, int32_t ANombre) {
      if (!SurProgression) return;
      SurProgression(plat::Format(u"Génération de la base : %s (%d / %d)", {AEtape, ARang, ANombre}), ARang == 1);
    };
    GenererBaseProduit(FNetBaseProduit.get(), *profil, FOptions.Graine, etape);
    if (FOptions.Dossier.empty()) {
      FNetBaseProduit->SetNomBase(nom);
    } else {
      std::error_code ec;
      fs::create_directories(chemin.parent_path(), ec);
      EcrireBaseProduit(FNetBaseProduit.get(), nom);
      Journaliser(u"Base de démonstration écrite : " + nom);
    }
    Journaliser(u"Base de démonstration générée : profil " + FOptions.Profil);
  } catch (const std::exception& x) {
    Journaliser(u"Base impossible à générer : " + plat::FromUtf8(x.what()));
    FNetBaseProduit.Remplacer();
    FBaseXiProduit.Remplacer();
    return false;
  }
  return true;
}

void TServeurDemonstration::Journaliser(const Chaine& ATexte) {
  if (SurJournal) SurJournal(ATexte);
  if (FOptions.Journal) std::fprintf(stderr, "zvserveur: %s\n", plat::ToUtf8(ATexte).c_str());
}

void TServeurDemonstration::LancerGeneration(const TypeProfilBase& AProfil) {
  // Once the loop turns: the program's own start-up (its settings, its
  // windows, the web service's listening) has the processor meanwhile.
  FBoucle.Post([this, profil = AProfil, vivant = std::weak_ptr<bool>(FVivant)] {
    if (!vivant.expired()) DemarrerGeneration(profil);
  });
}

void TServeurDemonstration::DemarrerGeneration(const TypeProfilBase& AProfil) {
  FGeneration = std::thread([this, profil = AProfil, graine = FOptions.Graine, poster = FBoucle.GetPoster(),
                             vivant = std::weak_ptr<bool>(FVivant)] {
    // Everything made here stays on this thread until the loop takes it.
    auto base = std::make_shared<TypeBasePreparee>();
    try {
      base->Xi = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
      base->Net.Remplacer(Creer<TNetBaseZV>(0, base->Xi.get(), 0));
      GenererBaseProduit(base->Net.get(), profil, graine);
      base->Net->SetNomBase(KNomBaseEnMemoire);
    } catch (const std::exception& x) {
      base->Erreur = plat::FromUtf8(x.what());
      base->Net.Remplacer();
      base->Xi.Remplacer();
    }
    poster.Post([this, vivant, base] {
      if (!vivant.expired()) AdopterBase(*base);
    });
  });
}

void TServeurDemonstration::AdopterBase(TypeBasePreparee& ABase) {
  FGeneration.join();
  if (ABase.Net) {
    FBaseXiProduit = std::move(ABase.Xi);
    FNetBaseProduit = std::move(ABase.Net);
    Journaliser(u"Base de démonstration générée : profil " + FOptions.Profil);
  } else {
    Journaliser(u"Base impossible à générer : " + ABase.Erreur);
  }
  EquiperBaseProduit();
  // The stream is made on the loop: writing it reads the process's user
  // base (the copies of users), which belongs to the loop's thread.
  if (FServeur) FServeur->DonnerBase(FNetBaseProduit.get());
  if (SurBasePrete) SurBasePrete();
}

bool TServeurDemonstration::PreparerBase() {
  namespace fs = std::filesystem;
  if (!FOptions.BaseProduit.empty()) return PreparerBaseProduit();
  if (!FOptions.Profil.empty()) return PreparerBaseGeneree();
  if (FOptions.Dossier.empty()) {
    FBase.Remplacer(CreerBaseDemonstration(u"Demonstration.ztv"));
    return true;
  }
  const fs::path chemin = fs::path(plat::ToUtf8(FOptions.Dossier)) / "Demonstration.ztv";
  const Chaine nom = plat::FromUtf8(chemin.string());
  try {
    if (fs::exists(chemin)) {
      FBase = CreerPossede<TNetBaseDemonstration>();
      TRef<IErreur> e;
      FBase->LireBaseDepuisFichiers(nom, GOF_LectureSeule, e);
      FBase->FermerFichiers();
      Journaliser(u"Base lue : " + nom);
    } else {
      std::error_code ec;
      fs::create_directories(chemin.parent_path(), ec);
      FBase.Remplacer(CreerBaseDemonstration(nom));
      TRef<IErreur> e;
      FBase->EcrireBase(nullptr, e);
      FBase->FermerFichiers();
      if (e) throw Exception(e->GetMessage());
      Journaliser(u"Base de démonstration écrite : " + nom);
    }
  } catch (const std::exception& x) {
    Journaliser(u"Base impossible à préparer : " + plat::FromUtf8(x.what()));
    return false;
  }
  return true;
}

bool TServeurDemonstration::Demarrer() {
  FUtilisateurs.CreerBase();
  // A base generated in memory may be made on its own thread.
  std::optional<TypeProfilBase> enArrierePlan;
  if (FOptions.BaseEnArrierePlan && FOptions.BaseProduit.empty() && !FOptions.Profil.empty() &&
      FOptions.Dossier.empty()) {
    enArrierePlan = ProfilDeNom(FOptions.Profil);
    if (!enArrierePlan) {
      Journaliser(u"Profil inconnu : " + FOptions.Profil);
      return false;
    }
  } else if (!PreparerBase()) {
    return false;
  }
  TypeConfigurationServeur c;
  c.AdresseLocal = FOptions.Adresse;
  c.PortTcp = FOptions.PortTcp;
  c.Utilisateurs = &FUtilisateurs;
  c.Base = BaseServie();
  c.Journal = [this](const Chaine& t) { Journaliser(t); };
  FServeur = std::make_unique<TServeurDonnees>(FBoucle, c);
  EquiperBaseProduit();
  FBaseEnFichiers = FNetBaseProduit && (!FOptions.BaseProduit.empty() || !FOptions.Dossier.empty());
  FServeur->SurBaseModifiee = [this] { PrevoirEcriture(); };
  if (FBase)
    FBase->SurModification = [this](TNetXi* t, T_NetCommande k, uint32_t n) { FServeur->NoterModification(t, k, n); };
  // Before any client is heard (the loop has not turned yet).
  if (enArrierePlan) FServeur->AttendreBase(KNomBaseEnMemoire, VersionProduitZV());
  if (!FServeur->Demarrer()) return false;
  // A product base changes only through the server: its stream is ready
  // before the first client asks (or, made on its thread, once it is given).
  if (enArrierePlan)
    LancerGeneration(*enArrierePlan);
  else if (FNetBaseProduit) {
    if (SurProgression) SurProgression(u"Préparation du flux de la base pour ses clients", true);
    FServeur->PreparerFluxBase();
  }
  // The one server profile is the base served, on the port listened on:
  // what the controller lists and a client picks by name before it joins
  // the data server. No client is heard before the loop turns.
  TypeProfilServi profil;
  if (!FOptions.BaseProduit.empty()) profil = ProfilDeLaBase(FOptions.BaseProduit);
  profil.PortTcpEcoute = plat::FromUtf8(std::to_string(PortTcp()));
  FUtilisateursDemo = RemplirUtilisateursDemonstration(FUtilisateurs, profil, FOptions.UtilisateursDemo);
  if (FOptions.PortUdp.empty()) return true;
  FControleur = std::make_unique<TCommunicationUdpServeur>(FBoucle);
  FControleur->AdresseLocal = FOptions.Adresse;
  FControleur->PortLocal = FOptions.PortUdp;
  FControleur->HostServeur = [this] { return FServeur->HostServeur(); };
  try {
    if (!FControleur->Activer()) throw Exception(u"activation refusée");
  } catch (const std::exception& x) {
    Journaliser(u"Contrôleur impossible sur le port UDP " + FOptions.PortUdp + u" : " + plat::FromUtf8(x.what()));
    return false;
  }
  Journaliser(plat::Format(u"Contrôleur à l'écoute sur le port UDP %d", {static_cast<int>(PortUdp())}));
  return true;
}

void TServeurDemonstration::EquiperBaseProduit() {
  if (!FNetBaseProduit || FNetBaseProduit->ProxiesServicesLocaux()) return;
  // The served base's own services, over its working copy: its working
  // copy's list is this local list (it has no remote one).
  auto* liste = Creer<TProxiesServicesLocauxZV>(FBaseXiProduit.get(), FNetBaseProduit.get());
  // The files beside the base live in its folder; a base kept in memory
  // has none, and keeps no file.
  const bool enFichiers = !FOptions.BaseProduit.empty() || !FOptions.Dossier.empty();
  EquiperFichiersExternesServeur(liste, FBaseXiProduit.get(), enFichiers ? FNetBaseProduit->NomBase() : Chaine());
  FNetBaseProduit->SetProxiesServicesLocaux(liste);
  FProxies.PublierProxiesProduit(liste);
}

void TServeurDemonstration::PrevoirEcriture() {
  if (!FBaseEnFichiers) return;
  FEcritureDue = true;
  if (FEcriturePrevue) return;
  FEcriturePrevue = true;
  FBoucle.AddTimer(
      KDelaiEcriture,
      [this, vivant = std::weak_ptr<bool>(FVivant)] {
        if (vivant.expired()) return;
        FEcriturePrevue = false;
        EcrireSiModifiee();
      },
      false);
}

void TServeurDemonstration::EcrireSiModifiee() {
  if (!FEcritureDue || !FNetBaseProduit) return;
  FEcritureDue = false;
  // The net base's own writing: each file is first written whole beside
  // itself, so that a write cut short leaves the old base or the new one.
  TRef<IErreur> e;
  try {
    FNetBaseProduit->EcrireBase(nullptr, e);
    FNetBaseProduit->FermerFichiers();
  } catch (const std::exception& x) {
    Journaliser(u"Base impossible à écrire : " + FNetBaseProduit->NomBase() + u" : " + plat::FromUtf8(x.what()));
    return;
  }
  if (e) {
    Journaliser(u"Base écrite avec des erreurs : " + e->GetMessage());
    return;
  }
  ++FEcrituresBase;
  Journaliser(u"Base écrite : " + FNetBaseProduit->NomBase());
}

void TServeurDemonstration::Arreter() {
  EcrireSiModifiee();
  if (FControleur && FControleur->Actif()) FControleur->Desactiver(MDA_ArretFonctionServeur, false);
  if (FServeur) FServeur->Arreter();
}

uint16_t TServeurDemonstration::PortUdp() const {
  return FControleur && FControleur->Actif() ? FControleur->AdresseLiee().Port() : 0;
}
