/*
 * Brings the working copy's tables of group and user copies in line with the user base. Groups go
 * first, because a user's copy stores the number of its group's copy, which is looked up through
 * the group's original number. Both passes match by original number, then by name, and create a
 * copy if neither finds one. Copies are never deleted here; links to articles that are gone are
 * set to 0.
 */
#include "services/ImplServiceZV_AdministreUtilisateur.h"

#include <set>

#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

void TServiceAdministreUtilisateur::DefinirProxies() { DeclarerProxyService<IServiceAdministreUtilisateur>({}); }

TRef<IResultat> TServiceAdministreUtilisateur::Synchroniser(const TypeVersion& AVersionLue) {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  // Without both tables there is nothing to compare with, so the copies stay untouched and no
  // transaction is opened.
  if (!groupes || !utilisateurs) return nullptr;
  const bool ancienneBase = VersionInferieureAuTableau(AVersionLue, {8, 0, 0, 0});
  return DansTransaction([&]() -> TRef<IResultat> {
    SynchroniserGroupes(groupes);
    SynchroniserUtilisateurs(utilisateurs, ancienneBase);
    return nullptr;
  });
}

void TServiceAdministreUtilisateur::SynchroniserGroupes(TXiGroupeUtilisateurs* AGroupes) {
  TXiCopieGroupeUtilisateur* copies = BaseXiZV()->XiCopieGroupeUtilisateur();
  std::set<uint32_t> vues;
  for (uint32_t g : AGroupes->ListeArticlesParIdent()) {
    const Chaine nom = AGroupes->GetArticleEx(g)->FContenu.Nom;
    // The original number comes first so that a renamed group keeps its copy and only the name is
    // updated; 0 means no copy was found.
    if (const uint32_t c = copies->GetCopieGroupeUtilisateurDeNoOriginal(g)) {
      vues.insert(c);
      // Writes only on a difference, so an unchanged group causes no modification.
      if (copies->GetArticleEx(c)->FContenu.Nom.EnChaine() != nom)
        ModifierArticleSansVerification(copies, c, [&](TypeCopieGroupeUtilisateur& x) { x.Nom = nom; });
    } else if (const uint32_t n = copies->GetCopieGroupeUtilisateurDeNom(nom)) {
      // The copy has the right name but another link or none, so it is tied to this group instead
      // of creating a second copy of that name.
      vues.insert(n);
      if (copies->GetArticleEx(n)->FContenu.NoOriginal != g)
        ModifierArticleSansVerification(copies, n, [&](TypeCopieGroupeUtilisateur& x) { x.NoOriginal = g; });
    } else {
      vues.insert(CreerArticle(copies, 0, [&](TypeCopieGroupeUtilisateur& x) {
        x.Nom = nom;
        x.NoOriginal = g;
      }));
    }
  }
  for (uint32_t c : copies->NumerosArticles()) {
    const uint32_t original = copies->GetArticleEx(c)->FContenu.NoOriginal;
    // The copy and its name stay when the group is gone, so a later group of the same name can be
    // tied to it again.
    if (!vues.count(c) && original && !AGroupes->Existe(original))
      ModifierArticleSansVerification(copies, c, [](TypeCopieGroupeUtilisateur& x) { x.NoOriginal = 0; });
  }
}

// Gives 0 both for a user without a group and for a group without a copy, so it relies on the
// groups having been synchronised before.
uint32_t TServiceAdministreUtilisateur::CopieGroupeDeLUtilisateur(uint32_t AUtilisateur) {
  const uint32_t groupe = static_cast<const TRequetesAdministreUtilisateur*>(BaseXiZV()->RequetesAdministreUtilisateur())
                              ->GetGroupeUtilisateurDUtilisateur(AUtilisateur);
  return groupe ? BaseXiZV()->XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(groupe) : 0;
}

void TServiceAdministreUtilisateur::SynchroniserUtilisateurs(TXiUtilisateur* AUtilisateurs, bool AAncienneBase) {
  TXiCopieUtilisateur* copies = BaseXiZV()->XiCopieUtilisateur();
  std::set<uint32_t> vues;
  for (uint32_t u : AUtilisateurs->ListeArticlesParIdent()) {
    const TypeUtilisateur& utilisateur = AUtilisateurs->GetArticleEx(u)->FContenu;
    const Chaine nom = utilisateur.NomUtilisateur;
    const uint32_t copieGroupe = CopieGroupeDeLUtilisateur(u);
    // Used for updating and for creating. It has to set the same three fields that aJour compares,
    // otherwise a difference would go unnoticed or be written again at each run.
    const auto prendre = [&](TypeCopieUtilisateur& x) {
      x.Nom = nom;
      x.NoOriginal = u;
      x.NoCopieGroupe = copieGroupe;
    };
    const auto aJour = [&](uint32_t c) {
      const TypeCopieUtilisateur& x = copies->GetArticleEx(c)->FContenu;
      return x.Nom.EnChaine() == nom && x.NoOriginal == u && x.NoCopieGroupe == copieGroupe;
    };
    if (const uint32_t c = copies->GetCopieUtilisateurDeNoOriginal(u)) {
      vues.insert(c);
      if (!aJour(c)) ModifierArticleSansVerification(copies, c, prendre);
      continue;
    }
    // Reached only without a linked copy: a user with no name is neither matched by name nor given
    // a copy.
    if (nom.empty()) continue;
    // A base written before 8.0.0.0 named its copies after the logins.
    const Chaine cle = AAncienneBase ? ConvertirLoginCrypteEnChaine(utilisateur.LoginUtilisateur) : nom;
    // A copy found under its login gets the user's name and number from prendre, so the next run
    // finds it by number.
    if (const uint32_t c = copies->GetCopieUtilisateurDeNom(cle)) {
      vues.insert(c);
      if (!aJour(c)) ModifierArticleSansVerification(copies, c, prendre);
    } else {
      vues.insert(CreerArticle(copies, 0, prendre));
    }
  }
  TXiCopieGroupeUtilisateur* copiesGroupes = BaseXiZV()->XiCopieGroupeUtilisateur();
  for (uint32_t c : copies->NumerosArticles()) {
    if (vues.count(c)) continue;
    // Copied by value, since the second test still needs the fields after the first one may have
    // modified the article.
    const TypeCopieUtilisateur x = copies->GetArticleEx(c)->FContenu;
    if (x.NoOriginal && !AUtilisateurs->Existe(x.NoOriginal))
      ModifierArticleSansVerification(copies, c, [](TypeCopieUtilisateur& y) { y.NoOriginal = 0; });
    // Checked apart from the original: a copy whose user still exists can refer to a group copy
    // that does not, and the reverse.
    if (x.NoCopieGroupe && !copiesGroupes->Existe(x.NoCopieGroupe))
      ModifierArticleSansVerification(copies, c, [](TypeCopieUtilisateur& y) { y.NoCopieGroupe = 0; });
  }
}
