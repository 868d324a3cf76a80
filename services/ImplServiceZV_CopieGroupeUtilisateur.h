// The services of the copies, in the product base, of the users and user
// groups of the user base: created with the number of their original (a
// number of the user base, not an article of the product base) and a name,
// renamed, and deleted only while nothing of the product base still names
// them (a cancellation "L'élement est déjà affecté" otherwise). Every
// operation runs in a transaction of its own.
//
// The two services share their shape (`TOperationsCopieAdministre`); the
// user's deletion first takes away his course and resource protections and
// his entries among the recipients of reservation requests.
//
// Thread contract: main thread.
#pragma once

#include <functional>

#include "model/services/ServiceZV_CopieGroupeUtilisateur.h"
#include "services/ServiceZV.h"

// The operations of a copy table T (records R), each in a transaction of
// the service.
template <class T, class R>
struct TOperationsCopieAdministre {
  static TRef<IResultat> Creer(TServiceZV* AService, T* ATable, uint32_t AOriginal, const Chaine& ANom,
                               uint32_t& ANumeroCree, const std::function<void(const R&)>& AVerifier) {
    return DansTransactionService(AService, [&]() -> TRef<IResultat> {
      R r{};
      ATable->InitialiserArticle(r);
      r.NoOriginal = AOriginal;
      r.Nom = ANom;
      AVerifier(r);
      ANumeroCree = ATable->CreerCS(r);
      return nullptr;
    });
  }
  static TRef<IResultat> ModifierNom(TServiceZV* AService, T* ATable, uint32_t ANumero, const Chaine& ANom) {
    return DansTransactionService(AService, [&]() -> TRef<IResultat> {
      R r{};
      ATable->Get(ANumero, r);
      r.Nom = ANom;
      ATable->ModifierCS(ANumero, r);
      return nullptr;
    });
  }
  // ASupprimable refused: the cancellation; then AAvant, then the copy is
  // destroyed.
  static TRef<IResultat> Supprimer(TServiceZV* AService, T* ATable, uint32_t ANumero, bool ASupprimable,
                                   const std::function<void()>& AAvant) {
    return DansTransactionService(AService, [&]() -> TRef<IResultat> {
      TXi::VerifierReference(ATable, ANumero, false);
      if (!ASupprimable) DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
      if (AAvant) AAvant();
      ATable->DetruireCS(ANumero);
      return nullptr;
    });
  }
};

class TServiceCopieGroupeUtilisateur : public TServiceZV, public IServiceCopieGroupeUtilisateur {
  ZV_INTERFACES(TServiceZV, IServiceCopieGroupeUtilisateur)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t AOriginal, const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const Chaine& ANom) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
  // Checks nothing.
  void VerifierClesEtrangeres(const TypeCopieGroupeUtilisateur& AArticle) {}

 protected:
  void DefinirProxies() override;

 private:
  using TOperations = TOperationsCopieAdministre<TXiCopieGroupeUtilisateur, TypeCopieGroupeUtilisateur>;
  TXiCopieGroupeUtilisateur* Table() const { return BaseXiZV()->XiCopieGroupeUtilisateur(); }
};
