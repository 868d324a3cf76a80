// The user database's side of the client components' links
// (net/client/LiensBaseUtilisateurs.h) and the loader of its remote
// proxies, installed once by the start-up after the user-base manager is
// created:
//
//   EnregistrerGestionBaseUtilisateurs(gestion);
//   InstallerLiensBaseUtilisateurs();
//
// Once installed:
// - every client/server component created afterwards subscribes its four
//   change handlers to the four notification lists
//   (users/ordres/NotificationsBaseUtilisateurs.h) and unsubscribes them
//   when destroyed;
// - the fetches of the user database (partial, whole) go to the active
//   server interlocutor with `TCommandeRecupererBaseUtilisateurs`, and the
//   answer is loaded into the registered manager; they answer false
//   without a connected network interlocutor, on a refusal or on an
//   unreadable answer (the working copy is then as it was);
// - the connected user takes its ident once the database came;
// - a server profile's number is looked up in the profile table;
// - the client instanciators load the user base's remote proxies with
//   `TProxiesServicesDistantsClientUTI` (client type 16, base type 2).
//
// Thread contract: main thread.
#pragma once

// Replaces what an earlier call installed.
void InstallerLiensBaseUtilisateurs();
// Takes both out again (components created afterwards are no longer
// subscribed; those already subscribed unsubscribe when destroyed).
void DesinstallerLiensBaseUtilisateurs();
