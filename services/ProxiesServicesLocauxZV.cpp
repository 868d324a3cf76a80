/*
 * Builds the product services of one working copy from a fixed table. A row holds a rank, a class
 * name and a creation function; the functions share one signature and differ in the arguments they
 * hand to the service's constructor. Once the list is constructed, `AfterConstruction` walks the
 * table and calls the functions with the list itself, and the services register their proxies in
 * it as they are made. The same table is handed out read-only, so a reader can compare its rows
 * with what the list holds.
 */
#include "services/ProxiesServicesLocauxZV.h"

#include "model/base/BaseXiZV.h"
#include "services/ImplServiceCP_FichierParametreUtilisateur.h"
#include "services/ImplServiceZV_AbsenceEleve.h"
#include "services/ImplServiceZV_AdministreUtilisateur.h"
#include "services/ImplServiceZV_Appel.h"
#include "services/ImplServiceZV_Calendrier.h"
#include "services/ImplServiceZV_Civilite.h"
#include "services/ImplServiceZV_Classe.h"
#include "services/ImplServiceZV_CopieUtilisateur.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/ImplServiceZV_Cursus.h"
#include "services/ImplServiceZV_DemandeReservation.h"
#include "services/ImplServiceZV_DemiPension.h"
#include "services/ImplServiceZV_DocumentJoint.h"
#include "services/ImplServiceZV_Eleve.h"
#include "services/ImplServiceZV_Etablissement.h"
#include "services/ImplServiceZV_Famille.h"
#include "services/ImplServiceZV_FormatImpression.h"
#include "services/ImplServiceZV_GenreEtablissement.h"
#include "services/ImplServiceZV_Groupe.h"
#include "services/ImplServiceZV_IncompatibiliteMatieres.h"
#include "services/ImplServiceZV_JourFerie.h"
#include "services/ImplServiceZV_LettreEnvoyee.h"
#include "services/ImplServiceZV_LettreType.h"
#include "services/ImplServiceZV_LibelleHeure.h"
#include "services/ImplServiceZV_LienParente.h"
#include "services/ImplServiceZV_Lieu.h"
#include "services/ImplServiceZV_Matiere.h"
#include "services/ImplServiceZV_MatiereCursus.h"
#include "services/ImplServiceZV_ModaliteAdmission.h"
#include "services/ImplServiceZV_ModeleCours.h"
#include "services/ImplServiceZV_Module.h"
#include "services/ImplServiceZV_Option.h"
#include "services/ImplServiceZV_ParametresConfiguration.h"
#include "services/ImplServiceZV_ParametresEtablissementEntete.h"
#include "services/ImplServiceZV_ParametresStatutProfesseur.h"
#include "services/ImplServiceZV_ParametresTaches.h"
#include "services/ImplServiceZV_ParametresTemps.h"
#include "services/ImplServiceZV_Partition.h"
#include "services/ImplServiceZV_Pays.h"
#include "services/ImplServiceZV_PointNet.h"
#include "services/ImplServiceZV_Ponderation.h"
#include "services/ImplServiceZV_Professeur.h"
#include "services/ImplServiceZV_Profession.h"
#include "services/ImplServiceZV_Programme.h"
#include "services/ImplServiceZV_ProgrammeContenu.h"
#include "services/ImplServiceZV_Province.h"
#include "services/ImplServiceZV_PublicationSurInternet.h"
#include "services/ImplServiceZV_RegroupementCours.h"
#include "services/ImplServiceZV_RelationEleveResponsable.h"
#include "services/ImplServiceZV_RelationRessources.h"
#include "services/ImplServiceZV_Responsable.h"
#include "services/ImplServiceZV_Ressource.h"
#include "services/ImplServiceZV_RessourceCursus.h"
#include "services/ImplServiceZV_Salle.h"
#include "services/ImplServiceZV_SMSEnvoye.h"
#include "services/ImplServiceZV_SMSType.h"
#include "services/ImplServiceZV_Site.h"
#include "services/ImplServiceZV_Situation.h"
#include "services/ImplServiceZV_SousFamille.h"
#include "services/ImplServiceZV_StatutProfesseur.h"
#include "services/ImplServiceZV_TD.h"
#include "services/ImplServiceZV_Tests.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace {

// The rows whose service is a `TServiceZV` over the working copy and its
// net base.
template <class S>
void CreerServiceZV(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV, TNetBase* ANetBase) {
  // The pointer that `Creer` returns is dropped: the service stays alive through the proxy it
  // registered in AListe during its construction. S needs a constructor taking the list, the
  // working copy and the net base in this order; a row naming a class without one does not
  // compile.
  Creer<S>(AListe, ABaseXiZV, ANetBase);
}

// Over the working copy, its net base, the user base's user table (nil
// without a user base) and the external files.
void CreerServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV,
                                             TNetBase* ANetBase) {
  // Both extra arguments are computed when the row runs. ABaseXiZV is dereferenced here, so it
  // must not be nil, and `GetXiUtilisateur()` gives the user table as it stands at that moment: a
  // user base opened afterwards does not change the pointer passed here.
  Creer<TServiceFichierParametreUtilisateur>(AListe, ABaseXiZV, ANetBase, GetXiUtilisateur(),
                                             ABaseXiZV->XiFichierExterne());
}

// The message services made over the working copy alone (their tables are
// its own).
template <class S>
void CreerServiceMessageZV(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV, TNetBase*) {
  // The net base is unnamed because it is not used, yet it stays in the signature: the function
  // must match `TCreationServiceLocal` to sit in the same table as the others.
  Creer<S>(AListe, ABaseXiZV);
}

// The position of a row matters twice. It is the creation order, hence decides which service keeps
// a GUID that two of them register, and readers find rank r at index r - 1:
// `TServiceLettreTypeZV`, rank 49, is at index 48. Ranks are written by hand, so a row inserted in
// the middle means renumbering those after it. The class name is plain text that the compiler does
// not compare with the template argument beside it: the two change together.
constexpr TypeLigneServiceLocal KLignes[] = {
    {1, u"TServiceDemiPension", &CreerServiceZV<TServiceDemiPension>},
    {2, u"TServiceLibelleHeure", &CreerServiceZV<TServiceLibelleHeure>},
    {3, u"TServiceParametresTaches", &CreerServiceZV<TServiceParametresTaches>},
    {4, u"TServiceParametresStatutProfesseur", &CreerServiceZV<TServiceParametresStatutProfesseur>},
    {5, u"TServiceParametresConfiguration", &CreerServiceZV<TServiceParametresConfiguration>},
    {6, u"TServiceParametresTemps", &CreerServiceZV<TServiceParametresTemps>},
    {7, u"TServiceParametresEtablissementEntete", &CreerServiceZV<TServiceParametresEtablissementEntete>},
    {8, u"TServiceAppel", &CreerServiceZV<TServiceAppel>},
    {9, u"TServiceCalendrier", &CreerServiceZV<TServiceCalendrier>},
    {10, u"TServiceCivilite", &CreerServiceZV<TServiceCivilite>},
    {11, u"TServiceCopieUtilisateur", &CreerServiceZV<TServiceCopieUtilisateur>},
    {12, u"TServiceCopieGroupeUtilisateur", &CreerServiceZV<TServiceCopieGroupeUtilisateur>},
    {13, u"TServiceClasse", &CreerServiceZV<TServiceClasse>},
    {14, u"TServiceCours", &CreerServiceZV<TServiceCours>},
    {15, u"TServiceCursus", &CreerServiceZV<TServiceCursus>},
    {16, u"TServiceDocumentJoint", &CreerServiceZV<TServiceDocumentJoint>},
    {17, u"TServiceEleve", &CreerServiceZV<TServiceEleve>},
    {18, u"TServiceFamille", &CreerServiceZV<TServiceFamille>},
    {19, u"TServiceGroupe", &CreerServiceZV<TServiceGroupe>},
    {20, u"TServiceIncompatibiliteMatieres", &CreerServiceZV<TServiceIncompatibiliteMatieres>},
    {21, u"TServiceJourFerie", &CreerServiceZV<TServiceJourFerie>},
    {22, u"TServiceLieu", &CreerServiceZV<TServiceLieu>},
    {23, u"TServiceMatiere", &CreerServiceZV<TServiceMatiere>},
    {24, u"TServiceMatiereCursus", &CreerServiceZV<TServiceMatiereCursus>},
    {25, u"TServiceModaliteAdmission", &CreerServiceZV<TServiceModaliteAdmission>},
    {26, u"TServiceModeleCours", &CreerServiceZV<TServiceModeleCours>},
    {27, u"TServiceModule", &CreerServiceZV<TServiceModule>},
    {28, u"TServiceOption", &CreerServiceZV<TServiceOption>},
    {29, u"TServicePartition", &CreerServiceZV<TServicePartition>},
    {30, u"TServicePays", &CreerServiceZV<TServicePays>},
    {31, u"TServicePonderation", &CreerServiceZV<TServicePonderation>},
    {32, u"TServiceProfesseur", &CreerServiceZV<TServiceProfesseur>},
    {33, u"TServiceProgramme", &CreerServiceZV<TServiceProgramme>},
    {34, u"TServiceProgrammeContenu", &CreerServiceZV<TServiceProgrammeContenu>},
    {35, u"TServiceProvince", &CreerServiceZV<TServiceProvince>},
    {36, u"TServicePublicationSurInternet", &CreerServiceZV<TServicePublicationSurInternet>},
    {37, u"TServiceRegroupementCours", &CreerServiceZV<TServiceRegroupementCours>},
    {38, u"TServiceRelationRessources", &CreerServiceZV<TServiceRelationRessources>},
    {39, u"TServiceRessource", &CreerServiceZV<TServiceRessource>},
    {40, u"TServiceSalle", &CreerServiceZV<TServiceSalle>},
    {41, u"TServiceSite", &CreerServiceZV<TServiceSite>},
    {42, u"TServiceSousFamille", &CreerServiceZV<TServiceSousFamille>},
    {43, u"TServiceStatutProfesseur", &CreerServiceZV<TServiceStatutProfesseur>},
    {44, u"TServiceTD", &CreerServiceZV<TServiceTD>},
    {45, u"TServiceTests", &CreerServiceZV<TServiceTests>},
    {46, u"TServiceTypologieCours", &CreerServiceZV<TServiceTypologieCours>},
    {47, u"TServiceRessourceCursus", &CreerServiceZV<TServiceRessourceCursus>},
    {48, u"TServiceDemandeReservation", &CreerServiceZV<TServiceDemandeReservation>},
    // Over the working copy and its letter, sent-letter, SMS and external
    // file tables.
    {49, u"TServiceLettreTypeZV", &CreerServiceMessageZV<TServiceLettreTypeZV>},
    {50, u"TServiceLettreEnvoyeeZV", &CreerServiceMessageZV<TServiceLettreEnvoyeeZV>},
    {51, u"TServiceSMSTypeZV", &CreerServiceMessageZV<TServiceSMSTypeZV>},
    {52, u"TServiceSMSEnvoyeZV", &CreerServiceMessageZV<TServiceSMSEnvoyeZV>},
    {53, u"TServiceGenreEtablissement", &CreerServiceZV<TServiceGenreEtablissement>},
    {54, u"TServiceEtablissement", &CreerServiceZV<TServiceEtablissement>},
    {55, u"TServiceSituation", &CreerServiceZV<TServiceSituation>},
    {56, u"TServiceProfession", &CreerServiceZV<TServiceProfession>},
    {57, u"TServiceResponsable", &CreerServiceZV<TServiceResponsable>},
    {58, u"TServiceLienParente", &CreerServiceZV<TServiceLienParente>},
    {59, u"TServiceRelationEleveResponsable", &CreerServiceZV<TServiceRelationEleveResponsable>},
    {60, u"TServiceAbsenceEleve", &CreerServiceZV<TServiceAbsenceEleve>},
    {61, u"TServiceFormatImpression", &CreerServiceZV<TServiceFormatImpression>},
    // Over the working copy, its net base, the user table of the user base
    // (nil without one) and the external files.
    {62, u"TServiceFichierParametreUtilisateur", &CreerServiceFichierParametreUtilisateur},
    {63, u"TServiceAdministreUtilisateur", &CreerServiceZV<TServiceAdministreUtilisateur>},
    {64, u"TServicePointNet", &CreerServiceZV<TServicePointNet>},
};
// The array takes its length from its rows, so adding or dropping one stops the build until this
// number is changed too. Two swapped rows or a wrong rank would still compile; the comparison of
// rank with index in the tests catches those.
static_assert(std::size(KLignes) == 64);

}  // namespace

// The span copies nothing: it points at the constant table, which lives as long as the program, so
// callers may keep it.
std::span<const TypeLigneServiceLocal> LignesServicesLocauxZV() { return KLignes; }

// Only stores the pointers; no product service exists yet when the constructor ends. Both objects
// must outlive the services, which are handed these same raw pointers.
TProxiesServicesLocauxZV::TProxiesServicesLocauxZV(TBaseXiZV* ABaseXiZV, TNetBase* ANetBase)
    : FBaseXiZV(ABaseXiZV), FNetBase(ANetBase) {}

// C++ does not call this by itself after a constructor; `Creer` sees to it, as the tests show by
// finding the services right after it. There is no handler here: if a service raises while it is
// made, for example over a declaration naming an unknown method, the exception leaves at that row
// and the later rows are not created.
void TProxiesServicesLocauxZV::AfterConstruction() {
  // The inherited step runs first, because the loop below already registers proxies in this same
  // object.
  TListeProxiesServicesInvocables::AfterConstruction();
  // A row with a nil Creation would be passed over, keeping its rank without giving a service; all
  // 64 rows now have one. The first call makes `TServiceDemiPension`, the last `TServicePointNet`.
  // While a service is being constructed, the list lacks what later rows register: rank 13 cannot
  // find there the proxy made by rank 39.
  for (const TypeLigneServiceLocal& l : KLignes)
    if (l.Creation) l.Creation(this, FBaseXiZV, FNetBase);
}
