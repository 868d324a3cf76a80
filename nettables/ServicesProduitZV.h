// The product services that the net tables' managers of initial articles
// call, as far as they call them: each interface with the operations
// called, under the GUID of the product's service. The product services
// (a higher layer) implement them; a manager reaches one with
// `AccederServiceZV<IServiceX>(base)` (nettables/ReglesReseauZV.h), and
// calls nothing when the base's list holds no proxy of that GUID.
//
// One block per interface, in alphabetical order.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/serial/FluxSerialisable.h"
#include "model/types/TypesMessage.h"
#include "net/services/ProxyGenerique.h"
#include "platform/time/DateTime.h"

// --- IServiceLettreTypeZV ---

// A letter template's document, as it travels to the service (written whole).
using TFluxFichierServiceZV = std::shared_ptr<TFluxSerialisable>;

// Creer: stores the document as an external file of the letter-template
// genre under ANomFichier, then creates the template (no follow-up
// template, used by this product alone, its document present); ANumeroCree
// its number.
ZV_INTERFACE_SERVICE(IServiceLettreTypeZV, "{66DA0DB8-8604-4C1D-AA50-D805120F577A}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANomFichier),
                      (const TFluxFichierServiceZV&, AStreamFichier), (TypeOrigineCreationLettreType, AOrigineCreation),
                      (const Chaine&, ALibelle), (TypeCategorieMessage, ACategorie), (TDateTime, ADateCreation),
                      (TypeGenreIndividuMessage, AGenreDestinataire), (TypeGenreIndividuMessage, AGenreCible),
                      (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (uint32_t&, ANumeroCree)))

// --- IServiceSMSTypeZV ---

// Creer: an SMS template used by this product alone; ANumeroCree its number.
ZV_INTERFACE_SERVICE(IServiceSMSTypeZV, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}",
                     (TRef<IResultat>, Creer, (TypeOrigineCreationSMSType, AOrigineCreation),
                      (TypeGenreIndividuMessage, AGenreDestinataire), (TypeCategorieMessage, ACategorie),
                      (const Chaine&, ALibelle), (const Chaine&, ATexte),
                      (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (uint32_t&, ANumeroCree)))
