/*
 * Creates options through the inherited resource creation, singly or one per partition. The array
 * form runs the single form as the step of a table operation, so both follow one path and differ
 * only in how results and numbers are gathered.
 */
#include "services/ImplServiceZV_Option.h"

void TServiceOption::DefinirProxies() {
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TXiRessource* r = Ressources();
  TXiPartition* p = BaseXiZV()->XiPartition();
  // Each entry ties an operation's parameter to the table its number belongs to; ".Elements"
  // points at the items of an array.
  d.push_back(Numeros(u"Creer", u"ANumeroPartition", p));
  d.push_back(Numeros(u"CreerPourTableauPartition", u"ATableauPartition.Elements", p));
  d.push_back(Numeros(u"Creer", u"ANumeroCree", r));
  d.push_back(Numeros(u"CreerPourTableauPartition", u"ANumerosCrees.Elements", r));
  DeclarerProxyService<IServiceOption>(d);
}

TRef<IResultat> TServiceOption::Creer(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition,
                                      uint32_t AEffectif, uint32_t& ANumeroCree) {
  CreerRessource(TypeGenreRessource::Option, ACode, ANom, u"", ANumeroPartition, true, AEffectif, false, 0,
                 ANumeroCree);
  return nullptr;
}

TRef<IResultat> TServiceOption::CreerPourTableauPartition(const Chaine& ACode, const Chaine& ANom,
                                                          const TCardinalDynArray& ATableauPartition,
                                                          uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                          TCardinalDynArray& ANumerosCrees) {
  // Copied before the clear below, which would otherwise empty the input when both are one array.
  const TCardinalDynArray partitions = ATableauPartition;  // the output may be the same array
  ANumerosCrees.clear();
  TCardinalDynArray crees;
  TRef<IResultat> r = OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), partitions, AOption,
      [&](uint32_t p) {
        uint32_t n = 0;
        TRef<IResultat> x = Creer(ACode, ANom, p, AEffectif, n);
        // Reached only when Creer returns: if partitions 4, 7, 9 are given and 7 throws, at most
        // two numbers are kept, so positions need not match the partitions.
        crees.push_back(n);
        return x;
      },
      true);
  // Filled only after the whole run; an exception that leaves it gives the caller an empty array.
  ANumerosCrees = crees;
  return r;
}
