#include "services/ProxiesServicesLocauxZV.h"

#include "model/base/BaseXiZV.h"
#include "services/ImplServiceCP_FichierParametreUtilisateur.h"
#include "services/ImplServiceZV_AbsenceEleve.h"
#include "services/ImplServiceZV_Appel.h"
#include "services/ImplServiceZV_Calendrier.h"
#include "services/ImplServiceZV_Civilite.h"
#include "services/ImplServiceZV_Classe.h"
#include "services/ImplServiceZV_CopieUtilisateur.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/ImplServiceZV_DocumentJoint.h"
#include "services/ImplServiceZV_FormatImpression.h"
#include "services/ImplServiceZV_LettreEnvoyee.h"
#include "services/ImplServiceZV_Ressource.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace {

// The rows whose service is a `TServiceZV` over the working copy and its
// net base.
template <class S>
void CreerServiceZV(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV, TNetBase* ANetBase) {
  Creer<S>(AListe, ABaseXiZV, ANetBase);
}

// Over the working copy, its net base, the user base's user table (nil
// without a user base) and the external files.
void CreerServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV,
                                             TNetBase* ANetBase) {
  Creer<TServiceFichierParametreUtilisateur>(AListe, ABaseXiZV, ANetBase, GetXiUtilisateur(),
                                             ABaseXiZV->XiFichierExterne());
}

void CreerServiceLettreEnvoyeeZV(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV, TNetBase*) {
  Creer<TServiceLettreEnvoyeeZV>(AListe, ABaseXiZV);
}

// The services not built in this program yet create nothing; the rows keep
// their place in the order.
constexpr TCreationServiceLocal KNonConstruit = nullptr;

constexpr TypeLigneServiceLocal KLignes[] = {
    {1, u"TServiceDemiPension", KNonConstruit},
    {2, u"TServiceLibelleHeure", KNonConstruit},
    {3, u"TServiceParametresTaches", KNonConstruit},
    {4, u"TServiceParametresStatutProfesseur", KNonConstruit},
    {5, u"TServiceParametresConfiguration", KNonConstruit},
    {6, u"TServiceParametresTemps", KNonConstruit},
    {7, u"TServiceParametresEtablissementEntete", KNonConstruit},
    {8, u"TServiceAppel", &CreerServiceZV<TServiceAppel>},
    {9, u"TServiceCalendrier", &CreerServiceZV<TServiceCalendrier>},
    {10, u"TServiceCivilite", &CreerServiceZV<TServiceCivilite>},
    {11, u"TServiceCopieUtilisateur", &CreerServiceZV<TServiceCopieUtilisateur>},
    {12, u"TServiceCopieGroupeUtilisateur", &CreerServiceZV<TServiceCopieGroupeUtilisateur>},
    {13, u"TServiceClasse", &CreerServiceZV<TServiceClasse>},
    {14, u"TServiceCours", &CreerServiceZV<TServiceCours>},
    {15, u"TServiceCursus", KNonConstruit},
    {16, u"TServiceDocumentJoint", &CreerServiceZV<TServiceDocumentJoint>},
    {17, u"TServiceEleve", KNonConstruit},
    {18, u"TServiceFamille", KNonConstruit},
    {19, u"TServiceGroupe", KNonConstruit},
    {20, u"TServiceIncompatibiliteMatieres", KNonConstruit},
    {21, u"TServiceJourFerie", KNonConstruit},
    {22, u"TServiceLieu", KNonConstruit},
    {23, u"TServiceMatiere", KNonConstruit},
    {24, u"TServiceMatiereCursus", KNonConstruit},
    {25, u"TServiceModaliteAdmission", KNonConstruit},
    {26, u"TServiceModeleCours", KNonConstruit},
    {27, u"TServiceModule", KNonConstruit},
    {28, u"TServiceOption", KNonConstruit},
    {29, u"TServicePartition", KNonConstruit},
    {30, u"TServicePays", KNonConstruit},
    {31, u"TServicePonderation", KNonConstruit},
    {32, u"TServiceProfesseur", KNonConstruit},
    {33, u"TServiceProgramme", KNonConstruit},
    {34, u"TServiceProgrammeContenu", KNonConstruit},
    {35, u"TServiceProvince", KNonConstruit},
    {36, u"TServicePublicationSurInternet", KNonConstruit},
    {37, u"TServiceRegroupementCours", KNonConstruit},
    {38, u"TServiceRelationRessources", KNonConstruit},
    {39, u"TServiceRessource", &CreerServiceZV<TServiceRessource>},
    {40, u"TServiceSalle", KNonConstruit},
    {41, u"TServiceSite", KNonConstruit},
    {42, u"TServiceSousFamille", KNonConstruit},
    {43, u"TServiceStatutProfesseur", KNonConstruit},
    {44, u"TServiceTD", KNonConstruit},
    {45, u"TServiceTests", KNonConstruit},
    {46, u"TServiceTypologieCours", &CreerServiceZV<TServiceTypologieCours>},
    {47, u"TServiceRessourceCursus", KNonConstruit},
    {48, u"TServiceDemandeReservation", KNonConstruit},
    // Over the working copy and its letter, sent-letter, SMS and external
    // file tables.
    {49, u"TServiceLettreTypeZV", KNonConstruit},
    {50, u"TServiceLettreEnvoyeeZV", &CreerServiceLettreEnvoyeeZV},
    {51, u"TServiceSMSTypeZV", KNonConstruit},
    {52, u"TServiceSMSEnvoyeZV", KNonConstruit},
    {53, u"TServiceGenreEtablissement", KNonConstruit},
    {54, u"TServiceEtablissement", KNonConstruit},
    {55, u"TServiceSituation", KNonConstruit},
    {56, u"TServiceProfession", KNonConstruit},
    {57, u"TServiceResponsable", KNonConstruit},
    {58, u"TServiceLienParente", KNonConstruit},
    {59, u"TServiceRelationEleveResponsable", KNonConstruit},
    {60, u"TServiceAbsenceEleve", &CreerServiceZV<TServiceAbsenceEleve>},
    {61, u"TServiceFormatImpression", &CreerServiceZV<TServiceFormatImpression>},
    // Over the working copy, its net base, the user table of the user base
    // (nil without one) and the external files.
    {62, u"TServiceFichierParametreUtilisateur", &CreerServiceFichierParametreUtilisateur},
    {63, u"TServiceAdministreUtilisateur", KNonConstruit},
    {64, u"TServicePointNet", KNonConstruit},
};
static_assert(std::size(KLignes) == 64);

}  // namespace

std::span<const TypeLigneServiceLocal> LignesServicesLocauxZV() { return KLignes; }

TProxiesServicesLocauxZV::TProxiesServicesLocauxZV(TBaseXiZV* ABaseXiZV, TNetBase* ANetBase)
    : FBaseXiZV(ABaseXiZV), FNetBase(ANetBase) {}

void TProxiesServicesLocauxZV::AfterConstruction() {
  TListeProxiesServicesInvocables::AfterConstruction();
  for (const TypeLigneServiceLocal& l : KLignes)
    if (l.Creation) l.Creation(this, FBaseXiZV, FNetBase);
}
