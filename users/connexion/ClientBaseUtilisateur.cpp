/*
 * Holds two process-wide links and picks one afresh at each request, so a change of link state
 * shows at the next call.
 */
#include "users/connexion/ClientBaseUtilisateur.h"

namespace {
TMvClientServeur* GPrimaire = nullptr;
TMvClientServeur* GSecondaire = nullptr;
}  // namespace

void ClientBaseUtilisateur::SetClientPrimaire(TMvClientServeur* AClient) { GPrimaire = AClient; }
void ClientBaseUtilisateur::SetClientSecondaire(TMvClientServeur* AClient) { GSecondaire = AClient; }

TMvClientServeur* ClientBaseUtilisateur::GetClient() {
  // The order of this list is the priority.
  for (TMvClientServeur* c : {GPrimaire, GSecondaire})
    if (c && c->GetActifTcp()) return c;
  return nullptr;
}
