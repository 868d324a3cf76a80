// The controller's services over the user database, as a client calls
// them: users, groups, assignments and server profiles. Every change of
// the user database goes through them; the controller answers with the
// modification orders that update the working copy
// (users/ordres/OrdresBaseUtilisateurs.h).
//
// Only the operations this program calls are known by their role; they are
// declared at their position in the controller's interfaces, which fixes
// the method index sent on the wire. The positions between them are
// declared as reserved operations that this program never calls.
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "app/crypto/Brouillage.h"
#include "net/services/ProxyGenerique.h"
#include "users/tables/TablesUtilisateurs.h"

using TOctetsDroits = std::vector<uint8_t>;

ZV_INTERFACE_SERVICE(IServiceUtilisateur, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}",
                     (TRef<IResultat>, CreerUtilisateur, (const Chaine&, ANom), (const TypeLoginCrypte&, ALogin),
                      (TypeGenreUtilisateur, AGenre), (uint32_t&, ANumero)),
                     (TRef<IResultat>, ReserveUtilisateur2), (TRef<IResultat>, ReserveUtilisateur3),
                     (TRef<IResultat>, ReserveUtilisateur4), (TRef<IResultat>, ReserveUtilisateur5),
                     (TRef<IResultat>, ReserveUtilisateur6), (TRef<IResultat>, ReserveUtilisateur7),
                     (TRef<IResultat>, ReserveUtilisateur8),
                     (TRef<IResultat>, SupprimerUtilisateur, (uint32_t, ANumero)))

ZV_INTERFACE_SERVICE(IServiceGroupeUtilisateurs, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}",
                     (TRef<IResultat>, CreerGroupe, (TypeGenreAutorisation, AAutorisations), (const Chaine&, ANom),
                      (const TOctetsDroits&, ADroits), (uint32_t&, ANumero)),
                     (TRef<IResultat>, RenommerGroupe, (uint32_t, ANumero), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierDroits, (uint32_t, ANumero), (const TOctetsDroits&, ADroits)),
                     (TRef<IResultat>, ModifierAutorisations, (uint32_t, ANumero),
                      (TypeGenreAutorisation, AAutorisations)),
                     (TRef<IResultat>, ModifierDeconnexionAutomatique, (uint32_t, ANumero), (bool, ADeconnexionAuto),
                      (uint32_t, ADelai)),
                     (TRef<IResultat>, SupprimerGroupe, (uint32_t, ANumero)))

ZV_INTERFACE_SERVICE(IServiceAffectationUtilisateur, "{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}",
                     (TRef<IResultat>, CreerAffectation, (uint32_t, AProfil), (uint32_t, AUtilisateur),
                      (uint32_t, AGroupe), (uint32_t&, ANumero)),
                     (TRef<IResultat>, ModifierGroupeAffectation, (uint32_t, ANumero), (uint32_t, AGroupe)),
                     (TRef<IResultat>, SupprimerAffectation, (uint32_t, ANumero)))

ZV_INTERFACE_SERVICE(IServiceProfilServeur, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}",
                     (TRef<IResultat>, CreerProfil, (const Chaine&, ANom), (const Chaine&, APortTcpEcoute),
                      (uint32_t&, ANumero)),
                     (TRef<IResultat>, ReserveProfil2), (TRef<IResultat>, ReserveProfil3),
                     (TRef<IResultat>, ReserveProfil4), (TRef<IResultat>, ReserveProfil5),
                     (TRef<IResultat>, ReserveProfil6), (TRef<IResultat>, ReserveProfil7),
                     (TRef<IResultat>, ReserveProfil8), (TRef<IResultat>, ReserveProfil9),
                     (TRef<IResultat>, SupprimerProfil, (uint32_t, ANumero)))

// The service found in the proxy list (nil when the list is nil); raises
// "Service non recensé ..." when the list does not hold it.
TRef<IServiceUtilisateur> AccederServiceUtilisateur(TListeProxiesServicesInvocables* AListe);
TRef<IServiceGroupeUtilisateurs> AccederServiceGroupeUtilisateurs(TListeProxiesServicesInvocables* AListe);
TRef<IServiceAffectationUtilisateur> AccederServiceAffectationUtilisateur(TListeProxiesServicesInvocables* AListe);
TRef<IServiceProfilServeur> AccederServiceProfilServeur(TListeProxiesServicesInvocables* AListe);
