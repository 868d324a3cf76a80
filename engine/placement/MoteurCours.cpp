#include "engine/placement/MoteurCours.h"

#include "model/base/BaseXiZV.h"

namespace {

// Main thread only, as every placement.
uint8_t GModePoseParService = 0;

bool EstPose(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

}  // namespace

uint8_t ModePoseParService() { return GModePoseParService; }

TModePoseParServiceTemporaire::TModePoseParServiceTemporaire(uint8_t AMode) : FPrecedent(GModePoseParService) {
  GModePoseParService = AMode;
}

TModePoseParServiceTemporaire::~TModePoseParServiceTemporaire() { GModePoseParService = FPrecedent; }

int32_t NombreSemainesRestantAPlacer(TBaseXiZV& ABase, uint32_t ANumeroCours, TypeDomaine& ADomaine,
                                     bool AFilsImposesFixes) {
  TXi::VerifierReference(ABase.XiCours(), ANumeroCours, false);
  TypeCours cours;
  ABase.XiCours()->TryGet(ANumeroCours, cours);
  const auto horsDomaine = [&](const TypeCours& c) {
    return static_cast<int32_t>(((c.DomaineCours * MasqueSemainesAnnee) - ADomaine).CompterSemaines());
  };
  if (cours.ParenteCours != CoursPere) {
    const int32_t n = static_cast<int32_t>(cours.NombreSemaines);
    return EstPose(cours.Etat) ? n - horsDomaine(cours) : n;
  }
  int32_t reste = static_cast<int32_t>(cours.NombreSemaines);
  for (uint32_t numero : ABase.XiRelationParenteCours()->ListeFils(ANumeroCours)) {
    TypeCours fils;
    if (!ABase.XiCours()->TryGet(numero, fils)) continue;
    const bool fixe = fils.Compactabilite.Contient(NonEvaluable) || fils.Etat == NonPlacable ||
                      (fils.Etat == Impose && AFilsImposesFixes);
    if (fixe) {
      reste -= static_cast<int32_t>(fils.NombreSemaines);
      if (fils.Fractionnement != Superposable) ADomaine -= fils.DomaineCours;
    } else {
      reste -= horsDomaine(fils);
    }
  }
  return reste;
}
