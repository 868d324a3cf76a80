// The services of the copies, in the product base, of the users and user
// groups of the user base: created with the number of their original (a
// number of the user base, not an article of the product base) and a name,
// renamed, and deleted only while nothing of the product base still names
// them (a cancellation "L'élement est déjà affecté" otherwise). Every
// operation runs in a transaction of its own.
//
// Both services are one shape (`TServiceCopieAdministre_`, over the copy
// table that the base's accessor gives); each says when its copy may go,
// and the user's deletion first takes away his course and resource
// protections and his entries among the recipients of reservation requests
// (services/ImplServiceZV_CopieUtilisateur.h).
//
// Thread contract: main thread.
#pragma once

#include <functional>

#include "model/services/ServiceZV_CopieGroupeUtilisateur.h"
#include "services/ServiceZV.h"

template <class I, class TTable, class R, TTable* (TBaseXiZV::*ATable)() const>
class TServiceCopieAdministre_ : public TServiceZV, public I {
  ZV_INTERFACES(TServiceZV, I)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t AOriginal, const Chaine& ANom, uint32_t& ANumeroCree) override {
    return DansTransaction([&]() -> TRef<IResultat> {
      R r{};
      Table()->InitialiserArticle(r);
      r.NoOriginal = AOriginal;
      r.Nom = ANom;
      VerifierClesEtrangeres(r);
      ANumeroCree = Table()->CreerCS(r);
      return nullptr;
    });
  }
  // The stored copy is read as it is (no check of default articles).
  TRef<IResultat> ModifierNom(uint32_t ANumero, const Chaine& ANom) override {
    return DansTransaction([&]() -> TRef<IResultat> {
      ModifierArticleSansVerification(Table(), ANumero, [&](R& r) { r.Nom = ANom; });
      return nullptr;
    });
  }
  TRef<IResultat> Supprimer(uint32_t ANumero) override {
    return DansTransaction([&]() -> TRef<IResultat> {
      TXi::VerifierReference(Table(), ANumero, false);
      if (!EstSupprimable(ANumero)) DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
      AvantSuppression(ANumero);
      Table()->DetruireCS(ANumero);
      return nullptr;
    });
  }
  // Checks nothing.
  void VerifierClesEtrangeres(const R& AArticle) {}

 protected:
  TTable* Table() const { return (BaseXiZV()->*ATable)(); }
  virtual bool EstSupprimable(uint32_t ANumero) = 0;
  virtual void AvantSuppression(uint32_t ANumero) {}
  // The name of the number parameter of ModifierNom and Supprimer.
  virtual const char16_t* NomParametreNumero() const = 0;
  void DefinirProxies() override {
    DeclarerProxyService<I>({
        Numeros(u"Creer", u"ANumeroCree", Table()),
        Numeros(u"ModifierNom", NomParametreNumero(), Table()),
        Numeros(u"Supprimer", NomParametreNumero(), Table()),
    });
  }
};

class TServiceCopieGroupeUtilisateur
    : public TServiceCopieAdministre_<IServiceCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur,
                                      TypeCopieGroupeUtilisateur, &TBaseXiZV::XiCopieGroupeUtilisateur> {
 public:
  using TServiceCopieAdministre_::TServiceCopieAdministre_;

 protected:
  // No user copy belongs to it.
  bool EstSupprimable(uint32_t ANumero) override;
  const char16_t* NomParametreNumero() const override { return u"ANumeroCopieGroupeUtilisateur"; }
};
