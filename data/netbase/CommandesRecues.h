// What the net data read of a received modification command. The commands
// themselves are network notifications (net layer); they answer these
// interfaces so that a datum applies them without knowing the network.
#pragma once

#include <cstdint>
#include <vector>

#include "app/runtime/DictionnaireParametres.h"
#include "data/netbase/NetDonnee.h"

// An article command: the kind of change, the article's ident and its
// stored form.
struct ICommandeModificationArticleRecue : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{2E7C4B19-58A3-4F0D-B6E2-91C0D4A7F356}");
  virtual T_NetCommande GetCommande() = 0;
  virtual uint32_t GetIdent() = 0;
  virtual std::vector<uint8_t> GetBuffer() = 0;
};

// A parameter command: the block's name, the setter to replay and its
// arguments by name.
struct ICommandeModificationParametreBaseRecue : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{9A3F6D28-C41B-4E57-8D0A-6B2E5F19C7D4}");
  virtual Chaine GetNomParametresBase() = 0;
  virtual int32_t GetIdentifiantMethode() = 0;
  virtual const TDictionnaireParametres& GetParametres() = 0;
};

// The command seen through the interface I; nil when it does not answer it.
template <class I>
TRef<I> CommandeRecue(TObject* ACommande) {
  auto* o = dynamic_cast<TObjetInterfacable*>(ACommande);
  return o ? Supports<I>(o) : TRef<I>();
}
