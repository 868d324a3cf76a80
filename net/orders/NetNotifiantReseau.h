// The notifier of a net base: the modification commands that a server
// processing produces, sent to the clients alone or in batches.
//
// Outside a network processing each command is sent at once, alone. Between
// `CommencerTraitementReseau` and `TerminerTraitementReseau` commands are
// queued; when the queue reaches the threshold, a batch
// (`TNotificationsReseau`) of at most batch size + 1 of them is sent, and
// the end of the processing sends what is left in one batch. Every sending
// is asynchronous, with the notifier's special authorisations, and its
// result is discarded. The notifier owns the commands it is given and frees
// them once sent.
//
// Invariant kept by the setters: threshold > 0 and 0 < batch size <=
// threshold, once both were set to values that satisfy it (a value that
// would break it is ignored, and lowering the threshold below the batch
// size lowers the batch size with it).
//
// Thread contract: main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "foundation/object/Possede.h"

class TOrdreReseau;

class TNetNotifiantReseau {
 public:
  TNetNotifiantReseau(int32_t ASeuil, int32_t AAutorisationsSpeciales, int32_t ANbNotifications);
  ~TNetNotifiantReseau();
  TNetNotifiantReseau(const TNetNotifiantReseau&) = delete;
  TNetNotifiantReseau& operator=(const TNetNotifiantReseau&) = delete;

  int32_t Seuil() const { return FSeuil; }
  void SetSeuil(int32_t AValeur);
  int32_t NbNotifications() const { return FNbNotifications; }
  void SetNbNotifications(int32_t AValeur);
  int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  size_t EnAttente() const { return FBuffer.size(); }

  // Takes the command (the notifier frees it once sent).
  void AjouterCommandeModif(TOrdreReseau* AOrdre);
  void CommencerTraitementReseau() { FTraitementReseauEnCours = true; }
  // Sends everything queued in one batch, then leaves the processing.
  void TerminerTraitementReseau();

 private:
  // 1: the head command alone; otherwise a batch of at most ANombre + 1
  // commands from the head (all of them for 0).
  void Vider(int32_t ANombre);

  int32_t FAutorisationsSpeciales;
  std::deque<TPossede<TOrdreReseau>> FBuffer;
  int32_t FSeuil = 0;
  int32_t FNbNotifications = 0;
  bool FTraitementReseauEnCours = false;
};
