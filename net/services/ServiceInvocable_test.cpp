/*
 * Exercises the article checks, the nil transaction and the extension lookup on small local
 * classes. The table protects article 1, the base instantiates no tables, and the extension knows
 * one user.
 */
#include "net/services/ServiceInvocable.h"

#include <gtest/gtest.h>

#include "data/base/BaseXi.h"
#include "data/netbase/ResultatsBase.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"

namespace EssaiServicesBase {
struct TypeSalleService {
  uint32_t Ident;
  uint32_t Places;
};
// The offsets must follow the struct: two 4-byte fields, Ident at 0 and Places at 4, make the 8
// bytes.
ZV_ENREGISTREMENT_FIXE(TypeSalleService, 8, (Ident, 0, EstIdent()), (Places, 4))
// Article 1 is protected: neither modified nor deleted.
class TXiSalleService : public TXiClientServeur<TypeSalleService> {
 public:
  bool EstModifiable(uint32_t ANumero) override { return ANumero != 1; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != 1; }
};
}  // namespace EssaiServicesBase
ZV_TYPEINFO(EssaiServicesBase::TypeSalleService);

namespace {

using namespace EssaiServicesBase;

TEST(ServicesBase, AMissingArticleAndAProtectedOneAreRefusedBeforeAModificationOrADeletion) {
  auto* salles = Creer<TXiSalleService>();
  // The numbers are asserted because the checks below rely on them: 1 is protected, 2 is free and
  // 3 does not exist.
  for (uint32_t i : {1u, 2u}) ASSERT_EQ(salles->CreerArticle(TypeSalleService{i, 10 * i}), i);
  for (auto verifier : {&TServicesBase::VerifierSupprimable, &TServicesBase::VerifierModifiable}) {
    EXPECT_NO_THROW(verifier(salles, 2));
    // EstModifiable and EstSupprimable answer true for 0 and 3, since both differ from 1, so this
    // exception can only come from the existence check.
    EXPECT_THROW(verifier(salles, 0), EExceptionArticleInexistant);
    EXPECT_THROW(verifier(salles, 3), EExceptionArticleInexistant);
    try {
      verifier(salles, 1);
      FAIL() << "no exception";
    } catch (const EResultat& e) {
      auto* r = dynamic_cast<TResultatBaseArticleParDefaut*>(e.Resultat().get());
      // Stops the test before the next line would dereference a null pointer.
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->FTableXi, salles);
      EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  Liberer(salles);
}

TEST(ServicesBase, WithoutATransactionalSideNoTransactionIsMade) {
  class TBaseVide : public TBaseXi {
   public:
    TBaseVide() : TBaseXi(0) {}
    void InstancierTables() override {}
  };
  auto* base = Creer<TBaseVide>();
  TListeProxiesServicesInvocables liste;
  class TServiceVide : public TServicesBase {
   public:
    using TServicesBase::TServicesBase;
    void DefinirProxies() override {}
  };
  TRef<TServiceVide> service(Creer<TServiceVide>(&liste, base));
  // The base pointer is not null, so this nil comes from the base's own CreerTransaction and not
  // from the null test in TServicesBase.
  EXPECT_EQ(service->CreerTransaction(false), nullptr);
  EXPECT_EQ(service->CreerTransactionSimulation(), nullptr);
  // The service holds a raw pointer to the base, so it is released first. It declared no proxy,
  // hence the list keeps no reference to it.
  service = nullptr;
  Liberer(base);
}

class TUtilisateursConnusEssai : public TObjetInterfacable, public virtual IExtensionUtilisateursConnus {
  ZV_INTERFACES(TObjetInterfacable, IExtensionUtilisateursConnus)
 public:
  TUtilisateursConnusEssai() : TObjetInterfacable(true) {}
  bool UtilisateurConnu(uint32_t ANumero) override { return ANumero == 3; }
};

TEST(ExtensionUtilisateursConnus, NilUntilRegisteredThenTheRegisteredOne) {
  // Holds only while nothing else in the process has registered this extension, as the dictionary
  // is a singleton.
  EXPECT_EQ(GetExtensionUtilisateursConnus(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IExtensionUtilisateursConnus::IID,
                                                     TRef<IInterface>(Creer<TUtilisateursConnusEssai>()));
  TRef<IExtensionUtilisateursConnus> e = GetExtensionUtilisateursConnus();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->UtilisateurConnu(3));
  EXPECT_FALSE(e->UtilisateurConnu(4));
  e = nullptr;
  // Removes the registration so that later tests in the process find nil again.
  TSingletonDictionnaireExtensions::SupprimerExtension(IExtensionUtilisateursConnus::IID);
}

}  // namespace
