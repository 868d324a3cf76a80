/*
 * Loads, applies and saves the settings of one net base through two process-wide hooks, the
 * factory and the final section, and the settings object each base gets from that factory.
 * Initialiser makes the object, Lire peeks at the header and lets the version choose the layout,
 * and Ecrire writes the sections in the order LireDispositionCourante consumes them. The sections
 * follow each other without any marker, so both directions must keep the same order. Lire and
 * Ecrire leave the stream alone for a base whose rank is not 0.
 */
#include "users/parametres/SupNetBasesUtilisateur.h"

#include <tuple>

#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

TFabriqueParametresUtilisateur& Fabrique() {
  static TFabriqueParametresUtilisateur fabrique;
  return fabrique;
}

// Compares the four numbers from left to right, so the first difference decides: 8.0.5 is at least
// 8.0.4, while 7.9.9 is below 8.0.0.
bool AuMoins(const TypeVersion& A, const TypeVersion& B) {
  return std::make_tuple(A.NoVersion, A.NoSousVersion, A.NoRelease, A.NoSousRelease) >=
         std::make_tuple(B.NoVersion, B.NoSousVersion, B.NoRelease, B.NoSousRelease);
}

bool EstBasePrincipale(TNetBase* ABase) { return ABase->GetRangBase() == 0; }

TSectionParametresUtilisateur& SectionFinale() {
  static TSectionParametresUtilisateur section;
  return section;
}

void Defauts(const TSectionParametresUtilisateur& ASection) {
  if (ASection.Defauts) ASection.Defauts();
}

// One section of the current layout: read when the data's version has it,
// its defaults when it was not read (or, where the section allows it, when
// its reading failed).
void LireSection(const TSectionParametresUtilisateur& ASection, IBinaryFormatter* AFormatter,
                 const TypeVersion& AVersion) {
  bool lu = false;
  try {
    // The chain stops at its first false, so a section newer than the data consumes no byte and
    // the next one starts at the same position.
    lu = AuMoins(AVersion, ASection.DepuisVersion) && ASection.Lire && ASection.Lire(AFormatter, AVersion);
  } catch (const std::exception&) {
    // When the error is swallowed the stream is not moved back: the following sections read from
    // where the failed one stopped.
    if (!ASection.DefautsSurErreur) throw;
  }
  if (!lu) Defauts(ASection);
}

}  // namespace

TFabriqueParametresUtilisateur DefinirFabriqueParametresUtilisateur(TFabriqueParametresUtilisateur AFabrique) {
  // A moved-from std::function has an unspecified state, so the new factory must be assigned right
  // after the move.
  TFabriqueParametresUtilisateur ancienne = std::move(Fabrique());
  Fabrique() = std::move(AFabrique);
  return ancienne;
}

TSectionParametresUtilisateur DefinirSectionFinaleParametresUtilisateur(TSectionParametresUtilisateur ASection) {
  TSectionParametresUtilisateur ancienne = std::move(SectionFinale());
  SectionFinale() = std::move(ASection);
  return ancienne;
}

const TSectionParametresUtilisateur& SectionFinaleParametresUtilisateur() { return SectionFinale(); }

void TInfosUtilisateurNetBase::Initialiser(TNetBase* ABase) {
  FParametres = Fabrique() ? Fabrique()(ABase) : nullptr;
  if (FParametres) FParametres->Initialiser(EstBasePrincipale(ABase));
  if (EstBasePrincipale(ABase)) Defauts(SectionFinale());
}

void TInfosUtilisateurNetBase::ApresChargement(TNetBase* ABase) {
  FChargee = true;
  if (FParametres) FParametres->ApresChargement(EstBasePrincipale(ABase), FApresChargementSurCreation);
}

void TInfosUtilisateurNetBase::Fermer(TNetBase* ABase) {
  FChargee = false;
  // The object has to hear of the closing before reset() destroys it, as it is the one that puts
  // the globals back.
  if (FParametres) FParametres->Fermer(EstBasePrincipale(ABase));
  FParametres.reset();
}

void TInfosUtilisateurNetBase::Lire(TNetBase* ABase, IBinaryFormatter* AFormatter,
                                    const std::function<void(int)>& AProgression) {
  // Cleared before any test, so after any call of Lire, even one that finds no version,
  // ApresChargement reports the settings as read and not as created.
  FApresChargementSurCreation = false;
  if (!EstBasePrincipale(ABase)) return;
  TStream* flux = AFormatter->GetStream();
  const int64_t debut = flux->GetPosition();
  uint8_t entete[32];
  const int64_t lus = flux->Read(entete, sizeof entete);
  // The peek is undone because the layout readers expect the stream at the header:
  // LireDispositionCourante consumes its 20 bytes again.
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
  // The final section starts over before anything is read: data that ends
  // early, or fails on the way, leaves it at its defaults.
  Defauts(SectionFinale());
  for (int i = 0; i < 5; ++i) {
    uint32_t c = 0;
    if (AFormatter->Read(c) < 0) ErreurLectureParametresUtilisateur();
  }
  // Without a settings object the position of the final section is unknown, so it keeps the
  // defaults just set.
  if (!FParametres) return;
  for (const TSectionParametresUtilisateur& s : FParametres->Sections()) LireSection(s, AFormatter, AVersion);
  LireSection(SectionFinale(), AFormatter, AVersion);
}

void TInfosUtilisateurNetBase::Ecrire(TNetBase* ABase, IBinaryFormatter* AFormatter) {
  if (!EstBasePrincipale(ABase)) return;
  std::vector<uint8_t> entete;
  EcrireEnteteParametresUtilisateur(entete);
  AFormatter->GetStream()->WriteBuffer(entete.data(), static_cast<int64_t>(entete.size()));
  if (!FParametres) return;
  for (const TSectionParametresUtilisateur& s : FParametres->Sections())
    if (s.Ecrire) s.Ecrire(AFormatter);
  if (SectionFinale().Ecrire) SectionFinale().Ecrire(AFormatter);
}
