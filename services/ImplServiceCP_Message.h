// The layer that the message services (letters sent, and the SMS and
// letter templates) share with the maker's other products: a service over
// a working copy, made with the tables it works on, whose operations run
// in transactions of the base and whose array operations record for an
// item only a refusal that carries a result (`EResultat`); any other
// exception (a missing article) leaves the array operation at once.
//
// Thread contract: main thread.
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "services/ServiceZV.h"

// What the services that keep files beside the base share (documents,
// print formats, messages).
// An error result of the external-file service, raised; nil passes.
void VerifierResultatFichierExterne(const TRef<IResultat>& AResultat);
// The whole content of an external file of the working copy, as a stream
// that travels (TXiFichierExterne::GetStream's failures raised).
TFluxFichierServiceZV FluxFichierExterne(TXiFichierExterne* ATable, uint32_t ANumeroFichier);

class TServiceMessageCP : public TServicesBaseTransactionnel {
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

 protected:
  TRef<IResultat> DansTransaction(const std::function<TRef<IResultat>()>& AOperation) {
    return DansTransactionService(this, AOperation);
  }
  // The array operation of kind R over the numbers of ATable.
  template <class R>
  TRef<IResultat> OperationTableau(TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                   TypeOptionOperationTableau AOption,
                                   const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
    TRef<R> tableau(Creer<R>());
    return BouclerTableauService(this, tableau.get(), ATable, ANumeros, AOption, AOperation, false, true);
  }
  // The proxy of I with the declarations, registered with the visibility of
  // the product services.
  template <class I>
  void DeclarerProxyMessage(const std::vector<TDeclarationParametreService>& ADeclarations) {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    AppliquerDeclarations(p.get(), ADeclarations);
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteServicesZV);
  }
  // Modification of fields of a message table's article: it must be
  // modifiable when AVerifier says so, then it is read (a missing one
  // raises), changed by AChanger and written back.
  template <class T, class F>
  static TRef<IResultat> ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, F&& AChanger,
                                         bool AVerifier = true) {
    if (AVerifier) VerifierModifiable(ATable, ANumero);
    T r{};
    ATable->Get(ANumero, r);
    AChanger(r);
    ATable->ModifierCS(ANumero, r);
    return nullptr;
  }
  // The external-file service of the service's proxy list.
  TRef<IServiceFichierExterne> FichiersExternes() const { return AccederServiceFichierExterne(ListeProxies()); }

  // --- The messages that keep a file (letters sent, letter templates) ---

  // The server proxy of I, whose one method `RecupererStreamFichier` reads
  // a message's file: its number (parameter AParametre) declared in ATable,
  // the call allowed in consultation and in exclusive mode.
  template <class I>
  void DeclarerProxyServeurMessage(const char16_t* AParametre, TXiClientServeur_* ATable) {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    AppliquerDeclarations(p.get(), {Numeros(u"RecupererStreamFichier", AParametre, ATable)});
    p->DefinirAutorisationsSpeciales(u"RecupererStreamFichier", KAutoriseeEnConsultTemporaire | KAutoriseeEnModeExclusif);
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteServicesZV);
  }
  // The creation of a message with its file: an empty name or a nil stream
  // raises `TResultatBaseContexteIncorrect` before anything is stored; then
  // in one transaction the file is stored (genre AGenre, under the relative
  // path), its number set in AMessage, AVerifier checks the record and it
  // is created.
  template <class T>
  TRef<IResultat> CreerMessageAvecFichier(TXiClientServeur<T>* ATable, const Chaine& ANomFichier,
                                          const Chaine& ACheminRelatif, uint32_t AGenre,
                                          const TFluxFichierServiceZV& AStreamFichier, T& AMessage,
                                          const std::function<void(const T&)>& AVerifier, uint32_t& ANumeroCree) {
    if (ANomFichier.empty() || !AStreamFichier) DeclencherResultat<TResultatBaseContexteIncorrect>();
    return DansTransaction([&]() -> TRef<IResultat> {
      uint32_t fichier = 0;
      VerifierResultatFichierExterne(FichiersExternes()->AjouterFichier(ACheminRelatif, AGenre, AStreamFichier, fichier));
      AMessage.NumeroFichierExterne = fichier;
      AVerifier(AMessage);
      ANumeroCree = ATable->CreerCS(AMessage);
      return nullptr;
    });
  }
  // The deletion of a message with its file, in a transaction that commits
  // unless an exception leaves it: deletable, AAvant (the links undone), the
  // article, then its file.
  template <class T>
  TRef<IResultat> SupprimerMessageAvecFichier(TXiClientServeur<T>* ATable, uint32_t ANumero,
                                              const std::function<void()>& AAvant) {
    return DansTransaction([&]() -> TRef<IResultat> {
      VerifierSupprimable(ATable, ANumero);
      AAvant();
      T m{};
      ATable->Get(ANumero, m);
      ATable->DetruireCS(ANumero);
      VerifierResultatFichierExterne(FichiersExternes()->SupprimerFichier(m.NumeroFichierExterne, true));
      return nullptr;
    });
  }
  // The whole stored content of a message's file.
  template <class T>
  static TFluxFichierServiceZV FluxFichierMessage(TXiClientServeur<T>* ATable, TXiFichierExterne* AFichiers,
                                                  uint32_t ANumero) {
    T m{};
    ATable->Get(ANumero, m);
    return FluxFichierExterne(AFichiers, m.NumeroFichierExterne);
  }
  // The cascade into another service's array operation before a message
  // goes: nothing for no number, the operation goes on past its failing
  // items and its result is dropped; only an exception stops the caller.
  static void CascaderEnContinuant(
      const TCardinalDynArray& ANumeros,
      const std::function<TRef<IResultat>(const TCardinalDynArray&, TypeOptionOperationTableau)>& AOperationTableau) {
    if (!ANumeros.empty()) AOperationTableau(ANumeros, OOT_ContinuerSiErreur);
  }
};
