// The product's working copy: the base of Xi tables that creates and owns
// the product's 8 parameter blocks, its 76 tables, the genre associations
// its references use and its 23 query objects, in a fixed order, and
// through which the rest of the program reaches them.
//
// Each table is created after every table it is given, so the order of
// creation is also the order in which references resolve; the references
// themselves are declared once every table exists (TBaseXi). The base frees
// its week-and-place factory first, then (TBaseXi) the queries, the tables
// and the blocks.
//
// Thread contract: a base and its tables belong to one thread.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "data/base/GlobalesTablesXi.h"
#include "model/base/RequetesZV.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Cursus.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_DemandeReservationDestinataire.h"
#include "model/tables/TableZV_DemandeReservationRessource.h"
#include "model/tables/TableZV_DemandeReservationSousFamille.h"
#include "model/tables/TableZV_Disponibilite.h"
#include "model/tables/TableZV_DocumentJoint.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_Famille.h"
#include "model/tables/TableZV_FormatImpression.h"
#include "model/tables/TableZV_JourFerie.h"
#include "model/tables/TableZV_LettreEnvoyee.h"
#include "model/tables/TableZV_LettreType.h"
#include "model/tables/TableZV_LibellesRessource.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/tables/TableZV_LiensPartie.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_MemoCours.h"
#include "model/tables/TableZV_ModaliteAdmission.h"
#include "model/tables/TableZV_ModeleCours.h"
#include "model/tables/TableZV_Partition.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Ponderation.h"
#include "model/tables/TableZV_Programme.h"
#include "model/tables/TableZV_ProgrammeContenu.h"
#include "model/tables/TableZV_Protections.h"
#include "model/tables/TableZV_Province.h"
#include "model/tables/TableZV_PublicationSurInternet.h"
#include "model/tables/TableZV_QuotitesProfesseur.h"
#include "model/tables/TableZV_RegroupementCours.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationDocumentJoint.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/tables/TableZV_RelationMatieres.h"
#include "model/tables/TableZV_RelationParenteCours.h"
#include "model/tables/TableZV_RelationProfesseurDiplome.h"
#include "model/tables/TableZV_RelationProgrammeRessource.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_Responsable.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "model/tables/TableZV_SMSEnvoye.h"
#include "model/tables/TableZV_SMSType.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_SousFamille.h"
#include "model/tables/TableZV_StatutProfesseur.h"
#include "model/tables/TableZV_TrajetSite.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

// Each parameter block, in creation order: its class and its arguments.
#define ZV_PARAMETRES_BASE_ZV(F)                                                                              \
  F(ParametresTemps, TParametresTemps) F(LibelleHeure, TParametresLibelleHeure, FParametresTemps)               \
  F(DemiPension, TParametresDemiPension, FParametresTemps, FLibelleHeure)                                       \
  F(ParametresTaches, TParametresParametresTaches) F(ParametresStatutProfesseur, TParametresStatutProfesseur) \
  F(ParametresSite, TParametresSite, FParametresTemps) F(ParametresConfiguration, TParametresConfiguration)   \
  F(ParametresEtablissementEntete, TParametresEtablissementEntete)

// Each table, in creation order: its name, its class suffix and its
// arguments (the base's fields: tables, blocks, the connected user).
#define ZV_TABLES_BASE_ZV(F)                                                                                      \
  F(FichierExterne, ) F(CopieUtilisateur, , FInfosUtilisateurConnecte) F(CopieGroupeUtilisateur, ) F(Civilite, ) \
  F(Ponderation, ) F(Calendrier, ) F(JourFerie, ) F(ModaliteAdmission, ) F(Pays, ) F(Province, ) F(Lieu, , FPays)  \
  F(Eleve, , FInfosUtilisateurConnecte, FParametresConfiguration, FCivilite, FCopieUtilisateur, FLieu,             \
    FModaliteAdmission, FPays, FProvince)                                                                          \
  F(Famille, , FParametresConfiguration) F(SousFamille, , FParametresConfiguration, FFamille)                     \
  F(TypologieCours, , FParametresTemps) F(Matiere, , FInfosUtilisateurConnecte, FCopieUtilisateur)                \
  F(RelationMatieres, , FMatiere) F(Cursus, , FCopieUtilisateur) F(Module, , FCopieUtilisateur)                   \
  F(StatutProfesseur, ) F(Site, ) F(TrajetSite, , FSite)                                                           \
  F(Ressource, , FInfosUtilisateurConnecte, FParametresStatutProfesseur, FParametresConfiguration, FCalendrier,   \
    FCivilite, FCopieUtilisateur, FLieu, FPays, FProvince, FSite, FStatutProfesseur)                               \
  F(Partition, , FRessource) F(RelationRessourcePartition, , FPartition, FRessource)                              \
  F(RelationFamille, , FCursus, FEleve, FFamille, FMatiere, FModule, FRessource, FSousFamille)                    \
  F(RelationRessources, , FRessource) F(LiensPartie, , FRessource) F(LibelleClasse, , FRessource)                 \
  F(RegroupementCours, ) F(MemoCours, )                                                                            \
  F(Cours, , FParametresTemps, FCopieUtilisateur, FMatiere, FMemoCours, FPonderation, FRegroupementCours,         \
    FRessource, FSite, FTypologieCours)                                                                            \
  F(RelationCours, , FCours, FRessource) F(RelationParenteCours, , FCours) F(DisponibiliteRessource, , FRessource) \
  F(DisponibiliteCours, , FCours) F(ModeleCours, , FCopieUtilisateur, FPonderation, FSite, FTypologieCours)       \
  F(ProtectionModeleCours, , FCopieGroupeUtilisateur, FCopieUtilisateur, FModeleCours) F(LibelleMatiereCursus, )  \
  F(MatiereCursus, , FCursus, FLibelleMatiereCursus, FMatiere, FModule)                                           \
  F(ApportCursus, , FMatiereCursus, FTypologieCours) F(RessourceCursus, , FCalendrier, FCursus, FRessource)       \
  F(PersonnalisationCursus, , FApportCursus, FRessourceCursus) F(RelationCoursCursus, , FCours, FCursus)          \
  F(ProtectionRessource, , FCopieGroupeUtilisateur, FCopieUtilisateur, FRessource)                                \
  F(ProtectionCours, , FCopieGroupeUtilisateur, FCopieUtilisateur, FCours)                                        \
  F(QuotitesProfesseur, , FRessource, FParametresConfiguration, FStatutProfesseur, FParametresStatutProfesseur)   \
  F(RelationRessourceEleve, , FEleve, FRessource) F(LibelleSalle, , FRessource) F(GenreEtablissement, )          \
  F(Etablissement, , FGenreEtablissement) F(PublicationSurInternet, ) F(RelationRessourceMatiere, , FMatiere,      \
    FRessource) F(RelationCursusModule, , FCursus, FModule) F(Programme, , FRessource)                             \
  F(ProgrammeContenu, , FProgramme) F(RelationProgrammeRessource, , FMatiere, FProgramme, FRessource)             \
  F(DocumentJoint, , FFichierExterne, FRessource) F(RelationDocumentJoint, , FDocumentJoint, FProgrammeContenu)   \
  F(DemandeReservation, , FCalendrier, FCopieUtilisateur, FCours, FMatiere, FRessource, FSite, FTypologieCours)   \
  F(DemandeReservationRessource, , FDemandeReservation, FRessource)                                               \
  F(DemandeReservationDestinataire, , FCopieGroupeUtilisateur, FCopieUtilisateur, FDemandeReservation)            \
  F(DemandeReservationSousFamille, , FDemandeReservation, FSousFamille) F(LettreType, ZV, FFichierExterne)        \
  F(LettreEnvoyee, ZV, FFichierExterne, FLettreType) F(SMSType, ZV) F(SMSEnvoye, ZV, FSMSType)                    \
  F(RelationProfesseurDiplome, , FRessource) F(Situation, ) F(Profession, )                                       \
  F(Responsable, , FCivilite, FLieu, FPays, FProfession, FProvince, FSituation) F(LienParente, )                  \
  F(RelationEleveResponsable, , FEleve, FLienParente, FResponsable) F(AbsenceEleve, , FEleve, FLettreType,        \
    FSMSType) F(Appel, , FCours) F(FormatImpression, , FFichierExterne, FInfosUtilisateurConnecte)

class TBaseXiZV : public TBaseXi {
 public:
  TBaseXiZV(uint32_t ARangBase, TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte);
  ~TBaseXiZV() override;

  const TRef<IGestionUtilisateurConnecte>& InfosUtilisateurConnecte() const { return FInfosUtilisateurConnecte; }
#define ZV_PP_ACCES_PARAMETRES(N, C, ...) \
  C* N() const { return F##N; }
  ZV_PARAMETRES_BASE_ZV(ZV_PP_ACCES_PARAMETRES)
#undef ZV_PP_ACCES_PARAMETRES
#define ZV_PP_ACCES_TABLE(X, S, ...) \
  TXi##X##S* Xi##X() const { return F##X; }
  ZV_TABLES_BASE_ZV(ZV_PP_ACCES_TABLE)
#undef ZV_PP_ACCES_TABLE
  // The memo table's property, spelled as the product's other programs know it.
  TXiMemoCours* XiMemoCOurs() const { return FMemoCours; }
  // The query object of a slot; nullptr when the rules gave none.
  TRequetesXi* Requetes(TypeRequeteZV ARequete) const { return FRequetes.at(static_cast<size_t>(ARequete)); }
#define ZV_PP_ACCES_REQUETE(N) \
  TRequetesXi* N() const { return Requetes(TypeRequeteZV::N); }
  ZV_REQUETES_ZV(ZV_PP_ACCES_REQUETE)
#undef ZV_PP_ACCES_REQUETE
  TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const { return FFactoryTypeSemaineEtPlace.get(); }
  // The diagnostics the business rules share for this base, as the
  // placement engine made them (the rules own what they hold, the base keeps
  // it alive); nil while none were made. Each base holds its own: two bases
  // may share the process.
  const TRef<IInterface>& DiagnosticsPartages() const { return FDiagnosticsPartages; }
  void SetDiagnosticsPartages(TRef<IInterface> ADiagnostics) { FDiagnosticsPartages = std::move(ADiagnostics); }
  // The state of the consistency tests of this base (their run and what the
  // base stores of the last verification), as the business rules made it;
  // nil until they first need it. Each base holds its own.
  const TRef<IInterface>& EtatTests() const { return FEtatTests; }
  void SetEtatTests(TRef<IInterface> AEtat) { FEtatTests = std::move(AEtat); }

 protected:
  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;

 private:
  void CreerRequetes(TypeRequeteZV ADebut, TypeRequeteZV AFin);

  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
#define ZV_PP_CHAMP_PARAMETRES(N, C, ...) C* F##N = nullptr;
  ZV_PARAMETRES_BASE_ZV(ZV_PP_CHAMP_PARAMETRES)
#undef ZV_PP_CHAMP_PARAMETRES
#define ZV_PP_CHAMP_TABLE(X, S, ...) TXi##X##S* F##X = nullptr;
  ZV_TABLES_BASE_ZV(ZV_PP_CHAMP_TABLE)
#undef ZV_PP_CHAMP_TABLE
  std::array<TRequetesXi*, KNombreRequetesZV> FRequetes{};  // owned by the base's query list
  TRef<IFabriqueRequetesZV> FFabriqueRequetes;
  std::unique_ptr<TFactoryTypeSemaineEtPlace> FFactoryTypeSemaineEtPlace;
  TRef<IInterface> FDiagnosticsPartages;
  TRef<IInterface> FEtatTests;
};

// The product base of rank 0; nil while none is open. The product's global
// updater keeps it current, once it has registered the product-base global
// (one slot per base rank) with AjouterGlobalesBaseXiZV.
TBaseXiZV* BaseXiZV();
void AjouterGlobalesBaseXiZV(TMajGlobalesTablesXi& AMaj);
