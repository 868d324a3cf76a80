#include "model/base/BaseXiZV.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>

#include "foundation/object/DictionnaireExtensions.h"
#include "model/structure/NomsTablesSQL.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreIndividuMessage.h"

namespace {

using Journal = std::vector<Chaine>;

// A query object that writes down its end.
class TRequetesEnregistrees : public TRequetesXi {
 public:
  TRequetesEnregistrees(Journal* AJournal, Chaine ANom) : FJournal(AJournal), FNom(std::move(ANom)) {}
  ~TRequetesEnregistrees() override { FJournal->push_back(u"~" + FNom); }
  Journal* FJournal;
  Chaine FNom;
};

// Writes down each slot it is asked for, and when its place-to-day routine
// is asked for and let go.
class TFabriqueEnregistreuse : public TObjetInterfacable, public virtual IFabriqueRequetesZV {
  ZV_INTERFACES(TObjetInterfacable, IFabriqueRequetesZV)
 public:
  explicit TFabriqueEnregistreuse(Journal* AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  TRequetesXi* CreerRequetes(TypeRequeteZV ARequete, TBaseXiZV&) override {
    FJournal->push_back(NomClasseRequete(ARequete));
    return Creer<TRequetesEnregistrees>(FJournal, NomClasseRequete(ARequete));
  }
  TFonctionPlaceEnJourZV PlaceDansLaGrilleEnJourZV(TRequetesXi* ARequetes) override {
    FJournal->push_back(u"PlaceDansLaGrilleEnJourZV " + static_cast<TRequetesEnregistrees*>(ARequetes)->FNom);
    struct TFin {
      Journal* J;
      ~TFin() { J->push_back(u"fabrique semaine et place libérée"); }
    };
    std::shared_ptr<TFin> fin(new TFin{FJournal});
    return [fin](uint32_t) { return 7; };
  }
  Journal* FJournal;
};

TEST(BaseXiZV, LesBlocsDansLeurOrdre) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  std::vector<Chaine> noms;
  for (int32_t i = 0; i < b->NombreParametresBase(); ++i) noms.push_back(b->ParametresBaseDuRang(i)->Nom());
  EXPECT_EQ(noms, (std::vector<Chaine>{u"TPS", u"LIBH", u"DP", u"PT", u"STPR", u"SIT", u"CFG", u"ETAB"}));
  EXPECT_EQ(b->LibelleHeure()->FParametresTemps, b->ParametresTemps());
  EXPECT_EQ(b->DemiPension()->FLibelleHeure, b->LibelleHeure());
  EXPECT_EQ(b->ParametresSite()->FParametresTemps, b->ParametresTemps());
  Liberer(b);
}

TEST(BaseXiZV, LesTablesDansLeurOrdreAvecLeursArguments) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  const std::vector<Chaine> attendues{
      u"TXiFichierExterne", u"TXiCopieUtilisateur", u"TXiCopieGroupeUtilisateur", u"TXiCivilite", u"TXiPonderation",
      u"TXiCalendrier", u"TXiJourFerie", u"TXiModaliteAdmission", u"TXiPays", u"TXiProvince", u"TXiLieu",
      u"TXiEleve", u"TXiFamille", u"TXiSousFamille", u"TXiTypologieCours", u"TXiMatiere", u"TXiRelationMatieres",
      u"TXiCursus", u"TXiModule", u"TXiStatutProfesseur", u"TXiSite", u"TXiTrajetSite", u"TXiRessource",
      u"TXiPartition", u"TXiRelationRessourcePartition", u"TXiRelationFamille", u"TXiRelationRessources",
      u"TXiLiensPartie", u"TXiLibelleClasse", u"TXiRegroupementCours", u"TXiMemoCours", u"TXiCours",
      u"TXiRelationCours", u"TXiRelationParenteCours", u"TXiDisponibiliteRessource", u"TXiDisponibiliteCours",
      u"TXiModeleCours", u"TXiProtectionModeleCours", u"TXiLibelleMatiereCursus", u"TXiMatiereCursus",
      u"TXiApportCursus", u"TXiRessourceCursus", u"TXiPersonnalisationCursus", u"TXiRelationCoursCursus",
      u"TXiProtectionRessource", u"TXiProtectionCours", u"TXiQuotitesProfesseur", u"TXiRelationRessourceEleve",
      u"TXiLibelleSalle", u"TXiGenreEtablissement", u"TXiEtablissement", u"TXiPublicationSurInternet",
      u"TXiRelationRessourceMatiere", u"TXiRelationCursusModule", u"TXiProgramme", u"TXiProgrammeContenu",
      u"TXiRelationProgrammeRessource", u"TXiDocumentJoint", u"TXiRelationDocumentJoint", u"TXiDemandeReservation",
      u"TXiDemandeReservationRessource", u"TXiDemandeReservationDestinataire", u"TXiDemandeReservationSousFamille",
      u"TXiLettreTypeZV", u"TXiLettreEnvoyeeZV", u"TXiSMSTypeZV", u"TXiSMSEnvoyeZV", u"TXiRelationProfesseurDiplome",
      u"TXiSituation", u"TXiProfession", u"TXiResponsable", u"TXiLienParente", u"TXiRelationEleveResponsable",
      u"TXiAbsenceEleve", u"TXiAppel", u"TXiFormatImpression"};
  std::vector<Chaine> noms;
  for (TXiClientServeur_* t : b->Tables()) noms.push_back(t->NomClasse());
  EXPECT_EQ(noms, attendues);
  EXPECT_EQ(b->XiMemoCOurs(), b->TableDeClasse<TXiMemoCours>());
  EXPECT_EQ(b->XiLieu()->FTablePays, b->XiPays());

  using A = TArgumentTableZV;
  const auto o = [](const TObject* AObjet) { return A(AObjet); };
  const A user{TRef<IGestionUtilisateurConnecte>()};
  EXPECT_EQ(b->XiEleve()->FArguments,
            (std::vector<A>{user, o(b->ParametresConfiguration()), o(b->XiCivilite()), o(b->XiCopieUtilisateur()),
                            o(b->XiLieu()), o(b->XiModaliteAdmission()), o(b->XiPays()), o(b->XiProvince())}));
  EXPECT_EQ(b->XiQuotitesProfesseur()->FArguments,
            (std::vector<A>{o(b->XiRessource()), o(b->ParametresConfiguration()), o(b->XiStatutProfesseur()),
                            o(b->ParametresStatutProfesseur())}));
  EXPECT_EQ(b->XiAbsenceEleve()->FArguments,
            (std::vector<A>{o(b->XiEleve()), o(b->XiLettreType()), o(b->XiSMSType())}));
  EXPECT_TRUE(b->XiSituation()->FArguments.empty());
  Liberer(b);
}

TEST(BaseXiZV, ChaqueGenreDesigneSaTable) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  const TAssocParGenreValeurEtTable& g = *b->InfoParGenre();
  const std::vector<TXiClientServeur_*> ressources(6, b->XiRessource());
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreRessource>()), ressources);
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreIndividuMessage>()),
            (std::vector<TXiClientServeur_*>{b->XiRessource(), b->XiEleve(), b->XiResponsable()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreAdministre>()),
            (std::vector<TXiClientServeur_*>{b->XiCopieGroupeUtilisateur(), b->XiCopieUtilisateur()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeDemandeurDemandeReservation>()),
            (std::vector<TXiClientServeur_*>{b->XiRessource(), b->XiCopieUtilisateur()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreApport>()),
            (std::vector<TXiClientServeur_*>{b->XiCursus(), b->XiModule()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreFamilles>()),
            (std::vector<TXiClientServeur_*>{b->XiMatiere(), b->XiRessource(), b->XiRessource(), b->XiEleve(),
                                             b->XiRessource(), b->XiCursus(), b->XiModule()}));
  Liberer(b);
}

TEST(BaseXiZV, LesRequetesDemandeesALaFabriqueDansLeurOrdre) {
  Journal journal;
  EnregistrerExtension<IFabriqueRequetesZV>(Creer<TFabriqueEnregistreuse>(&journal));
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRequetesZV::IID);
  ASSERT_EQ(journal.size(), 24u);
  EXPECT_EQ(journal[0], u"TRequetesSalles");
  EXPECT_EQ(journal[9], u"TRequetesDemandeReservation");
  EXPECT_EQ(journal[10], u"PlaceDansLaGrilleEnJourZV TRequetesParametresTemps");
  EXPECT_EQ(journal[11], u"TRequetesSeance");
  EXPECT_EQ(journal[18], u"TRequetesDisponibilite");
  EXPECT_EQ((Journal(journal.begin() + 19, journal.end())),
            (Journal{u"TRequetesVisuRessources", u"TRequetesVisuMessage", u"TRequetesVisuResponsable",
                     u"TRequetesVisuLibelleHeure", u"TRequetesVisuDemandeReservation"}));
  EXPECT_EQ(b->RequetesCours(), b->Requetes(TypeRequeteZV::RequetesCours));
  EXPECT_NE(b->RequetesVisuMessage(), nullptr);
  // The rules' routine is the factory's.
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(60), 7);
  journal.clear();
  Liberer(b);
  ASSERT_EQ(journal.size(), 24u);
  EXPECT_EQ(journal[0], u"fabrique semaine et place libérée");
  EXPECT_EQ(journal[1], u"~TRequetesSalles");
}

TEST(BaseXiZV, SansReglesLeJourDUnePlaceVientDesParametresTemps) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  EXPECT_EQ(b->RequetesSalles(), nullptr);
  b->ParametresTemps()->SetPlacesParJour(20);
  b->ParametresTemps()->JoursOuvres().SetValeur(0b111110);  // Monday to Friday
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(60), 4);
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(0), 1);
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(100), 1);  // beyond Friday
  Liberer(b);
}

}  // namespace

namespace {

TEST(BaseXiZV, LesNomsDesTablesSQL) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  std::vector<Chaine> noms, sansNom;
  for (int32_t i = 0; i < b->NombreParametresBase(); ++i) noms.push_back(NomTableSQL(b->ParametresBaseDuRang(i)->Nom()));
  for (TXiClientServeur_* t : b->Tables()) {
    Chaine n = NomTableSQL(t->NomClasse());
    (n.empty() ? sansNom : noms).push_back(n.empty() ? t->NomClasse() : n);
  }
  Liberer(b);
  EXPECT_EQ(sansNom, (std::vector<Chaine>{u"TXiModeleCours", u"TXiProtectionModeleCours", u"TXiProtectionRessource",
                                          u"TXiProtectionCours"}));
  std::sort(noms.begin(), noms.end());
  const std::vector<Chaine> attendus{
      u"ZTV_ABSENCEETUDIANT", u"ZTV_APPEL", u"ZTV_APPORTCURSUS", u"ZTV_CALENDRIER", u"ZTV_CIVILITE",
      u"ZTV_COPIEUTILISATEUR", u"ZTV_COURS", u"ZTV_CURSUS", u"ZTV_CopieGroupeUtilisateur", u"ZTV_DEMANDERESERVATION",
      u"ZTV_DEMANDERESERVATIONDESTIN", u"ZTV_DEMANDERESERVATIONFAMILLE", u"ZTV_DEMANDERESERVATIONRESS",
      u"ZTV_DISPONIBILITECOURS", u"ZTV_DISPONIBILITERESSOURCE", u"ZTV_DOCUMENTJOINT", u"ZTV_ETABLISSEMENT",
      u"ZTV_ETUDIANT", u"ZTV_FAMILLE", u"ZTV_FICHIEREXTERNE", u"ZTV_FORMATIMPRESSION", u"ZTV_GENREETABLISSEMENT",
      u"ZTV_JOURFERIE", u"ZTV_LETTREENVOYEE", u"ZTV_LETTRETYPE", u"ZTV_LIBELLECLASSE", u"ZTV_LIBELLEMATIERECURSUS",
      u"ZTV_LIBELLESALLE", u"ZTV_LIENPARENTE", u"ZTV_LIENSPARTIE", u"ZTV_LIEU", u"ZTV_MATIERE", u"ZTV_MEMOCOURS",
      u"ZTV_MODALITEADMISSION", u"ZTV_MODULE", u"ZTV_MatiereCursus", u"ZTV_PARAMETRESBASES_CONFIG",
      u"ZTV_PARAMETRESBASES_DEMIPENS", u"ZTV_PARAMETRESBASES_ETABL", u"ZTV_PARAMETRESBASES_LIBELHEURE",
      u"ZTV_PARAMETRESBASES_SITE", u"ZTV_PARAMETRESBASES_STATUTENS", u"ZTV_PARAMETRESBASES_TACHES",
      u"ZTV_PARAMETRESBASES_TEMPS", u"ZTV_PARTITION", u"ZTV_PAYS", u"ZTV_PONDERATION", u"ZTV_PROFESSION",
      u"ZTV_PROGRAMME", u"ZTV_PROGRAMMECONTENU", u"ZTV_PROVINCE", u"ZTV_PUBLICATIONSURINTERNET",
      u"ZTV_PersonnalisationCursus", u"ZTV_QUOTITESPROFESSEUR", u"ZTV_REGROUPEMENTCOURS", u"ZTV_RELATIONCOURS",
      u"ZTV_RELATIONCOURSCURSUS", u"ZTV_RELATIONCURSUSMODULE", u"ZTV_RELATIONDOCUMENTJOINT",
      u"ZTV_RELATIONETUDIANTRESPONSABLE", u"ZTV_RELATIONFAMILLE", u"ZTV_RELATIONMATIERES",
      u"ZTV_RELATIONPARENTECOURS", u"ZTV_RELATIONPROFESSEURDIPLOME", u"ZTV_RELATIONPROGRAMMERESSOURCE",
      u"ZTV_RELATIONRESSOURCEELEVE", u"ZTV_RELATIONRESSOURCEMATIERE", u"ZTV_RELATIONRESSOURCEPARTITION",
      u"ZTV_RELATIONRESSOURCES", u"ZTV_RESPONSABLE", u"ZTV_RESSOURCE", u"ZTV_RESSOURCECURSUS", u"ZTV_SITE",
      u"ZTV_SITUATION", u"ZTV_SMSENVOYE", u"ZTV_SMSTYPE", u"ZTV_SOUSFAMILLE", u"ZTV_STATUTPROFESSEUR",
      u"ZTV_TRAJETSITE", u"ZTV_TYPOLOGIECOURS"};
  EXPECT_EQ(noms, attendus);
  EXPECT_EQ(NomsTablesSQL().size(), 80u);
}

}  // namespace

namespace {

TEST(BaseXiZV, LesReferencesDesDeclarationsSontDeclarees) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  uint32_t fr = b->XiPays()->CreerCS({1, u"F", u"France", u"française"});
  EXPECT_NE(b->XiLieu()->CreerCS({1, fr, u"Paris"}), 0u);
  EXPECT_THROW(b->XiLieu()->CreerCS({2, 9, u"Nulle part"}), EExceptionReferencementInvalide);
  EXPECT_THROW(b->XiPays()->DetruireCS(fr), EExceptionReferencementArticleSurSuppression);
  Liberer(b);
}

}  // namespace

namespace {

class TMajGlobalesEssai : public TMajGlobalesTablesXi {
 protected:
  void AjouterGlobalesAGerer() override { AjouterGlobalesBaseXiZV(*this); }
};

TEST(BaseXiZV, LaBaseDuRang0SuitLOuvertureEtLaFermeture) {
  TRef<IMajGlobalesTablesXi> maj(Creer<TMajGlobalesEssai>());
  EXPECT_EQ(BaseXiZV(), nullptr);
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TBaseXiZV* autre = Creer<TBaseXiZV>(1, TRef<IGestionUtilisateurConnecte>());
  maj->MettreAJourGlobales(1, autre);
  EXPECT_EQ(BaseXiZV(), nullptr);
  maj->MettreAJourGlobales(0, b);
  EXPECT_EQ(BaseXiZV(), b);
  maj->MettreAJourGlobales(0, nullptr);
  maj->MettreAJourGlobales(1, nullptr);
  EXPECT_EQ(BaseXiZV(), nullptr);
  Liberer(autre);
  Liberer(b);
}

}  // namespace
