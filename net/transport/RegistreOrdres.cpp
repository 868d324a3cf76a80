/*
 * Turns buffered bytes into handler calls. RecevoirTrames takes frames one at a time and gives
 * each to DistribuerOrdre, which finds the entry, checks the payload size, records the order in
 * the trace and calls the handler. The handler's answer travels back through AContinuer and
 * decides whether the loop takes another frame. Orders must be registered before reception starts,
 * or their frames are consumed and lost.
 */
#include "net/transport/RegistreOrdres.h"

#include <algorithm>

#include "net/transport/NumerosOrdres.h"
#include "platform/exception/Exception.h"

void TRegistreOrdresReseau::DefinirOrdreReseau(uint32_t aOrdreID, const Chaine& aNom, uint32_t aTailleMin,
                                               uint32_t aTailleMax, TypeTraitementOrdre aTraitement) {
  TypeOrdreReseau o;
  o.OrdreID = aOrdreID;
  o.Nom = aNom;
  o.TailleMin = std::min(aTailleMin, TailleMaxTrame);
  o.TailleMax = std::min(aTailleMax, TailleMaxTrame);
  o.TraitementOrdre = std::move(aTraitement);
  // Map entries stay in place, so a pointer from Chercher outlives the registration of other
  // numbers; registering the same number changes the entry it points to.
  FOrdres[aOrdreID] = std::move(o);
}

const TypeOrdreReseau* TRegistreOrdresReseau::Chercher(uint32_t aOrdreID) const {
  auto it = FOrdres.find(aOrdreID);
  return it == FOrdres.end() ? nullptr : &it->second;
}

Chaine TRegistreOrdresReseau::StrOrdreReseau(uint32_t aOrdreID) const {
  if (const TypeOrdreReseau* o = Chercher(aOrdreID)) return o->Nom;
  // Lower-case hexadecimal, as the traces and the other programs print
  // order numbers (the platform's "%x" prints upper case).
  Chaine r;
  // Tests after the first digit, so 0 gives "0" and not an empty text; 0x070003 gives "70003",
  // without leading zeros.
  do {
    r.insert(r.begin(), u"0123456789abcdef"[aOrdreID & 15]);
    aOrdreID >>= 4;
  } while (aOrdreID);
  return r;
}

void DefinirOrdresCommuns(TRegistreOrdresReseau& ARegistre, TypeTraitementOrdre ADemanderHost,
                          TypeTraitementOrdre AEnvoyerHost, TypeTraitementOrdre ADeconnexion) {
  ARegistre.DefinirOrdreReseau(CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", 0, 0, std::move(ADemanderHost));
  ARegistre.DefinirOrdreReseau(CM_ENVOYER_HOST, u"CM_ENVOYER_HOST", 33, 10240, std::move(AEnvoyerHost));
  ARegistre.DefinirOrdreReseau(CM_DECONNEXION, u"CM_DECONNEXION", 16, 16, std::move(ADeconnexion));
}

TTraceProtocole& TTraceProtocole::Instance() {
  static TTraceProtocole trace;
  return trace;
}

void TTraceProtocole::Ajouter(TypeTraceProtocole AEntree) {
  while (FEntrees.size() >= Capacite) FEntrees.pop_front();
  FEntrees.push_back(std::move(AEntree));
  // Comes after the append, so the callee already finds the new entry at the end.
  if (SurAjout) SurAjout();
}

TypeDistribution DistribuerOrdre(const TRegistreOrdresReseau& ARegistre, const plat::SocketAddress& AAdresse,
                                 const TypeTrameRecue& ATrame, bool& AContinuer) {
  // Set before the early returns: a dropped order does not stop reception.
  AContinuer = true;
  const TypeOrdreReseau* o = ATrame.OrdreID == 0 ? nullptr : ARegistre.Chercher(ATrame.OrdreID);
  if (!o || !o->TraitementOrdre) return TypeDistribution::Ecarte;
  const size_t taille = ATrame.Parametre.size();
  // Both bounds are included: for CM_DECONNEXION, 16 bytes pass while 15 or 17 do not.
  if (taille < o->TailleMin || taille > o->TailleMax) return TypeDistribution::HorsBornes;
  TypeTraceProtocole e;
  e.LaDate = plat::Now();
  e.OrdreID = o->OrdreID;
  e.OrdreStr = o->Nom;
  e.Adresse = AAdresse;
  e.IdentClient = ATrame.InfosEchange.IdentConnexion;
  // Recorded before the call, so an order whose handler refuses or raises is in the trace too.
  TTraceProtocole::Instance().Ajouter(std::move(e));
  try {
    AContinuer = o->TraitementOrdre(AAdresse, ATrame.InfosEchange, ATrame.OrdreID, ATrame.Parametre.data(),
                                    static_cast<uint32_t>(taille));
  } catch (const Exception&) {
    // Other exception types are not caught here and leave the reception loop.
    AContinuer = false;
  }
  return AContinuer ? TypeDistribution::Traite : TypeDistribution::Refuse;
}

size_t RecevoirTrames(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                      TClassCryptageClientServeur& ACrypteur, const TRegistreOrdresReseau& ARegistre,
                      const plat::SocketAddress& AAdresse, const std::function<bool()>& AActif,
                      const std::function<void(TypeTrameRecue&)>& APreparer, TypeLectureTrame* AFin) {
  size_t lues = 0;
  // Asked again before each frame, because the previous handler may have closed the link; an empty
  // AActif sets no condition.
  while (!AActif || AActif()) {
    TypeTrameRecue trame;
    const TypeLectureTrame lu = LireTrame(ABuffer, AReglage, ACrypteur, trame);
    if (AFin) *AFin = lu;
    if (lu != TypeLectureTrame::Trame) break;
    // Counts frames read, including those then dropped or refused.
    ++lues;
    if (APreparer) APreparer(trame);
    bool continuer = true;
    DistribuerOrdre(ARegistre, AAdresse, trame, continuer);
    if (!continuer) break;
  }
  return lues;
}
