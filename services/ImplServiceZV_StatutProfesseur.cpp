/*
 * Writes teacher statuses through two kinds of change: those that first check that the status may
 * be modified, and those that do not. The single-field operations are generated from the list in
 * the header, and the array operations reuse the single ones for each number. Deletion is the one
 * operation that reaches beyond the status table, to the teachers and to the choice of the default
 * status.
 */
#include "services/ImplServiceZV_StatutProfesseur.h"

#include "foundation/text/MethodesChaine.h"
#include "model/services/ClientZV_StatutsProfesseur.h"
#include "model/services/ServiceZV_Professeur.h"

namespace {
// Creation and renaming both pass through here, so a name is cut the same way in each: 31 letters
// become 30, and a character of two UTF-16 units lying across the limit is dropped whole.
TypeChaineCourte30 Nom(const Chaine& ANom) { return TMethodesChaine::CouperA(ANom, TypeChaineCourte30::Capacite); }
}  // namespace

void TServiceStatutProfesseur::DefinirProxies() {
  TXiStatutProfesseur* t = Table();
  // Only the parameters with names of their own are listed by hand. The loop below takes the rest
  // from the service description, so an operation described with ANumeroStatutProfesseur needs no
  // line here.
  std::vector<TDeclarationParametreService> declarations{
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierDomaineApplicationTableau", u"ATabStatutsProf.Elements", t),
      Numeros(u"SupprimerTableau", u"ATableauStatuts.Elements", t),
  };
  // The number of the status of every single operation.
  for (const auto& m : IServiceStatutProfesseur::DescriptionService().Methodes)
    for (const auto& p : m.Parametres)
      if (p.Nom == u"ANumeroStatutProfesseur") declarations.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), t));
  DeclarerProxyService<IServiceStatutProfesseur>(declarations);
}

// Each generated operation stores its value as received, with no range check, and skips the check
// made when renaming.
#define ZV_PP_DEFINIR_CHAMP_STATUT(Operation, Parametre, Champ, T)                                               \
  TRef<IResultat> TServiceStatutProfesseur::Operation(uint32_t ANumeroStatutProfesseur, T Parametre) {            \
    ModifierArticleSansVerification(Table(), ANumeroStatutProfesseur,                                          \
                                    [&](TypeStatutProfesseur& s) { s.Champ = Parametre; });                    \
    return nullptr;                                                                                            \
  }
ZV_CHAMPS_STATUT_PROFESSEUR(ZV_PP_DEFINIR_CHAMP_STATUT)
#undef ZV_PP_DEFINIR_CHAMP_STATUT

TRef<IResultat> TServiceStatutProfesseur::Creer(const Chaine& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeStatutProfesseur& s) {
    s.Nom = Nom(ANom);
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T3 = AT3;
  });
  return nullptr;
}

TRef<IResultat> TServiceStatutProfesseur::ModifierNom(uint32_t ANumeroStatutProfesseur, const Chaine& ANom) {
  // Uses the checking helper, so a status that may not be changed is refused here, though its
  // other fields can be set.
  ModifierArticle(Table(), ANumeroStatutProfesseur, [&](TypeStatutProfesseur& s) { s.Nom = Nom(ANom); });
  return nullptr;
}

TRef<IResultat> TServiceStatutProfesseur::ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur,
                                                                     const TypeDomaine& ADomaine) {
  TypeStatutProfesseur s{};
  Table()->Get(ANumeroStatutProfesseur, s);
  // The mask serves only for this test: the domain is stored below as given. A domain with no week
  // of the year returns null like a success, so the caller cannot tell that nothing was written.
  if ((ADomaine * MasqueSemainesAnnee).EstVide()) return nullptr;
  s.DomaineApplication = ADomaine;
  Table()->ModifierCS(ANumeroStatutProfesseur, s);
  return nullptr;
}

TRef<IResultat> TServiceStatutProfesseur::ModifierDomaineApplicationTableau(const TypeDomaine& ADomAAjouter,
                                                                            const TypeDomaine& ADomAEnlever,
                                                                            const TCardinalDynArray& ATabStatutsProf,
                                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ATabStatutsProf, AOption, [&](uint32_t n) {
        TypeStatutProfesseur s{};
        Table()->Get(n, s);
        // Removal comes last, so a week in both domains ends up removed: weeks 1 to 10, plus 8 to
        // 15, minus 1 to 5, give 6 to 15. If nothing remains, the call leaves this status as it
        // was.
        return ModifierDomaineApplication(
            n, ((s.DomaineApplication + ADomAAjouter) * MasqueSemainesAnnee) - ADomAEnlever);
      });
}

TRef<IResultat> TServiceStatutProfesseur::Supprimer(uint32_t ANumeroStatutProfesseur) {
  // Declared outside the transaction because it is filled in there, while the status can still be
  // read, and used after it.
  bool etaitDefaut = false;
  TRef<IResultat> resultat = DansTransaction([&]() -> TRef<IResultat> {
    VerifierSupprimable(Table(), ANumeroStatutProfesseur);
    TypeStatutProfesseur s{};
    Table()->Get(ANumeroStatutProfesseur, s);
    etaitDefaut = s.Defaut;
    // Sought before the destruction, so it may be the deleted status: its
    // teachers then stay and the destruction is refused.
    const uint32_t proche = ChercherStatutProfesseurParCoefficient(KCoefficientStatutProfesseurParDefaut, BaseXiZV());
    // The teachers move one by one inside the transaction, so a failure on a later one also undoes
    // the earlier moves. With no teachers, the nearest status is not used.
    for (uint32_t professeur : BaseXiZV()->XiRessource()->NumerosArticlesDeStatutNumero(ANumeroStatutProfesseur))
      AccederServiceProfesseur(ListeProxies())->ModifierStatut(professeur, proche, true);
    Table()->DetruireCS(ANumeroStatutProfesseur);
    return nullptr;
  });
  // Done after the destruction, so the deleted status can no longer be picked as the nearest one;
  // a failed deletion leaves the default alone.
  if (etaitDefaut && !EstUneErreur(resultat))
    DefinirStatutProfesseurDefautParCoefficient(KCoefficientStatutProfesseurParDefaut, BaseXiZV());
  return resultat;
}

TRef<IResultat> TServiceStatutProfesseur::SupprimerTableau(const TCardinalDynArray& ATableauStatuts,
                                                           TypeOptionOperationTableau AOption) {
  // Each number goes through the full deletion, so the default is chosen again as needed: if the
  // new default is also in the array, its own deletion names the next one.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauStatuts, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
