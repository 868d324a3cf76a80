/*
 * Creates, copies, changes and deletes modules in the working copy's module table. The
 * single-module methods do the work and check the rights; the array methods hand them one number
 * at a time through OperationTableau, which gathers the outcome. Copying and deleting also reach
 * the subject and family services found in the proxy list, inside a transaction, so an exception
 * in a later step undoes the earlier ones. DefinirProxies must be kept in step with the interface,
 * since it says which parameters carry article numbers and of which table.
 */
#include "services/ImplServiceZV_Module.h"

#include <set>

#include "data/xi/TXi.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "rules/SupDuplication.h"
#include "services/DroitsServiceZV.h"

namespace {
using D = TypeDroitsFonctionnels;
}  // namespace

// Pairs a method and a parameter with the table its number belongs to. Names are plain text that
// the compiler does not check against the interface, so renaming a parameter or adding a method
// with an article number means editing this list too. The suffix ".Elements" designates the
// numbers inside an array.
void TServiceModule::DefinirProxies() {
  TXiModule* m = Table();
  TXiCopieUtilisateur* u = BaseXiZV()->XiCopieUtilisateur();
  std::vector<TDeclarationParametreService> d = {
      Numeros(u"Creer", u"ANumeroCree", m),
      Numeros(u"CreerAvecCode", u"ANumeroCree", m),
      Numeros(u"Dupliquer", u"ANumeroCree", m),
      Numeros(u"Dupliquer", u"ANoModuleADupliquer", m),
      Numeros(u"DupliquerTableau", u"AModulesCrees.Elements", m),
      Numeros(u"ModifierProprio", u"ANoCopieUtilisateur", u),
      Numeros(u"ModifierProprioTableau", u"ANoCopieUtilisateur", u),
  };
  for (const char16_t* methode : {u"ModifierLibelle", u"ModifierCode", u"ModifierProprio", u"Supprimer"})
    d.push_back(Numeros(methode, u"ANumeroModule", m));
  for (const char16_t* methode : {u"DupliquerTableau", u"ModifierProprioTableau", u"SupprimerTableau"})
    d.push_back(Numeros(methode, u"ATableauModules.Elements", m));
  DeclarerProxyService<IServiceModule>(d);
}

TRef<IResultat> TServiceModule::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  return CreerAvecCode(ALibelle, Chaine(), ANumeroCree);
}

// The right is checked before anything is written, and ANumeroCree is assigned only once the
// article exists, so a refusal raised here leaves the caller's variable as it was.
TRef<IResultat> TServiceModule::CreerAvecCode(const Chaine& ALibelle, const Chaine& ACode, uint32_t& ANumeroCree) {
  ExigerDroitFonctionnel(&D::CreationDeCursus);
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeModule& m) {
    m.Libelle = ALibelle;
    m.Code = ACode;
  });
  return nullptr;
}

// The creation right is checked inside CreerAvecCode, after the source has been read. The new
// number is built in a local, so an exception leaving the transaction does not touch ANumeroCree.
TRef<IResultat> TServiceModule::Dupliquer(uint32_t ANoModuleADupliquer, uint32_t& ANumeroCree) {
  const uint32_t source = ANoModuleADupliquer;
  uint32_t copie = 0;
  TRef<IResultat> r = DansTransaction([&]() -> TRef<IResultat> {
    TypeModule s{};
    Table()->Get(source, s);
    const Chaine code = s.Code;
    TNomCopie noms;
    noms.Initialiser(s.Libelle, u"", false, KNombreMaxEssaisCopie, KTailleMaxLibelleCopie, u"");
    // A name counts as taken only when label and code both match: a module with the same label
    // under another code does not block it.
    const Chaine libelle =
        noms.PremierNomLibre([&](const Chaine& ALibelle) { return Table()->NumeroArticleDeLibelleEtCode(ALibelle, code) != 0; });
    // Comes before the two cascades because they attach the copied subjects and families to the
    // number it yields.
    CreerAvecCode(libelle, code, copie);
    // The answers are not looked at: only an exception undoes the copy.
    TListeProxiesServicesInvocables* l = ListeProxies();
    AccederServiceMatiereCursus(l)->DupliquerLesMatieresDeLElementDuGenre(source, TypeGenreApport::ApportModule,
                                                                          copie);
    AccederServiceFamille(l)->DupliquerPourLElementDuGenre(source, GF_Modules, copie);
    return nullptr;
  });
  ANumeroCree = copie;
  return r;
}

// ATableauModules is taken by value, so clearing AModulesCrees cannot empty the input even if a
// caller passes one array for both. The set sorts the copies by number, so positions do not match
// the sources: with {b, 999, a} the result has two entries, not three.
TRef<IResultat> TServiceModule::DupliquerTableau(TCardinalDynArray ATableauModules, TCardinalDynArray& AModulesCrees,
                                                 TypeOptionOperationTableau AOption) {
  std::set<uint32_t> crees;
  AModulesCrees.clear();
  TRef<IResultat> r = OperationTableau<TResultatBaseCreationTableauPartielle>(
      Table(), ATableauModules, AOption, [&](uint32_t m) {
        uint32_t copie = 0;
        TRef<IResultat> resultat = Dupliquer(m, copie);
        if (copie) crees.insert(copie);
        return resultat;
      });
  AModulesCrees.assign(crees.begin(), crees.end());
  return r;
}

TRef<IResultat> TServiceModule::ModifierLibelle(uint32_t ANumeroModule, const Chaine& ALibelle) {
  ExigerDroitFonctionnel(&D::ModificationDeCursus);
  ModifierArticleSansVerification(Table(), ANumeroModule, [&](TypeModule& m) { m.Libelle = ALibelle; });
  return nullptr;
}

TRef<IResultat> TServiceModule::ModifierCode(uint32_t ANumeroModule, const Chaine& ACode) {
  ExigerDroitFonctionnel(&D::ModificationDeCursus);
  ModifierArticleSansVerification(Table(), ANumeroModule, [&](TypeModule& m) { m.Code = ACode; });
  return nullptr;
}

TRef<IResultat> TServiceModule::ModifierProprio(uint32_t ANumeroModule, uint32_t ANoCopieUtilisateur) {
  ExigerDroitFonctionnel(&D::ModificationDeCursus);
  // The owner is a number of the user-copy table and goes through ModifierArticle, where label and
  // code use the variant without verification. 0 is accepted and stored as the owner.
  ModifierArticle(Table(), ANumeroModule, [&](TypeModule& m) { m.Proprietaire = ANoCopieUtilisateur; });
  return nullptr;
}

TRef<IResultat> TServiceModule::ModifierProprioTableau(const TCardinalDynArray& ATableauModules,
                                                       uint32_t ANoCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Table(), ATableauModules, AOption, [&](uint32_t m) { return ModifierProprio(m, ANoCopieUtilisateur); });
}

// The order matters: right, then inclusion in a curriculum, then the reference, and only then the
// cascades. A refused deletion thus never reaches the other services. The module itself goes last,
// after the subjects and families that refer to its number.
TRef<IResultat> TServiceModule::Supprimer(uint32_t ANumeroModule) {
  const uint32_t m = ANumeroModule;
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitFonctionnel(&D::SuppressionDeCursus);
    // DeclencherResultat has to leave the function by raising, as nothing after it returns; the
    // deletion would otherwise run on.
    if (!BaseXiZV()->XiRelationCursusModule()->NumerosArticlesDeModuleNumero(m).empty())
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    TXi::VerifierReference(Table(), m, false);
    // The answers are not looked at: only an exception stops the deletion.
    TListeProxiesServicesInvocables* l = ListeProxies();
    AccederServiceMatiereCursus(l)->SupprimerApportsDeLElementDuGenre(TypeGenreApport::ApportModule, m,
                                                                      OOT_AnnulerSiErreur);
    AccederServiceFamille(l)->EnleverSousFamillesAElementDuGenre(GF_Modules, m, OOT_AnnulerSiErreur);
    Table()->DetruireCS(m);
    return nullptr;
  });
}

TRef<IResultat> TServiceModule::SupprimerTableau(const TCardinalDynArray& ATableauModules,
                                                 TypeOptionOperationTableau AOption) {
  // Supprimer opens its transaction for each number, so with the option to continue, a module held
  // by a curriculum is recorded as failed while the others are deleted.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauModules, AOption,
                                                                    [this](uint32_t m) { return Supprimer(m); });
}
