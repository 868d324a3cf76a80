#include "users/droits/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include "users/testing/BaseUtilisateursTest.h"

using TestUtilisateurs::TUtilisateursEnregistres;

namespace {
// The names of the true fields, in field order.
std::vector<std::string> ChampsVrais(const TypeDroitsFonctionnels& D) {
  std::vector<std::string> noms;
  for (const TypeChampDroit& c : KChampsDroits)
    if (D.*c.Champ) noms.push_back(c.Nom);
  return noms;
}
std::vector<std::string> ChampsDesDroits(const TypeDroits& ADroits) {
  TypeDroitsFonctionnels d;
  DroitsVersDroitsFonctionnels(ADroits, d);
  return ChampsVrais(d);
}
const std::vector<std::string> KChampsConsultation = {
    "EnseignantsConsult", "EnseignantsOccConsult", "CoursConsult", "ServicesMatiereConsult", "ServicesProfsConsult",
    "ServicesClassesConsult", "ServicesSallesConsult", "VisualisationReservationSalle", "ActivationEnvoiMails",
    "ActivationImpressions", "ActivationGenerationPDF", "ActivationPDFImprimable", "ActivationExportQrtEnICal",
    "ActivationLettresEtSMSTypes", "AutoriserEditionCalendrier", "AutoriserAccesAbsences", "NouvelleVersion",
    "AutoriserCreationDemandeReservation", "AutoriserCreationDemandeReservationSiSalleLibre"};
}  // namespace

TEST(DroitsFonctionnels, UnEnsembleSansLeDroit54EstMisANiveau) {
  TypeDroits d;
  d.Ajouter(1);
  EXPECT_EQ(ChampsDesDroits(d),
            (std::vector<std::string>{
                "ActivationUsageExclusif", "CreationDeMatiere", "SuppressionDeMatiere",
                "ModificationDeMatiere", "CreationDeProf", "SuppressionDeProf", "ModificationDeProf",
                "CreationDeDiplome", "SuppressionDeDiplome", "ModificationDeDiplome", "CreationDeTD", "SuppressionDeTD",
                "ModificationDeTD", "CreationDeEleve", "SuppressionDeEleve", "ModificationDeEleve", "CreationDeSalle",
                "SuppressionDeSalle", "ModificationDeSalle", "ModificationDeCours", "LancementPlacementAuto",
                "RepartirSalles", "VisualisationReservationSalle", "CreationDeCursus", "SuppressionDeCursus",
                "ModificationDeCursus", "NouvelleVersion"}));
  TypeDroits avec2 = d;
  avec2.Ajouter(2);
  const auto champs = ChampsDesDroits(avec2);
  EXPECT_NE(std::find(champs.begin(), champs.end(), "CreationDeCours"), champs.end());
  TypeDroits recent;
  recent.Ajouter(54);
  EXPECT_EQ(ChampsDesDroits(recent), std::vector<std::string>{"NouvelleVersion"});
}

TEST(DroitsFonctionnels, AllerRetourEtOctets) {
  TypeDroitsFonctionnels f;
  f.CreationDeCours = f.ActivationServiceWeb = f.NouvelleVersion = true;
  TypeDroits d;
  DroitsFonctionnelsVersDroits(f, d);
  EXPECT_TRUE(d.Contient(24) && d.Contient(28) && d.Contient(54));
  TypeDroitsFonctionnels retour;
  EXPECT_FALSE(DroitsVersDroitsFonctionnels(d, retour));
  EXPECT_EQ(retour, f);
  std::vector<uint8_t> octets;
  DroitsVersOctets(d, octets);
  ASSERT_EQ(octets.size(), 32u);
  EXPECT_EQ(octets[3], 0x11);  // rights 24 and 28
  EXPECT_EQ(octets[6], 0x40);  // right 54
  TypeDroits relu;
  OctetsVersDroits(octets, relu);
  EXPECT_EQ(relu, d);
  OctetsVersDroits({0xFF}, relu);  // short arrays are completed with empty bytes
  EXPECT_EQ(relu, TypeDroits::DesIntervalles({{0, 7}}));
}

TEST(DroitsFonctionnels, DroitsParDefaut) {
  struct Cas {
    TypeGenreAutorisation A;
    TypeDroits Attendu;
  } cas[] = {{GA_Admin, TypeDroits::DesIntervalles({{1, 35}, {50, 64}})},
             {GA_Modif, TypeDroits::DesIntervalles({{1, 33}, {50, 64}})},
             {GA_ModifRestreinte, TypeDroits::DesIntervalles({{50, 55}, {100, 103}})},
             {GA_Consult, TypeDroits::DesIntervalles({{50, 55}, {100, 103}})}};
  for (const Cas& c : cas) {
    TypeDroits d;
    DroitsParDefaut(c.A, d);
    EXPECT_EQ(d, c.Attendu) << int(c.A);
  }
}

TEST(DroitsFonctionnels, UnGroupeDeConsultationEstPlafonne) {
  TUtilisateursEnregistres b;
  std::vector<uint8_t> plein;
  DroitsVersOctets(DroitsEnsembleComplet(), plein);
  const uint32_t consult = b.AjouterGroupe(u"Consultation", GA_Consult, plein);
  TypeDroitsFonctionnels d;
  DroitsDuGroupe(consult, d);
  EXPECT_EQ(ChampsVrais(d), KChampsConsultation);
  DroitsDuGroupe(999, d);  // a group that cannot be read
  EXPECT_EQ(ChampsVrais(d), KChampsConsultation);
  DefinirContexteUtilisateurs({nullptr, [] { return true; }});
  DroitsDuGroupe(consult, d);
  EXPECT_EQ(ChampsVrais(d).size(), 53u);
}

TEST(DroitsFonctionnels, SansUtilisateurConnecteAucunDroit) {
  TUtilisateursEnregistres b;
  TypeDroitsFonctionnels d;
  d.CreationDeCours = true;
  DroitsFonctionnelsUtilisateurConnecte(d);
  EXPECT_EQ(d, TypeDroitsFonctionnels());
  EXPECT_FALSE(DroitCreationDeMatiere());
  EXPECT_FALSE(DroitActivationServiceWeb());
  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Consult);
}

TEST(DroitsFonctionnels, DroitsDeLUtilisateurConnecte) {
  TUtilisateursEnregistres b;
  const uint32_t profil = b.AjouterProfil(u"Lycée", u"8080");
  std::vector<uint8_t> modif;
  DroitsVersOctets(TypeDroits::DesIntervalles({{1, 27}, {50, 64}}), modif);
  const uint32_t groupe = b.AjouterGroupe(u"Modification", GA_Modif, modif);
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT");
  b.AjouterUtilisateur(u"SANSGROUPE");
  b.Affecter(dupont, groupe, profil);
  DefinirContexteUtilisateurs({[profil] { return profil; }, nullptr});

  b.Connecte->SetValeurLogin(u"dupont");
  EXPECT_TRUE(DroitCreationDeMatiere());
  EXPECT_FALSE(DroitActivationServiceWeb());  // right 28 is not in the group's set
  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Modif);

  b.Connecte->SetValeurLogin(u"SANSGROUPE");  // no group on the current profile
  EXPECT_FALSE(DroitCreationDeMatiere());
  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Consult);

  b.Connecte->SetValeurLogin(u"DIZ");  // the administration group's rights
  EXPECT_TRUE(DroitActivationServiceWeb());
  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Admin);

  EXPECT_TRUE(ModifierDroitsFonctionnelsGroupe(b.Groupes->NumeroGroupeAdministration, TypeDroitsFonctionnels()));
  EXPECT_FALSE(DroitActivationServiceWeb());
  EXPECT_TRUE(DroitModificationDeMatiere());  // an empty set predates right 54: upgraded
}

TEST(DroitsFonctionnels, UnAppelRepondPourLUtilisateurQuiLeFait) {
  // The process's own connected user is the super-user of its base; a
  // server's base holds a user who may change and one who only consults.
  TUtilisateursEnregistres b;
  b.Connecte->SetValeurLogin(u"DIZ");
  TestUtilisateurs::TBaseUtilisateursTest serveur;
  const uint32_t profil = serveur.AjouterProfil(u"Lycée", u"8080");
  std::vector<uint8_t> plein(32, 0xFF);
  const uint32_t modif = serveur.AjouterGroupe(u"Modification", GA_Modif, plein);
  const uint32_t consult = serveur.AjouterGroupe(u"Consultation", GA_Consult, plein);
  const uint32_t dupont = serveur.AjouterUtilisateur(u"DUPONT");
  const uint32_t martin = serveur.AjouterUtilisateur(u"MARTIN");
  serveur.Affecter(dupont, modif, profil);
  serveur.Affecter(martin, consult, profil);
  TRef<IGestionBaseUtilisateurs> gestion(
      static_cast<IGestionBaseUtilisateurs*>(Creer<TestUtilisateurs::TGestionBaseUtilisateursTest>(serveur.Base)));
  const uint32_t identProfil = serveur.Profils->NumeroEnIdent(profil);

  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Admin);
  {
    TPorteeIdentiteAppel appelDupont(IdentiteAppelUtilisateur(gestion, dupont, identProfil, AutoriseModif));
    EXPECT_EQ(GetGestionUtilisateurConnecte()->GetNumero(), dupont);
    EXPECT_EQ(GetGestionUtilisateurConnecte()->GetGenreConnexion(), AutoriseModif);
    EXPECT_EQ(NumeroProfilServeurCourant(), profil);
    EXPECT_EQ(GetXiUtilisateur(), serveur.Utilisateurs);
    EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Modif);
    EXPECT_TRUE(DroitCreationDeMatiere());
    {
      TPorteeIdentiteAppel appelMartin(IdentiteAppelUtilisateur(gestion, martin, identProfil, AutoriseConsult));
      EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Consult);
      EXPECT_FALSE(DroitCreationDeMatiere());  // the consultation ceiling
    }
    EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Modif);
    // On a profile he has no group on, the same user has no right.
    TPorteeIdentiteAppel autreProfil(IdentiteAppelUtilisateur(gestion, dupont, 0, AutoriseModif));
    EXPECT_FALSE(DroitCreationDeMatiere());
  }
  try {
    TPorteeIdentiteAppel appelMartin(IdentiteAppelUtilisateur(gestion, martin, identProfil, AutoriseConsult));
    throw Exception(u"échec de l'appel");
  } catch (const Exception&) {
  }
  // The process's own identity is back, also after the exception.
  EXPECT_EQ(GetGestionUtilisateurConnecte().get(), b.Connecte.get());
  EXPECT_EQ(GetXiUtilisateur(), b.Utilisateurs);
  EXPECT_EQ(AutorisationUtilisateurConnecte(), GA_Admin);
  EXPECT_EQ(IdentiteAppelCourante(), nullptr);
}
