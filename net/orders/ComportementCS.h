// Client/server behaviours: how an order reaches the party that executes it.
//
// A behaviour is never instantiated: it is a class reference
// (`TypeClasseComportementCS`) whose one class-level operation, `Traiter`,
// carries an order to an interlocutor (net/orders/Interlocuteur.h):
// processed in place (`TComportementLocal`), sent and waited for
// (`TComportementSynchrone`) or sent without waiting
// (`TComportementAsynchrone`). No behaviour raises for a refusal: every
// refusal is an error result (`TErreur`); exceptions of the network component
// pass through.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "foundation/object/MetaInfo.h"
#include "foundation/object/Resultat.h"

class TOrdreReseau;
class TInterlocuteur;

// What an interlocutor offers for each way of sending.
struct ITraitementSynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
  // Processes the order and returns when it is done.
  virtual void TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};
struct ITraitementAsynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
  // Processes the order without waiting for it.
  virtual void TraiterAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};

class TComportementCS : public TClasse {
 public:
  using TClasse::TClasse;
  virtual void Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                       int32_t AAutorisationsSpeciales) const = 0;
};
using TypeClasseComportementCS = const TComportementCS*;

// Through the interlocutor's `ITraitementSynchrone`; no interlocutor: nil;
// an interlocutor without it: the error "Le comportement client serveur %s
// n'est pas implémenté par la classe %s" (an object offering it itself is
// the obsolete way and gets its own error).
class TComportementSynchrone : public TComportementCS {
 public:
  static const TComportementSynchrone Classe;
  using TComportementCS::TComportementCS;
  void Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
               int32_t AAutorisationsSpeciales) const override;
};

// The same through `ITraitementAsynchrone`.
class TComportementAsynchrone : public TComportementCS {
 public:
  static const TComportementAsynchrone Classe;
  using TComportementCS::TComportementCS;
  void Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
               int32_t AAutorisationsSpeciales) const override;
};

// The order's `TraiterLocalement`; an object that is not an order: the error
// "L'objet de classe %s n'est pas un TOrdreReseau".
class TComportementLocal : public TComportementCS {
 public:
  static const TComportementLocal Classe;
  using TComportementCS::TComportementCS;
  void Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
               int32_t AAutorisationsSpeciales) const override;
};
