/*
 * Holds the process's pairs of Xi base and net base in an array indexed by base number. Asking for
 * a number through GetNetBase creates the pair on demand with the instanciator, updates the Xi
 * globals, then notifies the publisher; FreeNetBase undoes this in an order that keeps both
 * objects alive until everyone has been told. The other look-ups never create anything. The free
 * functions at the end work on one shared list, made at its first use.
 */
#include "net/netbase/ListeNetBases.h"

#include "app/system/Fichiers.h"
#include "net/NiveauUniteReseau.h"
#include "platform/init/Unites.h"

namespace {

// Indexed by the event's value and searched back to it by position, so the order here must follow
// the enum.
constexpr const char16_t* KNomsEvenements[] = {u"ELB_AjoutCreation", u"ELB_AjoutManuel", u"ELB_Suppression"};

TPossede<TListeNetBases> GListeNetBases;

void LibererListeNetBases() { GListeNetBases.Remplacer(); }

}  // namespace

ZV_UNITE(ListeNetBases, KNiveauUniteReseau, nullptr, &LibererListeNetBases);

// --- Publisher ---

TypeCheminEvenement TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvt) {
  return {KNomsEvenements[AEvt]};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* ACouple) {
  Notifier(EvenementListeBases(AEvt), ACouple);
}

bool TPublisherListeBases::QuelEvenementListeBases(const Chaine& AMorceauEvt, TypeEvenementListeBase& AEvt) {
  // AEvt is left as it was when no name matches.
  for (uint8_t i = 0; i < std::size(KNomsEvenements); ++i)
    if (AMorceauEvt == KNomsEvenements[i]) {
      AEvt = static_cast<TypeEvenementListeBase>(i);
      return true;
    }
  return false;
}

// --- List ---

TListeNetBases::TListeNetBases() : FPublisher(Creer<TPublisherListeBases>()) {}

TListeNetBases::~TListeNetBases() {
  Vider();
  FPublisher.Remplacer();  // after the bases it told of their removal
}

TNetBase* TListeNetBases::NetBasePubliee() const {
  if (!FInstanciateurBase) throw Exception(SAucuneBasePubliee);
  return FInstanciateurBase->GetNetBasePubliee();
}

TNetBase* TListeNetBases::GetNetBase(uint32_t ANumero) { return GetNetBase(ANumero, FInstanciateurBase.get()); }

TNetBase* TListeNetBases::GetNetBase(uint32_t ANumero, IInstanciateurBase* AInstanciateurBase) {
  // The array grows even without an instanciator: asking an empty list for 3 leaves four entries,
  // all unassigned. The cast comes before the + 1 so that the sum is not made in 32 bits.
  if (FCouplesBases.size() <= ANumero) FCouplesBases.resize(static_cast<size_t>(ANumero) + 1);
  if (!FCouplesBases[ANumero].NetBase && AInstanciateurBase) {
    TBaseXi* xi = nullptr;
    TNetBase* net = nullptr;
    AInstanciateurBase->InstancierBase(static_cast<int32_t>(ANumero), xi, net);
    // The entry is indexed again at each step instead of held by reference, since a call that came
    // back into this list could resize the array.
    FCouplesBases[ANumero].BaseXi = TPossede<TBaseXi>(xi);
    FCouplesBases[ANumero].NetBase = TPossede<TNetBase>(net);
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ANumero, xi);
    // Sent once the entry is filled, so a subscriber asking for this number gets this base and not
    // a second creation. The couple is a local: its address is good only during the notification.
    TypeCoupleBaseXiNetBase couple = FCouplesBases[ANumero].Couple();
    FPublisher->NotifierEvenementListeBases(ELB_AjoutCreation, &couple);
  }
  return FCouplesBases[ANumero].NetBase.get();
}

TBaseXi* TListeNetBases::GetBaseXi(uint32_t ANumero) const {
  return ANumero < FCouplesBases.size() ? FCouplesBases[ANumero].BaseXi.get() : nullptr;
}

void TListeNetBases::FreeNetBase(uint32_t ANumero) {
  if (!NetBaseAssignee(ANumero)) return;
  // Globals and subscribers let go first, while both bases still exist.
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ANumero, nullptr);
  TypeCoupleBaseXiNetBase couple = FCouplesBases[ANumero].Couple();
  FPublisher->NotifierEvenementListeBases(ELB_Suppression, &couple);
  // The move into the by-value parameter empties the entry before either destructor runs, so a
  // look-up made meanwhile finds the number unassigned.
  LibererEntree(std::move(FCouplesBases[ANumero]));  // the entry is left empty
}

void TListeNetBases::LibererEntree(TypeEntree AEntree) {
  // Released by hand to fix the order, net base before Xi base, whatever the order of the members.
  AEntree.NetBase.Remplacer();
  AEntree.BaseXi.Remplacer();
}

int32_t TListeNetBases::RangNetBase(const TNetBase* ANetBase) const {
  if (!ANetBase) return -1;
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (FCouplesBases[i].NetBase.get() == ANetBase) return static_cast<int32_t>(i);
  return -1;
}

bool TListeNetBases::NetBaseAssignee(uint32_t ANumero) const {
  return ANumero < FCouplesBases.size() && FCouplesBases[ANumero].NetBase != nullptr;
}

bool TListeNetBases::NetBaseChargee(uint32_t ANumero) const {
  return NetBaseAssignee(ANumero) && FCouplesBases[ANumero].NetBase->EstChargee();
}

bool TListeNetBases::NetBaseModifiee(uint32_t ANumero) const {
  return NetBaseAssignee(ANumero) && FCouplesBases[ANumero].NetBase->GetSessionModifiee();
}

Chaine TListeNetBases::NomFichierNetBase(uint32_t ANumero) const {
  return NetBaseChargee(ANumero) ? ExtractFileName(FCouplesBases[ANumero].NetBase->NomBase()) : Chaine();
}

Chaine TListeNetBases::RepertoireNetBase(uint32_t ANumero) const {
  return NetBaseChargee(ANumero) ? ExtractFilePath(FCouplesBases[ANumero].NetBase->NomBase()) : Chaine();
}

uint32_t TListeNetBases::RangLibre() const {
  // Gaps are reused first: with 0 and 2 taken it answers 1; with 0 to 2 taken, 3, which GetNetBase
  // then grows to. Nothing is reserved.
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (!FCouplesBases[i].NetBase) return static_cast<uint32_t>(i);
  return static_cast<uint32_t>(FCouplesBases.size());
}

void TListeNetBases::Vider() {
  // The array is empty before the first entry goes; the entries go in its order.
  std::vector<TypeEntree> entrees;
  entrees.swap(FCouplesBases);
  for (TypeEntree& e : entrees) LibererEntree(std::move(e));
}

// --- Process-wide ---

TListeNetBases& ListeNetBases() {
  if (!GListeNetBases) GListeNetBases = CreerPossede<TListeNetBases>();
  return *GListeNetBases;
}

// Unlike NetBaseAssigneeDeNumero, this may create the base.
TNetBase* NetBaseDeNumero(uint32_t ANumero) { return ListeNetBases().GetNetBase(ANumero); }
TNetBase* NetBaseCourante() { return NetBaseDeNumero(0); }
void FreeNetBaseDeNumero(uint32_t ANumero) { ListeNetBases().FreeNetBase(ANumero); }
bool NetBaseAssigneeDeNumero(uint32_t ANumero) { return ListeNetBases().NetBaseAssignee(ANumero); }
Chaine NomFichierNetBaseDeNumero(uint32_t ANumero) { return ListeNetBases().NomFichierNetBase(ANumero); }
Chaine RepertoireNetBaseDeNumero(uint32_t ANumero) { return ListeNetBases().RepertoireNetBase(ANumero); }
