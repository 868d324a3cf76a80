// The base of Xi tables: one whole in-memory database.
//
// A base holds its client/server tables (in the order they were added, each
// also found by its class), its base-parameter blocks, its query objects,
// the association of genre values to tables used by by-genre references,
// the service proxies that reach its services and the publisher through
// which every change is announced. A concrete base (the product's, the user
// base) fills it by overriding the instantiation operations, which run once
// construction is complete, in this order: parameter blocks, tables, genre
// associations, then every table declares its references (all tables and
// genres exist by then), then the query objects.
//
//   class TBaseExemple : public TBaseXi {
//     void InstancierTables() override { AjouterTable(FPays = Creer<TXiPays>()); ... }
//   };
//   auto* b = Creer<TBaseExemple>(0);   // Creer runs the instantiation
//
// The net base gives the base its transactional side and its proxies through
// `TSetupBaseXi`, and takes the transactional side back before it lets go.
//
// Thread contract: a base and its tables belong to one thread.
#pragma once

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/base/ParametresBase.h"
#include "data/netbase/TransactionBase.h"
#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Possede.h"

class TBaseXi;
// The service proxies of a base (built with the invocable services).
class TListeProxiesServicesInvocables;

// Base classes of the base's query objects and display queries.
class TRequetesXi : public TObject {};
class TRequetesVisu : public TRequetesXi {};

// The class of a table: its dynamic type.
using TClassXiCS = std::type_index;
inline TClassXiCS ClassTypeXiCS(const TXiClientServeur_* ATable) { return std::type_index(typeid(*ATable)); }

// The base's publisher: table events on ["XICS", class name, operation,
// article number], parameter events as its parent's. A notification is
// silent while the base is in simulation, and while nobody subscribed to a
// table event of that table nor without table.
class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  bool NotificationsSuspendues() override;
  // "XICS", then the table's class name when a table is given, the
  // operation's text unless generic without article, the article's number
  // unless 0.
  static TypeCheminEvenement EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                           uint32_t AArticle);
  bool AbonnerXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                   const TypeCallbackNotification& ACallback);
  bool DesabonnerXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                      const TypeCallbackNotification& ACallback);
  void NotifierXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument, uint32_t AArticle);
  // Live table subscriptions of a table (nullptr: those without table).
  int32_t NbAbonnements(const TXiClientServeur_* ATable) const;

 private:
  TBaseXi* FBaseXi;
  std::map<const TXiClientServeur_*, int32_t> FNbAbonnementsParTable;
};

// One requested transaction level per table of a base.
struct TypeTransactionBaseXi {
  std::vector<TypeTransactionXi> FTransactions;
};

class TBaseXi : public TObject {
 public:
  explicit TBaseXi(uint32_t ARangBase);
  ~TBaseXi() override;
  // Runs the instantiation operations.
  void AfterConstruction() override;

  void AjouterTable(TXiClientServeur_* ATable);
  void AjouterParametresBase(TParametresBase* AParametres);
  void AjouterRequete(TRequetesXi* ARequete);

  int32_t NombreTables() const { return static_cast<int32_t>(FListeTable.size()); }
  int32_t NombreParametresBase() const { return static_cast<int32_t>(FListeParametresBase.size()); }
  TXiClientServeur_* TableDuRang(int32_t APosition) const { return FListeTable.at(static_cast<size_t>(APosition)).get(); }
  TParametresBase* ParametresBaseDuRang(int32_t APosition) const {
    return FListeParametresBase.at(static_cast<size_t>(APosition)).get();
  }
  // The block of that name, nullptr when none.
  TParametresBase* ParametresBaseDeNom(const Chaine& ANom) const;
  // The table recorded for a class, nullptr when none.
  TXiClientServeur_* TableDeClasse(TClassXiCS AClasse) const;
  // The table whose class has that name (NomClasse: "TXiUtilisateur"), as
  // a record's reference attribute names it; nullptr when none.
  TXiClientServeur_* TableDeNom(std::u16string_view ANomClasse) const;
  template <class T>
  T* TableDeClasse() const {
    return static_cast<T*>(TableDeClasse(TClassXiCS(typeid(T))));
  }
  // The last table of the list whose class derives from T, nullptr when none.
  template <class T>
  T* TableDeriveeDe() const {
    for (auto it = FListeTable.rbegin(); it != FListeTable.rend(); ++it)
      if (auto* t = dynamic_cast<T*>(it->get())) return t;
    return nullptr;
  }
  // The tables in their order (the base keeps them).
  std::vector<TXiClientServeur_*> Tables() const;

  void Vider();
  TRef<ITransactionBase> CreerTransaction(bool APourSimulation);
  // False without transactional side.
  bool EnSimulation();

  // Objects registered by class (not owned).
  template <class T>
  void RegisterObject(T* AObjet) {
    FDictObjects[std::type_index(typeid(T))] = AObjet;
  }
  template <class T>
  T* GetObject() const {
    auto it = FDictObjects.find(std::type_index(typeid(T)));
    return it == FDictObjects.end() ? nullptr : static_cast<T*>(it->second);
  }

  uint32_t RangBase() const { return FRangBase; }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  const TRef<IBaseTrans>& BaseTrans() const { return FBaseTrans; }
  TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre.get(); }
  TPublisherBaseXi* Publisher() const { return FPublisher.get(); }

 protected:
  virtual void InstancierParametresBase() {}
  virtual void InstancierTables() = 0;
  virtual void InstancierInfoParGenre() {}
  virtual void InstancierRequetes() {}
  virtual void InstancierRequetesVisu() {}
  virtual void AffecterListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }
  // Every table receives the genre association, then declares its
  // references, in list order.
  void DeclarerReferencesDesTables();

 private:
  friend class TSetupBaseXi;
  TListeProxiesServicesInvocables* FListeProxies = nullptr;  // not owned
  std::map<std::type_index, TObject*> FDictObjects;
  uint32_t FRangBase;
  TRef<IBaseTrans> FBaseTrans;
  std::vector<TPossede<TParametresBase>> FListeParametresBase;
  std::vector<TPossede<TXiClientServeur_>> FListeTable;
  std::vector<TPossede<TRequetesXi>> FListeRequetes;
  std::map<TClassXiCS, TXiClientServeur_*> FAssociationClasseTable;
  // The class names of FListeTable, in its order (TableDeNom), made once a
  // table more is asked for.
  mutable std::vector<Chaine> FNomsTables;
  // The tables by class name, over FNomsTables' texts (every reference
  // translated in a load looks its table up by name).
  mutable std::unordered_map<std::u16string_view, TXiClientServeur_*> FTablesParNom;
  // The last names asked, by the address of their text (callers mostly pass
  // the same literals): a hit still compares the text.
  struct TypeNomRecent {
    const char16_t* Adresse = nullptr;
    std::u16string_view Nom;
    TXiClientServeur_* Table = nullptr;
  };
  mutable TypeNomRecent FNomsRecents[16];
  // Freed after the tables, the publisher first (reverse order).
  TPossede<TAssocParGenreValeurEtTable> FInfoParGenre;
  TPossede<TPublisherBaseXi> FPublisher;
};

// How the net side sets a base up.
class TSetupBaseXi {
 public:
  // Nil detaches.
  static void SetBaseTrans(TBaseXi* ABase, const TRef<IBaseTrans>& ABaseTrans) { ABase->FBaseTrans = ABaseTrans; }
  static void SetListeProxies(TBaseXi* ABase, TListeProxiesServicesInvocables* AListe) {
    if (AListe != ABase->FListeProxies) ABase->AffecterListeProxies(AListe);
  }
  // Every table of the base, in list order, gets one requested level.
  static TypeTransactionBaseXi InitTransaction(TBaseXi* ABase);
};
