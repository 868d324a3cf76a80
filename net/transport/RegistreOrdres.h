// The order registry of a link, the protocol trace of received orders, and
// the reception loop that cuts frames out of a buffer and dispatches them.
//
// A link registers each order number it handles with a name (for traces),
// the payload bounds it accepts and its handler. A received order is handed
// to its handler only when it is registered and its payload size lies within
// its bounds: both checks come before any handler code sees the bytes. The
// null order (0, the keep-alive) and unregistered numbers are dropped.
//
// The protocol trace keeps the last 2000 received orders for the whole
// process (the trace window shows them).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "net/transport/Trame.h"
#include "platform/net/Socket.h"
#include "platform/time/DateTime.h"

// The handler of an order: sender, exchange, number, payload and size; true
// when reception may go on with the next frame.
using TypeTraitementOrdre = std::function<bool(const plat::SocketAddress& aAdresseDistant,
                                               const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                               const uint8_t* aParametre, uint32_t aTaille)>;

struct TypeOrdreReseau {
  uint32_t OrdreID = 0;
  Chaine Nom;
  uint32_t TailleMin = 0;
  uint32_t TailleMax = 0;
  TypeTraitementOrdre TraitementOrdre;
};

class TRegistreOrdresReseau {
 public:
  // Both sizes are clamped to 200 MiB (a maximum of 0xFFFFFFFF means up to
  // 200 MiB). Registering a number again replaces its entry.
  void DefinirOrdreReseau(uint32_t aOrdreID, const Chaine& aNom, uint32_t aTailleMin, uint32_t aTailleMax,
                          TypeTraitementOrdre aTraitement);
  // Nil when the number is not registered.
  const TypeOrdreReseau* Chercher(uint32_t aOrdreID) const;
  // The registered name, or the number in lower-case hexadecimal.
  Chaine StrOrdreReseau(uint32_t aOrdreID) const;
  size_t Nombre() const { return FOrdres.size(); }

 private:
  std::map<uint32_t, TypeOrdreReseau> FOrdres;
};

// Registers the three orders every link understands: CM_DEMANDER_HOST (no
// payload), CM_ENVOYER_HOST (33 to 10240 bytes) and CM_DECONNEXION (16).
void DefinirOrdresCommuns(TRegistreOrdresReseau& ARegistre, TypeTraitementOrdre ADemanderHost,
                          TypeTraitementOrdre AEnvoyerHost, TypeTraitementOrdre ADeconnexion);

struct TypeTraceProtocole {
  TDateTime LaDate;
  uint32_t OrdreID = 0;
  Chaine OrdreStr;
  plat::SocketAddress Adresse;
  int32_t IdentClient = 0;
  bool EnEmission = false;
};

// The process's protocol trace: the last `Capacite` received orders, oldest
// first.
class TTraceProtocole {
 public:
  static constexpr size_t Capacite = 2000;
  static TTraceProtocole& Instance();
  void Ajouter(TypeTraceProtocole AEntree);
  const std::deque<TypeTraceProtocole>& Entrees() const { return FEntrees; }
  void Vider() { FEntrees.clear(); }
  // Called after each new entry (the trace window refreshes itself).
  std::function<void()> SurAjout;

 private:
  std::deque<TypeTraceProtocole> FEntrees;
};

// What a dispatch did with one order.
enum class TypeDistribution { Ecarte, HorsBornes, Traite, Refuse };

// Dispatches one received order through the registry: order 0 and unknown
// numbers are dropped; a payload outside the bounds is dropped without
// calling the handler nor tracing it; otherwise the order is recorded in the
// protocol trace and handed to its handler. A handler that raises an
// `Exception` counts as refusing. AContinuer tells whether reception goes on.
TypeDistribution DistribuerOrdre(const TRegistreOrdresReseau& ARegistre, const plat::SocketAddress& AAdresse,
                                 const TypeTrameRecue& ATrame, bool& AContinuer);

// The reception loop over a buffer that received bytes: reads and
// dispatches frames while AActif holds, until no whole frame is left, a
// protocol error clears the buffer, or a handler refuses (the frames left
// wait for the next arrival of bytes). APreparer sees (and may adjust) each
// frame before it is dispatched. The number of frames read; AFin, when
// given, gets how the last reading ended (`ErreurProtocole` or `TropGrande`
// when the buffer was cleared: the link cannot be read on).
size_t RecevoirTrames(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                      TClassCryptageClientServeur& ACrypteur, const TRegistreOrdresReseau& ARegistre,
                      const plat::SocketAddress& AAdresse, const std::function<bool()>& AActif = {},
                      const std::function<void(TypeTrameRecue&)>& APreparer = {}, TypeLectureTrame* AFin = nullptr);
