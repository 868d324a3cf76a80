/*
 * Carries calls and events between the network data module and one client component. The
 * constructor binds a callback to the component's events; each callback looks up its field in
 * `Evenements` when it runs, converts the arguments where the two sides differ, and gives a fixed
 * answer when the field is unset. FConnecte joins the connection, disconnection and switch-off
 * callbacks, so that an ending is told once whichever of them comes first. The functions at the
 * end make the component, wrap it in a link that owns it and, for the data link, also make it
 * known as the application's data client.
 */
#include "startup/LiensClientComposant.h"

#include "foundation/object/Possede.h"
#include "app/system/InformationApplication.h"
#include "app/system/Version.h"
#include "foundation/serial/Streams.h"
#include "platform/text/Encodings.h"

namespace {
// The bytes left in AFlux from its start; false without a stream or when
// it does not read whole.
bool LireTout(TStream* AFlux, std::vector<uint8_t>& AOctets) {
  // The position is put back to the start, so what was read before does not matter. A size of 0
  // succeeds without a Read, as an empty vector may have no data pointer; a short read gives
  // false, with AOctets already resized.
  if (!AFlux) return false;
  const int64_t taille = AFlux->GetSize();
  if (taille < 0) return false;
  AOctets.resize(static_cast<size_t>(taille));
  AFlux->SetPosition(0);
  return taille == 0 || AFlux->Read(AOctets.data(), taille) == taille;
}
}  // namespace

TLienClientComposant::TLienClientComposant(TPossede<TMvClient> AComposant)
    : FComposant(std::move(AComposant)) {
  // The callbacks keep `this` and a reference to `Evenements`, so the link must stay at one
  // address: it is neither copied nor moved, and the functions below make it on the heap.
  LierEvenements();
}

TLienClientComposant::~TLienClientComposant() {
  // No event reaches this link while its component goes.
  Evenements = {};
  // Switching off may still run the bound callbacks; they find empty fields and tell nobody. The
  // component is then destroyed before `Evenements`, which belongs to the base class, so the
  // reference they hold stays valid to the end.
  if (FComposant) FComposant->Desactiver(MDA_Silencieux, 0, true);
}

void TLienClientComposant::SetNomApplication(const Chaine& ANom) { FComposant->SetNomApplication(plat::ToUtf8(ANom)); }

void TLienClientComposant::DemanderStream(TypeGenreStream AGenre) {
  // Without a TCP socket the request is dropped and the caller is not told.
  if (TCommunicationTcpClient* tcp = FComposant->SocketTcp()) FComposant->DemanderStream(tcp->DuClient(), AGenre);
}

bool TLienClientComposant::DemanderIdentification(const TypeLoginCrypte& ALogin,
                                                  const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                                  const TypeLoginCrypte& ALoginEtendu,
                                                  const TypeMotDePasseCrypte& AMotDePasse) {
  // True says only that the request was passed to the component, not that the login was accepted:
  // that comes through SurReponseLogin.
  if (!FComposant->ActifTcp()) return false;
  FComposant->DemanderIdentification(FComposant->IdentClient(), ALogin, AMotDePasseEtendu, ALoginEtendu, AMotDePasse);
  return true;
}

void TLienClientComposant::SignalerDeconnexion() {
  if (!FConnecte) return;
  // Cleared before the handler runs: if the handler switches the link off, the nested call stops
  // at the test above and the ending is not told twice.
  FConnecte = false;
  if (Evenements.SurDeconnexionServeur) Evenements.SurDeconnexionServeur(FComposant->IdentClient(), 0);
}

void TLienClientComposant::LierEvenements() {
  TMvClient& c = *FComposant;
  TEvenementsLienClient& e = Evenements;
  c.SurConnexionServeur = [this, &e](TMvClientServeur&) {
    // Set before the handler, so that a link taken down inside it still tells its disconnection.
    FConnecte = true;
    if (e.SurConnexionServeur) e.SurConnexionServeur(FComposant->IdentClient(), 0);
    // The handler may have taken the link down.
    if (FComposant->ActifTcp()) FComposant->DemanderIdentConnexion(0);
  };
  c.SurDeconnexionServeur = [this](TMvClientServeur&) { SignalerDeconnexion(); };
  c.SurCommunicationPrete = [&e](TMvClientServeur&, int32_t AIdent) {
    if (e.SurCommunicationPrete) e.SurCommunicationPrete(AIdent);
  };
  c.DeconnexionApplicatif = [&e](TMvClientServeur&, int32_t AIdent, TypeModeDeconnexionApplicatif ACause,
                                 double AParametre) {
    if (e.DeconnexionApplicatif) e.DeconnexionApplicatif(AIdent, ACause, TDateTime(AParametre));
  };
  c.SurDesactivationTcp = [this, &e](TMvClientServeur&) {
    // The switch-off is told first, then the disconnection if one is still due; a later
    // SurDeconnexionServeur finds FConnecte false and adds nothing.
    if (e.SurDesactivationTcp) e.SurDesactivationTcp();
    SignalerDeconnexion();
  };
  c.SurReceptionHostServeur = [&e](TMvClient&, int32_t AIdent, const TypeEnvoiHostServeur& AHost) {
    // With no field set the answer is true; otherwise the handler's own answer goes back to the
    // component.
    return !e.SurReceptionHostServeur || e.SurReceptionHostServeur(AIdent, AHost);
  };
  c.RemplirHost = [&e](TMvClient&, int32_t AIdent, TypeEnvoiHostClient& AHost) {
    if (e.RemplirHost) e.RemplirHost(AIdent, AHost);
  };
  // The module checks the user's rights on the profile logged into: the
  // server profile in use.
  c.SurReponseLogin = [this, &e](int32_t AIdent, uint8_t AGenre, uint32_t AUtilisateur, uint32_t,
                                 TypeStatutConnection AStatut, auto AResultat) {
    if (e.SurReponseLogin)
      e.SurReponseLogin(AIdent, AGenre, AUtilisateur, FComposant->IdentProfilServeur(), AStatut,
                        static_cast<uint8_t>(AResultat));
  };
  // Unset, the component's own check decides: the program's version on
  // three numbers.
  c.OnVerifierVersionServeur = [&e](TypeVersion& AVersion) {
    if (e.OnVerifierVersionServeur) return e.OnVerifierVersionServeur(AVersion);
    const TRef<IInformationApplication> info = InformationApplication();
    // Without application information the answer is false, as for a version that differs.
    return info && VersionsEgales(info->GetVersion(), AVersion, 3);
  };
  c.SurPreparerStream = [&e](TMvClientServeur&, TStream* AFlux, uint8_t AGenre, uint8_t AGenreUtilisateur,
                             uint32_t AIdentUtilisateur) {
    if (!AFlux || !e.SurPreparerStream) return false;
    std::vector<uint8_t> octets;
    if (!e.SurPreparerStream(octets, AGenre, AGenreUtilisateur, AIdentUtilisateur)) return false;
    const auto taille = static_cast<int64_t>(octets.size());
    // An empty result counts as prepared and writes nothing; a partial write gives false.
    return taille == 0 || AFlux->Write(octets.data(), taille) == taille;
  };
  c.SurLireStream = [&e](TMvClientServeur&, TStream* AFlux, uint8_t AGenre, uint8_t AGenreUtilisateur,
                         uint32_t AIdentUtilisateur) {
    if (!e.SurLireStream || !AFlux) return false;
    // The component's inflated stream is in memory: handed on where it lies.
    if (const auto* m = dynamic_cast<const TMemoryStream*>(AFlux))
      return e.SurLireStream(TOctetsFlux(m->Memory(), static_cast<size_t>(AFlux->GetSize())), AGenre,
                             AGenreUtilisateur, AIdentUtilisateur);
    // Another kind of stream is first copied whole; the copy lives until the handler returns,
    // which is as long as the bytes are promised to it.
    std::vector<uint8_t> octets;
    if (!LireTout(AFlux, octets)) return false;
    return e.SurLireStream(octets, AGenre, AGenreUtilisateur, AIdentUtilisateur);
  };
  c.SurProgressionStream = [&e](TMvClientServeur&, uint8_t AGenre, uint32_t ATaille, uint32_t ARecus) {
    // The component gives the size, then the bytes received; the field takes the position, then
    // the size. A call with 100 and 40 arrives as 40 of 100.
    if (e.SurProgressionStream)
      e.SurProgressionStream(AGenre, static_cast<int32_t>(ARecus), static_cast<int32_t>(ATaille));
  };
  c.SurChangementModeExclusif = [&e](TMvClientServeur&, bool AOn, TypeGenreProcess AGenre, int32_t AIdent,
                                     bool AValider, TypeActionExclusive AAction, int32_t ADemandeur) {
    if (e.SurChangementModeExclusif) e.SurChangementModeExclusif(AOn, AGenre, AIdent, AValider, AAction, ADemandeur);
  };
  c.SurReponseDemandeModeExclusif = [&e](TMvClient&, bool ARetour) {
    if (e.SurReponseDemandeModeExclusif) e.SurReponseDemandeModeExclusif(ARetour);
  };
  c.OnReceptionMessage = [&e](TypeMessageStr& AMessage) {
    // An unset field answers false: the message was not handled here.
    return e.OnReceptionMessage && e.OnReceptionMessage(AMessage);
  };
  c.TraiterOrdreModif = [&e](TMvClient&, const uint8_t* AParametre, uint32_t ATaille) {
    if (e.TraiterOrdreModif) e.TraiterOrdreModif(AParametre, ATaille);
  };
  c.TraiterDebutRequete = [&e](TMvClient&) {
    if (e.TraiterDebutRequete) e.TraiterDebutRequete();
  };
  c.TraiterFinRequete = [&e](TMvClient&) {
    if (e.TraiterFinRequete) e.TraiterFinRequete();
  };
  c.SetSurErreurSocketTcp([&e](TMvClientServeur&, int ACode, TErrorEvent AEvenement) {
    int32_t code = ACode;
    if (e.SurErreurSocketTcp) e.SurErreurSocketTcp(AEvenement, code);
  });
  // Only the sender and the request number go on; the field has no place for the payload.
  c.ExecuterRequete = [&e](TMvClientServeur&, int32_t AEmetteur, uint32_t ARequete, uint32_t, const uint8_t*,
                           uint32_t) {
    if (e.ExecuterRequete) e.ExecuterRequete(AEmetteur, static_cast<int32_t>(ARequete));
  };
}

std::unique_ptr<ILienClient> CreerLienClientDonnees(plat::EventLoop* ABoucle) {
  auto composant = CreerPossede<TMvClientDonnees>(u"49300", u"49300", ABoucle);
  // Done before the move, after which `composant` would be empty and get() would give null.
  DefinirClientDonneesApplication(composant.get());
  return std::make_unique<TLienClientComposant>(std::move(composant));
}

std::unique_ptr<ILienClient> CreerLienClientControleur(plat::EventLoop* ABoucle) {
  return std::make_unique<TLienClientComposant>(CreerPossede<TMvClient>(u"49300", u"49300", ABoucle));
}

void CreerLiensClientComposant(std::unique_ptr<ILienClient>& AClientDonnees,
                               std::unique_ptr<ILienClient>& AClientControleur) {
  // A link already held by either reference is destroyed when the new one is assigned.
  AClientDonnees = CreerLienClientDonnees();
  AClientControleur = CreerLienClientControleur();
}
