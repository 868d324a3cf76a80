/*
 * Checks the template service together with the services its deletion cascades into. Templates are
 * created through one helper with fixed kinds and category, so the tests can compare the stored
 * ordinals. Links from other templates, letters and absences are set up in the base, then read
 * again after the deletion. The recording file service shows which file calls were made and what
 * remained at that moment.
 */
#include "services/ImplServiceZV_LettreType.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_AbsenceEleve.h"
#include "services/ImplServiceZV_LettreEnvoyee.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::Flux;
using EssaiServicesZV::LeveResultat;

// The template service, the sent-letter and absence services it cascades
// into, and the recording external-file service, in one list.
struct LettresTypes : ::testing::Test {
  // The sent-letter and absence services are not kept in fields, but they must be on the list: the
  // template service looks them up there when a template is deleted.
  LettresTypes() {
    fichiers = ::Creer<EssaiServicesZV::TFichiersExternesNoteur>(S.Liste.get(), S.Base());
    ::Creer<TServiceLettreEnvoyeeZV>(S.Liste.get(), S.Base());
    S.Service<TServiceAbsenceEleve>();
    service = ::Creer<TServiceLettreTypeZV>(S.Liste.get(), S.Base());
  }
  TRef<IResultat> Nouveau(uint32_t& ANumero, const Chaine& ANom = u"modele.rtf",
                          TFluxFichierServiceZV AFlux = Flux()) {
    // Labelled after the file: a label is unique for a kind of recipient.
    return service->Creer(ANom, AFlux, OCLT_Utilisateur, u"Modèle " + ANom, CM_Absence, plat::EncodeDate(2026, 3, 2),
                          GIM_Parent, GIM_Etudiant, TypeOptionsVisibiliteMessage{OVM_Etudiants}, ANumero);
  }
  // The shorter overload is chosen by its text argument. It expects the creation to succeed and
  // returns the new number, while tests of refusals use the overload that takes the number by
  // reference.
  uint32_t Nouveau(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(Nouveau(n, ANom), nullptr);
    return n;
  }
  TypeLettreType Lu(uint32_t ANumero) {
    TypeLettreType l{};
    S.Base()->XiLettreType()->Get(ANumero, l);
    return l;
  }
  EssaiServicesZV::TServicesEssai S;
  EssaiServicesZV::TFichiersExternesNoteur* fichiers = nullptr;
  TServiceLettreTypeZV* service = nullptr;
};

TEST_F(LettresTypes, ACreatedTemplateIsFiledUsedByThisProductAndPresent) {
  const uint32_t n = Nouveau(u"convocation.rtf");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(fichiers->Appels, std::vector<Chaine>{u"AjouterFichier convocation.rtf 2"});
  const TypeLettreType l = Lu(n);
  EXPECT_EQ(l.Libelle, u"Modèle convocation.rtf");
  // The ordinals follow from the helper's arguments: CM_Absence is 2, GIM_Parent 2, GIM_Etudiant
  // 1, and the students' visibility option becomes 1.
  EXPECT_EQ(l._Categorie, 2);
  EXPECT_EQ(l._GenreDestinataire, 2);
  EXPECT_EQ(l._GenreCible, 1);
  EXPECT_EQ(l._OptionsVisibilite, 1);
  EXPECT_EQ(l.ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  EXPECT_TRUE(l.FichierPresent);
  EXPECT_EQ(l.IdentLettreTypeSuivante, 0u);
  EXPECT_NE(l.NumeroFichierExterne, 0u);
}

TEST_F(LettresTypes, ATemplateWithoutFileNameOrStreamIsRefusedAndFilesNothing) {
  uint32_t n = 0;
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { Nouveau(n, u""); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { Nouveau(n, u"a.rtf", nullptr); }));
  // Both refusals come before the file is added, so no file is left behind without a template.
  EXPECT_TRUE(fichiers->Appels.empty());
  EXPECT_EQ(S.Base()->XiLettreType()->NombreArticles(), 0u);
}

TEST_F(LettresTypes, RenamingTheFileLabelsTheTemplateAfterItAndMarksItPresent) {
  const uint32_t n = Nouveau(u"modele.rtf");
  // The flag is lowered first; otherwise the last check would pass even if renaming did not touch
  // it.
  service->ModifierFichierPresent(n, false);
  EXPECT_EQ(service->ModifierNomFichier(n, u"Convocation.rtf"), nullptr);
  EXPECT_EQ(fichiers->Appels.back(), u"RenommerFichier Convocation.rtf");
  // The label takes the new file name without its extension, replacing the one given at creation.
  EXPECT_EQ(Lu(n).Libelle, u"Convocation");
  EXPECT_TRUE(Lu(n).FichierPresent);
}

TEST_F(LettresTypes, TheFilePresentFlagIsSetWhateverItsParameterIsCalled) {
  const uint32_t n = Nouveau(u"modele.rtf");
  // Raising the other flag first shows that the two are stored apart: lowering the file flag must
  // leave this one true.
  service->ModifierProposeeParDefaut(n, true);
  EXPECT_EQ(service->ModifierFichierPresent(n, false), nullptr);
  EXPECT_FALSE(Lu(n).FichierPresent);
  EXPECT_TRUE(Lu(n).ProposeeParDefaut);
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { service->ModifierStreamFichier(n, nullptr, false); }));
  // The flag was lowered above and the last argument is false, yet a new stream marks the file as
  // present.
  EXPECT_EQ(service->ModifierStreamFichier(n, Flux(), false), nullptr);
  EXPECT_TRUE(Lu(n).FichierPresent);
}

TEST_F(LettresTypes, DeletingATemplateUndoesEveryLinkToItThenDeletesItsFile) {
  const uint32_t n = Nouveau(u"modele.rtf");
  // Templates are chained by Ident, whereas letters and absences refer to the article number. The
  // Ident has to be read now, while the article still exists.
  const uint32_t ident = Lu(n).Ident;
  const uint32_t suivants[] = {Nouveau(u"relance.rtf"), Nouveau(u"rappel.rtf")};
  for (uint32_t s : suivants) service->ModifierIdentSuivanteLettreType(s, ident);
  TBaseXiZV* b = S.Base();
  const uint32_t eleve = S.P.Eleve(u"Dupont");
  // The letter gets a file of its own, so deleting the template's file does not concern it.
  const uint32_t fichier = b->XiFichierExterne()->CreerCS({++S.P.Ident, 3, u"lettre.pdf", 0, u""});
  const uint32_t lettre = TestZV::NouvelArticle(*b->XiLettreEnvoyee(), S.P.Ident, [&](TypeLettreEnvoyee& l) {
    l.NumeroLettreType = n;
    l.NumeroFichierExterne = fichier;
  });
  // The same absence names the template in both fields, which exercises the two cascades on one
  // article.
  const uint32_t absence = TestZV::NouvelArticle(*b->XiAbsenceEleve(), S.P.Ident, [&](TypeAbsenceEleve& a) {
    a.NumeroEleve = eleve;
    a.NumeroLettreTypeEleve = n;
    a.NumeroLettreTypeResponsable = n;
  });
  EXPECT_EQ(service->Supprimer(n), nullptr);
  EXPECT_FALSE(b->XiLettreType()->Existe(n));
  // The follow-up templates survive the deletion and lose only their link, 0 meaning none.
  for (uint32_t s : suivants) EXPECT_EQ(Lu(s).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(b->XiLettreEnvoyee()->GetArticleEx(lettre)->FContenu.NumeroLettreType, 0u);
  EXPECT_EQ(b->XiAbsenceEleve()->GetArticleEx(absence)->FContenu.NumeroLettreTypeEleve, 0u);
  EXPECT_EQ(b->XiAbsenceEleve()->GetArticleEx(absence)->FContenu.NumeroLettreTypeResponsable, 0u);
  // The count of 1 is the letter made from the template: it was detached, not deleted. Being the
  // last recorded call, the file's deletion closes the operation.
  EXPECT_EQ(fichiers->Appels.back(), u"SupprimerFichier (documents 0, liens 0, lettres 1)");
}

TEST_F(LettresTypes, TheArrayOperationsRecordRefusalsAndLeaveAtAMissingTemplate) {
  const uint32_t n = Nouveau(u"modele.rtf");
  EXPECT_EQ(service->ModifierProposeeParDefautTableau({n}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(Lu(n).ProposeeParDefaut);
  // As with letters, a missing number raises whatever the option, so the existing template behind
  // it is kept.
  EXPECT_THROW(service->SupprimerTableau({n + 50, n}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_TRUE(S.Base()->XiLettreType()->Existe(n));
  EXPECT_EQ(service->ModifierCategorie(n, CM_MotDePasse), nullptr);
  // CM_MotDePasse has ordinal 0, so the stored category moves from the helper's 2 to 0.
  EXPECT_EQ(Lu(n)._Categorie, 0);
}

}  // namespace
