#include "users/gestion/TGestionBaseUtilisateurs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/text/Encodings.h"
#include "platform/text/Format.h"

namespace {

constexpr int KTailleFinFlux = 27;  // reserved Cardinals after the memory data

// Frees a pair, the net base first (its tables are the working copy's
// persistence).
void LibererPaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) {
  if (ANetBase) {
    ANetBase->FermerBase();
    Liberer(ANetBase);
  }
  if (ABaseXi) Liberer(ABaseXi);
  ANetBase = nullptr;
  ABaseXi = nullptr;
}

void CreerPaire(uint32_t ARang, TypeModeBaseUtilisateur AMode, TBaseXiUtilisateurs*& ABaseXi,
                TNetBaseUtilisateurs*& ANetBase) {
  ABaseXi = Creer<TBaseXiUtilisateurs>(ARang, AMode);
  ANetBase = Creer<TNetBaseUtilisateurs>(ARang, ABaseXi);
  ANetBase->InitVersion(u"ZENTAVIO", 0);
}

}  // namespace

void TGestionBaseUtilisateurs::CreerBase() {
  LibererBase();
  CreerPaire(0, FMode, FBaseXiUTI, FNetBaseUTI);
}

void TGestionBaseUtilisateurs::LibererBase() { LibererPaire(FBaseXiUTI, FNetBaseUTI); }

void TGestionBaseUtilisateurs::CreerBaseTemporaire(TBaseXiUtilisateurs*& ABaseXi,
                                                   TNetBaseUtilisateurs*& ANetBase) const {
  CreerPaire(1, FMode, ABaseXi, ANetBase);
}

void TGestionBaseUtilisateurs::EcrireDansStream(TStream* AStream, bool APartielle) {
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, AStream, false);
  try {
    TRef<IErreur> e;
    if (APartielle && FNetBaseUTI->ControleBase()->Fichier())
      FNetBaseUTI->SerialiserBaseSansNetDonnees(f, {u"GroupeUtilisateurs", u"Utilisateur", u"AffectationUtilisateur"});
    else
      FNetBaseUTI->EcrireBase(f, e);
    if (e) throw EExceptionEcritureFichier(TRef<IResultat>(e));
    FNetBaseUTI->SerialiserDonneesMemoire(f);
    for (int i = 0; i < KTailleFinFlux; ++i) f->Write(uint32_t{0});
  } catch (...) {
    Liberer(f);
    throw;
  }
  Liberer(f);
}

void TGestionBaseUtilisateurs::LireDepuisStream(TStream* AStream, bool APartielle) {
  AStream->SetPosition(0);
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, AStream, false);
  try {
    if (APartielle) {
      TRef<IErreur> e;
      FNetBaseUTI->LireBaseDepuisStream(f, e);
    } else {
      FusionnerAvec(f);
    }
    FNetBaseUTI->DeserialiserDonneesMemoire(f);
  } catch (...) {
    Liberer(f);
    throw;
  }
  Liberer(f);
}

void TGestionBaseUtilisateurs::FusionnerAvec(IBinaryFormatter* AFormatter) {
  TBaseXiUtilisateurs* xi = nullptr;
  TNetBaseUtilisateurs* net = nullptr;
  CreerBaseTemporaire(xi, net);
  try {
    TRef<IErreur> e;
    net->LireBaseDepuisStream(AFormatter, e);
    FBaseXiUTI->Desynchroniser();
    FBaseXiUTI->FusionnerAvec(*xi);
    FNetBaseUTI->TrouverArticlesPreExistants();
    FBaseXiUTI->Synchroniser();
  } catch (...) {
    LibererPaire(xi, net);
    throw;
  }
  LibererPaire(xi, net);
}

Chaine MessageVerrouillageFichierUTI(const Chaine& ANomFichier) {
  const std::string nom = plat::ToUtf8(ANomFichier);
  const Chaine court = plat::FromUtf8(std::filesystem::path(nom).filename().string());
  struct stat st {};
  if (::stat(nom.c_str(), &st) != 0)
    return plat::Format(u"Vous ne possédez pas les droits permettant d'écrire le fichier %s", {court});
  if (::access(nom.c_str(), W_OK) != 0) return plat::Format(u"Le fichier %s est en lecture seule.", {court});
  return plat::Format(u"Le fichier %s est en cours d'utilisation.", {court});
}

void GererResultatVerrouillageFichierUTI(const std::vector<Chaine>& AFichiers, bool AVerrouille) {
  if (AVerrouille || AFichiers.empty()) return;
  throw EExceptionVerrouillageFichier(
      TRef<IResultat>(NouvelleErreurNet(MessageVerrouillageFichierUTI(AFichiers.front()))));
}
