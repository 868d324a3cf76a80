// The service interface IServiceParametresEtablissementEntete: its procedures in
// interface order, which fixes their indexes on the wire (from 3).
#pragma once

#include <boost/describe/class.hpp>

#include "model/parametres/ParametresZV_EtablissementEntete.h"
#include "model/services/Service_FichierExterne.h"

// The whole letter head travels field by field, its texts as texts.
BOOST_DESCRIBE_STRUCT(TypeInfosLogo, (),
                      (AfficherLeLogo, TailleR, TailleB, AfficherLeTexte, Proportions, AffichageADroite,
                       AffichageCadre, Texte, AutorisationTexte, Height, Style, Couleur, Police, AlignementTexte))
ZV_PARAMETRE_PAR_CHAMPS(TypeInfosLogo)

ZV_INTERFACE_SERVICE(IServiceParametresEtablissementEntete, "{CC7CC440-A62E-4DF0-B9E7-3AA78EB33819}",
                     (void, ModifierAffichageDuLogo, (bool, AAfficherLeLogo)),
                     (void, ModifierTailleVerticale, (uint32_t, ATailleVerticale)),
                     (void, ModifierTailleHorizontale, (uint32_t, ATailleHorizontale)),
                     (void, ModifierAfficherLeTexte, (bool, AAfficherLeTexte)),
                     (void, ModifierProportions, (bool, AProportions)),
                     (void, ModifierAffichageADroite, (bool, AAffichageADroite)),
                     (void, ModifierAffichageCadre, (bool, AAffichageCadre)),
                     (void, ModifierTexte, (uint32_t, AIndex), (Chaine, ATexte)),
                     (void, ModifierAutorisationTexte, (uint32_t, AIndex), (bool, AAutorisationTexte)),
                     (void, ModifierPolice, (uint32_t, AIndex), (Chaine, APolice)),
                     (void, ModifierHeight, (uint32_t, AIndex), (uint16_t, AHeight)),
                     (void, ModifierStyle, (uint32_t, AIndex), (uint16_t, AStyle)),
                     (void, ModifierCouleur, (uint32_t, AIndex), (int32_t, ACouleur)),
                     (void, ModifierAlignementTexte, (TypeAlignementTexte, AAlignementTexte)),
                     (void, ModifierBitmapLogo, (const TFluxFichierServiceZV&, ABitmapLogo)),
                     (void, ModifierInfosLogo, (const TypeInfosLogo&, AInfosLogo)))
ZV_ACCESSEUR_SERVICE(ParametresEtablissementEntete)
