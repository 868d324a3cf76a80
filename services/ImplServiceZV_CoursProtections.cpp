// The access protections of courses: the protection flag and owner of a
// course (of a whole family for a parent), and its protection articles.
// Every operation here holds the user operation TO_CoursDroitsAcces for its
// whole run and works in a transaction of its own.
#include "services/ImplServiceZV_Cours.h"

TRef<IResultat> TServiceCours::ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                                  uint32_t ANoCopieUtilisateur) {
  const auto operation = OuvrirOperation(u"ModifierProtection");
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitModificationCours();
    auto proteger = [&](uint32_t ANumero) {
      ModifierArticleSansVerification(Cours(), ANumero, [&](TypeCours& c) {
        c.Protection = AProtection;
        c.Proprietaire = ANoCopieUtilisateur;
      });
    };
    proteger(ANumeroCours);
    if (LireCours(ANumeroCours).ParenteCours == CoursPere)
      for (uint32_t fils : ListeFils(ANumeroCours)) proteger(fils);
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                                               uint32_t ANumeroAdministre) {
  const auto operation = OuvrirOperation(u"CreerProtection");
  return DansTransaction([&]() -> TRef<IResultat> {
    // A child's protections are its parent's.
    if (LireCours(ANumeroCours).ParenteCours == CoursFils)
      DeclencherResultat<TResultatBaseContexteIncorrect>();
    CreerArticle(BaseXiZV()->XiProtectionCours(), 0, [&](TypeProtectionCours& p) {
      p.NumeroCours = ANumeroCours;
      p.Administre.Genre = AGenreAdministre;
      p.Administre.NumeroAdministre = ANumeroAdministre;
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::SupprimerProtectionNumero(uint32_t ANumeroProtectionCours) {
  const auto operation = OuvrirOperation(u"SupprimerProtectionNumero");
  return DansTransaction([&]() -> TRef<IResultat> {
    TXiProtectionCours* protections = BaseXiZV()->XiProtectionCours();
    protections->GetArticleEx(ANumeroProtectionCours);  // a number that is no protection raises
    protections->DetruireCS(ANumeroProtectionCours);
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::SupprimerProtections(uint32_t ANumeroCours) {
  const auto operation = OuvrirOperation(u"SupprimerProtections");
  return DansTransaction([&]() -> TRef<IResultat> {
    for (uint32_t n : BaseXiZV()->XiProtectionCours()->NumerosArticlesDeCoursNumero(ANumeroCours))
      SupprimerProtectionNumero(n);
    return nullptr;
  });
}
