// The service interfaces IServiceDocumentJoint and IServiceDocumentJointServeur
// (the attached documents of the teachers): their operations in interface
// order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"

ZV_INTERFACE_SERVICE(IServiceDocumentJoint, "{D93BCA04-F7F0-4779-B58A-1E748E038616}",
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroProfesseur), (const Chaine&, ANom),
                      (const Chaine&, APathOriginalSurClient), (const TFluxFichierServiceZV&, AStream),
                      (uint32_t, ANumeroProgrammeContenu), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierDocumentJoint, (uint32_t, ANumeroDocumentJoint),
                      (const Chaine&, APathOriginalSurClient), (const TFluxFichierServiceZV&, AStream)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroDocumentJoint), (const Chaine&, ANomDocumentJoint)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauDocumentJoints),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, AjouterAuProgrammeContenu, (uint32_t, ANumeroDocumentJoint),
                      (uint32_t, ANumeroProgrammeContenu)),
                     (TRef<IResultat>, EnleverAuProgrammeContenu, (uint32_t, ANumeroDocumentJoint),
                      (uint32_t, ANumeroProgrammeContenu)))
ZV_ACCESSEUR_SERVICE(DocumentJoint)

ZV_INTERFACE_SERVICE(IServiceDocumentJointServeur, "{54F83237-FA3C-4E4B-9712-B3F12DD57F6C}",
                     (bool, RecupererDocumentJointClient, (uint32_t, ANumeroDocumentJoint),
                      (TFluxFichierServiceZV&, AStream)))
ZV_ACCESSEUR_SERVICE(DocumentJointServeur)
