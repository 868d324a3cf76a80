/*
 * Implements the operations that classes add to the resource service. A class is an article of the
 * resource table, so the numbers declared for the proxy all refer to that table. Two operations
 * switch the links between parts to obligatory or back, inside one class or between different
 * classes; the array form applies the first to several classes.
 */
#include "services/ImplServiceZV_Classe.h"

#include "rules/SupRelationRessources.h"

void TServiceClasse::DefinirProxies() {
  // Starts from the declarations of the resource service and adds the number parameters of the
  // class operations. ModifierLiensAutresClasses carries no number, so it has no entry.
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TXiRessource* r = Ressources();
  d.push_back(Numeros(u"Creer", u"ANumeroCree", r));
  d.push_back(Numeros(u"ModifierLiensSelonEleves", u"ANumeroRessource", r));
  d.push_back(Numeros(u"ModifierLiensSelonElevesDuTableauDeClasses", u"ATableauClasses.Elements", r));
  d.push_back(Numeros(u"SupprimerDiplomePreferentiel", u"ANumeroProfesseur", r));
  DeclarerProxyService<IServiceClasse>(d);
}

// The number of the new class comes back through ANumeroCree; the returned result is null whenever
// the creation did not raise.
TRef<IResultat> TServiceClasse::Creer(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif,
                                      uint32_t& ANumeroCree) {
  CreerRessource(TypeGenreRessource::Classe, ACode, ANom, u"", 0, true, AEffectif, false, 0, ANumeroCree);
  return nullptr;
}

TRef<IResultat> TServiceClasse::ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) {
  // Rights, modifiability and genre are checked before the first write, and the flag and the links
  // change in one transaction.
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroit(&TypeDroitsFonctionnels::ModificationDeDiplome);
    VerifierModifiable(Ressources(), ANumeroRessource);
    TypeRessource r = Lire(ANumeroRessource);
    if (r.Genre != TypeGenreRessource::Classe)
      return TRef<IResultat>(static_cast<IResultat*>(::Creer<TResultatBaseContexteIncorrect>()));
    // A flag that already has the wanted value ends the operation here, and the links are not gone
    // through again.
    if (r.LiensSelonEleves == ALiensSelonEleves) return nullptr;
    r.LiensSelonEleves = ALiensSelonEleves;
    Ressources()->ModifierCS(ANumeroRessource, r);
    if (ALiensSelonEleves) {
      RendreObligatoiresLiensPartiesClasse(ANumeroRessource);
      return nullptr;
    }
    TCardinalDynArray liens;
    ListeLiensEntrePartiesDeMere(ANumeroRessource, liens, BaseXiZV());
    // Each link is read for its two resources, because the rule that changes the obligation takes
    // the pair and not the number of the link.
    for (uint32_t n : liens) {
      TypeLiensPartie l{};
      BaseXiZV()->XiLiensPartie()->Get(n, l);
      ModifierObligatoireLiensEntreLesRessources(l.NumeroRessource1, l.NumeroRessource2, false);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceClasse::ModifierLiensSelonElevesDuTableauDeClasses(const TCardinalDynArray& ATableauClasses,
                                                                           bool ALiensSelonEleves,
                                                                           TypeOptionOperationTableau AOption) {
  // Each class goes through the single operation, with its checks and its transaction; AOption
  // goes to the loop that collects the results.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauClasses, AOption,
      [&](uint32_t n) { return ModifierLiensSelonEleves(n, ALiensSelonEleves); });
}

TRef<IResultat> TServiceClasse::ModifierLiensAutresClasses(bool ALiensSelonEleves) {
  // Acts on the links between parts of different mothers over the whole base, and stores no flag
  // on a class.
  if (ALiensSelonEleves) {
    RendreObligatoiresLiensEntreMeres();
    return nullptr;
  }
  TCardinalDynArray liens;
  ListeLiensEntrePartiesDeMeresDifferentes(liens, BaseXiZV());
  for (uint32_t n : liens) {
    TypeLiensPartie l{};
    BaseXiZV()->XiLiensPartie()->Get(n, l);
    ModifierObligatoireLiensEntreLesRessources(l.NumeroRessource1, l.NumeroRessource2, false);
  }
  return nullptr;
}

TRef<IResultat> TServiceClasse::SupprimerDiplomePreferentiel(uint32_t ANumeroProfesseur) {
  VerifierModifiable(Ressources(), ANumeroProfesseur);
  // Here the wrong genre is raised, whereas ModifierLiensSelonEleves hands the same result out. A
  // teacher without preferred classes passes through with nothing done.
  if (Lire(ANumeroProfesseur).Genre != TypeGenreRessource::Professeur)
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  for (uint32_t classe : BaseXiZV()->XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(ANumeroProfesseur))
    SupprimerDiplomePreferentielRessource(ANumeroProfesseur, classe);
  return nullptr;
}
