#include "users/parametres/SupNetBasesUtilisateur.h"

#include <tuple>

#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

TFabriqueParametresUtilisateur& Fabrique() {
  static TFabriqueParametresUtilisateur fabrique;
  return fabrique;
}

bool AuMoins(const TypeVersion& A, const TypeVersion& B) {
  return std::make_tuple(A.NoVersion, A.NoSousVersion, A.NoRelease, A.NoSousRelease) >=
         std::make_tuple(B.NoVersion, B.NoSousVersion, B.NoRelease, B.NoSousRelease);
}

bool EstBasePrincipale(TNetBase* ABase) { return ABase->GetRangBase() == 0; }

}  // namespace

TFabriqueParametresUtilisateur DefinirFabriqueParametresUtilisateur(TFabriqueParametresUtilisateur AFabrique) {
  TFabriqueParametresUtilisateur ancienne = std::move(Fabrique());
  Fabrique() = std::move(AFabrique);
  return ancienne;
}

void TInfosUtilisateurNetBase::Initialiser(TNetBase* ABase) {
  FParametres = Fabrique() ? Fabrique()(ABase) : nullptr;
  if (FParametres) FParametres->Initialiser(EstBasePrincipale(ABase));
}

void TInfosUtilisateurNetBase::ApresChargement(TNetBase* ABase) {
  FChargee = true;
  if (FParametres) FParametres->ApresChargement(EstBasePrincipale(ABase), FApresChargementSurCreation);
}

void TInfosUtilisateurNetBase::Fermer(TNetBase* ABase) {
  FChargee = false;
  if (FParametres) FParametres->Fermer(EstBasePrincipale(ABase));
  FParametres.reset();
}

void TInfosUtilisateurNetBase::Lire(TNetBase* ABase, IBinaryFormatter* AFormatter,
                                    const std::function<void(int)>& AProgression) {
  FApresChargementSurCreation = false;
  if (!EstBasePrincipale(ABase)) return;
  TStream* flux = AFormatter->GetStream();
  const int64_t debut = flux->GetPosition();
  uint8_t entete[32];
  const int64_t lus = flux->Read(entete, sizeof entete);
  flux->SetPosition(debut);
  const std::optional<TypeVersion> version =
      lus > 0 ? LireEnteteParametresUtilisateur(entete, static_cast<size_t>(lus)) : std::nullopt;
  if (!version) return;  // no version: the defaults stay
  switch (LectureParametresUtilisateur(*version)) {
    case lpuTropAncienne:
      AfficherMessageUTI(MessageVersionParametresTropAncienne(*version));
      return;
    case lpuAncienne:
      if (FParametres) FParametres->LireAncienneDisposition(flux, *version, AProgression);
      return;
    case lpuCourante:
      LireDispositionCourante(AFormatter, *version);
      return;
  }
}

void TInfosUtilisateurNetBase::LireDispositionCourante(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) {
  for (int i = 0; i < 5; ++i) {
    uint32_t c = 0;
    if (AFormatter->Read(c) < 0) ErreurLectureParametresUtilisateur();
  }
  if (!FParametres) return;
  for (const TSectionParametresUtilisateur& s : FParametres->Sections()) {
    bool lu = false;
    try {
      lu = AuMoins(AVersion, s.DepuisVersion) && s.Lire && s.Lire(AFormatter, AVersion);
    } catch (const std::exception&) {
      if (!s.DefautsSurErreur) throw;
    }
    if (!lu && s.Defauts) s.Defauts();
  }
}

void TInfosUtilisateurNetBase::Ecrire(TNetBase* ABase, IBinaryFormatter* AFormatter) {
  if (!EstBasePrincipale(ABase)) return;
  std::vector<uint8_t> entete;
  EcrireEnteteParametresUtilisateur(entete);
  AFormatter->GetStream()->WriteBuffer(entete.data(), static_cast<int64_t>(entete.size()));
  if (!FParametres) return;
  for (const TSectionParametresUtilisateur& s : FParametres->Sections())
    if (s.Ecrire) s.Ecrire(AFormatter);
}
