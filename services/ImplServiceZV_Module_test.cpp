#include "services/ImplServiceZV_Module.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "platform/text/Text.h"
#include "rules/ReglesZV.h"
#include "services/ImplServiceZV_Matiere.h"
#include "services/ImplServiceZV_MatiereCursus.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/CursusEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::TFamillesNoteur;
using GA = TypeGenreApport;
using TestZV::NouvelArticle;
using Numeros = TCardinalDynArray;

Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }

// A working copy with the rules, a connected super-user, the module
// service and the subject-of-curricula service, and a family stand-in.
class ServiceModule : public ::testing::Test {
 protected:
  // Login comes first, as creating a module needs a right. The three services are put in the same
  // list because a copy or a deletion looks up the subject and family services there.
  ServiceModule() {
    U.Connecte->SetValeurLogin(u"DIZ");  // the super-user: every right
    M = S.Service<TServiceModule>();
    S.Service<TServiceMatiereCursus>();
    ::Creer<TFamillesNoteur>(S.Liste.get(), Journal);
  }
  TBaseXiZV* B() const { return S.Base(); }

  // The code defaults to empty, and the code takes part in the search for a free copy name, so
  // tests about names pass one explicitly.
  uint32_t Module(const Chaine& ALibelle, const Chaine& ACode = u"") {
    uint32_t n = 0;
    EXPECT_EQ(M->CreerAvecCode(ALibelle, ACode, n), nullptr);
    return n;
  }
  TypeModule Lire(uint32_t ANumero) const {
    TypeModule m{};
    B()->XiModule()->Get(ANumero, m);
    return m;
  }
  bool Existe(uint32_t ANumero) const { return B()->XiModule()->GetArticle(ANumero) != nullptr; }
  uint32_t Apporte(uint32_t AMatiere, uint32_t AModule) {
    return EssaiServicesZV::Apporter(B(), S.P.Ident, AMatiere, GA::ApportModule, AModule);
  }
  // Gives the subjects' own numbers rather than those of the linking articles. A module and its
  // copy have different links but the same subjects, which is what makes their two lists
  // comparable.
  Numeros MatieresDe(uint32_t AModule) const {
    Numeros r;
    for (uint32_t n : B()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(AModule, GA::ApportModule))
      r.push_back(B()->XiMatiereCursus()->GetArticleEx(n)->FContenu.NumeroMatiere);
    return r;
  }

  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  TestUtilisateurs::TUtilisateursEnregistres U;
  EssaiServicesZV::TServicesEssai S;
  std::vector<Chaine> Journal;
  TServiceModule* M = nullptr;
};

TEST_F(ServiceModule, ItsProxyCarriesModuleNumbersAndUserCopies) {
  // The two descriptions tell module numbers from user-copy numbers, so a parameter declared with
  // the wrong table fails. The expected list has 14 entries: 7 declared singly by the service, 4
  // from its loop over ANumeroModule and 3 from its loop over the arrays.
  const Chaine m = EssaiServicesZV::DescriptionNumeros(B()->XiModule());
  const Chaine u = EssaiServicesZV::DescriptionNumeros(B()->XiCopieUtilisateur());
  EssaiServicesZV::VerifierDeclarations(S.Liste.get(), IServiceModule::IID,
                                        {{u"Creer", u"ANumeroCree", m},
                                         {u"CreerAvecCode", u"ANumeroCree", m},
                                         {u"Dupliquer", u"ANoModuleADupliquer", m},
                                         {u"Dupliquer", u"ANumeroCree", m},
                                         {u"DupliquerTableau", u"ATableauModules.Elements", m},
                                         {u"DupliquerTableau", u"AModulesCrees.Elements", m},
                                         {u"ModifierLibelle", u"ANumeroModule", m},
                                         {u"ModifierCode", u"ANumeroModule", m},
                                         {u"ModifierProprio", u"ANumeroModule", m},
                                         {u"ModifierProprio", u"ANoCopieUtilisateur", u},
                                         {u"ModifierProprioTableau", u"ATableauModules.Elements", m},
                                         {u"ModifierProprioTableau", u"ANoCopieUtilisateur", u},
                                         {u"Supprimer", u"ANumeroModule", m},
                                         {u"SupprimerTableau", u"ATableauModules.Elements", m}});
}

TEST_F(ServiceModule, AModuleIsCreatedWithItsLabelAndCodeAndChanged) {
  uint32_t n = 0;
  EXPECT_EQ(M->Creer(u"Langues", n), nullptr);
  EXPECT_EQ(Lire(n).Libelle, u"Langues");
  EXPECT_EQ(Lire(n).Code, u"");
  // The service sets only label and code when it creates, so the owner seen here comes from the
  // creation of the article itself.
  EXPECT_EQ(Lire(n).Proprietaire, B()->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte());
  EXPECT_EQ(M->ModifierLibelle(n, u"Langues vivantes"), nullptr);
  EXPECT_EQ(M->ModifierCode(n, u"LV"), nullptr);
  // Goes through the array form, which covers ModifierProprio as well. Owner 0 is accepted and
  // read back as 0 below.
  EXPECT_EQ(M->ModifierProprioTableau({n}, 0, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(n).Libelle, u"Langues vivantes");
  EXPECT_EQ(Lire(n).Code, u"LV");
  EXPECT_EQ(Lire(n).Proprietaire, 0u);
  // The login changes after the module was made, and the same service object must now refuse:
  // rights are looked at on each call, not once at construction.
  U.Connecte->SetValeurLogin(u"");  // nobody: no right
  // Creer receives n as its output, and the later operations and the last check still use n. This
  // holds because the right is checked before the number is assigned, so a refused creation leaves
  // n on the existing module.
  for (const auto& operation : std::vector<std::function<TRef<IResultat>()>>{
           [&] { return M->Creer(u"X", n); }, [&] { return M->ModifierLibelle(n, u"X"); },
           [&] { return M->ModifierProprio(n, 0); }, [&] { return M->Supprimer(n); }})
    EXPECT_EQ(MessageDuRefus(operation), "Droits insuffisants");
  EXPECT_EQ(Lire(n).Libelle, u"Langues vivantes");
}

// The candidates: the label and the marker (its last blank trimmed), then
// with " (n)", while a module of that label has the same code.
TEST_F(ServiceModule, ACopyTakesTheFirstFreeNameItsCodeItsSubjectsAndItsFamilies) {
  const Chaine marque = u" - " + Traduction(u"SupConstCopieDe");
  const uint32_t anglais = Module(u"Anglais", u"ANG");
  const uint32_t oral = S.P.Matiere(u"Oral"), ecrit = S.P.Matiere(u"Écrit");
  Apporte(ecrit, anglais);
  Apporte(oral, anglais);
  Module(u"Anglais" + marque, u"ANG");          // the first candidate is taken with this code,
  // Traced for code ANG: the first candidate exists with ANG and is taken; the second exists, but
  // with code X, so it is free. The two blanks are the marker's own, trimmed only at the end of a
  // name, and the one that opens " (2)".
  Module(u"Anglais" + marque + u"  (2)", u"X");  // the second only with another
  uint32_t copie = 0;
  EXPECT_EQ(M->Dupliquer(anglais, copie), nullptr);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).Libelle, u"Anglais" + marque + u"  (2)");
  EXPECT_EQ(Lire(copie).Code, u"ANG");
  EXPECT_EQ(MatieresDe(copie), MatieresDe(anglais));
  // Guards the comparison above, which two empty lists would also satisfy.
  EXPECT_EQ(MatieresDe(copie).size(), 2u);
  // Exactly one line is expected: source, genre and copy, in that order. A second call to the
  // family service would fail the test too.
  EXPECT_EQ(Journal, std::vector<Chaine>{u"Famille.Dupliquer " + Texte(anglais) + u" " +
                                         Texte(static_cast<uint32_t>(GF_Modules)) + u" " + Texte(copie)});
}

TEST_F(ServiceModule, ACopyNameHoldsInFiftyCharacters) {
  const Chaine marque = u" - " + Traduction(u"SupConstCopieDe");
  // At 60 characters the label alone exceeds the limit of 50, so it must be cut before the marker
  // can fit.
  const uint32_t m = Module(Chaine(60, u'x'));
  uint32_t copie = 0;
  EXPECT_EQ(M->Dupliquer(m, copie), nullptr);
  const Chaine libelle = Lire(copie).Libelle;
  // The label is cut so that label, marker and its blank fill 50; the
  // blank is then trimmed.
  EXPECT_EQ(libelle, Chaine(50 - marque.size() - 1, u'x') + marque);
  // The real length is 49, whatever the marker's: with a marker of 11 characters, 50 - 11 - 1 = 38
  // letters remain, and 38 + 11 = 49. The blank was counted in the 50 before it was trimmed.
  EXPECT_LE(libelle.size(), 50u);
}

TEST_F(ServiceModule, DuplicatingAnArrayRecordsAMissingModuleAndGivesTheCopiesAscending) {
  const uint32_t a = Module(u"A"), b = Module(u"B");
  Numeros crees;
  // b is listed first, so it is copied first and its copy gets the smaller number. The missing 999
  // in the middle must be recorded without stopping the copy of a.
  TRef<IResultat> r = M->DupliquerTableau({b, 999, a}, crees, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseCreationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), Numeros{999});
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_LT(crees[0], crees[1]);
  // Only the first letter is compared, which is enough to tell which source a copy came from. B
  // ahead of A confirms that the order is by number and not by label.
  EXPECT_EQ(Lire(crees[0]).Libelle.EnChaine().substr(0, 1), u"B");
  EXPECT_EQ(Lire(crees[1]).Libelle.EnChaine().substr(0, 1), u"A");
}

TEST_F(ServiceModule, AModuleThatACurriculumIncludesIsNotDeletedOtherwiseItsSubjectsAndFamiliesGo) {
  const uint32_t inclus = Module(u"Inclus"), libre = Module(u"Libre");
  const uint32_t maths = S.P.Matiere(u"Maths");
  Apporte(maths, inclus);
  Apporte(maths, libre);
  const uint32_t c = NouvelArticle(*B()->XiCursus(), S.P.Ident, [](TypeCursus& x) { x.Libelle = u"Licence"; });
  // This relation is the only difference that matters between the two modules: both have the same
  // subject, but a curriculum includes just the first.
  NouvelArticle(*B()->XiRelationCursusModule(), S.P.Ident, [&](TypeRelationCursusModule& r) {
    r.NumeroCursus = c;
    r.NumeroModule = inclus;
  });
  EXPECT_EQ(MessageDuRefus([&] { return M->Supprimer(inclus); }), "Suppression impossible");
  EXPECT_TRUE(Existe(inclus));
  EXPECT_EQ(MatieresDe(inclus), Numeros{maths});
  // An empty journal shows that the refusal came before the cascades. Intact subjects alone would
  // not, since the transaction could have restored them.
  EXPECT_EQ(Journal, std::vector<Chaine>{});
  // The refused module is placed first, so the deletion of libre also shows that the array went on
  // after a failure.
  TRef<IResultat> r = M->SupprimerTableau({inclus, libre}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), Numeros{inclus});
  EXPECT_FALSE(Existe(libre));
  EXPECT_EQ(MatieresDe(libre), Numeros{});
  EXPECT_EQ(Journal, std::vector<Chaine>{u"Famille.Enlever " + Texte(static_cast<uint32_t>(GF_Modules)) + u" " +
                                         Texte(libre)});
}

// The local list makes the three services in their rows, and a deletion's
// cascades run through the services of that same list.
TEST(ListeLocaleModules, TheLocalListMakesTheSubjectModuleAndCurriculumSubjectServices) {
  const auto lignes = LignesServicesLocauxZV();
  // Ranks count from 1 while the vector counts from 0, hence rang - 1: ranks 23, 24 and 27 are the
  // entries 22, 23 and 26 checked below.
  for (uint32_t rang : {23u, 24u, 27u}) EXPECT_NE(lignes[rang - 1].Creation, nullptr) << rang;
  EXPECT_EQ(Chaine(lignes[22].Classe), u"TServiceMatiere");
  EXPECT_EQ(Chaine(lignes[23].Classe), u"TServiceMatiereCursus");
  EXPECT_EQ(Chaine(lignes[26].Classe), u"TServiceModule");
  TEnregistrementReglesZV regles;
  TestUtilisateurs::TUtilisateursEnregistres u;
  u.Connecte->SetValeurLogin(u"DIZ");
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  // The casts to the concrete classes check that the list hands out the local implementations,
  // where a mere non-null interface could be something else.
  EXPECT_NE(dynamic_cast<TServiceMatiere*>(AccederServiceMatiere(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceMatiereCursus*>(AccederServiceMatiereCursus(liste.get()).get()), nullptr);
  auto* modules = dynamic_cast<TServiceModule*>(AccederServiceModule(liste.get()).get());
  ASSERT_NE(modules, nullptr);
  uint32_t module = 0, matiere = 0, apport = 0;
  ASSERT_EQ(modules->Creer(u"Langues", module), nullptr);
  ASSERT_EQ(AccederServiceMatiere(liste.get())->Creer(u"ANG", u"Anglais", matiere), nullptr);
  // Links the subject to the module, so that the deletion below has something to cascade to;
  // without it the count of 0 at the end would prove nothing.
  ASSERT_EQ(AccederServiceMatiereCursus(liste.get())
                ->CreerPourLElementDuGenre(matiere, GA::ApportModule, module, NA_Obligatoire, 0, 0, apport),
            nullptr);
  EXPECT_EQ(modules->Supprimer(module), nullptr);
  EXPECT_EQ(s.Base()->XiModule()->GetArticle(module), nullptr);
  EXPECT_EQ(s.Base()->XiMatiereCursus()->NombreArticles(), 0u);
  // Possible to ask for only now in this scenario: the subject is deleted once the module that
  // used it, and the link between them, are gone.
  EXPECT_EQ(AccederServiceMatiere(liste.get())->Supprimer(matiere), nullptr);
  EXPECT_EQ(s.Base()->XiRelationMatieres()->NombreArticles(), 0u);
  liste->Vider();
}

}  // namespace
