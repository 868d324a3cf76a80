#include "programs/zvservicesweb/Demonstration.h"

#include <cstdio>
#include <utility>

#include "app/crypto/Brouillage.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/FenetreSvcW.h"
#include "startup/FicheNetClient.h"
#include "startup/TerminalServiceWeb.h"
#include "startup/LiensClientComposant.h"
#include "app/system/LigneDeCommande.h"
#include "peers/BaseDemonstration.h"
#include "peers/ServeurDemonstration.h"
#include "platform/system/ServiceManager.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"
#include "screens/EcrClientNouveau.h"
#include "webservice/module/EcrSvcWPrincipal.h"

namespace {
constexpr const char16_t* KAdresseDemonstration = u"127.0.0.1";

// A password as the client keeps it (and compares it).
Chaine CommeGarde(const Chaine& ATexte) {
  TypeMotDePasseCrypte m;
  ConvertirChaineEnMotDePasseCrypte(m, ATexte);
  return ConvertirMotDePasseCrypteEnChaine(m);
}

Chaine LoginCommeGarde(const Chaine& ATexte) {
  TypeLoginCrypte l;
  ConvertirChaineEnLoginCrypte(l, ATexte);
  return ConvertirLoginCrypteEnChaine(l);
}

// The credentials as the client keeps them, which its HTTP clients send.
TypeIdentifiantsDemoSvcW CommeEnvoyes(const TypeIdentifiantsDemoSvcW& A) {
  return {LoginCommeGarde(A.Login), CommeGarde(A.MotDePasse), A.ReglageMotDePasse};
}
TypeUtilisateursDemoSvcW CommeEnvoyes(TypeUtilisateursDemoSvcW A) {
  A.Administrateur = CommeEnvoyes(A.Administrateur);
  A.Utilisateur = CommeEnvoyes(A.Utilisateur);
  return A;
}

bool MemesIdentifiants(const Chaine& ALogin, const Chaine& AMotDePasse, const TypeIdentifiantsServeurDemo& AUtilisateur) {
  return LoginCommeGarde(ALogin) == LoginCommeGarde(AUtilisateur.Login) &&
         CommeGarde(AMotDePasse) == CommeGarde(AUtilisateur.MotDePasse);
}

// On a stream of the system journal, the line starts with its priority.
void Ecrire(const Chaine& ALigne, FILE* ASortie, TypeLigneTerminal AGenre = LT_Information) {
  const bool journal = plat::IsJournalStream(fileno(ASortie));
  std::fprintf(ASortie, "%s%s\n", journal ? PrioriteJournal(AGenre) : "", plat::ToUtf8(ALigne).c_str());
  std::fflush(ASortie);
}
}  // namespace

TDemonstrationServiceWeb::TDemonstrationServiceWeb(plat::EventLoop& ABoucle, TypeOptionsDemonstration AOptions)
    : FBoucle(ABoucle), FOptions(AOptions) {}

TDemonstrationServiceWeb::~TDemonstrationServiceWeb() {
  // The launch's procedures reach this object.
  ProcFenetresServiceWebCreees = nullptr;
  ProcCreerProduitNetClient = nullptr;
  Arreter();
  FCopieDeTravail.Remplacer();
}

TNetBase* TDemonstrationServiceWeb::CopieDeTravail() {
  if (!FCopieDeTravail) {
    FCopieDeTravail = CreerPossede<TNetBaseDemonstration>();
    // A base reads a stream at the version it writes.
    FCopieDeTravail->SetVersion(FCopieDeTravail->GetVersionEcriture(), false);
  }
  return FCopieDeTravail.get();
}

bool TDemonstrationServiceWeb::Demarrer(Chaine& AErreur) {
  TypeOptionsServeur o;
  o.Adresse = KAdresseDemonstration;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  o.Profil = FOptions.Profil;
  // The profile's two demonstration users are those of the web service's
  // settings.
  const TypeUtilisateursDemoSvcW utilisateurs = LireUtilisateursDemoSvcW();
  o.UtilisateursDemo.Administrateur = {utilisateurs.Administrateur.Login, utilisateurs.Administrateur.MotDePasse};
  o.UtilisateursDemo.Utilisateur = {utilisateurs.Utilisateur.Login, utilisateurs.Utilisateur.MotDePasse};
  FUtilisateursServeur = o.UtilisateursDemo;
  // The web service opens while the base is generated.
  o.BaseEnArrierePlan = true;
  FServeur = std::make_unique<TServeurDemonstration>(FBoucle, o);
  Chaine derniere;
  FServeur->SurJournal = [&derniere](const Chaine& ALigne) { derniere = ALigne; };
  const bool ok = FServeur->Demarrer();
  FServeur->SurJournal = nullptr;
  if (FOptions.Journal) FServeur->SurJournal = [](const Chaine& ALigne) { Ecrire(ALigne, stderr); };
  if (!ok) {
    AErreur = u"Le serveur de données de démonstration ne démarre pas : " + derniere;
    FServeur.reset();
  }
  return ok;
}

void TDemonstrationServiceWeb::Arreter() {
  if (FServeur) FServeur->Arreter();
  FServeur.reset();
}

void TDemonstrationServiceWeb::DonnerLogin(const Chaine& ALogin, const Chaine& AMotDePasse) {
  if (FServeur && !MemesIdentifiants(ALogin, AMotDePasse, FUtilisateursServeur.Administrateur) &&
      !MemesIdentifiants(ALogin, AMotDePasse, FUtilisateursServeur.Utilisateur)) {
    // Another login: one more user who does not administer the profile.
    const TypeUtilisateursDemonstration& n = FServeur->UtilisateursDemonstration();
    AjouterUtilisateurServeur(FServeur->Utilisateurs(), ALogin, AMotDePasse, n.Groupe, n.Profil);
  }
  if (!EcranClientNouveau) return;
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, ALogin);
  ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, AMotDePasse);
}

uint16_t TDemonstrationServiceWeb::PortTcp() const { return FServeur ? FServeur->PortTcp() : 0; }

std::vector<Chaine> TDemonstrationServiceWeb::ParametresDirects(std::vector<Chaine> AParametres) const {
  for (Chaine p : {Chaine(u"-SA"), Chaine(KAdresseDemonstration), Chaine(u"-ST"),
                   plat::FromUtf8(std::to_string(PortTcp()))})
    AParametres.push_back(std::move(p));
  return AParametres;
}

Chaine TDemonstrationServiceWeb::LigneTerminal() const {
  return u"Serveur de données de démonstration : " + Chaine(KAdresseDemonstration) + u":" +
         plat::FromUtf8(std::to_string(PortTcp()));
}

std::unique_ptr<TDemonstrationServiceWeb> PreparerLancementServiceWeb(plat::EventLoop& ABoucle,
                                                                      const TypeOptionsDemonstration& AOptions,
                                                                      int argc, char** argv, bool& AEchec) {
  AEchec = false;
  ProcCreerLiensClient = CreerLiensClientComposant;
  // The demonstration is private unless the operator names an address.
  const Chaine adresse = !AOptions.AdresseHttp.empty() ? AOptions.AdresseHttp
                         : AOptions.Demo                ? Chaine(KAdresseDemonstration)
                                                        : Chaine();
  ProcFenetresServiceWebCreees = [port = AOptions.PortHttp, adresse] {
    if (!FicheSvcWPrincipal) return;
    FicheSvcWPrincipal->SetEcouteExecution(port, plat::ToUtf8(adresse));
    // The port opens at once and stays while the base is loaded and while
    // the data server is away: the documents are served, a SOAP call is
    // told to come back later.
    FicheSvcWPrincipal->EcouterAvantDemarrage();
  };
  if (!AOptions.Demo) return nullptr;
  std::vector<Chaine> parametres;
  for (int i = 0; i < argc; ++i) parametres.push_back(plat::FromUtf8(argv[i]));
  auto demo = std::make_unique<TDemonstrationServiceWeb>(ABoucle, AOptions);
  // The working copy: the program's product base, made by its base
  // instanciator; over the base of rooms and subjects, a base of that kind,
  // unless the program was given its own net base.
  if (AOptions.Profil.empty() && !ProcCreerProduitNetClient)
    ProcCreerProduitNetClient = [d = demo.get()] {
      auto p = std::make_unique<TProduitNetClientServiceWeb>();
      p->NetBaseCourante = [d] { return d->CopieDeTravail(); };
      return std::unique_ptr<IProduitNetClient>(std::move(p));
    };
  Chaine serveurDonne, erreur;
  if (!TCmdLine::ValeurParam(u"ST", serveurDonne)) {
    if (!demo->Demarrer(erreur)) {
      Ecrire(erreur, stderr, LT_Erreur);
      AEchec = true;
      return nullptr;
    }
    TCmdLine::DefinirParametres(demo->ParametresDirects(parametres));
    Ecrire(demo->LigneTerminal(), stdout);
  } else {
    // A data server run apart may go away and come back: it is waited for.
    DefinirRepriseSansService(true);
  }
  ProcFenetresServiceWebCreees = [d = demo.get(), ecoute = std::move(ProcFenetresServiceWebCreees)] {
    ecoute();
    // The documents are served at once, while the base is made and
    // loaded; the service itself starts once it is loaded.
    if (FicheSvcWPrincipal) FicheSvcWPrincipal->EcouterAvantDemarrage();
    const TypeUtilisateursDemoSvcW utilisateurs = LireUtilisateursDemoSvcW();
    d->DonnerLogin(utilisateurs.Service().Login, utilisateurs.Service().MotDePasse);
    // What a client must send: as the client keeps them.
    const TypeUtilisateursDemoSvcW envoyes = CommeEnvoyes(utilisateurs);
    if (FicheSvcWPrincipal) {
      FicheSvcWPrincipal->SetUtilisateursDemo(envoyes);
    } else if (auto* f = dynamic_cast<TFicheSvcWPrincipalSansFenetre*>(FenetrePrincipaleSvcW)) {
      f->FDemarrerServeurHttp = [d, envoyes] {
        d->FBaseChargee = true;
        Ecrire(u"Base chargée", stdout);
        const auto ecrire = [](const TypeIdentifiantsDemoSvcW& AIdentifiants, TypeRoleDemoSvcW ARole) {
          const TypeLignesIdentifiantsDemoSvcW l = LignesIdentifiantsDemoSvcW(AIdentifiants, ARole);
          Ecrire(SecretsAffichables() ? l.Terminal : l.SansMotDePasse, stdout);
        };
        ecrire(envoyes.Service(), RDS_Service);
        ecrire(envoyes.Autre(), envoyes.ServiceAdministrateur ? RDS_NonAdministrateur : RDS_Administrateur);
      };
      f->FArreterServeurHttp = [d] {
        if (!std::exchange(d->FBaseChargee, false)) return;
        Ecrire(u"Base fermée", stdout);
      };
    }
  };
  return demo;
}
