/*
 * Creates the net tables through which a ZV base is read and written, picking a class for each
 * table from the version of that base. Constant rows describe the tables and their older layouts,
 * and a map turns a class name into the factory that makes it. CreerNetDonnees walks the rows in
 * order, resolves the class, then the factory, and adds the result to the base. The base version
 * has to be set before that walk, because layouts, file suffixes and foreign keys by position all
 * depend on it. EcrireBase brings the base to the version of writing before it writes.
 */
#include "nettables/NetBaseZV.h"

#include <map>

#include "app/system/InformationApplication.h"
#include "data/base/CleEtrangere.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "nettables/NetParametresZV.h"
#include "nettables/NetTableCP_FichierExterne.h"
#include "nettables/NetTableZV_CalendrierAnciennes.h"
#include "nettables/NetTableZV_FamilleAnciennes.h"
#include "nettables/NetTableZV_FichierExterneAnciennes.h"
#include "nettables/NetTableZV_LettresAnciennes.h"
#include "nettables/NetTableZV_PublicationSurInternetAnciennes.h"
#include "nettables/NetTableZV_RelationsAnciennes.h"
#include "nettables/NetTableZV_SMSAnciennes.h"
#include "nettables/NetTableZV_SiteAnciennes.h"
#include "nettables/NetTableZV_AbsenceEleve.h"
#include "nettables/NetTableZV_Appel.h"
#include "nettables/NetTableZV_ApportMatiere.h"
#include "nettables/NetTableZV_CursusAnciennes.h"
#include "nettables/NetTableZV_MatiereAnciennes.h"
#include "nettables/NetTableZV_ProgrammeAnciennes.h"
#include "nettables/NetTableZV_RelationApportPeriode.h"
#include "nettables/NetTableZV_SousFamilleAnciennes.h"
#include "nettables/NetTableZV_StatutProfesseurAnciennes.h"
#include "nettables/NetTableZV_LiensPartie.h"
#include "nettables/NetTableZV_MemoCours.h"
#include "nettables/NetTableZV_ModeleCours.h"
#include "nettables/NetTableZV_Partition.h"
#include "nettables/NetTableZV_Ponderation.h"
#include "nettables/NetTableZV_QuotitesProfesseur.h"
#include "nettables/NetTableZV_RegroupementCours.h"
#include "nettables/NetTableZV_Ressource.h"
#include "nettables/NetTableZV_RessourceCursus.h"
#include "nettables/NetTableZV_Site.h"
#include "nettables/NetTableZV_Situation.h"
#include "nettables/NetTableZV_SousFamille.h"
#include "nettables/NetTableZV_StatutProfesseur.h"
#include "nettables/NetTableZV_TrajetSite.h"
#include "nettables/NetTableZV_Calendrier.h"
#include "nettables/NetTableZV_Civilite.h"
#include "nettables/NetTableZV_Copies.h"
#include "nettables/NetTableZV_Cours.h"
#include "nettables/NetTableZV_CoursAnciennes.h"
#include "nettables/NetTableZV_DemandeReservationAnciennes.h"
#include "nettables/NetTableZV_DisponibiliteAnciennes.h"
#include "nettables/NetTableZV_LiensPartieAnciennes.h"
#include "nettables/NetTableZV_MemoCoursAnciennes.h"
#include "nettables/NetTableZV_PartitionAnciennes.h"
#include "nettables/NetTableZV_PonderationAnciennes.h"
#include "nettables/NetTableZV_QuotitesProfesseurAnciennes.h"
#include "nettables/NetTableZV_RegroupementCoursAnciennes.h"
#include "nettables/NetTableZV_RelationsSuiviesAnciennes.h"
#include "nettables/NetTableZV_CursusModule.h"
#include "nettables/NetTableZV_DemandeReservation.h"
#include "nettables/NetTableZV_Disponibilite.h"
#include "nettables/NetTableZV_Eleve.h"
#include "nettables/NetTableZV_Etablissement.h"
#include "nettables/NetTableZV_Famille.h"
#include "nettables/NetTableZV_FormatImpression.h"
#include "nettables/NetTableZV_JourFerie.h"
#include "nettables/NetTableZV_LettreEnvoyee.h"
#include "nettables/NetTableZV_LettreType.h"
#include "nettables/NetTableZV_LibellesResponsable.h"
#include "nettables/NetTableZV_LibellesRessource.h"
#include "nettables/NetTableZV_Lieux.h"
#include "nettables/NetTableZV_Matiere.h"
#include "nettables/NetTableZV_MatiereCursus.h"
#include "nettables/NetTableZV_ModaliteAdmission.h"
#include "nettables/NetTableZV_Programme.h"
#include "nettables/NetTableZV_Protections.h"
#include "nettables/NetTableZV_PublicationSurInternet.h"
#include "nettables/NetTableZV_Relations.h"
#include "nettables/NetTableZV_RelationsSuivies.h"
#include "nettables/NetTableZV_TypologieCours.h"
#include "nettables/NetTableZV_Responsable.h"
#include "nettables/NetTableZV_SMSEnvoye.h"
#include "nettables/NetTableZV_SMSType.h"
#include "nettables/SupParametresBaseZV.h"
#include "nettables/NetTableZV_CiviliteAnciennes.h"
#include "nettables/NetTableZV_EleveAnciennes.h"
#include "nettables/NetTableZV_EtablissementAnciennes.h"
#include "nettables/NetTableZV_JourFerieAnciennes.h"
#include "nettables/NetTableZV_LibellesRessourceAnciennes.h"
#include "nettables/NetTableZV_LieuxAnciennes.h"
#include "nettables/NetTableZV_ModaliteAdmissionAnciennes.h"
#include "nettables/NetTableZV_ProtectionsAnciennes.h"
#include "nettables/NetTableZV_ResponsableAnciennes.h"
#include "nettables/NetTableZV_RessourceAnciennes.h"

namespace {
using L = TypeLigneNetBaseZV;
// Columns: number, table, Xi class, datum name, suffix (empty: single file),
// older layouts {below version, sub-version, release: class} and their
// count, current class (empty: none), creation version, initial articles.
constexpr std::array<TypeLigneNetBaseZV, KNombreLignesNetBaseZV> KLignes{{
    {1, u"FichierExterne", u"TXiFichierExterne", u"FICHIEREXTERNE", u".SFX", {{{7, 0, 99, u"TNetTableFichiersExterneAvant8_0_0"}}}, 1, u"TNetTableFichiersExternes", {7, 0, 0, 0}, false},
    {2, u"Civilite", u"TXiCivilite", u"CIVILITE", u".CIV", {{{6, 0, 99, u"TNetCiviliteAvant7_0_0"}, {7, 0, 99, u"TNetCiviliteAvant8_0_0"}}}, 2, u"TNetCivilite", {0, 0, 0, 0}, true},
    {3, u"CopieGroupeUtilisateur", u"TXiCopieGroupeUtilisateur", u"CopieGroupeUtilisateur", u".GRP", {{}}, 0, u"TNetCopieGroupeUtilisateur", {8, 0, 0, 0}, false},
    {4, u"CopieUtilisateur", u"TXiCopieUtilisateur", u"COPIEUTILISATEUR", u".UTL", {{}}, 0, u"TNetCopieUtilisateur", {8, 0, 0, 0}, false},
    {5, u"Ponderation", u"TXiPonderation", u"PONDERATION", u".PON", {{{6, 0, 99, u"TNetPonderationAvant7_0_0"}}}, 1, u"TNetPonderation", {0, 0, 0, 0}, true},
    {6, u"Calendrier", u"TXiCalendrier", u"CALENDRIER", u".CAL", {{{5, 0, 99, u"TNetCalendrierAvant6_0_0"}, {6, 0, 99, u"TNetCalendrierAvant7_0_0"}, {7, 0, 99, u"TNetCalendrierAvant8_0_0"}, {8, 0, 5, u"TNetCalendrierAvant8_0_5"}}}, 4, u"TNetCalendrier", {0, 0, 0, 0}, true},
    {7, u"JourFerie", u"TXiJourFerie", u"JOURFERIE", u".JRF", {{{6, 0, 99, u"TNetJourFerieAvant7_0_0"}}}, 1, u"TNetJourFerie", {0, 0, 0, 0}, false},
    {8, u"ModaliteAdmission", u"TXiModaliteAdmission", u"MODALITEADMISSION", u".MAD", {{{6, 0, 99, u"TNetModaliteAdmissionAvant7_0_0"}, {7, 0, 99, u"TNetModaliteAdmissionAvant8_0_0"}}}, 2, u"TNetModaliteAdmission", {4, 0, 6, 0}, false},
    {9, u"Pays", u"TXiPays", u"PAYS", u".PAY", {{{6, 0, 99, u"TNetPaysAvant7_0_0"}, {7, 0, 99, u"TNetPaysAvant8_0_0"}}}, 2, u"TNetPays", {0, 0, 0, 0}, false},
    {10, u"Province", u"TXiProvince", u"PROVINCE", u".PRV", {{}}, 0, u"TNetProvince", {8, 0, 5, 0}, false},
    {11, u"Lieu", u"TXiLieu", u"LIEU", u".LIE", {{{6, 0, 99, u"TNetLieuAvant7_0_0"}, {7, 0, 99, u"TNetLieuAvant8_0_0"}}}, 2, u"TNetLieu", {0, 0, 0, 0}, false},
    {12, u"Eleve", u"TXiEleve", u"ELEVE", u".ELE", {{{5, 0, 9, u"TNetEleveAvant5_0_9"}, {6, 0, 99, u"TNetEleveAvant7_0_0"}, {7, 0, 2, u"TNetEleveAvant7_0_2"}, {7, 0, 5, u"TNetEleveAvant7_0_5"}, {7, 0, 99, u"TNetEleveAvant8_0_0"}, {8, 0, 5, u"TNetEleveAvant_8_0_5"}}}, 6, u"TNetEleve", {0, 0, 0, 0}, false},
    {13, u"Famille", u"TXiFamille", u"FAMILLE", u".FMR", {{{6, 0, 99, u"TNetFamilleAvant7_0_0"}, {7, 0, 99, u"TNetFamilleAvant8_0_0"}}}, 2, u"TNetFamille", {0, 0, 0, 0}, true},
    {14, u"SousFamille", u"TXiSousFamille", u"SOUSFAMILLE", u".SFM", {{{6, 0, 99, u"TNetSousFamilleAvant7_0_0"}, {7, 0, 99, u"TNetSousFamilleAvant8_0_0"}}}, 2, u"TNetSousFamille", {0, 0, 0, 0}, true},
    {15, u"TypologieCours", u"TXiTypologieCours", u"TYPOLOGIECOURS", u".TYP", {{{6, 0, 99, u"TNetTypologieCoursAvant7_0_0"}, {7, 0, 99, u"TNetTypologieCoursAvant8_0_0"}}}, 2, u"TNetTypologieCours", {0, 0, 0, 0}, true},
    {16, u"Matiere", u"TXiMatiere", u"MATIERE", u".MAT", {{{5, 0, 99, u"TNetMatiereAvant5_0_99"}, {6, 0, 99, u"TNetMatiereAvant7_0_0"}, {7, 0, 99, u"TNetMatiereAvant8_0_0"}}}, 3, u"TNetMatiere", {0, 0, 0, 0}, true},
    {17, u"RelationMatieres", u"TXiRelationMatieres", u"RELATIONMATIERE", u".RLM", {{{6, 0, 99, u"TNetRelationMatieresAvant7_0_0"}}}, 1, u"TNetRelationMatieres", {0, 0, 0, 0}, false},
    {18, u"Cursus", u"TXiCursus", u"CURSUS", u".CUR", {{{6, 0, 99, u"TNetCursusAvant7_0_0"}, {7, 0, 99, u"TNetCursusAvant8_0_0"}, {8, 0, 4, u"TNetCursusAvant8_0_4"}}}, 3, u"TNetCursus", {0, 0, 0, 0}, false},
    {19, u"Module", u"TXiModule", u"MODULE", u".MDL", {{{6, 0, 99, u"TNetModuleAvant7_0_0"}, {7, 0, 99, u"TNetModuleAvant8_0_0"}, {8, 0, 4, u"TNetModuleAvant8_0_4"}}}, 3, u"TNetModule", {5, 0, 0, 0}, false},
    {20, u"StatutProfesseur", u"TXiStatutProfesseur", u"STATUTPROFESSEUR", u".STP", {{{5, 0, 3, u"TNetStatutProfesseurAvant5_0_2"}, {6, 0, 99, u"TNetStatutProfesseurAvant7_0_0"}, {7, 0, 99, u"TNetStatutProfesseurAvant8_0_0"}}}, 3, u"TNetStatutProfesseur", {0, 0, 0, 0}, true},
    {21, u"Site", u"TXiSite", u"SITE", u".SIT", {{{6, 0, 99, u"TNetSiteAvant7_0_0"}, {7, 0, 99, u"TNetSiteAvant8_0_0"}, {8, 0, 6, u"TNetSiteAvant8_0_6"}}}, 3, u"TNetSite", {5, 0, 0, 0}, true},
    {22, u"TrajetSite", u"TXiTrajetSite", u"TRAJETSITE", u".TSI", {{{6, 0, 99, u"TNetTrajetSiteAvant7_0_0"}}}, 1, u"TNetTrajetSite", {5, 0, 0, 0}, true},
    {23, u"Ressource", u"TXiRessource", u"RESSOURCE", u".RES", {{{5, 0, 99, u"TNetRessourceAvant5_0_99"}, {6, 0, 99, u"TNetRessourceAvant7_0_0"}, {7, 0, 2, u"TNetRessourceAvant7_0_2"}, {7, 0, 99, u"TNetRessourceAvant8_0_0"}, {8, 0, 5, u"TNetRessourceAvant_8_0_5"}}}, 5, u"TNetRessource", {0, 0, 0, 0}, true},
    {24, u"Partition", u"TXiPartition", u"PARTITION", u".PRT", {{{6, 0, 99, u"TNetPartitionAvant7_0_0"}, {7, 0, 99, u"TNetPartitionAvant8_0_0"}}}, 2, u"TNetPartition", {0, 0, 0, 0}, false},
    {25, u"RelationRessourcePartition", u"TXiRelationRessourcePartition", u"RELATIONRESSOURCEPARTITION", u".RRP", {{}}, 0, u"TNetRelationRessourcePartition", {8, 0, 0, 0}, false},
    {26, u"RelationFamille", u"TXiRelationFamille", u"RELATIONFAMILLE", u".RFM", {{{6, 0, 99, u"TNetRelationFamilleAvant7_0_0"}}}, 1, u"TNetRelationFamille", {0, 0, 0, 0}, false},
    {27, u"RelationRessources", u"TXiRelationRessources", u"RELATIONRESSOURCES", u".RLR", {{{6, 0, 99, u"TNetRelationRessourcesAvant7_0_0"}}}, 1, u"TNetRelationRessources", {0, 0, 0, 0}, false},
    {28, u"LiensPartie", u"TXiLiensPartie", u"LIENSPARTIE", u".LPP", {{{6, 0, 99, u"TNetLiensPartieAvant7_0_0"}}}, 1, u"TNetLiensPartie", {5, 0, 0, 0}, false},
    {29, u"LibelleClasse", u"TXiLibelleClasse", u"LIBELLECLASSE", u".LCL", {{{6, 0, 99, u"TNetLibelleClasseAvant7_0_0"}, {7, 0, 99, u"TNetLibelleClasseAvant8_0_0"}}}, 2, u"TNetLibelleClasse", {0, 0, 0, 0}, false},
    {30, u"RegroupementCours", u"TXiRegroupementCours", u"REGROUPEMENTCOURS", u".RGC", {{{6, 0, 99, u"TNetRegroupementCoursAvant7_0_0"}, {7, 0, 99, u"TNetRegroupementCoursAvant8_0_0"}}}, 2, u"TNetRegroupementCours", {0, 0, 0, 0}, false},
    {31, u"MemoCours", u"TXiMemoCours", u"MEMOCOURS", u".MCR", {{{6, 0, 99, u"TNetMemoCoursAvant7_0_0"}, {7, 0, 99, u"TNetMemoCoursAvant8_0_0"}}}, 2, u"TNetMemoCours", {0, 0, 0, 0}, false},
    {32, u"Cours", u"TXiCours", u"COURS", u".CRS", {{{6, 0, 99, u"TNetCoursAvant7_0_0"}, {7, 0, 99, u"TNetCoursAvant8_0_0"}}}, 2, u"TNetCours", {0, 0, 0, 0}, false},
    {33, u"RelationCours", u"TXiRelationCours", u"RELATIONCOURS", u".RLC", {{{6, 0, 99, u"TNetRelationCoursAvant7_0_0"}}}, 1, u"TNetRelationCours", {0, 0, 0, 0}, false},
    {34, u"RelationParenteCours", u"TXiRelationParenteCours", u"RELATIONPARENTECOURS", u".RPC", {{{6, 0, 99, u"TNetRelationParenteCoursAvant7_0_0"}}}, 1, u"TNetRelationParenteCours", {0, 0, 0, 0}, false},
    {35, u"DisponibiliteRessource", u"TXiDisponibiliteRessource", u"DISPONIBILITERESSOURCE", u".IRS", {{{6, 0, 99, u"TNetDisponibiliteRessourceAvant7_0_0"}}}, 1, u"TNetDisponibiliteRessource", {0, 0, 0, 0}, false},
    {36, u"DisponibiliteCours", u"TXiDisponibiliteCours", u"DISPONIBILITECOURS", u".ICR", {{{6, 0, 99, u"TNetDisponibiliteCoursAvant7_0_0"}}}, 1, u"TNetDisponibiliteCours", {0, 0, 0, 0}, false},
    {37, u"ModeleCours", u"TXiModeleCours", u"MODELECOURS", u"", {{}}, 0, u"TNetModeleCours", {8, 0, 5, 0}, false},
    {38, u"ApportMatiere", u"TXiApportMatiere", u"APPORTMATIERE", u".PAM", {{{6, 0, 99, u"TNetApportMatiereAvant7_0_0"}, {7, 0, 99, u"TNetApportMatiereAvant8_0_0"}}}, 2, u"", {0, 0, 0, 0}, false},
    {39, u"LibelleMatiereCursus", u"TXiLibelleMatiereCursus", u"LIBELLEMATIERECURSUS", u".LMC", {{{8, 0, 5, u"TNetLibelleMatiereCursusAvant8_0_5"}}}, 1, u"TNetLibelleMatiereCursus", {8, 0, 0, 0}, false},
    {40, u"MatiereCursus", u"TXiMatiereCursus", u"MATIERECURSUS", u".MCU", {{{8, 0, 5, u"TNetMatiereCursusAvant8_0_5"}}}, 1, u"TNetMatiereCursus", {8, 0, 0, 0}, false},
    {41, u"ApportCursus", u"TXiApportCursus", u"APPORTCURSUS", u".APC", {{}}, 0, u"TNetApportCursus", {8, 0, 0, 0}, false},
    {42, u"RessourceCursus", u"TXiRessourceCursus", u"RESSOURCECURSUS", u".RCU", {{}}, 0, u"TNetRessourceCursus", {8, 0, 0, 0}, false},
    {43, u"PersonnalisationCursus", u"TXiPersonnalisationCursus", u"PERSONNALISATIONCURSUS", u".PCU", {{}}, 0, u"TNetPersonnalisationCursus", {8, 0, 0, 0}, false},
    {44, u"RelationCoursCursus", u"TXiRelationCoursCursus", u"RELATIONCOURSCURSUS", u"", {{}}, 0, u"TNetRelationCoursCursus", {8, 0, 4, 0}, false},
    {45, u"ProtectionRessource", u"TXiProtectionRessource", u"PROTECTIONRESSOURCE", u".RRU", {{{6, 0, 99, u"TNetProtectionRessourceAvant7_0_0"}, {7, 0, 99, u"TNetProtectionRessourceAvant8_0_0"}}}, 2, u"TNetProtectionRessource", {0, 0, 0, 0}, false},
    {46, u"ProtectionCours", u"TXiProtectionCours", u"PROTECTIONCOURS", u".PRC", {{{6, 0, 99, u"TNetProtectionCoursAvant7_0_0"}, {7, 0, 99, u"TNetProtectionCoursAvant8_0_0"}}}, 2, u"TNetProtectionCours", {0, 0, 0, 0}, false},
    {47, u"ProtectionModeleCours", u"TXiProtectionModeleCours", u"PROTECTIONMODELECOURS", u"", {{}}, 0, u"TNetProtectionModeleCours", {0, 0, 0, 0}, false},
    {48, u"QuotitesProfesseur", u"TXiQuotitesProfesseur", u"QUOTITEPROF", u".APP", {{{6, 0, 99, u"TNetQuotitesProfesseurAvant7_0_0"}}}, 1, u"TNetQuotitesProfesseur", {0, 0, 0, 0}, false},
    {49, u"RelationRessourceEleve", u"TXiRelationRessourceEleve", u"RelationRessourceEleve", u".RRE", {{{6, 0, 99, u"TNetRelationRessourceEleveAvant7_0_0"}}}, 1, u"TNetRelationRessourceEleve", {0, 0, 0, 0}, false},
    {50, u"LibelleSalle", u"TXiLibelleSalle", u"LIBELLESALLE", u".LSL", {{{6, 0, 99, u"TNetLibelleSalleAvant7_0_0"}, {7, 0, 99, u"TNetLibelleSalleAvant8_0_0"}}}, 2, u"TNetLibelleSalle", {0, 0, 0, 0}, false},
    {51, u"GenreEtablissement", u"TXiGenreEtablissement", u"GENREETABLISSEMENT", u"GENREETABLISSEMENT", {{{7, 0, 99, u"TNetGenreEtablissementAvant8_0_0"}}}, 1, u"TNetGenreEtablissement", {7, 0, 0, 0}, true},
    {52, u"Etablissement", u"TXiEtablissement", u"ETABLISSEMENT", u"ETABLISSEMENT", {{{7, 0, 99, u"TNetEtablissementAvant8_0_0"}}}, 1, u"TNetEtablissement", {7, 0, 0, 0}, true},
    {53, u"PublicationSurInternet", u"TXiPublicationSurInternet", u"PUBLICATIONSURINTERNET", u".PSI", {{{6, 0, 99, u"TNetPublicationSurInternetAvant7_0_0"}, {7, 0, 99, u"TNetPublicationSurInternetAvant8_0_0"}}}, 2, u"TNetPublicationSurInternet", {0, 0, 0, 0}, true},
    {54, u"RelationRessourceMatiere", u"TXiRelationRessourceMatiere", u"RELATIONRESSOURCEMATIERE", u".RRM", {{{6, 0, 99, u"TNetRelationRessourceMatiereAvant7_0_0"}}}, 1, u"TNetRelationRessourceMatiere", {5, 0, 0, 0}, false},
    {55, u"RelationCursusModule", u"TXiRelationCursusModule", u"RELATIONCURSUSMODULE", u".RCM", {{{6, 0, 99, u"TNetRelationCursusModuleAvant7_0_0"}}}, 1, u"TNetRelationCursusModule", {5, 0, 0, 0}, false},
    {56, u"RelationApportPeriode", u"TXiRelationApportPeriode", u"RELATIONAPPORTPERIODE", u".RAP", {{{6, 0, 99, u"TNetRelationApportPeriodeAvant7_0_0"}, {7, 0, 99, u"TNetRelationApportPeriode"}}}, 2, u"", {5, 0, 0, 0}, false},
    {57, u"Programme", u"TXiProgramme", u"PRO", u".PRO", {{{7, 0, 99, u"TNetProgrammeAvant8_0_0"}, {8, 0, 4, u"TNetProgrammeAvant8_0_4"}}}, 2, u"TNetProgramme", {7, 0, 0, 0}, false},
    {58, u"ProgrammeContenu", u"TXiProgrammeContenu", u"CTN", u".CTN", {{{7, 0, 99, u"TNetProgrammeContenuAvant8_0_0"}}}, 1, u"TNetProgrammeContenu", {7, 0, 0, 0}, false},
    {59, u"RelationProgrammeRessource", u"TXiRelationProgrammeRessource", u"RELATIONPROGRAMMERESSOURCE", u".RPR", {{{8, 0, 4, u"TNetRelationProgrammeRessourceAvant8_0_4"}}}, 1, u"TNetRelationProgrammeRessource", {7, 0, 0, 0}, false},
    {60, u"DocumentJoint", u"TXiDocumentJoint", u"DOJ", u".DOJ", {{{7, 0, 99, u"TNetDocumentJointAvant8_0_0"}}}, 1, u"TNetDocumentJoint", {7, 0, 0, 0}, false},
    {61, u"RelationDocumentJoint", u"TXiRelationDocumentJoint", u"RDJ", u".RDJ", {{}}, 0, u"TNetRelationDocumentJoint", {7, 0, 0, 0}, false},
    {62, u"DemandeReservation", u"TXiDemandeReservation", u"DEMRESERVATION", u".RSA", {{{7, 0, 99, u"TNetDemandeReservationAvant8_0_0"}, {8, 0, 5, u"TNetDemandeReservationAvant8_5_0"}}}, 2, u"TNetDemandeReservation", {7, 0, 0, 0}, false},
    {63, u"DemandeReservationRessource", u"TXiDemandeReservationRessource", u"DEMRESERVATIONRESSOURCE", u".RSR", {{{7, 0, 99, u"TNetDemandeReservationRessourceAvant8_0_0"}}}, 1, u"TNetDemandeReservationRessource", {7, 0, 0, 0}, false},
    {64, u"DemandeReservationDestinataire", u"TXiDemandeReservationDestinataire", u"DEMRESERVATIONDESTINATAIRE", u".RSD", {{{7, 0, 99, u"TNetDemandeReservationDestinataireAvant8_0_0"}}}, 1, u"TNetDemandeReservationDestinataire", {7, 0, 0, 0}, false},
    {65, u"DemandeReservationSousFamille", u"TXiDemandeReservationSousFamille", u"DEMRESERVATIONFAMILLE", u".RSF", {{{7, 0, 99, u"TNetDemandeReservationSousFamilleAvant8_0_0"}}}, 1, u"TNetDemandeReservationSousFamille", {7, 0, 0, 0}, false},
    {66, u"Situation", u"TXiSituation", u"SIT", u".SIT", {{}}, 0, u"TNetSituation", {0, 0, 0, 0}, false},
    {67, u"Profession", u"TXiProfession", u"PON", u".PON", {{}}, 0, u"TNetProfession", {0, 0, 0, 0}, false},
    {68, u"LienParente", u"TXiLienParente", u"LPA", u".LPA", {{}}, 0, u"TNetLienParente", {8, 0, 0, 0}, false},
    {69, u"Responsable", u"TXiResponsable", u"RSP", u".RSP", {{{8, 0, 5, u"TNetResponsableAvant_8_0_5"}}}, 1, u"TNetResponsable", {8, 0, 0, 0}, false},
    {70, u"RelationEleveResponsable", u"TXiRelationEleveResponsable", u"REB", u".REB", {{}}, 0, u"TNetRelationEleveResponsable", {8, 0, 0, 0}, false},
    {71, u"LettreType", u"TXiLettreTypeZV", u"LETTRETYPE", u"", {{{7, 0, 99, u"TNetLettreTypeAvant8_0_0"}}}, 1, u"TNetLettreTypeZV", {7, 0, 0, 0}, true},
    {72, u"LettreEnvoyee", u"TXiLettreEnvoyeeZV", u"LETTREENVOYEE", u"", {{{7, 0, 99, u"TNetLettreEnvoyeeAvant8_0_0"}}}, 1, u"TNetLettreEnvoyeeZV", {7, 0, 0, 0}, false},
    {73, u"SMSType", u"TXiSMSTypeZV", u"SMSTYPE", u"", {{{7, 0, 99, u"TNetSMSTypeAvant8_0_0"}}}, 1, u"TNetSMSTypeZV", {7, 0, 0, 0}, true},
    {74, u"SMSEnvoye", u"TXiSMSEnvoyeZV", u"SMSENVOYE", u"", {{{7, 0, 99, u"TNetSMSEnvoyeAvant8_0_0"}}}, 1, u"TNetSMSEnvoyeZV", {7, 0, 0, 0}, false},
    {75, u"RelationProfesseurDiplome", u"TXiRelationProfesseurDiplome", u"RELPROFDIPLOME", u".RPD", {{{7, 0, 99, u"TNetRelationProfesseurDiplomeAvant8_0_0"}}}, 1, u"TNetRelationProfesseurDiplome", {7, 0, 0, 0}, false},
    {76, u"AbsenceEleve", u"TXiAbsenceEleve", u".ABE", u"", {{}}, 0, u"TNetAbsenceEleve", {8, 0, 0, 0}, false},
    {77, u"Appel", u"TXiAppel", u"APPEL", u"", {{}}, 0, u"TNetAppel", {0, 0, 0, 0}, false},
    {78, u"FormatImpression", u"TXiFormatImpression", u"FIM", u".FIM", {{}}, 0, u"TNetFormatImpression", {7, 0, 0, 0}, false},
}};

// Maps a class name to its factory. The map is local to the function so that it exists from the
// first call on, even when that call comes from the initialiser of a global in another unit, where
// a global map might not be built yet. Callers get the map itself and not a copy, which is how
// RecenserClasseNetXiZV adds to what FabriqueNetXiZV finds. The language protects the first
// construction against concurrent calls, but later changes take no lock, so classes should be
// registered before several threads use the map.
std::map<std::u16string_view, TFabriqueNetXiZV>& Fabriques() {
  // A key has to match the name in KLignes letter for letter, as TNetEleveAvant_8_0_5 does with
  // its extra underscore. A misspelt key still compiles and shows its effect only when
  // CreerNetDonnees reaches the row: a current class then becomes a TNetXiZVMinimale, while an
  // older layout raises an exception. The keys are views on string literals, which last as long as
  // the program, so the map owns no text.
  static std::map<std::u16string_view, TFabriqueNetXiZV> f{
      {u"TNetTableFichiersExternes", &FabriqueNetXiZVDe<TNetTableFichiersExternes>},
      {u"TNetTableFichiersExterneAvant8_0_0", &FabriqueNetXiZVDe<TNetTableFichiersExterneAvant8_0_0>},
      {u"TNetCivilite", &FabriqueNetXiZVAvecGestionnaire<TNetCivilite, TGestionnaireArticlesInitiauxCivilite>},
      {u"TNetCiviliteAvant7_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetCiviliteAvant7_0_0, TGestionnaireArticlesInitiauxCivilite>},
      {u"TNetCiviliteAvant8_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetCiviliteAvant8_0_0, TGestionnaireArticlesInitiauxCivilite>},
      {u"TNetCopieGroupeUtilisateur", &FabriqueNetXiZVDe<TNetCopieGroupeUtilisateur>},
      {u"TNetCopieUtilisateur", &FabriqueNetXiZVDe<TNetCopieUtilisateur>},
      {u"TNetPonderation", &FabriqueNetXiZVDe<TNetPonderation>},
      {u"TNetPonderationAvant7_0_0", &FabriqueNetXiZVDe<TNetPonderationAvant7_0_0>},
      {u"TNetCalendrier", &FabriqueNetXiZVDe<TNetCalendrier>},
      {u"TNetCalendrierAvant6_0_0", &FabriqueNetXiZVDe<TNetCalendrierAvant6_0_0>},
      {u"TNetCalendrierAvant7_0_0", &FabriqueNetXiZVDe<TNetCalendrierAvant7_0_0>},
      {u"TNetCalendrierAvant8_0_0", &FabriqueNetXiZVDe<TNetCalendrierAvant8_0_0>},
      {u"TNetCalendrierAvant8_0_5", &FabriqueNetXiZVDe<TNetCalendrierAvant8_0_5>},
      {u"TNetJourFerie", &FabriqueNetXiZVDe<TNetJourFerie>},
      {u"TNetJourFerieAvant7_0_0", &FabriqueNetXiZVDe<TNetJourFerieAvant7_0_0>},
      {u"TNetModaliteAdmission", &FabriqueNetXiZVDe<TNetModaliteAdmission>},
      {u"TNetModaliteAdmissionAvant7_0_0", &FabriqueNetXiZVDe<TNetModaliteAdmissionAvant7_0_0>},
      {u"TNetModaliteAdmissionAvant8_0_0", &FabriqueNetXiZVDe<TNetModaliteAdmissionAvant8_0_0>},
      {u"TNetPays", &FabriqueNetXiZVDe<TNetPays>},
      {u"TNetPaysAvant7_0_0", &FabriqueNetXiZVDe<TNetPaysAvant7_0_0>},
      {u"TNetPaysAvant8_0_0", &FabriqueNetXiZVDe<TNetPaysAvant8_0_0>},
      {u"TNetProvince", &FabriqueNetXiZVDe<TNetProvince>},
      {u"TNetLieu", &FabriqueNetXiZVDe<TNetLieu>},
      {u"TNetLieuAvant7_0_0", &FabriqueNetXiZVDe<TNetLieuAvant7_0_0>},
      {u"TNetLieuAvant8_0_0", &FabriqueNetXiZVDe<TNetLieuAvant8_0_0>},
      {u"TNetEleve", &FabriqueNetXiZVDe<TNetEleve>},
      {u"TNetEleveAvant5_0_9", &FabriqueNetXiZVDe<TNetEleveAvant5_0_9>},
      {u"TNetEleveAvant7_0_0", &FabriqueNetXiZVDe<TNetEleveAvant7_0_0>},
      {u"TNetEleveAvant7_0_2", &FabriqueNetXiZVDe<TNetEleveAvant7_0_2>},
      {u"TNetEleveAvant7_0_5", &FabriqueNetXiZVDe<TNetEleveAvant7_0_5>},
      {u"TNetEleveAvant8_0_0", &FabriqueNetXiZVDe<TNetEleveAvant8_0_0>},
      {u"TNetEleveAvant_8_0_5", &FabriqueNetXiZVDe<TNetEleveAvant_8_0_5>},
      {u"TNetFamille", &FabriqueNetXiZVAvecGestionnaire<TNetFamille, TGestionnaireArticlesInitiauxFamille>},
      {u"TNetFamilleAvant7_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetFamilleAvant7_0_0, TGestionnaireArticlesInitiauxFamille>},
      {u"TNetFamilleAvant8_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetFamilleAvant8_0_0, TGestionnaireArticlesInitiauxFamille>},
      {u"TNetSousFamille", &FabriqueNetXiZVDe<TNetSousFamille>},
      {u"TNetSousFamilleAvant7_0_0", &FabriqueNetXiZVDe<TNetSousFamilleAvant7_0_0>},
      {u"TNetSousFamilleAvant8_0_0", &FabriqueNetXiZVDe<TNetSousFamilleAvant8_0_0>},
      {u"TNetTypologieCours", &FabriqueNetXiZVDe<TNetTypologieCours>},
      {u"TNetTypologieCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetTypologieCoursAvant7_0_0>},
      {u"TNetTypologieCoursAvant8_0_0", &FabriqueNetXiZVDe<TNetTypologieCoursAvant8_0_0>},
      {u"TNetMatiere", &FabriqueNetXiZVDe<TNetMatiere>},
      {u"TNetMatiereAvant5_0_99", &FabriqueNetXiZVDe<TNetMatiereAvant5_0_99>},
      {u"TNetMatiereAvant7_0_0", &FabriqueNetXiZVDe<TNetMatiereAvant7_0_0>},
      {u"TNetMatiereAvant8_0_0", &FabriqueNetXiZVDe<TNetMatiereAvant8_0_0>},
      {u"TNetRelationMatieres", &FabriqueNetXiZVDe<TNetRelationMatieres>},
      {u"TNetRelationMatieresAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationMatieresAvant7_0_0>},
      {u"TNetCursus", &FabriqueNetXiZVDe<TNetCursus>},
      {u"TNetCursusAvant7_0_0", &FabriqueNetXiZVDe<TNetCursusAvant7_0_0>},
      {u"TNetCursusAvant8_0_0", &FabriqueNetXiZVDe<TNetCursusAvant8_0_0>},
      {u"TNetCursusAvant8_0_4", &FabriqueNetXiZVDe<TNetCursusAvant8_0_4>},
      {u"TNetModule", &FabriqueNetXiZVDe<TNetModule>},
      {u"TNetModuleAvant7_0_0", &FabriqueNetXiZVDe<TNetModuleAvant7_0_0>},
      {u"TNetModuleAvant8_0_0", &FabriqueNetXiZVDe<TNetModuleAvant8_0_0>},
      {u"TNetModuleAvant8_0_4", &FabriqueNetXiZVDe<TNetModuleAvant8_0_4>},
      {u"TNetStatutProfesseur", &FabriqueNetXiZVDe<TNetStatutProfesseur>},
      {u"TNetStatutProfesseurAvant5_0_2", &FabriqueNetXiZVDe<TNetStatutProfesseurAvant5_0_2>},
      {u"TNetStatutProfesseurAvant7_0_0", &FabriqueNetXiZVDe<TNetStatutProfesseurAvant7_0_0>},
      {u"TNetStatutProfesseurAvant8_0_0", &FabriqueNetXiZVDe<TNetStatutProfesseurAvant8_0_0>},
      {u"TNetSite", &FabriqueNetXiZVDe<TNetSite>},
      {u"TNetSiteAvant7_0_0", &FabriqueNetXiZVDe<TNetSiteAvant7_0_0>},
      {u"TNetSiteAvant8_0_0", &FabriqueNetXiZVDe<TNetSiteAvant8_0_0>},
      {u"TNetSiteAvant8_0_6", &FabriqueNetXiZVDe<TNetSiteAvant8_0_6>},
      {u"TNetTrajetSite", &FabriqueNetXiZVDe<TNetTrajetSite>},
      {u"TNetTrajetSiteAvant7_0_0", &FabriqueNetXiZVDe<TNetTrajetSiteAvant7_0_0>},
      {u"TNetRessource", &FabriqueNetXiZVDe<TNetRessource>},
      {u"TNetRessourceAvant5_0_99", &FabriqueNetXiZVDe<TNetRessourceAvant5_0_99>},
      {u"TNetRessourceAvant7_0_0", &FabriqueNetXiZVDe<TNetRessourceAvant7_0_0>},
      {u"TNetRessourceAvant7_0_2", &FabriqueNetXiZVDe<TNetRessourceAvant7_0_2>},
      {u"TNetRessourceAvant8_0_0", &FabriqueNetXiZVDe<TNetRessourceAvant8_0_0>},
      {u"TNetRessourceAvant_8_0_5", &FabriqueNetXiZVDe<TNetRessourceAvant_8_0_5>},
      {u"TNetPartition", &FabriqueNetXiZVDe<TNetPartition>},
      {u"TNetPartitionAvant7_0_0", &FabriqueNetXiZVDe<TNetPartitionAvant7_0_0>},
      {u"TNetPartitionAvant8_0_0", &FabriqueNetXiZVDe<TNetPartitionAvant8_0_0>},
      {u"TNetRelationRessourcePartition", &FabriqueNetXiZVDe<TNetRelationRessourcePartition>},
      {u"TNetRelationFamille", &FabriqueNetXiZVDe<TNetRelationFamille>},
      {u"TNetRelationFamilleAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationFamilleAvant7_0_0>},
      {u"TNetRelationRessources", &FabriqueNetXiZVDe<TNetRelationRessources>},
      {u"TNetRelationRessourcesAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationRessourcesAvant7_0_0>},
      {u"TNetLiensPartie", &FabriqueNetXiZVDe<TNetLiensPartie>},
      {u"TNetLiensPartieAvant7_0_0", &FabriqueNetXiZVDe<TNetLiensPartieAvant7_0_0>},
      {u"TNetLibelleClasse", &FabriqueNetXiZVDe<TNetLibelleClasse>},
      {u"TNetLibelleClasseAvant7_0_0", &FabriqueNetXiZVDe<TNetLibelleClasseAvant7_0_0>},
      {u"TNetLibelleClasseAvant8_0_0", &FabriqueNetXiZVDe<TNetLibelleClasseAvant8_0_0>},
      {u"TNetRegroupementCours", &FabriqueNetXiZVDe<TNetRegroupementCours>},
      {u"TNetRegroupementCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetRegroupementCoursAvant7_0_0>},
      {u"TNetRegroupementCoursAvant8_0_0", &FabriqueNetXiZVDe<TNetRegroupementCoursAvant8_0_0>},
      {u"TNetMemoCours", &FabriqueNetXiZVDe<TNetMemoCours>},
      {u"TNetMemoCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetMemoCoursAvant7_0_0>},
      {u"TNetMemoCoursAvant8_0_0", &FabriqueNetXiZVDe<TNetMemoCoursAvant8_0_0>},
      {u"TNetCours", &FabriqueNetXiZVDe<TNetCours>},
      {u"TNetCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetCoursAvant7_0_0>},
      {u"TNetCoursAvant8_0_0", &FabriqueNetXiZVDe<TNetCoursAvant8_0_0>},
      {u"TNetRelationCours", &FabriqueNetXiZVDe<TNetRelationCours>},
      {u"TNetRelationCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationCoursAvant7_0_0>},
      {u"TNetRelationParenteCours", &FabriqueNetXiZVDe<TNetRelationParenteCours>},
      {u"TNetRelationParenteCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationParenteCoursAvant7_0_0>},
      {u"TNetDisponibiliteRessource", &FabriqueNetXiZVDe<TNetDisponibiliteRessource>},
      {u"TNetDisponibiliteRessourceAvant7_0_0", &FabriqueNetXiZVDe<TNetDisponibiliteRessourceAvant7_0_0>},
      {u"TNetDisponibiliteCours", &FabriqueNetXiZVDe<TNetDisponibiliteCours>},
      {u"TNetDisponibiliteCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetDisponibiliteCoursAvant7_0_0>},
      {u"TNetModeleCours", &FabriqueNetXiZVDe<TNetModeleCours>},
      {u"TNetApportMatiereAvant7_0_0", &FabriqueNetApportMatiere<TNetApportMatiereAvant7_0_0>},
      {u"TNetApportMatiereAvant8_0_0", &FabriqueNetApportMatiere<TNetApportMatiereAvant8_0_0>},
      {u"TNetLibelleMatiereCursus", &FabriqueNetXiZVDe<TNetLibelleMatiereCursus>},
      {u"TNetLibelleMatiereCursusAvant8_0_5", &FabriqueNetXiZVDe<TNetLibelleMatiereCursusAvant8_0_5>},
      {u"TNetMatiereCursus", &FabriqueNetXiZVDe<TNetMatiereCursus>},
      {u"TNetMatiereCursusAvant8_0_5", &FabriqueNetXiZVDe<TNetMatiereCursusAvant8_0_5>},
      {u"TNetApportCursus", &FabriqueNetXiZVDe<TNetApportCursus>},
      {u"TNetRessourceCursus", &FabriqueNetXiZVDe<TNetRessourceCursus>},
      {u"TNetPersonnalisationCursus", &FabriqueNetXiZVDe<TNetPersonnalisationCursus>},
      {u"TNetRelationCoursCursus", &FabriqueNetXiZVDe<TNetRelationCoursCursus>},
      {u"TNetProtectionRessource", &FabriqueNetXiZVDe<TNetProtectionRessource>},
      {u"TNetProtectionRessourceAvant7_0_0", &FabriqueNetXiZVDe<TNetProtectionRessourceAvant7_0_0>},
      {u"TNetProtectionRessourceAvant8_0_0", &FabriqueNetXiZVDe<TNetProtectionRessourceAvant8_0_0>},
      {u"TNetProtectionCours", &FabriqueNetXiZVDe<TNetProtectionCours>},
      {u"TNetProtectionCoursAvant7_0_0", &FabriqueNetXiZVDe<TNetProtectionCoursAvant7_0_0>},
      {u"TNetProtectionCoursAvant8_0_0", &FabriqueNetXiZVDe<TNetProtectionCoursAvant8_0_0>},
      {u"TNetProtectionModeleCours", &FabriqueNetXiZVDe<TNetProtectionModeleCours>},
      {u"TNetQuotitesProfesseur", &FabriqueNetXiZVDe<TNetQuotitesProfesseur>},
      {u"TNetQuotitesProfesseurAvant7_0_0", &FabriqueNetXiZVDe<TNetQuotitesProfesseurAvant7_0_0>},
      {u"TNetRelationRessourceEleve", &FabriqueNetXiZVDe<TNetRelationRessourceEleve>},
      {u"TNetRelationRessourceEleveAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationRessourceEleveAvant7_0_0>},
      {u"TNetLibelleSalle", &FabriqueNetXiZVDe<TNetLibelleSalle>},
      {u"TNetLibelleSalleAvant7_0_0", &FabriqueNetXiZVDe<TNetLibelleSalleAvant7_0_0>},
      {u"TNetLibelleSalleAvant8_0_0", &FabriqueNetXiZVDe<TNetLibelleSalleAvant8_0_0>},
      {u"TNetGenreEtablissement",
       &FabriqueNetXiZVAvecGestionnaire<TNetGenreEtablissement, TGestionnaireArticlesInitiauxGenreEtablissement>},
      {u"TNetGenreEtablissementAvant8_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetGenreEtablissementAvant8_0_0,
                                        TGestionnaireArticlesInitiauxGenreEtablissement>},
      {u"TNetEtablissement",
       &FabriqueNetXiZVAvecGestionnaire<TNetEtablissement, TGestionnaireArticlesInitiauxEtablissement>},
      {u"TNetEtablissementAvant8_0_0",
       &FabriqueNetXiZVAvecGestionnaire<TNetEtablissementAvant8_0_0, TGestionnaireArticlesInitiauxEtablissement>},
      {u"TNetPublicationSurInternet", &FabriqueNetXiZVDe<TNetPublicationSurInternet>},
      {u"TNetPublicationSurInternetAvant7_0_0", &FabriqueNetXiZVDe<TNetPublicationSurInternetAvant7_0_0>},
      {u"TNetPublicationSurInternetAvant8_0_0", &FabriqueNetXiZVDe<TNetPublicationSurInternetAvant8_0_0>},
      {u"TNetRelationRessourceMatiere", &FabriqueNetXiZVDe<TNetRelationRessourceMatiere>},
      {u"TNetRelationRessourceMatiereAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationRessourceMatiereAvant7_0_0>},
      {u"TNetRelationCursusModule", &FabriqueNetXiZVDe<TNetRelationCursusModule>},
      {u"TNetRelationCursusModuleAvant7_0_0", &FabriqueNetXiZVDe<TNetRelationCursusModuleAvant7_0_0>},
      {u"TNetRelationApportPeriodeAvant7_0_0",
       &FabriqueNetRelationApportPeriode<TNetRelationApportPeriodeAvant7_0_0>},
      {u"TNetRelationApportPeriode", &FabriqueNetRelationApportPeriode<TNetRelationApportPeriode>},
      {u"TNetProgramme", &FabriqueNetXiZVDe<TNetProgramme>},
      {u"TNetProgrammeAvant8_0_0", &FabriqueNetXiZVDe<TNetProgrammeAvant8_0_0>},
      {u"TNetProgrammeAvant8_0_4", &FabriqueNetXiZVDe<TNetProgrammeAvant8_0_4>},
      {u"TNetProgrammeContenu", &FabriqueNetXiZVDe<TNetProgrammeContenu>},
      {u"TNetProgrammeContenuAvant8_0_0", &FabriqueNetXiZVDe<TNetProgrammeContenuAvant8_0_0>},
      {u"TNetRelationProgrammeRessource", &FabriqueNetXiZVDe<TNetRelationProgrammeRessource>},
      {u"TNetRelationProgrammeRessourceAvant8_0_4", &FabriqueNetXiZVDe<TNetRelationProgrammeRessourceAvant8_0_4>},
      {u"TNetDocumentJoint", &FabriqueNetXiZVDe<TNetDocumentJoint>},
      {u"TNetDocumentJointAvant8_0_0", &FabriqueNetXiZVDe<TNetDocumentJointAvant8_0_0>},
      {u"TNetRelationDocumentJoint", &FabriqueNetXiZVDe<TNetRelationDocumentJoint>},
      {u"TNetDemandeReservation", &FabriqueNetXiZVDe<TNetDemandeReservation>},
      {u"TNetDemandeReservationAvant8_0_0", &FabriqueNetXiZVDe<TNetDemandeReservationAvant8_0_0>},
      {u"TNetDemandeReservationAvant8_5_0", &FabriqueNetXiZVDe<TNetDemandeReservationAvant8_5_0>},
      {u"TNetDemandeReservationRessource", &FabriqueNetXiZVDe<TNetDemandeReservationRessource>},
      {u"TNetDemandeReservationRessourceAvant8_0_0", &FabriqueNetXiZVDe<TNetDemandeReservationRessourceAvant8_0_0>},
      {u"TNetDemandeReservationDestinataire", &FabriqueNetXiZVDe<TNetDemandeReservationDestinataire>},
      {u"TNetDemandeReservationDestinataireAvant8_0_0", &FabriqueNetXiZVDe<TNetDemandeReservationDestinataireAvant8_0_0>},
      {u"TNetDemandeReservationSousFamille", &FabriqueNetXiZVDe<TNetDemandeReservationSousFamille>},
      {u"TNetDemandeReservationSousFamilleAvant8_0_0", &FabriqueNetXiZVDe<TNetDemandeReservationSousFamilleAvant8_0_0>},
      {u"TNetSituation", &FabriqueNetXiZVDe<TNetSituation>},
      {u"TNetProfession", &FabriqueNetXiZVDe<TNetProfession>},
      {u"TNetLienParente", &FabriqueNetXiZVDe<TNetLienParente>},
      {u"TNetResponsable", &FabriqueNetXiZVDe<TNetResponsable>},
      {u"TNetResponsableAvant_8_0_5", &FabriqueNetXiZVDe<TNetResponsableAvant_8_0_5>},
      {u"TNetRelationEleveResponsable", &FabriqueNetXiZVDe<TNetRelationEleveResponsable>},
      {u"TNetLettreTypeZV", &TInstanciateurLettreType::Instancier},
      {u"TNetLettreTypeAvant8_0_0", &TInstanciateurLettreType::Instancier<TNetLettreTypeAvant8_0_0>},
      {u"TNetLettreEnvoyeeZV", &TInstanciateurLettreEnvoyee::Instancier},
      {u"TNetLettreEnvoyeeAvant8_0_0", &TInstanciateurLettreEnvoyee::Instancier<TNetLettreEnvoyeeAvant8_0_0>},
      {u"TNetSMSTypeZV", &TInstanciateurSMSType::Instancier},
      {u"TNetSMSTypeAvant8_0_0", &TInstanciateurSMSType::Instancier<TNetSMSTypeAvant8_0_0>},
      {u"TNetSMSEnvoyeZV", &TInstanciateurSMSEnvoye::Instancier},
      {u"TNetSMSEnvoyeAvant8_0_0", &TInstanciateurSMSEnvoye::Instancier<TNetSMSEnvoyeAvant8_0_0>},
      {u"TNetRelationProfesseurDiplome", &FabriqueNetXiZVDe<TNetRelationProfesseurDiplome>},
      {u"TNetRelationProfesseurDiplomeAvant8_0_0", &FabriqueNetXiZVDe<TNetRelationProfesseurDiplomeAvant8_0_0>},
      {u"TNetAbsenceEleve", &FabriqueNetXiZVDe<TNetAbsenceEleve>},
      {u"TNetAppel", &FabriqueNetXiZVDe<TNetAppel>},
      {u"TNetFormatImpression", &FabriqueNetXiZVDe<TNetFormatImpression>},
  };
  // A new layout takes an entry in this list and one in its row of KLignes, with the row's count
  // raised to match. The factory alone changes nothing for a base, since CreerNetDonnees asks only
  // for names it finds in the rows. Civilite, Famille, GenreEtablissement and Etablissement give
  // their factory a second type, the manager of initial articles, for the current class and the
  // older ones alike, so a further layout of these tables follows the same form.
  return f;
}
}  // namespace

// The rows are constant and built at compile time, so the reference is valid at any moment, static
// initialisation included. They are numbered from 1 without gaps, and row n stands at index n - 1:
// Eleve, number 12, is at index 11. FNetTablesLignes uses the same index, which lets a row be
// paired with its net table. When a row is added, KNombreLignesNetBaseZV has to grow with it: too
// many rows for the constant do not compile, and too few leave default rows at the end.
const std::array<TypeLigneNetBaseZV, KNombreLignesNetBaseZV>& LignesNetBaseZV() { return KLignes; }

// Answers from the row alone: it checks neither that a factory exists for the class nor that the
// version reaches the row's VersionCreation. An empty result is a normal answer and means that the
// table has no net class at this version. ApportMatiere is such a case: its older layouts stop at
// 7.0.99 and its current class is empty, so an 8.0.0 base gets an empty name.
std::u16string_view ClasseNetXiPourVersion(const TypeLigneNetBaseZV& ALigne, const TypeVersion& AVersion) {
  // The bounds of a row rise from left to right and are exclusive. For Eleve they are 5.0.9,
  // 6.0.99, 7.0.2, 7.0.5, 7.0.99 and 8.0.5: a base at 7.0.3 is past the first three, and the first
  // bound above it is 7.0.5, at index 3, hence TNetEleveAvant7_0_5. A bound inserted out of order
  // would make the choice ambiguous for the versions between its neighbours.
  const int i = ChoisirDisposition(AVersion, ALigne.Dispositions());
  // A negative index says that no older layout applies, which leaves the current class, possibly
  // empty. The sign has to be tested before the cast: -1 converted to size_t becomes the largest
  // value of that type, far outside Anciennes.
  return i < 0 ? ALigne.Courante : ALigne.Anciennes[static_cast<size_t>(i)].Classe;
}

// Adds a factory, or replaces the one already held under that name, without a warning in the
// second case. The map keeps the view and not the characters, so AClasse must refer to text that
// lasts until the program ends, such as a literal; a view on a temporary string would leave a key
// on freed memory. Tables already made are not touched: the new factory serves from the next
// CreerNetDonnees on.
void RecenserClasseNetXiZV(std::u16string_view AClasse, TFabriqueNetXiZV AFabrique) { Fabriques()[AClasse] = AFabrique; }

// Returns null for an unknown name instead of raising an error, and leaves the decision to the
// caller. CreerNetDonnees needs that difference, because a missing factory is acceptable for a
// current class and not for an older layout.
TFabriqueNetXiZV FabriqueNetXiZV(std::u16string_view AClasse) {
  // The search uses find and not the index operator, which would insert an empty entry for each
  // unknown name and so change the shared map during a mere lookup.
  auto it = Fabriques().find(AClasse);
  // A name registered with a null factory gives the same answer as a name that was never
  // registered, so registering null is a way to withdraw a class.
  return it == Fabriques().end() ? nullptr : it->second;
}

// --- Base-parameter datum ---

constinit const TClasseAbstraite<> TNetDonneeParametresBaseZV::Classe{u"TNetDonneeParametresBaseZV",
                                                                       &TNetDonneeParametresBase::Classe};

// ANetBase is handed on unchanged to the parent class. Objects of this type come from
// TNetBaseZV::CreerNetDonneeParametresBase, which passes the net base itself.
TNetDonneeParametresBaseZV::TNetDonneeParametresBaseZV(TObjetInterfacable* ANetBase)
    : TNetDonneeParametresBase(ANetBase) {
  SetVersionCreation(7, 0, 0, 0);
}

// --- Net base ---

TNetBaseZV::TNetBaseZV(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
                       const TRef<IPersonnalisationNetBase>& APersonnalisation)
    : TNetBaseMonoFichier(ARang, ABaseXiZV, AEtats, ListeNetFormatterClassZV(), APersonnalisation),
      FBaseXiZV(ABaseXiZV) {
  // The product's control file, which also takes the base's commands.
  RemplacerControleBase(Creer<TSupNetControleBaseAvecParametres>(this));
  // Has to come after the replacement above: ControleBase() is evaluated here, and called earlier
  // it would return the control file that is about to be replaced, leaving the commands attached
  // to that one. The order of the two version calls that follow matters as well, since SetVersion
  // takes its value from GetVersionEcriture() and needs SetVersionEcriture to have run.
  SetNetFichierCommandes(ControleBase());
  SetVersionEcriture(VersionProduitZV());
  // The data are made at the version of writing (AfterConstruction).
  SetVersion(GetVersionEcriture(), false);
}

// The release is done in this destructor and not left to the parent's, because once this body has
// ended the members of this class are destroyed and virtual calls no longer reach its overrides.
// FNetParametres and FNetTablesLignes still refer to the forgotten objects until then, so nothing
// may go through them after the call.
TNetBaseZV::~TNetBaseZV() {
  // The net tables go before the product base they persist.
  OublierNetDonnees();
}

// Gives the parameter datum under its product type. The result is null as long as the base has no
// datum, which CreerNetDonnees treats as the sign that construction is not finished.
TNetDonneeParametresBaseZV* TNetBaseZV::NetDonneeParametresBaseZV() const {
  // The cast is not checked at run time. It holds because CreerNetDonneeParametresBase makes a
  // TNetDonneeParametresBaseZV; if that method is changed to create another type, the new type has
  // to derive from this one, or every use of the result is undefined behaviour.
  return static_cast<TNetDonneeParametresBaseZV*>(NetDonneeParametresBase());
}

// Decides the concrete type of the parameter datum, on which the unchecked cast in
// NetDonneeParametresBaseZV relies. The two methods have to be changed together.
TNetDonneeParametresBase* TNetBaseZV::CreerNetDonneeParametresBase() { return Creer<TNetDonneeParametresBaseZV>(this); }

// Empties the product base and leaves the net tables as they are: neither FNetParametres nor
// FNetTablesLignes is changed here.
void TNetBaseZV::ViderBaseXi() {
  // Without a product base there is nothing to empty and the call does nothing. The same pointer
  // is tested in CreerNetDonnees, so both methods can run on a net base that was given none.
  if (FBaseXiZV) FBaseXiZV->Vider();
}

// Adds one refusal to the parent's check: a format that is recognised but that this program does
// not read. Despite the name, true does not mean readable. In the branch handled here it comes
// together with an error placed in AErreur, and false means that this method has nothing to
// object. A caller that took true for success would carry on with a base that was just refused.
bool TNetBaseZV::VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse, TRef<IErreur>& AErreur,
                                        const TypeVersion& AVersion) {
  // The parent goes first and its verdict is final: when it returns true, AErreur is left as the
  // parent set it and the more general message below does not overwrite it.
  if (TNetBaseMonoFichier::VerifierVersionLisible(ACodeAnalyse, AClasse, AErreur, AVersion)) return true;
  // AClasse may be null, when no formatter class was found for instance, so it is tested before
  // its kind is read. A null class falls through to false, which leaves the parent's answer as it
  // stands.
  if (AClasse && AClasse->Genre() == GNF_NonLu) {
    // The message carries the name of the format, so that the user can tell which kind of base was
    // met. AErreur is assigned only on this path; when the method returns false, it keeps whatever
    // it held after the parent's check.
    AErreur = NouvelleErreurNet(plat::Format(u"Format de base %s non lu par ce programme", {Chaine(AClasse->Nom())}));
    return true;
  }
  // Reached when the parent made no objection and the format is not of the unread kind, or when
  // there is no class to judge.
  return false;
}

// Writes in the version of writing, whatever version the base was read in. The net tables are
// chosen from the base version, so a base still at an older version would otherwise be written
// with its older layouts.
void TNetBaseZV::EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!VersionsEgales(GetVersionBase(), GetVersionEcriture(), 3)) SetVersion(GetVersionEcriture(), false);
  // The parent does the writing itself and reports through AErreur. It has to come after the
  // change of version, since it works with the net data the base holds at that moment.
  TNetBaseMonoFichier::EcrireBase(AFormatter, AErreur);
}

void TNetBaseZV::AjouterNetXi(TNetXi* ANetXi, std::u16string_view ASuffixe) {
  const bool fichierPropre = !ASuffixe.empty() && VersionInferieureAuxNumeros(GetVersionBase(), 7, 0, 0, 0, 4);
  // Hands the table over to the base. Tables that share a file all receive the suffix of the base
  // itself, from GetSuffixe().
  AjouterNetDonnee(ANetXi, fichierPropre ? Chaine(ASuffixe) : GetSuffixe());
}

// Rebuilds the parameter blocks and then the tables for the current version of the base. The two
// members filled here are only an index onto objects that are handed to the base, so that a block
// or a table can be found again without searching.
void TNetBaseZV::CreerNetDonnees() {
  // Cleared before the early return below, so that even a call that creates nothing leaves no
  // pointer to blocks of an earlier set.
  FNetParametres.clear();
  // Null is the mark of a row without a table. Rows skipped further down keep it, so code that
  // reads this array has to test each entry: at version 8.0.0 the entries of ApportMatiere, index
  // 37, and RelationApportPeriode, index 55, stay null.
  FNetTablesLignes.fill(nullptr);
  // Before the base is constructed whole (its version set by the
  // constructor) there is nothing to make yet.
  if (!FBaseXiZV || !NetDonneeParametresBase()) return;
  // The blocks, in the order of the datum.
  for (TPossede<TNetParametresBaseZV>& p : CreerNetParametresBaseZV(this, *FBaseXiZV)) {
    // The pointer is noted while p still holds the block; the next statement makes p give it up.
    FNetParametres.push_back(p.get());
    // Detacher() passes the block on to the base, so that the end of the loop does not destroy it.
    // The entry just noted in FNetParametres is a plain reference to it and must not be used to
    // delete it.
    AjouterNetParametresBase(p.Detacher());
  }
  // Read once and used for the whole walk, so that the layouts, the positions manager and the
  // external files are all decided from the same version. AjouterNetXi reads the version again by
  // itself, which agrees as long as nothing changes it during the loop.
  const TypeVersion version = GetVersionBase();
  // Bases below 6.0.99.0 refer to other tables' articles by their position
  // in the file: one manager records, for every table, the position and the
  // number of each article created while the base is read.
  TRef<IGestionCleEtrangereALaPosition> positions;
  if (VersionInferieureAuxNumeros(version, 6, 0, 99, 0, 4))
    positions = TRef<IGestionCleEtrangereALaPosition>(Creer<TGestionnaireCleEtrangereALaPosition>());
  // The order of the rows is also the order in which the tables are added to the base, so moving a
  // row changes more than the look of the list. The index in FNetTablesLignes comes from Numero
  // and not from this order.
  for (const TypeLigneNetBaseZV& ligne : KLignes) {
    // From here on the class name is the only trace of the version choice: it is a view on a
    // literal in KLignes, so keeping it for the length of the loop costs no copy.
    const std::u16string_view classe = ClasseNetXiPourVersion(ligne, version);
    // A row without a class at this version is passed over and no error is raised. Its data have
    // no table in such a base, as with ApportMatiere from 7.0.99 on.
    if (classe.empty()) continue;
    // The product table is looked up by the Xi class and not by the row's name, since the two do
    // not always correspond: the row LettreType uses TXiLettreTypeZV.
    TXiClientServeur_* xi = FBaseXiZV->TableDeNom(ligne.ClasseXi);
    // Each branch below either sets this pointer or throws, so it needs no null test of its own
    // before it is used.
    TNetXi* table = nullptr;
    // There are three outcomes. A registered factory makes the table and receives the whole row.
    // Without one, a current class is replaced by TNetXiZVMinimale, which is given the class name
    // it stands for. An older layout without a factory raises an exception, because reading old
    // data with another layout would misplace its fields. The exception ends the walk: rows
    // already handled remain added, and later ones are not created.
    if (TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe))
      table = fabrique(this, ligne, xi);
    else if (classe == ligne.Courante)
      table = Creer<TNetXiZVMinimale>(this, Chaine(ligne.Nom), xi, FBaseXiZV, Chaine(classe));
    else
      throw EExceptionNet(TRef<IResultat>(NouvelleErreurNet(plat::Format(
          u"La disposition %s de la table %s n'est pas lue par ce programme", {Chaine(classe), Chaine(ligne.Nom)}))));
    const TypeVersionCreationNetXi& c = ligne.VersionCreation;
    // Set by this loop for each table, whether it came from a factory or is a minimal one, so a
    // factory need not do it. Rows with four zeros, such as Cours, carry no lower limit.
    table->SetVersionCreation(c.Version, c.SousVersion, c.Release, c.SousRelease);
    if (positions) table->SetGestionCleEtrangereALaPosition(positions);
    // The table is configured before it is handed over, so the base receives it with its creation
    // version and its positions manager already in place. The pointer stays usable afterwards for
    // the index entry below.
    AjouterNetXi(table, ligne.Suffixe);
    // Numero starts at 1 and the array at 0: FichierExterne goes to index 0 and FormatImpression,
    // number 78, to index 77. A row numbered 0, or above the size of the array, would write
    // outside it, so the numbering of KLignes has to stay within 1 and KNombreLignesNetBaseZV.
    FNetTablesLignes[ligne.Numero - 1] = table;
    // The external files of a multi-file base lie beside it: their
    // configuration starts from the base's name.
    if (ligne.Numero == 1 && VersionInferieureAuxNumeros(version, 7, 0, 0, 0, 4))
      if (auto* fichiers = dynamic_cast<TXiFichierExterne*>(xi)) fichiers->ResetConfiguration(NomBase());
  }
}
