/*
 * Plays a whole client against a server under test, on the caller's event loop. The constructor
 * installs handlers on the link, and each successful answer sends the next request:
 * identification, then authentication, then login. Loguer therefore only sends the first request
 * and pumps the loop until a status settles. Connecter must succeed first, because the requests
 * carry the connection ident it waits for. Stream reading goes through the component, unless
 * CapterBlocsStream has taken over its orders.
 */
#include "peers/testing/ClientEssai.h"

#include <chrono>

#include "foundation/object/Possede.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace TestPairs {

namespace {
// Copied byte by byte because a field inside an order need not be aligned for a 32-bit read; the
// value is taken in the machine's byte order.
uint32_t LireCardinal(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
}  // namespace

TClientEssai::TClientEssai(plat::EventLoop& ABoucle, uint16_t APort) : Boucle(ABoucle) {
  Utilisateurs.CreerBase();
  auto lien = std::make_unique<TCommunicationTcpClient>(ABoucle);
  lien->AdresseDistant = u"127.0.0.1";
  lien->PortDistant = plat::Format(u"%d", {static_cast<int>(APort)});
  lien->GenreApplication = GP_ServiceWeb;
  lien->OnVerifierVersionServeur = [](TCommunicationTcpClient&, TypeVersion& v) {
    return v.NoVersion == 8 && v.NoSousVersion == 0 && v.NoRelease == 6 && v.NoSousRelease <= 7;
  };
  lien->OnRemplirInfosHostClient = [](TCommunicationIp&, int32_t, TypeEnvoiHostClient& h) {
    h.Genre = GP_ServiceWeb;
    h.Host = TypeChaineCourte31Ansi(u"poste-essai");
  };
  lien->OnReceptionHostServeur = [this](TCommunicationIp&, int32_t, const TypeEnvoiHostServeur& h) {
    Host = h;
    HostRecu = true;
    return true;
  };
  // The plain pointer is taken before the link moves into the component; after that move the local
  // pointer is null, and the handlers use this one.
  Lien = lien.get();
  Interlocuteur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(&Composant), 0);
  Composant.SetSocketTcp(std::move(lien));
  Lien->OnReceptionDebutRequete = [this](TCommunicationTcpClient&) { Recus.push_back("CM_DEBUT_REQUETE"); };
  Lien->OnReceptionFinRequete = [this](TCommunicationTcpClient&) { Recus.push_back("CM_FIN_REQUETE"); };
  Lien->ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange&,
                                     const Chaine& ANom, int32_t, const uint8_t* ABuffer, uint32_t ATaille) {
    // Recus also receives the begin and end marks of requests, so its indexes do not match those
    // of OrdresPousses. The bytes are copied to outlive the call.
    Recus.push_back(plat::ToUtf8(ANom));
    OrdresPousses.emplace_back(ABuffer, ABuffer + ATaille);
  };
  Lien->DefinirOrdreReseau(
      CM_REPONDRE_IDENTIFICATION, u"CM_REPONDRE_IDENTIFICATION", 82, 582,
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t n) {
        if (n <= 84) return true;
        StatutIdentification = p[80];
        if (p[80] != 0) return true;
        IdentUtilisateur = LireCardinal(p + 4);
        // As the client component does: only the size counts, so that a
        // wrong password is told by the authentication answer.
        TClassCryptageClientServeur c;
        c.FGenreCryptage = Genre_Cryptage_AES;
        c.FClef = Cle();
        c.FAction = Action_Decryptage;
        c.InitialiserFluxATraiter(p + 82, n - 82);
        std::vector<uint8_t> defi(c.DimensionDuFluxResultat());
        // Stopping here leaves StatutIdentification at 0, which does not end the wait in Loguer:
        // it then runs to its time limit.
        if (defi.size() != 16) return true;
        c.TraiterLeFlux(defi.data());
        TypeChallenge challenge;
        std::copy(defi.begin(), defi.end(), challenge.begin());
        Lien->DemanderAuthentification(Lien->IdentClient(), challenge, FLogin, FMotDePasse, FEtendu,
                                       FMotDePasseEtendu);
        return true;
      });
  Lien->DefinirOrdreReseau(
      CM_REPONDRE_AUTHENTIFICATION, u"CM_REPONDRE_AUTHENTIFICATION", 162, 662,
      [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t n) {
        StatutAuthentification = p[0];
        if (p[0] != 0) return true;
        const uint32_t taille = LireCardinal(p + 156);
        // The announced size must fit in what follows offset 160: an order of 300 bytes can hold a
        // block of 140 at most.
        if (taille > n - 160) return true;
        std::vector<uint8_t> bloc;
        TClassCryptageClientServeur c;
        if (!c.Decrypter(Cle(), p + 160, taille, bloc) || bloc.size() != 122) return true;
        TypeChaineCourte60 texte;
        std::memcpy(&texte, bloc.data(), sizeof texte);
        // Both directions switch to the key just received before the login is requested, so that
        // request already travels under it.
        Lien->InfosFluxEmission = Lien->InfosFluxReception = {GenreTrameCryptee, texte.EnChaine()};
        TramesCryptees = true;
        Lien->DemanderLogin(Host.IdentProfilServeur, Lien->IdentClient(), DemandeModif);
        return true;
      });
  Lien->DefinirOrdreReseau(CM_REPONDRE_LOGIN, u"CM_REPONDRE_LOGIN", 2, 2,
                           [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                  uint32_t) {
                             // ResultatLogin comes from an unsigned byte, so any answer makes it 0
                             // or more and ends the wait in Loguer, whatever the status.
                             StatutLogin = p[0];
                             ResultatLogin = p[1];
                             return true;
                           });
}

// Computed at each use from the login and password Loguer stored last, so a new login changes the
// key without further steps.
Chaine TClientEssai::Cle() const {
  return CleAuthentification(ConvertirLoginCrypteEnChaine(FLogin), ConvertirMotDePasseCrypteEnChaine(FMotDePasse),
                             u"", u"");
}

TClientEssai::~TClientEssai() {
  // The component is shut down first, while the interlocutor built over it and the members its
  // handlers write to still exist.
  Composant.Desactiver(MDA_Aucun, 0, true);
  Liberer(Interlocuteur);
}

bool TClientEssai::Attendre(const std::function<bool()>& AFin) {
  return Boucle.RunUntil(AFin, std::chrono::seconds(20));
}

bool TClientEssai::Connecter() {
  if (!Composant.Activer(2)) return false;
  if (!Attendre([&] { return Lien->Connecte(); })) return false;
  Lien->DemanderIdentConnexion(0);
  // The ident and the host information come through separate callbacks, so both are awaited; an
  // ident of 0 means none yet.
  return Attendre([&] { return Lien->IdentClient() != 0 && HostRecu; });
}

bool TClientEssai::Loguer(const Chaine& ALogin, const Chaine& AMotDePasse, uint32_t AIdentProfil) {
  ConvertirChaineEnLoginCrypte(FLogin, ALogin);
  ConvertirChaineEnLoginCrypte(FEtendu, u"");
  ConvertirChaineEnMotDePasseCrypte(FMotDePasse, AMotDePasse);
  ConvertirChaineEnMotDePasseCrypte(FMotDePasseEtendu, u"");
  // The authentication handler takes the profile from Host when it requests the login, so the
  // server's own value is replaced here.
  Host.IdentProfilServeur = AIdentProfil;
  // Without this reset, a second login would end at once on the results of the first.
  StatutIdentification = StatutAuthentification = StatutLogin = ResultatLogin = -1;
  Lien->DemanderIdentification(Lien->IdentClient(), FLogin, FEtendu);
  // True also after a refusal: an authentication status of 3 ends the wait with ResultatLogin
  // still at -1, so callers must read the statuses.
  return Attendre([&] {
    return ResultatLogin >= 0 || StatutIdentification > 0 || StatutAuthentification > 0;
  });
}

TRef<IResultat> TClientEssai::RecupererBaseUtilisateurs(bool APartielle) {
  TPossede<TCommandeRecupererBaseUtilisateurs> ordre(Creer<TCommandeRecupererBaseUtilisateurs>(APartielle));
  TRef<IResultat> r;
  ordre->SetInterlocuteur(Interlocuteur);
  Interlocuteur->SetIdentConnexion(Lien->IdentClient());
  ordre->Executer(&TComportementSynchrone::Classe, 0, r);
  // A nil result means success; only then is the stream loaded, and with the same partial flag as
  // the request.
  if (!r && ordre->Flux()) Utilisateurs.LireDepuisStream(ordre->Flux(), APartielle);
  return r;
}

bool TClientEssai::LireStream(uint8_t AGenre, std::vector<uint8_t>& AOctets) {
  bool fini = false, lu = false;
  Composant.SurLireStream = [&](TMvClientServeur&, TStream* AFlux, uint8_t, uint8_t, uint32_t) {
    AOctets.assign(static_cast<size_t>(AFlux->GetSize()), 0);
    AFlux->SetPosition(0);
    if (!AOctets.empty()) AFlux->Read(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    fini = lu = true;
    return true;
  };
  Composant.SurStreamRefuse = [&](TMvClientServeur&, TStream*, uint8_t, uint8_t, uint32_t) {
    fini = true;
    return true;
  };
  Composant.DemanderStream(Lien->DuClient(), AGenre);
  // A refusal and a timeout both leave lu false, so the caller cannot tell them apart.
  Attendre([&] { return fini; });
  // The handlers capture locals by reference and must be removed before returning, or a later
  // stream would write to dead variables.
  Composant.SurLireStream = nullptr;
  Composant.SurStreamRefuse = nullptr;
  return lu;
}

void TClientEssai::CapterBlocsStream(
    uint32_t& ATaille,
    std::function<void(const TypeEnteteEnvoiStream& AEntete, const uint8_t* AOctets, uint32_t ATailleOrdre)> ABloc) {
  // ATaille is held by reference and must outlive these handlers, which nothing here removes.
  Lien->DefinirOrdreReseau(CM_STREAM_PRET, u"CM_STREAM_PRET", 8, 8,
                           [&ATaille](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                      uint32_t n) {
                             TypeInfosStream i;
                             LireEnregistrement(p, n, i);
                             ATaille = static_cast<uint32_t>(i.TailleStream);
                             return true;
                           });
  Lien->DefinirOrdreReseau(CM_ENVOYER_STREAM, u"CM_ENVOYER_STREAM", 0, TailleMaxTrame,
                           [ABloc = std::move(ABloc)](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                      const uint8_t* p, uint32_t n) {
                             TypeEnteteEnvoiStream e;
                             LireEnregistrement(p, n, e);
                             // The block starts after a 5-byte header while n counts the whole
                             // order: for n = 1005, 1000 bytes follow.
                             ABloc(e, p + 5, n);
                             return true;
                           });
}

// Only sends the request; the block arrives on a later turn of the loop, so the caller must pump
// it.
void TClientEssai::DemanderBloc(uint32_t APosition, uint32_t ALongueur) {
  TypeDemandeStreamSuivant d;
  d.PositionStream = APosition;
  d.Longueur = ALongueur;
  const auto p = EcrireEnregistrement(d);
  Lien->EnvoyerOrdre(Lien->DuClient(), CM_DEMANDER_STREAM_SUIVANT, p.data(), p.size());
}

}  // namespace TestPairs
