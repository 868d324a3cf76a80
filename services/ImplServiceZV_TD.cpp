/*
 * Creates TD groups through CreerRessource, inherited from the resource service, and writes their
 * out-of-teaching flag in the resource table. The array methods give OperationTableau a lambda
 * that treats one number, and the combined result follows AOption. A null result means success,
 * both for a single call and for an array without failure.
 */
#include "services/ImplServiceZV_TD.h"

// The list starts with the declarations of the resource operations, so an inherited method such as
// Dupliquer also has its numbers converted when called through this interface. Each number is tied
// to the table it belongs to, partitions or resources.
void TServiceTD::DefinirProxies() {
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TXiRessource* r = Ressources();
  TXiPartition* p = BaseXiZV()->XiPartition();
  d.push_back(Numeros(u"Creer", u"ANumeroPartition", p));
  d.push_back(Numeros(u"Creer", u"ANumeroCree", r));
  d.push_back(Numeros(u"CreerPourTableauPartition", u"ATableauPartition.Elements", p));
  d.push_back(Numeros(u"CreerPourTableauPartition", u"ANumerosCrees.Elements", r));
  d.push_back(Numeros(u"ModifierHorsEnseignement", u"ANumeroRessource", r));
  d.push_back(Numeros(u"ModifierHorsEnseignementTableau", u"ATabRessources.Elements", r));
  DeclarerProxyService<IServiceTD>(d);
}

TRef<IResultat> TServiceTD::Creer(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition,
                                  bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) {
  CreerRessource(TypeGenreRessource::TD, ACode, ANom, u"", ANumeroPartition, ACreerRelationsTDs, AEffectif, false, 0,
                 ANumeroCree);
  return nullptr;
}

TRef<IResultat> TServiceTD::CreerPourTableauPartition(const Chaine& ACode, const Chaine& ANom,
                                                      const TCardinalDynArray& ATableauPartition,
                                                      bool ACreerRelationsTDs, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption,
                                                      TCardinalDynArray& ANumerosCrees) {
  ANumerosCrees.clear();
  // Collected apart and copied out only once the whole operation has returned: if it throws, the
  // caller's array stays empty instead of naming groups that were undone.
  TCardinalDynArray crees;
  TRef<IResultat> resultat = OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauPartition, AOption,
      [&](uint32_t APartition) {
        uint32_t cree = 0;
        TRef<IResultat> r = CreerRessource(TypeGenreRessource::TD, ACode, ANom, u"", APartition, ACreerRelationsTDs,
                                           AEffectif, false, 0, cree);
        // An error result rolls the item back: its number is no group.
        if (!r || !r->GetEstUneErreur()) crees.push_back(cree);
        return r;
      },
      true);
  ANumerosCrees = crees;
  return resultat;
}

TRef<IResultat> TServiceTD::ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) {
  // The right is checked before the genre, so a user without it gets the rights refusal even for a
  // class.
  ExigerDroit(&TypeDroitsFonctionnels::ModificationDeTD);
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  if (r.Genre != TypeGenreRessource::TD) DeclencherResultat<TResultatBaseContexteIncorrect>();
  r.HorsEnseignement = AHorsEnseignement;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceTD::ModifierHorsEnseignementTableau(const TCardinalDynArray& ATabRessources,
                                                            bool AHorsEnseignement,
                                                            TypeOptionOperationTableau AOption) {
  // Going through the single method repeats its checks for each number: a class among TD groups
  // fails alone under OOT_ContinuerSiErreur.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATabRessources, AOption,
      [&](uint32_t n) { return ModifierHorsEnseignement(n, AHorsEnseignement); });
}
