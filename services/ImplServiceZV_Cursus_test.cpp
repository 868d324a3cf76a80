#include "services/ImplServiceZV_Cursus.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "app/translation/Traduction.h"
#include "net/services/SerialisateurParametre.h"
#include "platform/guid/Guid.h"
#include "rules/ReglesZV.h"
#include "services/testing/CursusEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::TFamillesNoteur;
using EssaiServicesZV::TNoteurService;
using GA = TypeGenreApport;
using TestZV::NouvelArticle;
using Numeros = TCardinalDynArray;

Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }
// Joins the numbers with commas and no blank: {3, 5} gives "3,5" and an empty array gives an empty
// text. The journal entries and the expectations both go through it, so the order of the numbers
// counts in a comparison.
Chaine Texte(const Numeros& ANombres) {
  Chaine t;
  for (uint32_t n : ANombres) t += (t.empty() ? u"" : u",") + Texte(n);
  return t;
}

// The subject-of-curricula service as the cascades reach it: it notes its
// calls and deletes the subjects it is asked to delete.
class TMatieresCursusNoteur : public TNoteurService<IServiceMatiereCursus> {
 public:
  TMatieresCursusNoteur(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> DupliquerLesMatieresDeLElementDuGenre(uint32_t ASource, TypeGenreApport AGenre,
                                                        uint32_t ACopie) override {
    Noter(u"MatiereCursus.Dupliquer " + Texte(ASource) + u" " + Texte(static_cast<uint32_t>(AGenre)) + u" " +
          Texte(ACopie));
    return nullptr;
  }
  TRef<IResultat> SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t AElement,
                                                    TypeOptionOperationTableau) override {
    Noter(u"MatiereCursus.SupprimerApports " + Texte(static_cast<uint32_t>(AGenre)) + u" " + Texte(AElement));
    // Really deletes the articles, unlike the other two methods, because the deletion tests look
    // at the subject table afterwards: a subject still there after a failed cascade is one that
    // this loop would have removed.
    for (uint32_t n : FBase->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre))
      FBase->XiMatiereCursus()->DetruireCS(n);
    return nullptr;
  }
  TRef<IResultat> SupprimerTableau(TCardinalDynArray ATableau, TypeOptionOperationTableau) override {
    // Noted before the refusal is decided, so a refused call appears in the journal too.
    Noter(u"MatiereCursus.SupprimerTableau " + Texte(ATableau));
    // The refusal is a returned result and not an exception, which exercises the path where the
    // caller must record a result that it receives. The cast picks the interface that the
    // reference holds.
    if (Refus) return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatBaseModificationElementImpossible>()));
    return nullptr;
  }
  // Acts on `SupprimerTableau` alone; the two other methods succeed whatever its value.
  bool Refus = false;

 private:
  TBaseXiZV* FBase;
};

// A working copy with the rules, a connected super-user, the curriculum
// service and (unless asked otherwise) the stand-ins of the services its
// cascades call, in one list.
class ServiceCursus : public ::testing::Test {
 protected:
  ServiceCursus() {
    U.Connecte->SetValeurLogin(u"DIZ");  // the super-user: every right
    C = S.Service<TServiceCursus>();
  }
  void AvecServicesDesCascades() {
    Matieres = ::Creer<TMatieresCursusNoteur>(S.Liste.get(), Journal, S.Base());
    ::Creer<TFamillesNoteur>(S.Liste.get(), Journal);
  }
  TBaseXiZV* B() const { return S.Base(); }

  // Goes through the service under test, so the connected user must hold the creation right at
  // that moment; tests that take rights away call it beforehand. It also gives the connected user
  // a copy in the working copy, as the owner of the curriculum.
  uint32_t Cursus(const Chaine& ALibelle, const Chaine& ACode = u"C") {
    uint32_t n = 0;
    EXPECT_EQ(C->Creer(ALibelle, ACode, n), nullptr);
    return n;
  }
  // A module of its own label (a label and a code are one key).
  uint32_t Module() {
    return NouvelArticle(*B()->XiModule(), S.P.Ident, [&](TypeModule& m) { m.Libelle = u"M" + Texte(S.P.Ident); });
  }
  // Writes the relation directly, with neither the rights check nor the subject rule of
  // `AjouterModule`. A test can thus set up a curriculum without depending on the operation it is
  // about to check.
  uint32_t Lier(uint32_t ACursus, uint32_t AModule) {
    return NouvelArticle(*B()->XiRelationCursusModule(), S.P.Ident, [&](TypeRelationCursusModule& r) {
      r.NumeroCursus = ACursus;
      r.NumeroModule = AModule;
    });
  }
  uint32_t Matiere(const Chaine& ALibelle) { return S.P.Matiere(ALibelle); }
  // Makes a new article at each call, even for a text already used: two calls with "Anglais" give
  // two numbers with the same text.
  uint32_t Libelle(const Chaine& ATexte) {
    return NouvelArticle(*B()->XiLibelleMatiereCursus(), S.P.Ident,
                         [&](TypeLibelleMatiereCursus& l) { l.Libelle = ATexte; });
  }
  // A subject that the curriculum or the module brings.
  uint32_t Apporte(uint32_t AMatiere, GA AGenre, uint32_t AElement, uint32_t ALibelle = 0) {
    return EssaiServicesZV::Apporter(B(), S.P.Ident, AMatiere, AGenre, AElement, ALibelle);
  }
  // Expects the number that `Apporte` returns, the subject as brought by a curriculum or a module,
  // and not the one from `Matiere`.
  uint32_t Contribution(uint32_t AMatiereCursus) {
    // The type is made at the first contribution and shared by the next ones of the same test; 0
    // means not made yet.
    if (!FType) FType = S.Typologie(u"Cours");
    return NouvelArticle(*B()->XiApportCursus(), S.P.Ident, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = AMatiereCursus;
      a.NumeroType = FType;
    });
  }
  // Having such an article is enough for the deletion of the curriculum to be refused. Its number
  // is what `Personnaliser` takes as its first argument.
  uint32_t Suivi(uint32_t ARessource, uint32_t ACursus) {
    return NouvelArticle(*B()->XiRessourceCursus(), S.P.Ident, [&](TypeRessourceCursus& r) {
      r.NumeroRessource = ARessource;
      r.NumeroCursus = ACursus;
    });
  }
  // Ties one contribution to one resource's following of one curriculum. The same contribution can
  // therefore be chosen under several curricula, and a removal has to look at both numbers to find
  // the right articles.
  uint32_t Personnaliser(uint32_t ASuivi, uint32_t AContribution) {
    return NouvelArticle(*B()->XiPersonnalisationCursus(), S.P.Ident, [&](TypePersonnalisationCursus& p) {
      p.NoRessourceCursus = ASuivi;
      p.NoApportCursus = AContribution;
    });
  }
  TypeCursus Lire(uint32_t ANumero) const {
    TypeCursus c{};
    B()->XiCursus()->Get(ANumero, c);
    return c;
  }
  bool Existe(uint32_t ANumero) const { return B()->XiCursus()->GetArticle(ANumero) != nullptr; }
  Numeros ModulesDe(uint32_t ACursus) const {
    return B()->XiRelationCursusModule()->NumerosModulesDeCursusNumero(ACursus);
  }

  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  TestUtilisateurs::TUtilisateursEnregistres U;
  EssaiServicesZV::TServicesEssai S;
  std::vector<Chaine> Journal;
  TServiceCursus* C = nullptr;
  TMatieresCursusNoteur* Matieres = nullptr;

 private:
  uint32_t FType = 0;
};

// Every number crosses as an ident of its table: (method, path, table).
TEST_F(ServiceCursus, ItsProxyCarriesTheNumbersOfEachTableItNames) {
  TRef<IProxyServiceInvocable> proxy = S.Liste->ProxyDeService(IServiceCursus::IID);
  EXPECT_EQ(proxy->GetVisibilite(), 4u);
  auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
  ASSERT_NE(p, nullptr);
  // Held as the common base type so that tables of different classes fit in the one array below.
  TXiClientServeur_* c = B()->XiCursus();
  TXiClientServeur_* m = B()->XiModule();
  TXiClientServeur_* u = B()->XiCopieUtilisateur();
  const struct {
    const char16_t* Methode;
    const char16_t* Chemin;
    TXiClientServeur_* Table;
  } cas[] = {
      {u"Creer", u"ANumeroCree", c},
      {u"AjouterModule", u"ANumeroCursus", c},
      {u"AjouterModule", u"ANumeroModule", m},
      {u"AjouterModule", u"ANumeroCree", B()->XiRelationCursusModule()},
      {u"AjouterModules", u"ANumeroCursus", c},
      {u"AjouterModules", u"ATableauModules.Elements", m},
      {u"AjouterModulesAuxCursus", u"ATableauCursus.Elements", c},
      {u"AjouterModulesAuxCursus", u"ATableauModules.Elements", m},
      {u"Dupliquer", u"ANoCursusADupliquer", c},
      {u"Dupliquer", u"ANumeroCree", c},
      {u"DupliquerTableau", u"ATableauCursus.Elements", c},
      {u"DupliquerTableau", u"ACursusCrees.Elements", c},
      {u"ModifierLibelle", u"ANumeroCursus", c},
      {u"ModifierCode", u"ANumeroCursus", c},
      {u"ModifierProprio", u"ANumeroCursus", c},
      {u"ModifierProprio", u"ANoCopieUtilisateur", u},
      {u"ModifierProprioTableau", u"ATableauCursus.Elements", c},
      {u"ModifierProprioTableau", u"ANoCopieUtilisateur", u},
      {u"Supprimer", u"ANumeroCursus", c},
      {u"SupprimerTableau", u"ATableauCursus.Elements", c},
      {u"EnleverModule", u"ANumeroCursus", c},
      {u"EnleverModule", u"ANumeroModule", m},
      {u"EnleverTableauModule", u"ANumeroCursus", c},
      {u"EnleverTableauModule", u"ATableauModule.Elements", m},
      {u"Enlever", u"ATableauCursus.Elements", c},
      {u"Enlever", u"ATableauModule.Elements", m},
      {u"Enlever", u"ATableauMatiereCursus.Elements", B()->XiMatiereCursus()},
      {u"Enlever", u"ATableauLibelles.Elements", B()->XiLibelleMatiereCursus()},
  };
  for (const auto& x : cas) {
    TInfoParametreServiceInvocable* info = p->ChercherInfoMethode(x.Methode)->InfoParametreDeNom(x.Chemin);
    // Fatal, since the pointer is used just after: the first missing path ends the whole loop, and
    // the message names its method and path.
    ASSERT_NE(info, nullptr) << plat::ToUtf8(x.Methode) << " " << plat::ToUtf8(x.Chemin);
    // The two serialisers are separate objects, so their descriptions are compared and not their
    // addresses.
    EXPECT_EQ(info->Serialisateur->Decrire(), SerialisateurNumeroArticle(x.Table)->Decrire())
        << plat::ToUtf8(x.Methode) << " " << plat::ToUtf8(x.Chemin);
  }
}

// --- Creation, modules and the subject rule ---

TEST_F(ServiceCursus, ACurriculumIsCreatedWithItsLabelCodeAndTheConnectedUsersCopyAsOwner) {
  // Three pairs of label and code, in which the first shares its label with the second and its
  // code with the third: all three are accepted, since `Cursus` expects no result from each
  // creation.
  const uint32_t a = Cursus(u"Licence", u"L1");
  const uint32_t b = Cursus(u"Licence", u"L2");  // a label and a code need not be unique alone
  Cursus(u"Master", u"L1");
  EXPECT_NE(a, b);
  EXPECT_EQ(Lire(a).Libelle, u"Licence");
  EXPECT_EQ(Lire(a).Code, u"L1");
  EXPECT_EQ(Lire(a).Proprietaire, B()->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte());
}

// M brings the subject "Physique" (and the elective label "Anglais"); each
// case gives the curriculum something that clashes, or nothing.
TEST_F(ServiceCursus, AModuleJoinsACurriculumOnlyWithoutASubjectOrLabelItAlreadyHas) {
  const uint32_t physique = Matiere(u"Physique"), chimie = Matiere(u"Chimie"), langue = Matiere(u"Langue");
  // The last case makes a second label article with the same text and puts it on another subject.
  // The subject check then finds nothing, and the refusal can come only from comparing the texts,
  // as the two label numbers differ.
  const uint32_t anglais = Libelle(u"Anglais");
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t ACursus)> Preparer;
    // The expected message; empty when the module must join.
    std::string Refus;
  };
  const std::vector<Cas> cas = {
      {"nothing in common", [&](uint32_t c) { Apporte(chimie, GA::ApportCursus, c); }, ""},
      {"another module brings the subject",
       [&](uint32_t c) {
         const uint32_t autre = Module();
         Lier(c, autre);
         Apporte(physique, GA::ApportModule, autre);
       },
       "Le cursus contient déjà au moins une matière de ce module"},
      {"the curriculum brings it itself", [&](uint32_t c) { Apporte(physique, GA::ApportCursus, c); },
       "Le cursus contient déjà au moins une matière de ce module"},
      {"the label is already there, on another subject",
       [&](uint32_t c) { Apporte(chimie, GA::ApportCursus, c, Libelle(u"Anglais")); },
       "Le libellé existe déjà dans les cursus liés"},
  };
  // Each case gets a new module and a new curriculum. Several modules bring "Physique" by the end,
  // which is no clash as long as they are in different curricula.
  for (const Cas& x : cas) {
    const uint32_t m = Module();
    Apporte(physique, GA::ApportModule, m);
    Apporte(langue, GA::ApportModule, m, anglais);
    const uint32_t c = Cursus(plat::FromUtf8(x.Nom));
    x.Preparer(c);
    uint32_t relation = 0;
    EXPECT_EQ(MessageDuRefus([&] { return C->AjouterModule(c, m, relation); }), x.Refus) << x.Nom;
    const Numeros modules = ModulesDe(c);
    // Counts the module instead of comparing the whole array, because the second case leaves
    // another module in the curriculum.
    EXPECT_EQ(std::count(modules.begin(), modules.end(), m), x.Refus.empty() ? 1 : 0) << x.Nom;
    // The number handed back must stay 0 after a refusal, so a caller cannot take it for a
    // relation.
    EXPECT_EQ(relation != 0, x.Refus.empty()) << x.Nom;
  }
}

TEST_F(ServiceCursus, AddingModulesRecordsARefusedModuleAndGoesOnWhileAddingToCurriculaStopsAtTheFirstException) {
  const uint32_t physique = Matiere(u"Physique");
  const uint32_t m1 = Module(), m2 = Module(), m3 = Module();
  Apporte(physique, GA::ApportModule, m1);
  Apporte(physique, GA::ApportModule, m2);
  const uint32_t c = Cursus(u"A");
  TRef<IResultat> r = C->AjouterModules(c, {m1, m2, m3}, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // m1 joins and brings "Physique"; m2 brings it too and is refused because of m1, added a moment
  // earlier in the same call; m3 brings nothing and joins. The rule is thus checked at each item
  // against what the previous ones added, giving 2 successes and m2 as the failure.
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), Numeros{m2});
  EXPECT_EQ(ModulesDe(c), (Numeros{m1, m3}));

  // Under the first option the refusal of m2 leaves the first curriculum's
  // array, and then the operation over the curricula: the second one is
  // not reached and the first keeps nothing.
  const uint32_t d = Cursus(u"D"), e = Cursus(u"E");
  EXPECT_EQ(MessageDuRefus([&] { return C->AjouterModulesAuxCursus({d, e}, {m1, m2}, OOT_AnnulerSiErreur); }),
            "Erreur(s) lors de la création d'un tableau d'articles");
  // m1 had nothing to clash with in d and could join before m2 was refused, so an empty list here
  // means that the addition was undone.
  EXPECT_EQ(ModulesDe(d), Numeros{});
  EXPECT_EQ(ModulesDe(e), Numeros{});
  // Otherwise each curriculum's result stands under it.
  r = C->AjouterModulesAuxCursus({d, e}, {m1, m2}, OOT_ContinuerSiErreur);
  tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // Both curricula count as failures although each of them received m1: one refused module inside
  // is enough to list the curriculum.
  EXPECT_EQ(Texte(tableau->Echecs().GetItems()), Texte(d) + u"," + Texte(e));
  EXPECT_EQ(ModulesDe(d), Numeros{m1});
  EXPECT_EQ(ModulesDe(e), Numeros{m1});
}

// --- Duplication ---

TEST_F(ServiceCursus, ACopyTakesTheFirstFreeLabelWithItsCodeItsModulesAndItsOwnSubjectsAndFamilies) {
  AvecServicesDesCascades();
  const uint32_t s = Cursus(u"Master", u"M2");
  const uint32_t m1 = Module(), m2 = Module();
  Lier(s, m2);
  Lier(s, m1);
  // The candidates: the label and the marker, trimmed, then with " (n)".
  const Chaine marque = u" - " + Traduction(u"SupConstCopieDe");
  Cursus(u"Master" + marque, u"M2");  // the first candidate is taken with this code,
  Cursus(u"Master" + marque + u"  (2)", u"X");  // the second only with another one
  uint32_t copie = 0;
  EXPECT_EQ(C->Dupliquer(s, copie), nullptr);
  ASSERT_NE(copie, 0u);
  // The blanks before "(2)" are two: the marker ends with one and the suffix " (n)" starts with
  // the other. Trimming touches the end of a candidate, so it removes the marker's blank from the
  // first candidate but not from this one.
  EXPECT_EQ(Lire(copie).Libelle, u"Master" + marque + u"  (2)");
  EXPECT_EQ(Lire(copie).Code, u"M2");
  // The source was linked to m2 and then m1, yet m1 is expected first: the order of linking does
  // not show in the list.
  EXPECT_EQ(ModulesDe(copie), (Numeros{m1, m2}));
  // The subjects are asked for before the families. The 0 between the source and the copy is the
  // genre of the subjects, written as a number.
  EXPECT_EQ(Journal, (std::vector<Chaine>{u"MatiereCursus.Dupliquer " + Texte(s) + u" 0 " + Texte(copie),
                                          u"Famille.Dupliquer " + Texte(s) + u" " +
                                              Texte(static_cast<uint32_t>(GF_Cursus)) + u" " + Texte(copie)}));
}

TEST_F(ServiceCursus, ACopyLabelHoldsInFiftyCharactersAndTheCopiesComeBackSortedOnce) {
  AvecServicesDesCascades();
  const Chaine long50(50, u'x');
  const uint32_t a = Cursus(long50), b = Cursus(u"B");
  Numeros crees;
  EXPECT_EQ(C->DupliquerTableau({b, a}, crees, OOT_ContinuerSiErreur), nullptr);
  // Fatal, because the elements are indexed below.
  ASSERT_EQ(crees.size(), 2u);
  // The sources were given as b then a. The numbers come back ascending, and the one at index 1 is
  // the copy of a, whose long label is examined next.
  EXPECT_LT(crees[0], crees[1]);
  const Chaine libelle = Lire(crees[1]).Libelle;
  const Chaine marque = u" - " + Traduction(u"SupConstCopieDe");
  EXPECT_EQ(libelle.size(), 50u - 1u);  // the trailing blank of the marker is trimmed
  // The source label is cut, never the marker. With a marker of L characters without its final
  // blank, 49 - L letters are kept; letters, marker and blank make 50, and trimming the blank
  // leaves 49.
  EXPECT_EQ(libelle, Chaine(50 - marque.size() - 1, u'x') + marque);
}

TEST_F(ServiceCursus, ADuplicationWithoutTheSubjectServiceKeepsNothing) {
  const uint32_t s = Cursus(u"Master");
  Lier(s, Module());
  // Counted after the source is made, so any curriculum left by the failed copy would show as one
  // more.
  const size_t avant = B()->XiCursus()->NombreArticles();
  uint32_t copie = 0;
  try {
    C->Dupliquer(s, copie);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé " + plat::GuidToString(IServiceMatiereCursus::IID));
  }
  // The caller's number stays 0: it must not receive the number of a copy that was undone.
  EXPECT_EQ(copie, 0u);
  EXPECT_EQ(B()->XiCursus()->NombreArticles(), avant);
  // The one relation is the source's own; a module kept for the copy would make 2.
  EXPECT_EQ(B()->XiRelationCursusModule()->NombreArticles(), 1u);
}

// --- Modification and rights ---

TEST_F(ServiceCursus, LabelCodeAndOwnerChange) {
  const uint32_t c = Cursus(u"A", u"1");
  // The connected user got a copy of its own when the curriculum was made.
  const uint32_t autre = NouvelArticle(*B()->XiCopieUtilisateur(), S.P.Ident, [&](TypeCopieUtilisateur& u) {
    // Replaces the ident given by the helper's counter with one that the table declares free,
    // since the table has already given the connected user a copy without going through that
    // counter.
    u.Ident = B()->XiCopieUtilisateur()->GetIdentValide();
    u.NoOriginal = 6;
    u.Nom = u"Autre";
  });
  EXPECT_EQ(C->ModifierLibelle(c, u"B"), nullptr);
  EXPECT_EQ(C->ModifierCode(c, u"2"), nullptr);
  EXPECT_EQ(C->ModifierProprioTableau({c}, autre, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(c).Libelle, u"B");
  EXPECT_EQ(Lire(c).Code, u"2");
  EXPECT_EQ(Lire(c).Proprietaire, autre);
}

TEST_F(ServiceCursus, WithoutRightsEveryChangeIsRefusedAndNothingChanges) {
  AvecServicesDesCascades();
  const uint32_t c = Cursus(u"A", u"1"), m = Module();
  const uint32_t lie = Module();
  Lier(c, lie);
  // Everything above needs the rights of the super-user, so the login changes only once the data
  // is in place. Tests that move this line up would fail in their own preparation.
  U.Connecte->SetValeurLogin(u"");  // nobody: no right
  uint32_t n = 0;
  const std::vector<std::function<TRef<IResultat>()>> operations = {
      [&] { return C->Creer(u"X", u"Y", n); },
      [&] { return C->AjouterModule(c, m, n); },
      [&] { return C->ModifierLibelle(c, u"X"); },
      [&] { return C->ModifierCode(c, u"X"); },
      [&] { return C->ModifierProprio(c, 0); },
      [&] { return C->Supprimer(c); },
      [&] { return C->EnleverModule(c, lie); },
  };
  // The index in the message tells which operation of the list was not refused as expected.
  for (size_t i = 0; i < operations.size(); ++i) EXPECT_EQ(MessageDuRefus(operations[i]), "Droits insuffisants") << i;
  // One count covers both ends: neither the creation added a curriculum nor the deletion removed
  // one.
  EXPECT_EQ(B()->XiCursus()->NombreArticles(), 1u);
  EXPECT_EQ(Lire(c).Libelle, u"A");
  EXPECT_EQ(ModulesDe(c), Numeros{lie});
}

// The owner is changed under the right to modify subjects, not curricula.
TEST_F(ServiceCursus, TheOwnerChangesUnderTheRightToModifySubjects) {
  // Made as super-user, before the two restricted users exist.
  const uint32_t c = Cursus(u"A");
  const uint32_t profil = U.AjouterProfil(u"Lycée", u"8080");
  auto groupe = [&](const Chaine& ANom, uint8_t ADroit) {
    std::vector<uint8_t> octets;
    // Right 54 too: a set without it predates it and is upgraded.
    DroitsVersOctets(TypeDroits::DesIntervalles({{ADroit, ADroit}, {54, 54}}), octets);
    return U.AjouterGroupe(ANom, GA_Modif, octets);
  };
  U.Affecter(U.AjouterUtilisateur(u"MATIERES"), groupe(u"Matières", 8), profil);
  U.Affecter(U.AjouterUtilisateur(u"CURSUS"), groupe(u"Cursus", 32), profil);
  DefinirContexteUtilisateurs({[profil] { return profil; }, nullptr});
  // The users were added in capitals and connect in lower case, so the login must be matched
  // without regard to case for the rights below to be found.
  U.Connecte->SetValeurLogin(u"cursus");
  EXPECT_EQ(MessageDuRefus([&] { return C->ModifierProprio(c, 0); }), "Droits insuffisants");
  // The same user may rename, which shows that the refusal just before comes from the particular
  // right asked for and not from a user without any.
  EXPECT_EQ(C->ModifierLibelle(c, u"B"), nullptr);
  U.Connecte->SetValeurLogin(u"matieres");
  EXPECT_EQ(C->ModifierProprio(c, 0), nullptr);
  // 0 is accepted as an owner and stored as such.
  EXPECT_EQ(Lire(c).Proprietaire, 0u);
}

// --- Deletion ---

TEST_F(ServiceCursus, ADeletionRemovesTheOwnSubjectsTheModulesAndTheFamiliesThenTheCurriculum) {
  AvecServicesDesCascades();
  const uint32_t c = Cursus(u"A");
  const uint32_t m1 = Module(), m2 = Module();
  Lier(c, m1);
  Lier(c, m2);
  Apporte(Matiere(u"Physique"), GA::ApportCursus, c);
  EXPECT_EQ(C->Supprimer(c), nullptr);
  EXPECT_FALSE(Existe(c));
  EXPECT_EQ(B()->XiRelationCursusModule()->NombreArticles(), 0u);
  // The curriculum's own subjects go before its families. The entry gives the genre and then the
  // element, the reverse of the order used for a duplication.
  EXPECT_EQ(Journal, (std::vector<Chaine>{u"MatiereCursus.SupprimerApports 0 " + Texte(c),
                                          u"Famille.Enlever " + Texte(static_cast<uint32_t>(GF_Cursus)) + u" " +
                                              Texte(c)}));
}

TEST_F(ServiceCursus, ACurriculumThatAResourceOrACourseUsesIsNotDeleted) {
  AvecServicesDesCascades();
  const uint32_t parRessource = Cursus(u"R"), parCours = Cursus(u"C");
  Suivi(S.P.Ressource(TypeGenreRessource::Classe, u"5A"), parRessource);
  NouvelArticle(*B()->XiRelationCoursCursus(), S.P.Ident, [&](TypeRelationCoursCursus& r) {
    r.NumeroCours = S.P.Cours();
    r.NumeroCursus = parCours;
  });
  for (uint32_t c : {parRessource, parCours}) {
    EXPECT_EQ(MessageDuRefus([&] { return C->Supprimer(c); }), "Suppression impossible");
    EXPECT_TRUE(Existe(c));
  }
  // An empty journal means that the use by a resource or a course is checked before the first call
  // to another service.
  EXPECT_EQ(Journal, std::vector<Chaine>{});
  // Over an array, the first refusal ends the operation: the second
  // curriculum, free, is not deleted either.
  const uint32_t libre = Cursus(u"L");
  EXPECT_EQ(MessageDuRefus([&] { return C->SupprimerTableau({parCours, libre}, OOT_ContinuerSiErreur); }),
            "Suppression impossible");
  EXPECT_TRUE(Existe(parCours));
  EXPECT_TRUE(Existe(libre));
  // Alone, the free curriculum is deleted without a result, so its survival above came from the
  // operation stopping and not from a reason of its own.
  EXPECT_EQ(C->SupprimerTableau({libre}, OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(Existe(libre));
}

TEST_F(ServiceCursus, ADeletionWithoutTheFamilyServiceKeepsNothing) {
  Matieres = ::Creer<TMatieresCursusNoteur>(S.Liste.get(), Journal, S.Base());
  const uint32_t c = Cursus(u"A");
  Lier(c, Module());
  Apporte(Matiere(u"Physique"), GA::ApportCursus, c);
  try {
    C->Supprimer(c);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé " + plat::GuidToString(IServiceFamille::IID));
  }
  EXPECT_TRUE(Existe(c));
  EXPECT_EQ(ModulesDe(c).size(), 1u);
  EXPECT_EQ(B()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(c, GA::ApportCursus).size(), 1u);
}

// --- Removal of modules ---

TEST_F(ServiceCursus, RemovingAModuleForgetsTheCurriculumsResourcesChoicesOfItsSubjectsAndNothingElse) {
  // Both curricula contain the same module, so its subjects stay in use elsewhere after the
  // removal from the first.
  const uint32_t c = Cursus(u"A"), autre = Cursus(u"B");
  const uint32_t m = Module();
  Lier(c, m);
  Lier(autre, m);
  const uint32_t duModule = Contribution(Apporte(Matiere(u"Physique"), GA::ApportModule, m));
  const uint32_t propre = Contribution(Apporte(Matiere(u"Chimie"), GA::ApportCursus, c));
  const uint32_t suivi = Suivi(S.P.Ressource(TypeGenreRessource::Classe, u"5A"), c);
  const uint32_t suiviAutre = Suivi(S.P.Ressource(TypeGenreRessource::Classe, u"5B"), autre);
  // Of the three choices, this one has both a resource of this curriculum and a subject of the
  // removed module, and it alone must go. The second fails the condition on the subject, as the
  // curriculum brings it itself; the third fails the one on the resource, which follows the other
  // curriculum.
  const uint32_t oubliee = Personnaliser(suivi, duModule);
  const uint32_t gardee = Personnaliser(suivi, propre);
  const uint32_t ailleurs = Personnaliser(suiviAutre, duModule);
  EXPECT_EQ(C->EnleverModule(c, m), nullptr);
  EXPECT_EQ(ModulesDe(c), Numeros{});
  EXPECT_EQ(ModulesDe(autre), Numeros{m});
  TXiPersonnalisationCursus* p = B()->XiPersonnalisationCursus();
  EXPECT_EQ(p->GetArticle(oubliee), nullptr);
  EXPECT_NE(p->GetArticle(gardee), nullptr);
  EXPECT_NE(p->GetArticle(ailleurs), nullptr);
  // A module that is not in the curriculum cannot be removed from it.
  EXPECT_EQ(MessageDuRefus([&] { return C->EnleverModule(c, m); }), "Suppression impossible");
}

TEST_F(ServiceCursus, RemovingAnEmptyArrayOfModulesAnswersNoResultWhateverTheOption) {
  const uint32_t c = Cursus(u"A");
  for (auto o : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
    EXPECT_EQ(C->EnleverTableauModule(c, {}, o), nullptr) << int(o);
  // A module that is not there is recorded and the others are removed.
  const uint32_t m1 = Module(), m2 = Module();
  // Only m2 is linked, so m1, first in the array, fails and the loop has to go on to reach m2.
  Lier(c, m2);
  TRef<IResultat> r = C->EnleverTableauModule(c, {m1, m2}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(Texte(tableau->Echecs().GetItems()), Texte(m1));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(ModulesDe(c), Numeros{});
}

// The subjects named and those of the labels named form one sorted set,
// asked to be deleted for each curriculum, whose results stand under it.
TEST_F(ServiceCursus, RemovingSubjectsAndModulesFromCurriculaRecordsBothResultsUnderEachCurriculum) {
  AvecServicesDesCascades();
  const uint32_t a = Cursus(u"A"), b = Cursus(u"B");
  const uint32_t m = Module();
  Lier(a, m);
  Lier(b, m);
  const uint32_t anglais = Libelle(u"Anglais");
  // Named twice in the call below, by its own number and through its label; it must appear once in
  // the set.
  const uint32_t mc1 = Apporte(Matiere(u"Langue"), GA::ApportCursus, a, anglais);
  const uint32_t mc2 = Apporte(Matiere(u"Physique"), GA::ApportCursus, b);
  const uint32_t mc3 = Apporte(Matiere(u"Chimie"), GA::ApportModule, m, anglais);
  // Makes each request to delete subjects answer with a refusal, while the module removals are
  // left to succeed.
  Matieres->Refus = true;
  TRef<IResultat> r = C->Enlever({a, b}, {m}, {mc2, mc1}, {anglais}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // {mc2, mc1} are named and the label adds mc1 and mc3, which gives mc1, mc2, mc3 once sorted and
  // without the duplicate. The whole set is sent for each curriculum, even though mc2 belongs to b
  // alone.
  const Chaine ensemble = Texte(Numeros{mc1, mc2, mc3});
  EXPECT_EQ(Journal, (std::vector<Chaine>{u"MatiereCursus.SupprimerTableau " + ensemble,
                                          u"MatiereCursus.SupprimerTableau " + ensemble}));
  // A curriculum is listed as a failure for its subjects while its module removal still counts as
  // a success, so the two counts are not exclusive.
  EXPECT_EQ(Texte(tableau->Echecs().GetItems()), Texte(Numeros{a, b}));
  EXPECT_EQ(tableau->NombreSucces(), 2);  // the module removals
  EXPECT_EQ(tableau->NombreFils(), 2);  // the refusals; a nil result is no child
  // The refusal about the subjects did not prevent the module from being removed from either
  // curriculum.
  EXPECT_EQ(ModulesDe(a), Numeros{});
  EXPECT_EQ(ModulesDe(b), Numeros{});
}

}  // namespace
