// The list of the process's net bases, numbered from 0.
//
// Each entry couples a Xi base with the net base that persists it, both
// owned by the list. Entry 0 is the main base (the working copy received
// from the data server). An entry is created on first request by the
// list's base instanciator and announced to the subscribers of the list's
// publisher (path: the event's name, "ELB_AjoutCreation"); freeing an entry
// announces "ELB_Suppression" first. The array only grows: a freed entry
// is left empty, and a number is never reused while its entry is assigned.
// The global tables updater, when set, is told of every creation and
// freeing (not of `Vider`).
//
//   ListeNetBases().SetInstanciateurBase(instanciateur);
//   TNetBase* principale = NetBaseCourante();   // creates entry 0
//
// Thread contract: main thread.
#pragma once

#include <vector>

#include "data/base/GlobalesTablesXi.h"
#include "data/xi/Publisher.h"
#include "foundation/object/Possede.h"
#include "net/netbase/InstanciateurBase.h"

struct TypeCoupleBaseXiNetBase {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

class TPublisherListeBases : public TPublisher {
 public:
  // One element: the event's name.
  static TypeCheminEvenement EvenementListeBases(TypeEvenementListeBase AEvt);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* ACouple);
  // False for a name that is no event of the list.
  static bool QuelEvenementListeBases(const Chaine& AMorceauEvt, TypeEvenementListeBase& AEvt);
};

class TListeNetBases : public TObject {
 public:
  TListeNetBases();
  ~TListeNetBases() override;

  void SetInstanciateurBase(const TRef<IInstanciateurBase>& AValeur) { FInstanciateurBase = AValeur; }
  const TRef<IInstanciateurBase>& InstanciateurBase() const { return FInstanciateurBase; }
  void SetMajGlobalesTablesXi(const TRef<IMajGlobalesTablesXi>& AValeur) { FMajGlobalesTablesXi = AValeur; }
  const TRef<IMajGlobalesTablesXi>& MajGlobalesTablesXi() const { return FMajGlobalesTablesXi; }
  TPublisherListeBases* Publisher() const { return FPublisher.get(); }
  // The instanciator's published base ("Aucune base n'est publiée" when
  // none, or without instanciator).
  TNetBase* NetBasePubliee() const;

  // The entry's net base, created by the instanciator when the entry has
  // none (nil without instanciator).
  TNetBase* GetNetBase(uint32_t ANumero);
  TNetBase* GetNetBase(uint32_t ANumero, IInstanciateurBase* AInstanciateurBase);
  // Nil beyond the array.
  TBaseXi* GetBaseXi(uint32_t ANumero) const;
  void FreeNetBase(uint32_t ANumero);
  // -1 for nil or a base not in the list.
  int32_t RangNetBase(const TNetBase* ANetBase) const;
  bool NetBaseAssignee(uint32_t ANumero) const;
  bool NetBaseChargee(uint32_t ANumero) const;
  bool NetBaseModifiee(uint32_t ANumero) const;
  // The file name and the folder of a loaded base; empty otherwise.
  Chaine NomFichierNetBase(uint32_t ANumero) const;
  Chaine RepertoireNetBase(uint32_t ANumero) const;
  // The first entry without a net base; the array's length when none.
  uint32_t RangLibre() const;
  uint32_t Nombre() const { return static_cast<uint32_t>(FCouplesBases.size()); }
  // Frees every entry's net base then Xi base, without notifications, and
  // empties the array.
  void Vider();

 private:
  // An entry: its Xi base and its net base, owned; the net base, declared
  // last, goes first.
  struct TypeEntree {
    TPossede<TBaseXi> BaseXi;
    TPossede<TNetBase> NetBase;
    TypeCoupleBaseXiNetBase Couple() const { return {NetBase.get(), BaseXi.get()}; }
  };
  // Frees the entry's net base, then its Xi base.
  static void LibererEntree(TypeEntree AEntree);

  std::vector<TypeEntree> FCouplesBases;
  TRef<IInstanciateurBase> FInstanciateurBase;
  TRef<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
  TPossede<TPublisherListeBases> FPublisher;
};

// The process-wide list (freed at the end of the program).
TListeNetBases& ListeNetBases();
TNetBase* NetBaseDeNumero(uint32_t ANumero);
// The entry of the current base number (0: nothing changes it).
TNetBase* NetBaseCourante();
void FreeNetBaseDeNumero(uint32_t ANumero);
bool NetBaseAssigneeDeNumero(uint32_t ANumero);
Chaine NomFichierNetBaseDeNumero(uint32_t ANumero);
Chaine RepertoireNetBaseDeNumero(uint32_t ANumero);
