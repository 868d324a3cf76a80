/*
 * Exercises the sent-letter service on data built anew for each test, as gtest constructs the
 * fixture every time. Letters are created through the service's proxy and read back from their
 * table, while a recording file service keeps the text of the calls it receives. The table shows
 * what was stored, and the recorded calls show what was filed and in which state. A null result
 * means that there is nothing to report, while refusals reach the tests as exceptions.
 */
#include "services/ImplServiceZV_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::Flux;

// A student and a teacher, a letter template, and the letter service over
// the recording external-file service.
struct LettresEnvoyees : ::testing::Test {
  // The individuals come before any letter, because creation refuses a recipient or a target that
  // is not an article of the table of its kind.
  LettresEnvoyees() {
    eleve = S.P.Eleve(u"Dupont");
    TypeRessource r{};
    r.Ident = 1234;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"Durand";
    prof = S.Base()->XiRessource()->CreerCS(r);
    // The file article is created first, since the template stores its number.
    const uint32_t fichier = S.Base()->XiFichierExterne()->CreerCS({++S.P.Ident, 2, u"modele.doc", 0, u""});
    modele = TestZV::NouvelArticle(*S.Base()->XiLettreType(), S.P.Ident, [&](TypeLettreType& l) {
      l.Libelle = u"Convocation";
      l.NumeroFichierExterne = fichier;
    });
    // Both services are built on the same proxy list, which is how a letter's file reaches the
    // recording service. The fixture keeps plain pointers and deletes neither.
    fichiers = ::Creer<EssaiServicesZV::TFichiersExternesNoteur>(S.Liste.get(), S.Base());
    service = ::Creer<TServiceLettreEnvoyeeZV>(S.Liste.get(), S.Base());
  }
  TRef<IResultat> Lettre(uint32_t& ANumero, TypeGenreIndividuMessage ADestinataire, uint32_t ANumeroDestinataire,
                         TypeGenreIndividuMessage ACible, uint32_t ANumeroCible, const Chaine& ANom = u"lettre.pdf") {
    // Calling through the proxy covers the declared parameters as well as the method. The fixed
    // names and class are the values that the tests compare later.
    return AccederServiceLettreEnvoyeeZV(S.Liste.get())
        ->Creer(ANom, Flux(), ADestinataire, u"M. Destinataire", ANumeroDestinataire, ACible, u"Cible", u"6e A",
                ANumeroCible, CM_Divers, plat::EncodeDate(2026, 3, 2), u"Convocation", modele, ANumero);
  }
  TypeLettreEnvoyee Lu(uint32_t ANumero) {
    TypeLettreEnvoyee l{};
    S.Base()->XiLettreEnvoyee()->Get(ANumero, l);
    return l;
  }
  EssaiServicesZV::TServicesEssai S;
  uint32_t eleve = 0, prof = 0, modele = 0;
  EssaiServicesZV::TFichiersExternesNoteur* fichiers = nullptr;
  TServiceLettreEnvoyeeZV* service = nullptr;
};

TEST_F(LettresEnvoyees, ACreatedLetterIsFiledAndCarriesThisProduct) {
  uint32_t n = 0;
  EXPECT_EQ(Lettre(n, GIM_Enseignant, prof, GIM_Etudiant, eleve), nullptr);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(fichiers->Appels, std::vector<Chaine>{u"AjouterFichier lettre.pdf 3"});
  const TypeLettreEnvoyee l = Lu(n);
  // Enumerations are stored as their ordinals: a teacher recipient gives 0 and a student target
  // gives 1.
  EXPECT_EQ(static_cast<int>(l.ProduitEnvoyeur), 4);
  EXPECT_EQ(l._GenreDestinataire, 0);
  EXPECT_EQ(l.NumeroDestinataire, prof);
  EXPECT_EQ(l._GenreCible, 1);
  EXPECT_EQ(l.NumeroCible, eleve);
  EXPECT_EQ(l.NomClasseCible, u"6e A");
  EXPECT_EQ(l.NumeroLettreType, modele);
}

TEST_F(LettresEnvoyees, AKindOutsideItsEnumerationIsOutOfRange) {
  uint32_t n = 0;
  try {
    // The valid kinds are 0, 1 and 2, so 3 is the first value past the end. The checks after the
    // catch show that it is refused before the file is filed or an article is created.
    Lettre(n, static_cast<TypeGenreIndividuMessage>(3), prof, GIM_Etudiant, eleve);
    FAIL() << "no exception";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
  EXPECT_TRUE(fichiers->Appels.empty());
  EXPECT_EQ(S.Base()->XiLettreEnvoyee()->NombreArticles(), 0u);
}

TEST_F(LettresEnvoyees, ALetterWithoutNameOrStreamOrWithAMissingIndividualIsRefused) {
  uint32_t n = 0;
  EXPECT_TRUE(EssaiServicesZV::LeveResultat<TResultatBaseContexteIncorrect>(
      [&] { Lettre(n, GIM_Enseignant, prof, GIM_Etudiant, eleve, u""); }));
  EXPECT_TRUE(EssaiServicesZV::LeveResultat<TResultatBaseContexteIncorrect>([&] {
    service->Creer(u"a.pdf", nullptr, GIM_Enseignant, u"", prof, GIM_Etudiant, u"", u"", eleve, CM_Divers, TDateTime(), u"",
                   modele, n);
  }));
  // 999 is the number of no student, and 0 is refused like any missing article: a letter cannot be
  // created without its target.
  EXPECT_THROW(Lettre(n, GIM_Etudiant, 999, GIM_Etudiant, eleve, u"b.pdf"), EExceptionArticleInexistant);
  EXPECT_THROW(Lettre(n, GIM_Enseignant, prof, GIM_Parent, 0, u"c.pdf"), EExceptionArticleInexistant);
  EXPECT_EQ(S.Base()->XiLettreEnvoyee()->NombreArticles(), 0u);
}

TEST_F(LettresEnvoyees, ForgettingAnIndividualClearsBothNumbersAndKeepsTheNames) {
  uint32_t n = 0, autre = 0;
  // The same student is recipient and target here, so one call has to clear two fields of one
  // letter.
  Lettre(n, GIM_Etudiant, eleve, GIM_Etudiant, eleve);
  Lettre(autre, GIM_Enseignant, prof, GIM_Etudiant, eleve, u"autre.pdf");
  AccederServiceLettreEnvoyeeZV(S.Liste.get())->GererSuppressionCibleOuDestinataire(GIM_Etudiant, eleve);
  const TypeLettreEnvoyee l = Lu(n);
  EXPECT_EQ(l.NumeroDestinataire, 0u);
  EXPECT_EQ(l.NumeroCible, 0u);
  EXPECT_EQ(l.NomDestinataire, u"M. Destinataire");
  EXPECT_EQ(l.NomCible, u"Cible");
  // This recipient is a teacher, so a call made for a student leaves the number alone and clears
  // the target only.
  EXPECT_EQ(Lu(autre).NumeroDestinataire, prof);
  EXPECT_EQ(Lu(autre).NumeroCible, 0u);
}

TEST_F(LettresEnvoyees, AFailingChangeWhileForgettingRollsBackTheLettersAlreadyCleared) {
  uint32_t premiere = 0, seconde = 0;
  Lettre(premiere, GIM_Etudiant, eleve, GIM_Enseignant, prof);
  Lettre(seconde, GIM_Etudiant, eleve, GIM_Enseignant, prof, u"seconde.pdf");
  ASSERT_TRUE(S.Base()->XiLettreEnvoyee()->GetPersistance());
  {
    // The spy throws for the second letter alone, so the first may already be cleared when the
    // failure comes. The inner block ends the spy's life before the letters are read again.
    EssaiServicesZV::TEspionPersistance espion(S.Base()->XiLettreEnvoyee(), [&](uint32_t n) {
      if (n == seconde) throw Exception(u"écriture impossible");
    });
    EXPECT_THROW(service->GererSuppressionCibleOuDestinataire(GIM_Etudiant, eleve), Exception);
  }
  // Both numbers are back, which shows that the letters are changed in a single transaction and
  // not one by one.
  EXPECT_EQ(Lu(premiere).NumeroDestinataire, eleve);
  EXPECT_EQ(Lu(seconde).NumeroDestinataire, eleve);
}

TEST_F(LettresEnvoyees, DeletingEveryLetterOfAnEmptyJournal) {
  // The option decides the answer on full success: the plain one gives null, the other a result
  // that is not an error and, with no letter to delete, has no children.
  EXPECT_EQ(service->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
  TRef<IResultat> r = service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(r->NombreFils(), 0);
}

TEST_F(LettresEnvoyees, DeletingALetterRemovesItsArticleThenItsFile) {
  uint32_t n = 0;
  Lettre(n, GIM_Enseignant, prof, GIM_Etudiant, eleve);
  EXPECT_EQ(service->Supprimer(n), nullptr);
  // The recorded text counts the letters left at the time of the call. It says 0, so the article
  // was already gone when its file was deleted.
  EXPECT_EQ(fichiers->Appels.back(), u"SupprimerFichier (documents 0, liens 0, lettres 0)");
}

TEST_F(LettresEnvoyees, AnArrayHoldingAMissingLetterLeavesAtThatItem) {
  uint32_t n = 0;
  Lettre(n, GIM_Enseignant, prof, GIM_Etudiant, eleve);
  // Going on past errors does not cover a number without an article: the exception leaves at the
  // first item, and the valid letter after it is never reached.
  EXPECT_THROW(service->SupprimerTableau({n + 50, n}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_TRUE(S.Base()->XiLettreEnvoyee()->Existe(n));
}

}  // namespace
