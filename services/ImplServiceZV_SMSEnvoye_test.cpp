/*
 * Exercises the sent-SMS and SMS-template services together on a test base, mostly by calling a
 * service and then reading the stored article back from its table. The fixture supplies one valid
 * person of each kind and one template, so a test can spoil a single value and know what caused
 * the refusal. Deleting a template also reaches absences, which is why the absence service is
 * registered too.
 */
#include "services/ImplServiceZV_SMSEnvoye.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_AbsenceEleve.h"
#include "services/ImplServiceZV_SMSType.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;

// A student, a teacher, a guardian, an SMS template, and the SMS services
// with the absence service in one list.
struct SMS : ::testing::Test {
  // The people and both services must exist before the template is created, since its creation
  // goes through modeles and fills modele, the number later passed by Envoyer.
  SMS() {
    eleve = S.P.Eleve(u"Dupont");
    prof = S.P.Ressource(TypeGenreRessource::Professeur, u"Durand");
    parent = TestZV::NouvelArticle(*S.Base()->XiResponsable(), S.P.Ident, [](TypeResponsable& r) { r.Nom = u"Dupont"; });
    modeles = ::Creer<TServiceSMSTypeZV>(S.Liste.get(), S.Base());
    envoyes = ::Creer<TServiceSMSEnvoyeZV>(S.Liste.get(), S.Base());
    S.Service<TServiceAbsenceEleve>();
    EXPECT_EQ(modeles->Creer(OCSMST_Utilisateur, GIM_Parent, CM_Absence, u"Absence", u"Votre enfant est absent", {},
                             modele),
              nullptr);
  }
  // Sends through the accessor of the list rather than through envoyes, so the registered service
  // is found the way other code finds it. The recipient comes before the target here, whereas
  // Creer takes the target first. The counter gives each SMS its own identifier: id1, id2 and so
  // on.
  TRef<IResultat> Envoyer(uint32_t& ANumero, TypeGenreIndividuMessage ADestinataire, uint32_t ANumeroDestinataire,
                          TypeGenreIndividuMessage ACible, uint32_t ANumeroCible, const Chaine& ATel = u"0600000000") {
    return AccederServiceSMSEnvoyeZV(S.Liste.get())
        ->Creer(u"id" + plat::FromUtf8(std::to_string(++envois)), plat::EncodeDate(2026, 3, 2), ACible, u"Cible",
                u"6e A", ANumeroCible, ADestinataire, u"M. Destinataire", ATel, ANumeroDestinataire, u"Absence",
                modele, u"Texte", ANumero);
  }
  TypeSMSEnvoye Lu(uint32_t ANumero) {
    TypeSMSEnvoye s{};
    S.Base()->XiSMSEnvoye()->Get(ANumero, s);
    return s;
  }
  TypeSMSType Modele(uint32_t ANumero) {
    TypeSMSType s{};
    S.Base()->XiSMSType()->Get(ANumero, s);
    return s;
  }
  EssaiServicesZV::TServicesEssai S;
  uint32_t eleve = 0, prof = 0, parent = 0, modele = 0, envois = 0;
  TServiceSMSTypeZV* modeles = nullptr;
  TServiceSMSEnvoyeZV* envoyes = nullptr;
};

TEST_F(SMS, ACreatedSMSCarriesEveryValueAndThisProduct) {
  uint32_t n = 0;
  EXPECT_EQ(Envoyer(n, GIM_Parent, parent, GIM_Etudiant, eleve), nullptr);
  // Zero stands for no article, so the test stops here rather than read back a number that was
  // never assigned.
  ASSERT_NE(n, 0u);
  const TypeSMSEnvoye s = Lu(n);
  EXPECT_EQ(s.PNSMID, u"id1");
  EXPECT_EQ(s.ProduitEnvoyeur, TypeProduitMessage::PMV_ZV);
  // Kinds are stored as cardinals: GIM_Parent gives 2 for the recipient and GIM_Etudiant gives 1
  // for the target below.
  EXPECT_EQ(s._GenreDestinataire, 2);
  EXPECT_EQ(s.NumeroDestinataire, parent);
  EXPECT_EQ(s._GenreCible, 1);
  EXPECT_EQ(s.NumeroCible, eleve);
  EXPECT_EQ(s.TelDestinataire, u"0600000000");
  EXPECT_EQ(s.NomClasseCible, u"6e A");
  EXPECT_EQ(s.NumeroSMSType, modele);
  EXPECT_EQ(s.LibelleSMSType, u"Absence");
}

// Each refusal leaves the journal empty.
TEST_F(SMS, AnSMSWithoutTelephoneOrWithAMissingIndividualOrTemplateIsRefused) {
  uint32_t n = 0;
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { Envoyer(n, GIM_Parent, parent, GIM_Etudiant, eleve, u""); }));
  // The number eleve + 500 matches no student, so the recipient is refused although the target is
  // valid.
  EXPECT_THROW(Envoyer(n, GIM_Etudiant, eleve + 500, GIM_Etudiant, eleve), EExceptionArticleInexistant);
  // The recipient is valid here; the target number 0 alone causes the refusal, as zero is not
  // accepted as "nobody" at creation.
  EXPECT_THROW(Envoyer(n, GIM_Enseignant, prof, GIM_Parent, 0), EExceptionArticleInexistant);
  // Envoyer passes this member as the template number, so clearing it leaves two valid individuals
  // and a missing template.
  modele = 0;
  EXPECT_THROW(Envoyer(n, GIM_Enseignant, prof, GIM_Etudiant, eleve), EExceptionArticleInexistant);
  try {
    // The valid kinds are 0, 1 and 2, so 3 fails in the conversion, before any table is consulted.
    Envoyer(n, static_cast<TypeGenreIndividuMessage>(3), prof, GIM_Etudiant, eleve);
    FAIL() << "no exception";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
  EXPECT_EQ(S.Base()->XiSMSEnvoye()->NombreArticles(), 0u);
}

TEST_F(SMS, ForgettingAnIndividualWhoIsRecipientAndTargetClearsBothNumbersAndKeepsTheNames) {
  uint32_t n = 0, autre = 0;
  // The same student fills both roles in the first SMS but is only the target of the second, so
  // one call must clear two numbers in one article and a single number in the other.
  Envoyer(n, GIM_Etudiant, eleve, GIM_Etudiant, eleve);
  Envoyer(autre, GIM_Parent, parent, GIM_Etudiant, eleve);
  envoyes->GererSuppressionCibleOuDestinataire(GIM_Etudiant, eleve);
  const TypeSMSEnvoye s = Lu(n);
  EXPECT_EQ(s.NumeroDestinataire, 0u);
  EXPECT_EQ(s.NumeroCible, 0u);
  EXPECT_EQ(s.NomDestinataire, u"M. Destinataire");
  EXPECT_EQ(s.NomCible, u"Cible");
  // The guardian's link survives because only the roles held by the given individual are cleared.
  EXPECT_EQ(Lu(autre).NumeroDestinataire, parent);
  EXPECT_EQ(Lu(autre).NumeroCible, 0u);
}

TEST_F(SMS, DeletingATemplateUnlinksItsSMSAndAbsencesBeforeDestroyingIt) {
  // Three SMS share the template, so the cascade has to treat a list of several numbers.
  uint32_t sms[3] = {};
  for (uint32_t& n : sms) Envoyer(n, GIM_Parent, parent, GIM_Etudiant, eleve);
  TXiAbsenceEleve* absences = S.Base()->XiAbsenceEleve();
  // An absence has two separate template links, one for the student and one for the guardian. One
  // article is made for each, because the deletion looks them up separately.
  const uint32_t pourEleve = TestZV::NouvelArticle(*absences, S.P.Ident, [&](TypeAbsenceEleve& a) {
    a.NumeroEleve = eleve;
    a.NumeroSMSTypeEleve = modele;
  });
  const uint32_t pourParent = TestZV::NouvelArticle(*absences, S.P.Ident, [&](TypeAbsenceEleve& a) {
    a.NumeroEleve = eleve;
    a.SemaineDebut = a.SemaineFin = 2;
    a.NumeroSMSTypeResponsable = modele;
  });
  EXPECT_EQ(AccederServiceSMSTypeZV(S.Liste.get())->Supprimer(modele), nullptr);
  EXPECT_FALSE(S.Base()->XiSMSType()->Existe(modele));
  for (uint32_t n : sms) EXPECT_EQ(Lu(n).NumeroSMSType, 0u);
  // The label was copied into the SMS when it was sent, so it outlives the template.
  EXPECT_EQ(Lu(sms[0]).LibelleSMSType, u"Absence");
  EXPECT_EQ(absences->GetArticleEx(pourEleve)->FContenu.NumeroSMSTypeEleve, 0u);
  EXPECT_EQ(absences->GetArticleEx(pourParent)->FContenu.NumeroSMSTypeResponsable, 0u);
}

TEST_F(SMS, ACreatedOrModifiedTemplateIsAlwaysThisProductsAndAModificationReplacesEveryField) {
  EXPECT_EQ(Modele(modele).ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  TypeSMSType s = Modele(modele);
  // Another product is written straight into the table, bypassing the service, so that the later
  // check proves Modifier puts this product back.
  s.ProduitsUtilisateurs = {PMV_QRT};
  S.Base()->XiSMSType()->ModifierCS(modele, s);
  // The values differ from those the fixture created the template with, so a field left untouched
  // would show up below.
  EXPECT_EQ(modeles->Modifier(modele, OCSMST_Expl_EnsBonneRentree, GIM_Enseignant, CM_Divers, u"Rentrée", u"Bonne rentrée",
                              true, {OVM_Etudiants}),
            nullptr);
  s = Modele(modele);
  EXPECT_EQ(s.ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  EXPECT_EQ(s._OrigineCreation, 1);
  EXPECT_EQ(s._GenreDestinataire, 0);
  EXPECT_EQ(s._Categorie, 1);
  EXPECT_EQ(s.Libelle, u"Rentrée");
  EXPECT_EQ(s.Texte, u"Bonne rentrée");
  EXPECT_TRUE(s.ProposeParDefaut);
  EXPECT_EQ(s._OptionsVisibilite, 1);
  EXPECT_EQ(modeles->ModifierCategorie(modele, CM_MotDePasse), nullptr);
  EXPECT_EQ(Modele(modele)._Categorie, 0);
  // The value 7 is outside the enumeration and raises during conversion, before the article is
  // modified; the category therefore stays at the 0 stored just above.
  EXPECT_THROW(modeles->ModifierCategorie(modele, static_cast<TypeCategorieMessage>(7)), ERangeError);
  EXPECT_EQ(Modele(modele)._Categorie, 0);
}

TEST_F(SMS, TheDeliveryStateIsStoredAndEveryEntryCanBeDeleted) {
  // Emptying a table that holds nothing succeeds and returns no result object.
  EXPECT_EQ(envoyes->SupprimerTous(OOT_ContinuerSiErreur), nullptr);
  uint32_t a = 0, b = 0;
  Envoyer(a, GIM_Parent, parent, GIM_Etudiant, eleve);
  Envoyer(b, GIM_Enseignant, prof, GIM_Enseignant, prof);
  EXPECT_EQ(envoyes->ModifierEtat(a, 3, u"Numéro inconnu", 0.07), nullptr);
  EXPECT_EQ(Lu(a).CodeStatut, 3);
  EXPECT_EQ(Lu(a).Erreur, u"Numéro inconnu");
  EXPECT_DOUBLE_EQ(Lu(a).Cout, 0.07);
  // Even with the option to continue on error, a number that matches no article raises, and the
  // valid entry listed after it is not deleted.
  EXPECT_THROW(envoyes->SupprimerTableau({b + 50, a}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_TRUE(S.Base()->XiSMSEnvoye()->Existe(a));
  EXPECT_EQ(envoyes->SupprimerTous(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(S.Base()->XiSMSEnvoye()->NombreArticles(), 0u);
}

TEST_F(SMS, TheLocalListMakesBothServices) {
  TRef<IServiceSMSTypeZV> m = AccederServiceSMSTypeZV(S.Liste.get());
  // The cast reaches the concrete class, and the pointer comparison shows that the accessor
  // returned the very object the fixture created, not another instance.
  EXPECT_EQ(dynamic_cast<TServiceSMSTypeZV*>(m.get()), modeles);
  EXPECT_EQ(dynamic_cast<TServiceSMSEnvoyeZV*>(AccederServiceSMSEnvoyeZV(S.Liste.get()).get()), envoyes);
}

}  // namespace
