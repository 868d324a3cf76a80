/*
 * Checks how a TBaseXiZV is assembled: its parameter blocks, tables, query objects and
 * week-and-place factory must come in a fixed order and point at one another. The tests build
 * their own base with Creer and release it with Liberer, or let a fixture on the stack hold it. A
 * recording factory, put in the extension registry before the base is built, writes creations and
 * releases into a journal so that their order can be compared. Others follow the globals through
 * opening and closing, check references between articles, and read week-and-place values after the
 * grid has changed.
 */
#include "model/base/BaseXiZV.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>

#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/structure/NomsTablesSQL.h"
#include "model/testing/BaseProduitEssai.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreIndividuMessage.h"

namespace {

using Journal = std::vector<Chaine>;

// A query object that writes down its end.
class TRequetesEnregistrees : public TRequetesXi {
 public:
  // The journal is borrowed, not owned: it must outlive the query object, whose destructor still
  // writes to it.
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
  // The name is written before the object is made, so the journal gives the order of the requests.
  // An object is returned for whichever slot is asked, so a base built with this factory has no
  // empty slot.
  TRequetesXi* CreerRequetes(TypeRequeteZV ARequete, TBaseXiZV&) override {
    FJournal->push_back(NomClasseRequete(ARequete));
    return Creer<TRequetesEnregistrees>(FJournal, NomClasseRequete(ARequete));
  }
  // The cast is unchecked: it holds because the base hands back an object that CreerRequetes made,
  // and those are TRequetesEnregistrees. The name written here shows which slot's object was
  // passed.
  TFonctionPlaceEnJourZV PlaceDansLaGrilleEnJourZV(TRequetesXi* ARequetes) override {
    FJournal->push_back(u"PlaceDansLaGrilleEnJourZV " + static_cast<TRequetesEnregistrees*>(ARequetes)->FNom);
    // Its destructor is the signal that the routine has been let go, since a std::function gives
    // no other notice of its end.
    struct TFin {
      Journal* J;
      ~TFin() { J->push_back(u"fabrique semaine et place libérée"); }
    };
    // std::function needs a callable that can be copied. Sharing one TFin between the copies makes
    // the line appear once, when the last copy goes; a TFin held by value would write a line for
    // each copy destroyed.
    std::shared_ptr<TFin> fin(new TFin{FJournal});
    // A constant answer, whatever the place, so a 7 read back through the base shows that this
    // routine was used.
    return [fin](uint32_t) { return 7; };
  }
  Journal* FJournal;
};

// The rank of a block is part of the contract, so names are compared as a sequence and not as a
// set.
TEST(BaseXiZV, LesBlocsDansLeurOrdre) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  std::vector<Chaine> noms;
  for (int32_t i = 0; i < b->NombreParametresBase(); ++i) noms.push_back(b->ParametresBaseDuRang(i)->Nom());
  EXPECT_EQ(noms, (std::vector<Chaine>{u"TPS", u"LIBH", u"DP", u"PT", u"STPR", u"SIT", u"CFG", u"ETAB"}));
  // Pointer equality matters here: the hour labels, the half board and the site block must see the
  // base's own blocks, so that a change to the time grid reaches them.
  EXPECT_EQ(b->LibelleHeure()->FParametresTemps, b->ParametresTemps());
  EXPECT_EQ(b->DemiPension()->FLibelleHeure, b->LibelleHeure());
  EXPECT_EQ(b->ParametresSite()->FParametresTemps, b->ParametresTemps());
  Liberer(b);
}

// The order of the 76 tables is compared first, then the tables and blocks that some of them were
// given. A table that needs another one comes after it in this list, for example TXiLieu after
// TXiPays.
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
  // The named accessor and the search by class must reach the same object, not two tables of the
  // same class.
  EXPECT_EQ(b->XiMemoCOurs(), b->TableDeClasse<TXiMemoCours>());
  EXPECT_EQ(b->XiLieu()->FTablePays, b->XiPays());

  const TXiEleve& eleves = *b->XiEleve();
  EXPECT_EQ(eleves.FParametresConfiguration, b->ParametresConfiguration());
  // The pointers are gathered as TObject so that tables of different classes fit in one vector.
  // Both sides must list them in the same order, as the comparison goes by position.
  EXPECT_EQ((std::vector<const TObject*>{eleves.FTableCivilite, eleves.FTableCopieUtilisateur, eleves.FTableLieu,
                                         eleves.FTableModaliteAdmission, eleves.FTablePays, eleves.FTableProvince}),
            (std::vector<const TObject*>{b->XiCivilite(), b->XiCopieUtilisateur(), b->XiLieu(),
                                         b->XiModaliteAdmission(), b->XiPays(), b->XiProvince()}));
  const TXiQuotitesProfesseur& quotites = *b->XiQuotitesProfesseur();
  // This table takes two tables and two parameter blocks; the mixed list checks that each argument
  // landed in its own field.
  EXPECT_EQ((std::vector<const TObject*>{quotites.FTableRessource, quotites.FParametresConfiguration,
                                         quotites.FTableStatutProfesseur, quotites.FParametresStatutProfesseur}),
            (std::vector<const TObject*>{b->XiRessource(), b->ParametresConfiguration(), b->XiStatutProfesseur(),
                                         b->ParametresStatutProfesseur()}));
  const TXiAbsenceEleve& absences = *b->XiAbsenceEleve();
  EXPECT_EQ((std::vector<const TObject*>{absences.FTableEleve, absences.FTableLettreType, absences.FTableSMSType}),
            (std::vector<const TObject*>{b->XiEleve(), b->XiLettreType(), b->XiSMSType()}));
  EXPECT_EQ(b->XiLettreEnvoyee()->FTableLettreType, b->XiLettreType());
  EXPECT_EQ(b->XiLettreEnvoyee()->FTableFichierExterne, b->XiFichierExterne());
  EXPECT_EQ(b->XiSMSEnvoye()->FTableSMSType, b->XiSMSType());
  EXPECT_EQ(b->XiFormatImpression()->FTableFichierExterne, b->XiFichierExterne());
  // The three protection tables have the same kind of FTableObjet field but protect different
  // things: resources here, course models and courses just below. A mix-up would attach rights to
  // the wrong table.
  const TXiProtectionRessource& protections = *b->XiProtectionRessource();
  EXPECT_EQ((std::vector<const TObject*>{protections.FTableCopieGroupeUtilisateur, protections.FTableCopieUtilisateur,
                                         protections.FTableObjet}),
            (std::vector<const TObject*>{b->XiCopieGroupeUtilisateur(), b->XiCopieUtilisateur(), b->XiRessource()}));
  EXPECT_EQ(b->XiProtectionModeleCours()->FTableObjet, b->XiModeleCours());
  EXPECT_EQ(b->XiProtectionCours()->FTableObjet, b->XiCours());
  EXPECT_EQ(b->XiLibelleSalle()->FTableRessource, b->XiRessource());
  const TXiResponsable& responsables = *b->XiResponsable();
  EXPECT_EQ((std::vector<const TObject*>{responsables.FTableCivilite, responsables.FTableLieu, responsables.FTablePays,
                                         responsables.FTableProfession, responsables.FTableProvince,
                                         responsables.FTableSituation}),
            (std::vector<const TObject*>{b->XiCivilite(), b->XiLieu(), b->XiPays(), b->XiProfession(),
                                         b->XiProvince(), b->XiSituation()}));
  const TXiMatiereCursus& matieres = *b->XiMatiereCursus();
  EXPECT_EQ((std::vector<const TObject*>{matieres.FTableCursus, matieres.FTableLibelleMatiereCursus,
                                         matieres.FTableMatiere, matieres.FTableModule}),
            (std::vector<const TObject*>{b->XiCursus(), b->XiLibelleMatiereCursus(), b->XiMatiere(), b->XiModule()}));
  EXPECT_EQ(b->XiEtablissement()->FTableGenreEtablissement, b->XiGenreEtablissement());
  Liberer(b);
}

// A kind's list of tables is read by position, so repeats are kept: the resource table stands six
// times for TypeGenreRessource and three times among the families. Merging the duplicates would
// shift the entries that follow.
TEST(BaseXiZV, ChaqueGenreDesigneSaTable) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  const TAssocParGenreValeurEtTable& g = *b->InfoParGenre();
  const std::vector<TXiClientServeur_*> ressources(6, b->XiRessource());
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreRessource>()), ressources);
  // Resource, student, guardian: the order must be this one, as an entry's position is what ties
  // it to its kind.
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreIndividuMessage>()),
            (std::vector<TXiClientServeur_*>{b->XiRessource(), b->XiEleve(), b->XiResponsable()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreAdministre>()),
            (std::vector<TXiClientServeur_*>{b->XiCopieGroupeUtilisateur(), b->XiCopieUtilisateur()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeDemandeurDemandeReservation>()),
            (std::vector<TXiClientServeur_*>{b->XiRessource(), b->XiCopieUtilisateur()}));
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreApport>()),
            (std::vector<TXiClientServeur_*>{b->XiCursus(), b->XiModule()}));
  // Seven entries for five different tables, with the student table between two uses of the
  // resource table.
  EXPECT_EQ(g.TablesDeGenre(TypeInfo<TypeGenreFamilles>()),
            (std::vector<TXiClientServeur_*>{b->XiMatiere(), b->XiRessource(), b->XiRessource(), b->XiEleve(),
                                             b->XiRessource(), b->XiCursus(), b->XiModule()}));
  Liberer(b);
}

// Creation and destruction are both followed in one journal. It is declared before the base, and
// emptied between the two phases so that the indexes start again from 0.
TEST(BaseXiZV, LesRequetesDemandeesALaFabriqueDansLeurOrdre) {
  Journal journal;
  // The registration has to come before the base is built, because the base asks for its query
  // objects while it is being created: the journal is already full on the next check.
  EnregistrerExtension<IFabriqueRequetesZV>(Creer<TFabriqueEnregistreuse>(&journal));
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // The registry is shared by the whole program, so the factory is withdrawn at once; otherwise
  // the tests that expect a base without rules would receive recording objects. The base keeps the
  // objects it already has.
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRequetesZV::IID);
  // 23 slots plus one request for the place-to-day routine make 24 lines.
  ASSERT_EQ(journal.size(), 24u);
  EXPECT_EQ(journal[0], u"TRequetesSalles");
  EXPECT_EQ(journal[9], u"TRequetesDemandeReservation");
  // The routine is asked for after the tenth slot, although its argument is the object of the
  // ninth. From here on a slot's line is one further than its rank: RequetesSeance, rank 10,
  // stands at index 11, and RequetesDisponibilite, rank 17, at index 18.
  EXPECT_EQ(journal[10], u"PlaceDansLaGrilleEnJourZV TRequetesParametresTemps");
  EXPECT_EQ(journal[11], u"TRequetesSeance");
  EXPECT_EQ(journal[18], u"TRequetesDisponibilite");
  // The remaining five lines, 19 to 23, are the display queries, created after the 18 others.
  EXPECT_EQ((Journal(journal.begin() + 19, journal.end())),
            (Journal{u"TRequetesVisuRessources", u"TRequetesVisuMessage", u"TRequetesVisuResponsable",
                     u"TRequetesVisuLibelleHeure", u"TRequetesVisuDemandeReservation"}));
  // The named accessor and the access by slot must agree on the same object.
  EXPECT_EQ(b->RequetesCours(), b->Requetes(TypeRequeteZV::RequetesCours));
  EXPECT_NE(b->RequetesVisuMessage(), nullptr);
  // The rules' routine is the factory's.
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(60), 7);
  // Drops the creation lines, so that what follows holds releases only.
  journal.clear();
  Liberer(b);
  // Again 24: one line for each of the 23 query objects and a single one for the routine, however
  // often it was copied.
  ASSERT_EQ(journal.size(), 24u);
  // The week-and-place factory goes first, because its routine may rely on the time-parameter
  // queries; the query objects then follow from the first slot.
  EXPECT_EQ(journal[0], u"fabrique semaine et place libérée");
  EXPECT_EQ(journal[1], u"~TRequetesSalles");
}

// With no factory registered the query slots stay null, and the day is worked out from the time
// parameters alone.
TEST(BaseXiZV, SansReglesLeJourDUnePlaceVientDesParametresTemps) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  EXPECT_EQ(b->RequetesSalles(), nullptr);
  b->ParametresTemps()->SetPlacesParJour(20);
  // Bit n stands for day n, so bits 1 to 5 are set and bit 0 is left clear.
  b->ParametresTemps()->JoursOuvres().SetValeur(0b111110);  // Monday to Friday
  // 60 / 20 = 3 whole days before this place, so it falls in the fourth working column: Thursday,
  // day 4.
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(60), 4);
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(0), 1);
  // 100 / 20 = 5, one column more than the five working days; the answer is then day 1, not an
  // error.
  EXPECT_EQ(b->FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(100), 1);  // beyond Friday
  Liberer(b);
}

}  // namespace

namespace {

// Blocks and tables are looked up in the same name map, and the result is compared with the full
// list in both directions: no missing name, and no entry left over in the map.
TEST(BaseXiZV, LesNomsDesTablesSQL) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  std::vector<Chaine> noms, sansNom;
  for (int32_t i = 0; i < b->NombreParametresBase(); ++i) noms.push_back(NomTableSQL(b->ParametresBaseDuRang(i)->Nom()));
  for (TXiClientServeur_* t : b->Tables()) {
    // An empty answer means that the class has no SQL name; the class name is then kept in the
    // other list, so that a failure shows which one it was.
    Chaine n = NomTableSQL(t->NomClasse());
    (n.empty() ? sansNom : noms).push_back(n.empty() ? t->NomClasse() : n);
  }
  // The base can go now: both lists hold strings of their own and no pointer to a table.
  Liberer(b);
  // This list is not sorted, so it also keeps the order of the tables: the course models come
  // before the resource protections.
  EXPECT_EQ(sansNom, (std::vector<Chaine>{u"TXiModeleCours", u"TXiProtectionModeleCours", u"TXiProtectionRessource",
                                          u"TXiProtectionCours"}));
  // The sort compares code units, in which capitals come before small letters. That is why
  // ZTV_CURSUS stands before ZTV_CopieGroupeUtilisateur, and ZTV_MODULE before ZTV_MatiereCursus,
  // in the expected list.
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
  // 8 blocks and 72 of the 76 tables have a name, which makes 80. With the comparison above, this
  // shows that the map holds nothing else.
  EXPECT_EQ(NomsTablesSQL().size(), 80u);
}

}  // namespace

namespace {

// A reference is checked in both directions: when an article that refers is created, and when the
// article referred to is deleted.
TEST(BaseXiZV, LesReferencesDesDeclarationsSontDeclarees) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  uint32_t fr = b->XiPays()->CreerCS({1, u"F", u"France", u"française"});
  // The country must exist first; its returned number is the reference given to the place. A
  // result other than 0 means the place was created.
  EXPECT_NE(b->XiLieu()->CreerCS({1, fr, u"Paris"}), 0u);
  // No country has the number 9, so the creation is refused with an exception.
  EXPECT_THROW(b->XiLieu()->CreerCS({2, 9, u"Nulle part"}), EExceptionReferencementInvalide);
  // Paris still refers to this country, so the deletion is refused; without the place created
  // above there would be nothing to forbid it.
  EXPECT_THROW(b->XiPays()->DetruireCS(fr), EExceptionReferencementArticleSurSuppression);
  Liberer(b);
}

}  // namespace

namespace {

// A table global of the site services, registered through the seam.
TXiSite* GSitesEssai[16];

// Follows two bases through one updater. The product-base global follows rank 0 alone, while the
// site global has an entry for each rank.
TEST(BaseXiZV, LaBaseDuRang0SuitLOuvertureEtLaFermeture) {
  TAjoutGlobalesSites precedent =
      DefinirAjoutGlobalesSites([](TMajGlobalesTablesXi& AMaj) { AMaj.AjouterObjetXi(GSitesEssai); });
  // The updater collects its globals by the time Creer returns: the hook is put back on the next
  // line, and yet the later updates still fill GSitesEssai.
  TRef<IMajGlobalesTablesXi> maj(Creer<TMajGlobalesTablesXiZV>());
  DefinirAjoutGlobalesSites(std::move(precedent));
  EXPECT_EQ(BaseXiZV(), nullptr);
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TBaseXiZV* autre = Creer<TBaseXiZV>(1, TRef<IGestionUtilisateurConnecte>());
  // Opening rank 1 fills the site entry of that rank but must leave BaseXiZV() null.
  maj->MettreAJourGlobales(1, autre);
  EXPECT_EQ(BaseXiZV(), nullptr);
  maj->MettreAJourGlobales(0, b);
  EXPECT_EQ(BaseXiZV(), b);
  EXPECT_EQ(GSitesEssai[0], b->XiSite());
  EXPECT_EQ(GSitesEssai[1], autre->XiSite());
  // A null base stands for a closure. It has to be announced before Liberer, or the globals would
  // keep pointing at freed tables.
  maj->MettreAJourGlobales(0, nullptr);
  maj->MettreAJourGlobales(1, nullptr);
  EXPECT_EQ(BaseXiZV(), nullptr);
  EXPECT_EQ(GSitesEssai[0], nullptr);
  Liberer(autre);
  Liberer(b);
}

}  // namespace

namespace {

// One grid is changed step by step while values already handed out are kept, to show that they
// hold a pointer to shared parameters and no copy of the grid.
TEST(FactoryTypeSemaineEtPlace, LesValeursLisentLaGrilleVivante) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TParametresTemps& temps = *b->ParametresTemps();
  temps.Initialiser();
  const TFactoryTypeSemaineEtPlace& f = *b->FactoryTypeSemaineEtPlace();
  // Taken while the grid has 20 places a day over six days, so 119 is the last of 120 places,
  // numbered from 0.
  TypeSemaineEtPlace avant = f.GetSemaineEtPlace(3, 119);
  temps.SetPlacesParJour(24);
  TypeSemaineEtPlace apres = f.GetSemaineEtPlace(3, 119);
  // Both values point at the same parameter object, which is why the older one also sees 24 places
  // a day on the next line.
  EXPECT_EQ(avant.Parametres, apres.Parametres);
  EXPECT_EQ(avant.Parametres->PlacesParJour(), 24u);
  // 144 places a week now: place 119 is no longer the week's last.
  AvancerSemaineEtPlace(avant);
  EXPECT_EQ(avant.Semaine, 3);
  EXPECT_EQ(avant.Place, 120u);
  // Five working days of 24 places bring the week back to 120. The earlier value sees it without
  // being asked for again, because the working days are shared by pointer.
  temps.JoursOuvres().SetValeur(0b111110);
  EXPECT_EQ(apres.Parametres->PlacesParSemaine(), 120u);
  EXPECT_EQ(apres.Parametres->FJoursOuvres, &temps.JoursOuvres());
  // This date is a Monday and starts week 1, so Wednesday 10 September is in week 2.
  temps.SetPremiereDate(plat::EncodeDate(2025, 9, 1));
  const TypeSemaineEtPlace mercredi = f.GetSemaineEtPlace(plat::EncodeDateTime(2025, 9, 10, 15, 0, 0, 0));
  EXPECT_EQ(mercredi.Semaine, 2);
  // Two full days of 24 places come before Wednesday: 2 * 24 = 48. The hour, 15h00, plays no part,
  // since a moment gives the first place of its day.
  EXPECT_EQ(mercredi.Place, 48u);
  EXPECT_EQ(f.PlaceDansLaGrilleEnJourZV(mercredi.Place), 3);
  // The hours come from the hour labels: 24 places a day, one every 30 minutes from 8h00.
  b->LibelleHeure()->Initialiser();
  // With false the answer is the start of the place: 48 is the first of its day, hence 8h00.
  EXPECT_EQ(SemaineEtPlaceEnDateHeure(mercredi, false), plat::EncodeDateTime(2025, 9, 10, 8, 0, 0, 0));
  // With true it is the end: place 49 runs from 8h30 to 9h00.
  EXPECT_EQ(SemaineEtPlaceEnDateHeure(f.GetSemaineEtPlace(2, 49), true), plat::EncodeDateTime(2025, 9, 10, 9, 0, 0, 0));
  // Even the value at week 0, place 0 is bound to the factory's parameters, so it can be used in
  // the same functions as the others.
  const TypeSemaineEtPlace vide = f.GetSemaineEtPlace();
  EXPECT_EQ(vide.Semaine, 0);
  EXPECT_EQ(vide.Place, 0u);
  EXPECT_EQ(vide.Parametres, f.ParametresSemaineEtPlace());
  Liberer(b);
}

TEST(FactoryTypeSemaineEtPlace, IntervallesEtIntersection) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  b->ParametresTemps()->Initialiser();
  const TFactoryTypeSemaineEtPlace& f = *b->FactoryTypeSemaineEtPlace();
  const TypeIntervalSemaineEtPlace i = f.GetIntervalSemaineEtPlace(2, 0, 2, 10), j = f.GetIntervalSemaineEtPlace(4, 5, 5, 0);
  // The intervals do not meet. The later start is week 4, place 5, and the earlier end is week 2,
  // place 10, so the result has its start after its end.
  const TypeIntervalSemaineEtPlace k = f.GetIntersectionIntervals(i, j);
  // A caller recognises an empty intersection by this test; no exception or special value reports
  // it.
  EXPECT_TRUE(SemaineEtPlaceSuperieure(k.Du, k.Au));
  EXPECT_EQ(k.Du.Semaine, 4);
  EXPECT_EQ(k.Au.Place, 10u);
  EXPECT_EQ(k.FParametres, f.ParametresSemaineEtPlace());
  EXPECT_EQ(k.Du.Parametres, f.ParametresSemaineEtPlace());
  const TypeIntervalSemaineEtPlace vide = f.GetIntervalSemaineEtPlace();
  EXPECT_EQ(vide.Au.Parametres, f.ParametresSemaineEtPlace());
  b->ParametresTemps()->SetPremiereDate(plat::EncodeDate(2025, 9, 1));
  // Both dates are Tuesdays, one week apart. With 20 places a day each gives place 20, in weeks 1
  // and 2: the end is also the first place of its day, not the last.
  const TypeIntervalSemaineEtPlace dates =
      f.GetIntervalSemaineEtPlace(plat::EncodeDate(2025, 9, 2), plat::EncodeDate(2025, 9, 9));
  EXPECT_EQ(dates.Du.Semaine, 1);
  EXPECT_EQ(dates.Du.Place, 20u);
  EXPECT_EQ(dates.Au.Semaine, 2);
  EXPECT_EQ(dates.Au.Place, 20u);
  Liberer(b);
}

// The whole base, every table its full declaration, holding an article in
// each of the last tables, is freed and made again; the sanitizers' leak
// check at the end of the tests sees whatever a table would keep.
TEST(BaseXiZV, LaBaseCompleteSeLibereEtSeRecree) {
  for (int tour = 0; tour < 2; ++tour) {
    // Declared inside the loop, so the whole base is freed at the end of each turn, and also when
    // an ASSERT leaves the test early.
    TestZV::TBaseProduitEssai e;
    TBaseXiZV& b = *e.B;
    // The articles below take their numbers from this counter, starting at 101, so that no two of
    // them share one.
    uint32_t i = 100;
    // Kept in a variable because the resource protection below names this group; articles that are
    // referred to are created before those that refer to them.
    const uint32_t groupe = b.XiCopieGroupeUtilisateur()->CreerCS({++i, 1, u"Professeurs"});
    ASSERT_NE(b.XiJourFerie()->CreerCS({++i, TDateTime(46000), TDateTime(46001)}), 0u);
    const uint32_t salle = e.Ressource(TypeGenreRessource::Salle, u"S1");
    ASSERT_NE(b.XiLibelleSalle()->CreerCS({++i, salle, u"Salle de sciences"}), 0u);
    ASSERT_NE(b.XiLibelleClasse()->CreerCS({++i, e.Ressource(TypeGenreRessource::Classe), u"Troisième A"}), 0u);
    // The two protections cover both kinds of holder: a group for the room, and a user for the
    // course.
    ASSERT_NE(b.XiProtectionRessource()->CreerCS(
                  {++i, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::Grp, groupe}}),
              0u);
    ASSERT_NE(b.XiProtectionCours()->CreerCS({++i, e.Cours(), {TypeGenreAdministre::User, e.Copie}}), 0u);
    // This file serves twice, for the letter template and for the print format at the end; the
    // letter sent has a file of its own.
    const uint32_t fichier = b.XiFichierExterne()->CreerCS({++i, 2, u"lettre.cou", 1, u""});
    TypeLettreType lettre{};
    lettre.Ident = ++i;
    lettre.Libelle = u"Relevé";
    lettre.NumeroFichierExterne = fichier;
    const uint32_t modele = b.XiLettreType()->CreerCS(lettre);
    b.XiLettreType()->AjouterPreExistants(modele);
    TypeLettreEnvoyee envoyee{};
    envoyee.Ident = ++i;
    envoyee.NumeroFichierExterne = b.XiFichierExterne()->CreerCS({++i, 3, u"envoi.pdf", 1, u""});
    envoyee.NumeroLettreType = modele;
    envoyee.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
    ASSERT_NE(b.XiLettreEnvoyee()->CreerCS(envoyee), 0u);
    TypeSMSType type{};
    type.Ident = ++i;
    type.Libelle = u"Retard";
    type.Texte = u"Votre enfant est en retard.";
    const uint32_t sms = b.XiSMSType()->CreerCS(type);
    TypeSMSEnvoye envoye{};
    envoye.Ident = ++i;
    envoye.PNSMID = u"abc";
    envoye.NumeroSMSType = sms;
    envoye.ProduitEnvoyeur = TypeProduitMessage::PMV_QRT;
    ASSERT_NE(b.XiSMSEnvoye()->CreerCS(envoye), 0u);
    // Ties together a student, a letter template and an SMS template made earlier in the turn. The
    // fields not set here keep their initial value, and the creation must still succeed.
    TypeAbsenceEleve absence{};
    absence.Ident = ++i;
    absence.NumeroEleve = e.Eleve(u"Durand");
    absence.NumeroLettreTypeEleve = modele;
    absence.NumeroSMSTypeResponsable = sms;
    ASSERT_NE(b.XiAbsenceEleve()->CreerCS(absence), 0u);
    ASSERT_NE(b.XiFormatImpression()->CreerCS({++i, u"Bulletin", GFI_Modele, fichier, TDateTime(46000)}), 0u);
  }
}

}  // namespace
