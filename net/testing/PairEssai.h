// A network component for tests that carries each order to a peer in the
// same process, over bytes: the order is written in request mode, read back
// by a formatter that admits only the classes a peer may send, processed
// there, and its answer (or the exception order) written and read back into
// the sender's order.
#pragma once

#include <string>
#include <vector>

#include "net/orders/Interlocuteur.h"
#include "net/orders/OrdreReseau.h"

class TPairEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
  ZV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TPairEssai() : TObjetInterfacable(false) {}

  void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                   int32_t AAutorisationsSpeciales) override;
  void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                    int32_t AAutorisationsSpeciales) override;
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return ActifTcp; }
  bool GetModeExclusif() override { return ModeExclusif; }

  bool ActifTcp = true;
  bool ModeExclusif = false;
  // The request bytes of every order sent, and the answers sent back.
  std::vector<std::string> Requetes;
  std::vector<std::string> Reponses;
  std::vector<TypeInfosEchange> Infos;
};

// The executing side of an order sent as bytes in request mode: reads it
// (only the classes a peer may send), processes it and gives the bytes of
// its answer (the exception order when processing raised), or nothing when
// no answer is expected or the bytes are no order.
std::string ExecuterOrdreEnOctets(const std::string& ARequete);

// Writes an object with a strategy on a binary formatter in UTF-8; the
// bytes.
std::string EcrireOctets(TObject* AObjet, TypeClasseFormatSerialisation AFormat);
