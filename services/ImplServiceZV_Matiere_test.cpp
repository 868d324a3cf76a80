#include "services/ImplServiceZV_Matiere.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_Programme.h"
#include "model/services/ServiceZV_Ressource.h"
#include "platform/text/Text.h"
#include "rules/ReglesZV.h"
#include "rules/SupMatiere.h"
#include "services/ImplServiceZV_IncompatibiliteMatieres.h"
#include "services/testing/CursusEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::TFamillesNoteur;
using EssaiServicesZV::TNoteurService;
using TestZV::NouvelArticle;
using Numeros = TCardinalDynArray;

// Gives the decimal digits as a Chaine, so that 12 becomes u"12"; the journal entries and the
// expected ones are both built with it and can be compared as whole strings.
Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }

// The programme service as the deletion reaches it: it notes the call and
// lets the programme's links go, as the real one does.
class TProgrammesNoteur : public TNoteurService<IServiceProgramme> {
 public:
  TProgrammesNoteur(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override {
    // The call is noted before anything can raise, and the journal is a plain vector outside the
    // transaction: the entry stays even when the deletion is rolled back.
    Noter(u"Programme.EnleverLeServiceAssocie " + Texte(ANumeroProgramme));
    for (uint32_t n : FBase->XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(ANumeroProgramme))
      FBase->XiRelationProgrammeRessource()->DetruireCS(n);
    // The refusal comes after the links have been destroyed, so a test that sets Refus sees a call
    // that did part of its work and then failed.
    if (Refus) throw Exception(u"Programme verrouillé");
    return nullptr;
  }
  // Set by a test to make the next calls raise; it is read at each call, so it can be changed
  // after the fixture is built.
  bool Refus = false;

 private:
  TBaseXiZV* FBase;
};

// The resource service as the deletion reaches it: it notes the call and
// lets the resource's link to the subject go.
class TRessourcesNoteur : public TNoteurService<IServiceRessource> {
 public:
  TRessourcesNoteur(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> EnleverMatiere(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AMatiere) override {
    // The entry holds the resource number, the ordinal of its kind and the subject number, in that
    // order, which is the order the expected strings must follow.
    Noter(u"Ressource.EnleverMatiere " + Texte(ARessource) + u" " + Texte(static_cast<uint32_t>(AGenre)) + u" " +
          Texte(AMatiere));
    TXiRelationRessourceMatiere* liens = FBase->XiRelationRessourceMatiere();
    // The link is looked up by kind, resource and subject together, because a resource number
    // alone does not tell which table it belongs to.
    liens->DetruireCS(liens->NumeroArticleDeGenreRessourceEtMatiere(AGenre, ARessource, AMatiere));
    return nullptr;
  }

 private:
  TBaseXiZV* FBase;
};

// A working copy with the rules, a connected super-user, the subject
// service with the real incompatibility service, and stand-ins of the
// other services its deletion calls, in one list.
class ServiceMatiere : public ::testing::Test {
 protected:
  ServiceMatiere() {
    U.Connecte->SetValeurLogin(u"DIZ");  // the super-user: every right
    M = S.Service<TServiceMatiere>();
    S.Service<TServiceIncompatibiliteMatieres>();
    Programmes = ::Creer<TProgrammesNoteur>(S.Liste.get(), Journal, S.Base());
    ::Creer<TFamillesNoteur>(S.Liste.get(), Journal);
    ::Creer<TRessourcesNoteur>(S.Liste.get(), Journal, S.Base());
  }
  TBaseXiZV* B() const { return S.Base(); }

  // Creates through the service and not straight in the table, so an ordinary subject also gets
  // its pair with itself. The label comes first here, while Creer takes the code first. A failed
  // creation is reported but does not stop the test, and the number is then whatever Creer left in
  // n.
  uint32_t Matiere(const Chaine& ALibelle, const Chaine& ACode = u"") {
    uint32_t n = 0;
    EXPECT_EQ(M->Creer(ACode, ALibelle, n), nullptr);
    return n;
  }
  TypeMatiere Lire(uint32_t ANumero) const {
    TypeMatiere m{};
    B()->XiMatiere()->Get(ANumero, m);
    return m;
  }
  bool Existe(uint32_t ANumero) const { return B()->XiMatiere()->GetArticle(ANumero) != nullptr; }
  // The pairs of the subject, as (first, second).
  std::vector<std::pair<uint32_t, uint32_t>> Paires(uint32_t AMatiere) const {
    // The pairs are copied out as plain numbers, so a test can compare the whole list with one
    // expectation, order included.
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t n : B()->XiRelationMatieres()->NumerosArticlesDeMatiere1Numero(AMatiere)) {
      const TypeRelationMatieres& p = B()->XiRelationMatieres()->GetArticleEx(n)->FContenu;
      r.emplace_back(p.NumeroMatiere1, p.NumeroMatiere2);
    }
    return r;
  }
  // The subject taught in a curriculum of its own.
  void EnseignerDansUnCursus(uint32_t AMatiere) {
    // A curriculum refers to the subject through a contribution. Such a subject is refused later
    // in the deletion than one used by a course, as the two refusal tests below show.
    const uint32_t c = NouvelArticle(*B()->XiCursus(), S.P.Ident, [&](TypeCursus& x) { x.Libelle = u"Licence"; });
    EssaiServicesZV::Apporter(B(), S.P.Ident, AMatiere, TypeGenreApport::ApportCursus, c);
  }
  // A programme applied to the subject for a teacher; the programme.
  uint32_t Programme(uint32_t AMatiere) {
    const uint32_t prof = S.P.Ressource(TypeGenreRessource::Professeur, u"Prof");
    const uint32_t p = NouvelArticle(*B()->XiProgramme(), S.P.Ident, [&](TypeProgramme& x) {
      x.Nom = u"Programme";
      x.NoRessource = prof;
    });
    // The programme article carries no subject number: this link alone ties the two together, so
    // it is what a deletion has to follow to find the programme.
    NouvelArticle(*B()->XiRelationProgrammeRessource(), S.P.Ident, [&](TypeRelationProgrammeRessource& r) {
      r.NumeroProgramme = p;
      r.NumeroMatiere = AMatiere;
      r.NumeroRessource = prof;
      r.IdentRPR = 1;
    });
    return p;
  }

  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  TestUtilisateurs::TUtilisateursEnregistres U;
  EssaiServicesZV::TServicesEssai S;
  // Compared whole in the tests, so one unexpected call, or two calls in another order, is enough
  // to fail them.
  std::vector<Chaine> Journal;
  // Both pointers are borrowed from the services registered in S.Liste; a test that empties the
  // list has to fetch M again.
  TServiceMatiere* M = nullptr;
  TProgrammesNoteur* Programmes = nullptr;
};

TEST_F(ServiceMatiere, ItsProxyCarriesSubjectNumbersAndUserCopies) {
  const Chaine m = EssaiServicesZV::DescriptionNumeros(B()->XiMatiere());
  const Chaine u = EssaiServicesZV::DescriptionNumeros(B()->XiCopieUtilisateur());
  // Each row gives a method, one of its parameters and the table its numbers belong to.
  // ModifierProprioTableau has two rows because it takes both a user copy's number and an array of
  // subject numbers.
  EssaiServicesZV::VerifierDeclarations(S.Liste.get(), IServiceMatiere::IID,
                                        {{u"Creer", u"ANumeroCree", m},
                                         {u"ModifierChampsImportation", u"ANumeroMatiere", m},
                                         {u"ModifierIdentifiant", u"ANumeroMatiere", m},
                                         {u"ModifierCouleur", u"ANumeroMatiere", m},
                                         {u"Supprimer", u"ANumeroMatiere", m},
                                         {u"ModifierMHJDuTableau", u"ATableauMatieres.Elements", m},
                                         {u"EffacerIdentifiantTableau", u"ATableauMatieres.Elements", m},
                                         {u"SupprimerTableau", u"ATableauMatieres.Elements", m},
                                         {u"ModifierProprio", u"ANoCopieUtilisateur", u},
                                         {u"ModifierProprioTableau", u"ANoCopieUtilisateur", u},
                                         {u"ModifierProprioTableau", u"ATableauMatieres.Elements", m}});
  EXPECT_EQ(S.Liste->ProxyDeService(IServiceMatiere::IID)->GetVisibilite(), 4u);
}

// --- Creation ---

TEST_F(ServiceMatiere, AnOrdinarySubjectIsCreatedIncompatibleWithItselfTheSpecialOnesAreNot) {
  const uint32_t maths = Matiere(u"Maths", u"M");
  EXPECT_EQ(Lire(maths).Libelle, u"Maths");
  EXPECT_EQ(Lire(maths).CodeMatiere, u"M");
  EXPECT_EQ(Paires(maths), (std::vector<std::pair<uint32_t, uint32_t>>{{maths, maths}}));
  // The count over the whole table shows that the pair of a subject with itself is stored once,
  // not once for each side.
  EXPECT_EQ(B()->XiRelationMatieres()->NombreArticles(), 1u);
  // The helper passes a label and no code, so the label is what makes the service treat these two
  // subjects differently.
  const uint32_t reservation = Matiere(LibelleMatiereReservationSalles());
  const uint32_t aPreciser = Matiere(LibelleMatiereAPreciser());
  EXPECT_EQ(LibelleMatiereReservationSalles(), u"Réservation de salles");
  EXPECT_TRUE(Existe(reservation));
  EXPECT_TRUE(Existe(aPreciser));
  // Still the one pair of Maths: neither special subject has added its own.
  EXPECT_EQ(B()->XiRelationMatieres()->NombreArticles(), 1u);
}

TEST_F(ServiceMatiere, ACreationWhosePairFailsKeepsNothing) {
  // The pair needs the incompatibility service, so emptying the list makes the second half of a
  // creation fail. The subject service is then registered again alone.
  S.Liste->Vider();  // no incompatibility service any more
  M = S.Service<TServiceMatiere>();
  uint32_t n = 0;
  EXPECT_THROW(M->Creer(u"P", u"Physique", n), Exception);
  // The subject and its pair stand or fall together: the caller gets no number, and the next check
  // finds no article left behind.
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(B()->XiMatiere()->NombreArticles(), 0u);
}

// --- Changes ---

TEST_F(ServiceMatiere, AnIdentifierIsRefusedWhenASubjectCarriesItExactlyTheSubjectItselfIncluded) {
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B");
  ASSERT_EQ(M->ModifierIdentifiant(a, u"ID-A"), nullptr);
  // The rows run in order on the same two subjects, so each one starts from what the previous one
  // left: the third gives b the identifier id-a, and the fourth starts from there.
  const struct {
    uint32_t Matiere;
    const char16_t* Identifiant;
    const char* Refus;
    const char16_t* Attendu;  // b's identifier after
  } cas[] = {
      {a, u"ID-A", "Cet identifiant est déjà affecté à un autre élément", u""},  // its own
      {b, u"ID-A", "Cet identifiant est déjà affecté à un autre élément", u""},
      {b, u"id-a", "", u"id-a"},  // another letter case is another identifier
      {b, u"", "", u""},          // an empty one is always taken
      {b, u"", "", u""},
  };
  for (const auto& x : cas) {
    EXPECT_EQ(MessageDuRefus([&] { return M->ModifierIdentifiant(x.Matiere, x.Identifiant); }), x.Refus)
        << plat::ToUtf8(x.Identifiant);
    // b is read even in the first row, which targets a, to show that a refusal changes nothing on
    // the other subject either.
    EXPECT_EQ(Lire(b).Identifiant, Chaine(x.Attendu)) << plat::ToUtf8(x.Identifiant);
  }
  EXPECT_EQ(Lire(a).Identifiant, u"ID-A");
  // The import writes the identifier whoever holds it.
  EXPECT_EQ(M->ModifierChampsImportation(b, u"BB", u"Bio", u"Biologie", 2, 6, u"ID-A"), nullptr);
  const TypeMatiere lu = Lire(b);
  // Both subjects now hold ID-A, so uniqueness is a rule of ModifierIdentifiant and not of the
  // table; code that looks a subject up by identifier may find two.
  EXPECT_EQ(lu.Identifiant, u"ID-A");
  EXPECT_EQ(lu.CodeMatiere, u"BB");
  EXPECT_EQ(lu.Libelle, u"Bio");
  EXPECT_EQ(lu.NomComplet, u"Biologie");
  // The daily and weekly limits were given different values, 2 and 6, so swapped arguments would
  // show.
  EXPECT_EQ(lu.MaxHeuresJour, 2u);
  EXPECT_EQ(lu.MaxHeuresHebdo, 6u);
  // Clearing an array of identifiers.
  EXPECT_EQ(M->EffacerIdentifiantTableau({a, b}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(a).Identifiant, u"");
  EXPECT_EQ(Lire(b).Identifiant, u"");
}

// Which single changes write when the value is the stored one: the three
// texts do not, the others do.
TEST_F(ServiceMatiere, TheThreeTextsAreNotWrittenAgainTheOtherFieldsAlwaysAre) {
  const uint32_t m = Matiere(u"Maths", u"M");
  ASSERT_EQ(M->ModifierNomComplet(m, u"Mathématiques"), nullptr);
  ASSERT_EQ(M->ModifierCoeff(m, 3), nullptr);
  int ecritures = 0;
  // Installed after the preparation, so that the writes above are not counted.
  EssaiServicesZV::TEspionPersistance espion(B()->XiMatiere(), [&](uint32_t) { ++ecritures; });
  const struct {
    const char* Nom;
    std::function<TRef<IResultat>()> Operation;
    int Ecritures;
  } cas[] = {
      {"same code", [&] { return M->ModifierCode(m, u"M"); }, 0},
      {"same label", [&] { return M->ModifierLibelle(m, u"Maths"); }, 0},
      {"same long label", [&] { return M->ModifierNomComplet(m, u"Mathématiques"); }, 0},
      {"code in another case", [&] { return M->ModifierCode(m, u"m"); }, 1},
      {"same coefficient", [&] { return M->ModifierCoeff(m, 3); }, 1},
      {"same publication", [&] { return M->ModifierPublication(m, Lire(m).EstPublie); }, 1},
      {"same colour", [&] { return M->ModifierCouleur(m, Lire(m).CouleurMatiere); }, 1},
  };
  for (const auto& x : cas) {
    // Reset for each row, so every expected count stands for one operation. The two rows that call
    // Lire first still expect 1, because reading is not counted.
    ecritures = 0;
    EXPECT_EQ(x.Operation(), nullptr) << x.Nom;
    EXPECT_EQ(ecritures, x.Ecritures) << x.Nom;
  }
  // The row that changed only the letter case did reach the table: the comparison that saves a
  // write is case-sensitive.
  EXPECT_EQ(Lire(m).CodeMatiere, u"m");
}

TEST_F(ServiceMatiere, TheArrayChangesGiveOneResultPerSubject) {
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B");
  // 999 is no subject. Placed between two good numbers, it shows that the operation goes on after
  // a failure: a and b are changed and 999 is listed as the failure.
  TRef<IResultat> r = M->ModifierMHJDuTableau({a, 999, b}, 4, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  // An ASSERT and not an EXPECT, because the next lines dereference the pointer.
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), Numeros{999});
  EXPECT_EQ(Lire(a).MaxHeuresJour, 4u);
  EXPECT_EQ(Lire(b).MaxHeuresJour, 4u);
  // When every item succeeds under OOT_AnnulerSiErreur, the answer is null and not an array
  // result.
  EXPECT_EQ(M->ModifierMHHDuTableau({a, b}, 9, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(M->ModifierCouleurTableau({a}, 255, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(M->ModifierPublicationTableau({a}, false, OOT_AnnulerSiErreur), nullptr);
  // 0 is accepted as an owner's number and stored as it is.
  EXPECT_EQ(M->ModifierProprioTableau({a}, 0, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(b).MaxHeuresHebdo, 9u);
  EXPECT_EQ(Lire(a).CouleurMatiere, 255u);
  EXPECT_FALSE(Lire(a).EstPublie);
  EXPECT_EQ(Lire(a).Proprietaire, 0u);
}

TEST_F(ServiceMatiere, WithoutRightsNothingIsCreatedChangedOrDeleted) {
  // Created while the user still has every right, so there is a subject to refuse changes on. The
  // login is looked at when an operation runs, not when the service is built, so blanking it
  // afterwards is enough.
  const uint32_t m = Matiere(u"Maths", u"M");
  U.Connecte->SetValeurLogin(u"");  // nobody: no right
  uint32_t n = 0;
  const std::vector<std::function<TRef<IResultat>()>> operations = {
      [&] { return M->Creer(u"X", u"Y", n); },
      [&] { return M->ModifierCode(m, u"X"); },
      [&] { return M->ModifierIdentifiant(m, u"X"); },
      [&] { return M->ModifierNonImprimable(m, true); },
      [&] { return M->Supprimer(m); },
  };
  for (size_t i = 0; i < operations.size(); ++i) EXPECT_EQ(MessageDuRefus(operations[i]), "Droits insuffisants") << i;
  EXPECT_EQ(B()->XiMatiere()->NombreArticles(), 1u);
  EXPECT_EQ(Lire(m).CodeMatiere, u"M");
  // The refused deletion called no other service, so the rights are tested before the cascade
  // starts.
  EXPECT_EQ(Journal, std::vector<Chaine>{});
}

// --- Deletion ---

TEST_F(ServiceMatiere, ADeletionLetsProgrammesPairsFamiliesAndResourcesGoThenTheSubject) {
  const uint32_t m = Matiere(u"Maths"), autre = Matiere(u"Physique");
  uint32_t paire = 0;
  // Besides the pair each subject has with itself, this one joins the two, and it must go with m
  // while the other subject's own pair stays.
  ASSERT_EQ(AccederServiceIncompatibiliteMatieres(S.Liste.get())->Creer(m, autre, paire), nullptr);
  const uint32_t p = Programme(m);
  const uint32_t classe = S.P.Ressource(TypeGenreRessource::Classe, u"5A");
  NouvelArticle(*B()->XiRelationRessourceMatiere(), S.P.Ident, [&](TypeRelationRessourceMatiere& r) {
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.NumeroMatiere = m;
  });
  Programmes->Refus = true;  // a programme that raises does not stop the deletion
  EXPECT_EQ(M->Supprimer(m), nullptr);
  EXPECT_FALSE(Existe(m));
  EXPECT_EQ(Paires(autre), (std::vector<std::pair<uint32_t, uint32_t>>{{autre, autre}}));
  EXPECT_EQ(Journal,
            (std::vector<Chaine>{u"Programme.EnleverLeServiceAssocie " + Texte(p),
                                 u"Famille.Enlever " + Texte(static_cast<uint32_t>(GF_Matieres)) + u" " + Texte(m),
                                 u"Ressource.EnleverMatiere " + Texte(classe) + u" " +
                                     Texte(static_cast<uint32_t>(TypeGenreRessource::Classe)) + u" " + Texte(m)}));
}

TEST_F(ServiceMatiere, ASubjectTaughtInACurriculumIsRefusedAndKeepsItsPairsAndProgrammes) {
  const uint32_t m = Matiere(u"Maths");
  const uint32_t p = Programme(m);
  EnseignerDansUnCursus(m);
  EXPECT_EQ(MessageDuRefus([&] { return M->Supprimer(m); }), "L'élement est déjà affecté");
  EXPECT_TRUE(Existe(m));
  EXPECT_EQ(Paires(m), (std::vector<std::pair<uint32_t, uint32_t>>{{m, m}}));
  EXPECT_EQ(B()->XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(p).size(), 1u);
  // The programme was asked first, and its change rolled back.
  EXPECT_EQ(Journal, std::vector<Chaine>{u"Programme.EnleverLeServiceAssocie " + Texte(p)});
}

TEST_F(ServiceMatiere, ASubjectThatACourseUsesIsRefusedBeforeAnyCascade) {
  const uint32_t m = Matiere(u"Maths");
  // A course refers to the subject directly. This is checked before the cascade, hence another
  // message than for a curriculum and an empty journal.
  S.P.Cours([&](TypeCours& c) { c.NumeroMatiere = m; });
  EXPECT_EQ(MessageDuRefus([&] { return M->Supprimer(m); }), "Erreur(s) lors de la suppression d'un article");
  EXPECT_TRUE(Existe(m));
  EXPECT_EQ(Paires(m).size(), 1u);
  EXPECT_EQ(Journal, std::vector<Chaine>{});
}

TEST_F(ServiceMatiere, AnArrayDeletionGoesOnPastASubjectTaughtInACurriculum) {
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), c = Matiere(u"C");
  EnseignerDansUnCursus(b);
  // Each subject stands alone: b's failure leaves a and c deleted, and b keeps its own pair.
  TRef<IResultat> r = M->SupprimerTableau({a, b, c}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), Numeros{b});
  EXPECT_FALSE(Existe(a));
  EXPECT_TRUE(Existe(b));
  EXPECT_FALSE(Existe(c));
  EXPECT_EQ(Paires(b).size(), 1u);
}

TEST_F(ServiceMatiere, AnEmptyArrayAnswersNothingButUnderTheThirdOptionAnEmptyArrayResult) {
  EXPECT_EQ(M->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(M->SupprimerTableau({}, OOT_ContinuerSiErreur), nullptr);
  // With this option the caller can count on an array result even when there was nothing to do: no
  // success, no child and no error.
  TRef<IResultat> r = M->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  auto* tableau = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(tableau->NombreFils(), 0);
  EXPECT_FALSE(tableau->GetEstUneErreur());
}

}  // namespace
