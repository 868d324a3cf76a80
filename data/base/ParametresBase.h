// Base parameters: the blocks of named settings a base holds besides its
// tables (time grid, configuration, teacher statuses ...).
//
// A block has a name unique in its base, an optional persistence (the net
// side that saves the block and replays its changes on the other copies)
// and the base's publisher. A concrete block keeps its values in fields;
// each setter follows one pattern:
//
//   if (AValeur == FValeur) return;               // unchanged: nothing
//   VerifierTransaction();                        // the persistence saves the block
//   FValeur = AValeur;
//   if (!GestionLocale()) NetModifier(IDX_SET_VALEUR, {MakeCardinal(AValeur)}, false);
//
// and `TraiterCommandeModification` replays a change on the receiving copy
// by calling the same setter with the value read from the parameters.
// Parameter events have the path ["PARAMBASE", block, operation, parameter].
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <cstdint>
#include <vector>

#include "app/runtime/DictionnaireParametres.h"
#include "data/xi/Publisher.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/object/TObjetInterfacable.h"

using TTableauParametres = std::vector<TCustomParametre*>;

// The net side of a block (its net persistence).
struct IPersistanceParametresBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{3687E391-72A0-466A-B749-50A70439AAAD}");
  virtual void CheckInitTransaction() = 0;
  // The persistence takes the parameters over.
  virtual void NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool AFlag) = 0;
  virtual bool GestionLocale() = 0;
  virtual uint32_t GetRangBase() = 0;
  virtual Chaine GetNomFichier() = 0;
  virtual bool NetBaseEstChargee() = 0;
};

class TParametresBase;

// The publisher of parameter events (the base's publisher derives from it).
class TPublisherParametresBase : public TPublisherStd {
 public:
  bool NotificationsSuspendues() override { return false; }
  // "PARAMBASE", the block's name, then, unless the operation is generic,
  // its text and, when given, the parameter's name.
  static TypeCheminEvenement EvenementParametreBase(const TParametresBase* ABloc, TypeOperation AOperation,
                                                    const Chaine& ANomParametre);
  void NotifierParametreBase(const TParametresBase* ABloc, TypeOperation AOperation, void* AArgument,
                             const Chaine& ANomParametre);
  bool GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ABloc, TypeOperation AOperation,
                                      const Chaine& ANomParametre, const TypeCallbackNotification& ACallback);
};

class TParametresBase : public TObjetInterfacable {
 public:
  explicit TParametresBase(Chaine ANom, bool ADetacher = false);

  // Declares the parameter classes (DeclarerMetaInfoParametres) inside the
  // class registry's critical section.
  void AfterConstruction() override;

  // The classes of the parameters the blocks' setters hand over.
  static const std::vector<const TClasseObjetSerialisable*>& ClassesParametres();
  // The parameter classes that lists of this block's parameters hold:
  // the eight basic ones; concrete blocks may declare more.
  virtual void DeclarerMetaInfoParametres();
  // The block's default values.
  virtual void Initialiser() = 0;
  // Replays the change identified by the method index.
  virtual void TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) = 0;

  const Chaine& Nom() const { return FNom; }
  const TRef<IPersistanceParametresBase>& PersistanceParametresBase() const { return FPersistanceParametresBase; }
  void SetPersistanceParametresBase(const TRef<IPersistanceParametresBase>& AValeur) {
    FPersistanceParametresBase = AValeur;
  }
  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

  // The persistence saves the block for a rollback; nothing without one.
  void VerifierTransaction();
  // True without persistence.
  bool GestionLocale();
  // Hands the parameters to the persistence; without one they are freed.
  void NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool AFlag);

  // New parameters (owned by the caller) holding a value under a name.
  static TCustomParametre* MakeBoolean(bool AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeInteger(int32_t AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeCardinal(uint32_t AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeChaine(const Chaine& AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeReel(double AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeDateTime(TDateTime AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeInt64(int64_t AValeur, const Chaine& ANom = {});
  static TCustomParametre* MakeDomaine(const TypeDomaine& AValeur, const Chaine& ANom = {});

  // Stores the parameter at position ANombre and counts it, growing the
  // array by 10 slots when it is full.
  static void AddParametre(TTableauParametres& ATableau, TCustomParametre* AParametre, int32_t& ANombre);

  // Publishes a change of this block (nothing before it joins a base).
  void NotifierParametreBase(TypeOperation AOperation, void* AArgument, const Chaine& ANomParametre);

 private:
  Chaine FNom;
  TRef<IPersistanceParametresBase> FPersistanceParametresBase;
  TPublisherParametresBase* FPublisher = nullptr;
};
