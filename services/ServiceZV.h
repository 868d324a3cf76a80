// The frame of the product services.
//
// A product service implements one service interface over the working copy
// (`TBaseXiZV`) and its net base, and reaches the other services only
// through the proxy list it was made with (`ListeProxies()`), so that its
// cascades run in the same list as itself. It declares its proxy at the end
// of its construction (`DefinirProxies`), with the serialisers of the
// parameters that carry article numbers given as data:
//
//   void DefinirProxies() override {
//     DeclarerProxyService<IServiceTypologieCours>({
//         {u"Creer", u"ANumeroCree", Numeros(table)},
//         {u"SupprimerTableau", u"ATableauTypologieCours.Elements", Numeros(table)}});
//   }
//
// An argument that turns a check off or names the caller is imposed on the
// calls from a peer the same way (`ArgumentImpose`), internal calls keeping theirs.
//
// A declaration naming a method or a path that the interface lacks raises
// when the service is made, naming the method and the path.
//
// The operations share a few shapes, written once here: the creation of one
// article, the modification of some fields or of the whole record, the
// deletion in a transaction of its own, the array operation with one result
// per item (`OperationTableau`), and the cascade into another service's
// array operation (`Cascader`). A refusal is an exception carrying a
// result; a transaction opened by an operation ends with `CommitOuRollback`,
// which rolls back when the operation raises or its result is an error.
//
// Thread contract: main thread, as the working copy's.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/runtime/ResultatTableau.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ResultatBaseZV.h"
#include "net/netbase/NetBase.h"
#include "net/services/ProxyGenerique.h"

// The visibility with which every product service publishes its proxy: the
// client kind 4.
inline constexpr uint32_t KVisibiliteServicesZV = 4;

// How the numbers of one parameter cross the network.
struct TDeclarationParametreService {
  enum TypeGenre : uint8_t {
    dpNumero,          // a number, an out number or an array's "Elements": idents of the table
    dpArticle,         // a whole record of the table, in its stored form
    dpNumeroEtGenre,   // a number whose table the genre parameter chooses
    dpImpose,          // an input a call from a peer cannot choose: Valeur is put in its place
  };
  const char16_t* Methode;
  const char16_t* Chemin;
  TypeGenre Genre;
  TXiClientServeur_* Table = nullptr;
  const char16_t* ParametreGenre = nullptr;          // dpNumeroEtGenre
  std::vector<TXiClientServeur_*> TablesParGenre{};  // dpNumeroEtGenre: by genre value, nil for none
  std::function<void(TConteneurParametre&)> Valeur{};  // dpImpose
};
inline TDeclarationParametreService Numeros(const char16_t* AMethode, const char16_t* AChemin,
                                            TXiClientServeur_* ATable) {
  return {AMethode, AChemin, TDeclarationParametreService::dpNumero, ATable};
}
inline TDeclarationParametreService Article(const char16_t* AMethode, const char16_t* AChemin,
                                            TXiClientServeur_* ATable) {
  return {AMethode, AChemin, TDeclarationParametreService::dpArticle, ATable};
}
inline TDeclarationParametreService NumeroEtGenre(const char16_t* AMethode, const char16_t* AChemin,
                                                  const char16_t* AParametreGenre,
                                                  std::vector<TXiClientServeur_*> ATables) {
  return {AMethode, AChemin, TDeclarationParametreService::dpNumeroEtGenre, nullptr, AParametreGenre,
          std::move(ATables)};
}
// The parameter (an input of the method's own, by name) that a call from a
// peer cannot choose: it gets AValeur's answer, asked at each call (a fixed
// value, or the session's user during an invocation); the service's own
// callers keep theirs.
template <class T>
TDeclarationParametreService ArgumentImpose(const char16_t* AMethode, const char16_t* AParametre, std::function<T()> AValeur) {
  return {AMethode, AParametre, TDeclarationParametreService::dpImpose, nullptr, nullptr, {},
          [AValeur = std::move(AValeur)](TConteneurParametre& c) { TTypeService<T>::Vers(AValeur(), c); }};
}
// Applies the declarations to the proxy, in order.
void AppliquerDeclarations(TProxyGeneriqueServiceInvocable* AProxy,
                           const std::vector<TDeclarationParametreService>& ADeclarations);

// What every service over a working copy shares, whichever its layer.
// AOperation in an ordinary transaction of the service's base, ended by
// CommitOuRollback with its result (rolled back when it raises).
TRef<IResultat> DansTransactionService(TServicesBase* AService, const std::function<TRef<IResultat>()>& AOperation);
// The array loop: each item in a transaction of its own, its result or its
// exception recorded in ATableau under the option; ATransactionAutour:
// under OOT_AnnulerSiErreur, one transaction around the loop.
// AResultatsSeulement: only an exception that carries a result (EResultat)
// is recorded for its item; any other leaves the operation at once.
// AExceptionsSortantes: no exception is recorded, the first one leaves the
// operation (the items before it keep their effect), and an item is rolled
// back only when it raises, an error result keeping what it did.
TRef<IResultat> BouclerTableauService(TServicesBase* AService, TResultatOperationTableau* ATableau,
                                      TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                      TypeOptionOperationTableau AOption,
                                      const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                      bool ATransactionAutour, bool AResultatsSeulement,
                                      bool AExceptionsSortantes = false);

// The working copy's transaction that an operation opens and ends.
class TServiceZV : public TServicesBaseTransactionnel {
 public:
  TServiceZV(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV, TNetBase* ANetBase)
      : TServicesBaseTransactionnel(AListeProxies, ABaseXiZV), FBaseXiZV(ABaseXiZV), FNetBase(ANetBase) {}

  TBaseXiZV* BaseXiZV() const { return FBaseXiZV; }
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  // The proxy of I with the declarations, registered with the visibility
  // (4 unless said).
  template <class I>
  void DeclarerProxyService(const std::vector<TDeclarationParametreService>& ADeclarations,
                            uint32_t AVisibilite = KVisibiliteServicesZV) {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    AppliquerDeclarations(p.get(), ADeclarations);
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), AVisibilite);
  }

  // Runs AOperation in an ordinary transaction of the working copy, ended by
  // CommitOuRollback with its result (rolled back when it raises).
  TRef<IResultat> DansTransaction(const std::function<TRef<IResultat>()>& AOperation);

  // --- The shapes of the operations ---

  // Creation: the table's defaults (or the model article's fields when
  // ANumeroModele is not 0), changed by ARemplir, created; its number.
  template <class T, class F>
  static uint32_t CreerArticle(TXiClientServeur<T>* ATable, uint32_t ANumeroModele, F&& ARemplir) {
    T r{};
    if (ANumeroModele)
      ATable->Get(ANumeroModele, r);
    else
      ATable->InitialiserArticle(r);
    ARemplir(r);
    return ATable->CreerCS(r);
  }
  // Modification of fields: the article must be modifiable.
  template <class T, class F>
  static void ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, F&& AChanger) {
    VerifierModifiable(ATable, ANumero);
    ModifierArticleSansVerification(ATable, ANumero, AChanger);
  }
  // The same without the table's refusal of its default articles (a missing
  // article still raises).
  template <class T, class F>
  static void ModifierArticleSansVerification(TXiClientServeur<T>* ATable, uint32_t ANumero, F&& AChanger) {
    T r{};
    ATable->Get(ANumero, r);
    AChanger(r);
    ATable->ModifierCS(ANumero, r);
  }
  // Modification of the whole record: the stored Ident is kept.
  template <class T>
  static void ModifierArticleEntier(TXiClientServeur<T>* ATable, uint32_t ANumero, T& ARecord) {
    VerifierModifiable(ATable, ANumero);
    T stocke{};
    ATable->Get(ANumero, stocke);
    ARecord.Ident = stocke.Ident;
    ATable->ModifierCS(ANumero, ARecord);
  }
  // Deletion: the number must be an article (0 refused), ARefus raises the
  // operation's own refusals and runs its cascades, the article must be
  // deletable; then it is destroyed. AVecTransaction: all of it in a
  // transaction of its own.
  TRef<IResultat> SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero, const std::function<void()>& ARefus,
                                   bool AAvecTransaction = true);

  // --- Arrays: one result per item ---

  // The array operation of kind R (a TResultatOperationTableau) over the
  // numbers, its table ATable: AOperation is the single-item operation.
  // ATransactionAutour: under OOT_AnnulerSiErreur, one transaction around
  // the loop, so that an abort undoes the items already done.
  template <class R>
  TRef<IResultat> OperationTableau(TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                   TypeOptionOperationTableau AOption,
                                   const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                   bool ATransactionAutour = false) {
    TRef<R> tableau(Creer<R>());
    return BouclerTableau(tableau.get(), ATable, ANumeros, AOption, AOperation, ATransactionAutour);
  }
  // The same, where an item's exception is not recorded: the first one
  // leaves the operation as it is; an item that answers an error without
  // raising keeps what it did.
  template <class R>
  TRef<IResultat> OperationTableauExceptionsSortantes(TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                                      TypeOptionOperationTableau AOption,
                                                      const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
    TRef<R> tableau(Creer<R>());
    return BouclerTableauService(this, tableau.get(), ATable, ANumeros, AOption, AOperation, false, false, true);
  }
  // The cascade into another service's array operation: nothing for no
  // number; the result is dropped, only an exception stops the caller.
  static void Cascader(const TCardinalDynArray& ANumeros,
                       const std::function<TRef<IResultat>(const TCardinalDynArray&, TypeOptionOperationTableau)>&
                           AOperationTableau);

 private:
  TRef<IResultat> BouclerTableau(TResultatOperationTableau* ATableau, TXiClientServeur_* ATable,
                                 const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<TRef<IResultat>(uint32_t)>& AOperation, bool ATransactionAutour);

  TBaseXiZV* FBaseXiZV;
  TNetBase* FNetBase;
};

// --- The shared procedures over the current articles of the working copy ---
// Each works on the current-article buffer of one table that the business
// rules have just edited in place; every exception is swallowed.

// The course buffer becomes a new course, the cursor on it (on 0 when the
// creation failed).
void CreerCoursDepuisCourant(TServiceZV* AService);
void EnregistrerCoursCourant(TServiceZV* AService);
void EnregistrerRelationCoursCourante(TServiceZV* AService);
void DetruireRelationCoursCourante(TServiceZV* AService);
void EnregistrerDisponibiliteCoursCourante(TServiceZV* AService);
