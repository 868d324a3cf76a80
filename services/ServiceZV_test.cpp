#include "services/ServiceZV.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <tuple>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "net/netbase/InstanciateurBase.h"
#include "net/orders/ClassesRecevables.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesEssai.h"

// A service with a check a caller could turn off and an argument that
// names the caller.
ZV_INTERFACE_SERVICE(IServiceImpositionEssai, "{5E1C7A20-93B4-4D8E-A6F1-2B0C9D7E4A31}",
                     (TRef<IResultat>, Ecrire, (uint32_t, ANumero), (uint32_t, AUtilisateur), (bool, ASansControle)))
ZV_DEFINIR_SERVICE(IServiceImpositionEssai)

namespace {

using namespace EssaiServicesZV;

// Notes what each call receives; a peer's calls get the check on and the
// current caller (ACourant), whatever they send.
class TServiceImpositionEssai : public TServiceZV, public IServiceImpositionEssai {
  ZV_INTERFACES(TServiceZV, IServiceImpositionEssai)
 public:
  TServiceImpositionEssai(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase, TNetBase* ANet)
      : TServiceZV(AListe, ABase, ANet) {}
  TRef<IResultat> Ecrire(uint32_t ANumero, uint32_t AUtilisateur, bool ASansControle) override {
    // The arguments are noted as they reach the object, after any replacement by the proxy, so
    // Recus shows what the implementation really gets.
    Recus.emplace_back(ANumero, AUtilisateur, ASansControle);
    return nullptr;
  }
  std::vector<std::tuple<uint32_t, uint32_t, bool>> Recus;
  // Static because the imposing lambda captures nothing. The test changes it between two calls.
  static inline uint32_t Courant = 0;

 protected:
  void DefinirProxies() override {
    // Both impositions are functions, not values, so the proxy can ask for the argument at each
    // call. That is how one declaration yields 12 for the first call and 13 for the second.
    DeclarerProxyService<IServiceImpositionEssai>({
        ArgumentImpose<bool>(u"Ecrire", u"ASansControle", [] { return false; }),
        ArgumentImpose<uint32_t>(u"Ecrire", u"AUtilisateur", [] { return Courant; }),
    });
  }
};

TEST(ServiceZVImpositions, APeersCallGetsTheImposedArgumentsAndAnInternalCallKeepsItsOwn) {
  TServicesEssai e;
  auto* service = e.Service<TServiceImpositionEssai>();
  // A second proxy of the same interface, standing for the peer's side. It carries no imposition
  // itself; those are on the proxy that the service declared in the list.
  TRef<TProxyGeneriqueServiceInvocable> distant = CreerProxyService<IServiceImpositionEssai>();
  // The invoker hands the bytes to the list's own proxy, where the impositions apply. It is given
  // no serialisation context, so numbers cross as they are.
  distant->SetInvocateur(TRef<IInvocateurService>(Creer<TInvocateurPair>(e.Liste.get())));
  TRef<IServiceImpositionEssai> pair = As<IServiceImpositionEssai>(distant);
  TServiceImpositionEssai::Courant = 12;
  EXPECT_EQ(pair->Ecrire(1, 99, true), nullptr);
  TServiceImpositionEssai::Courant = 13;
  EXPECT_EQ(pair->Ecrire(2, 0, false), nullptr);
  // Internal: through the list, the object itself.
  EXPECT_EQ(e.Liste->Service<IServiceImpositionEssai>()->Ecrire(3, 99, true), nullptr);
  using R = std::tuple<uint32_t, uint32_t, bool>;
  // Traced: (1, 99, true) from the peer arrives as (1, 12, false), (2, 0, false) as (2, 13,
  // false). The internal call (3, 99, true) bypasses the proxy and arrives as sent.
  EXPECT_EQ(service->Recus, (std::vector<R>{{1, 12, false}, {2, 13, false}, {3, 99, true}}));
  pair = nullptr;
}

TEST(ServiceZVImpositions, ADeclarationNamingNoInputAloneIsRefused) {
  // No service is needed here: the proxy knows its methods and parameters from the interface, and
  // that is enough to refuse a bad declaration.
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceTypologieCours>();
  const std::function<void(TConteneurParametre&)> rien = [](TConteneurParametre&) {};
  EXPECT_THROW(p->ImposerParametre(u"Creer", u"ANumeroCree", rien), Exception);  // also an output
  EXPECT_THROW(p->ImposerParametre(u"Creer", u"AAutre", rien), Exception);
  EXPECT_THROW(p->ImposerParametre(u"Absente", u"ANom", rien), Exception);
  // The control case: same method and same function, but a parameter that is purely an input, so
  // the refusals above come from the names given.
  EXPECT_NO_THROW(p->ImposerParametre(u"Creer", u"ANom", rien));
}
using VC = std::vector<uint32_t>;

// A service whose array operation runs AItem on each number, noting the
// numbers it is called with.
class TServiceTableauEssai : public TServiceZV {
 public:
  using TServiceZV::TServiceZV;
  TRef<IResultat> Tableau(const VC& ANumeros, TypeOptionOperationTableau AOption,
                          const std::function<TRef<IResultat>(uint32_t)>& AItem, bool AAutour = false) {
    // The lambda captures by reference, which is sound because the loop runs while this call
    // lasts. It notes the number before calling AItem, so an item that raises still appears in
    // Appels.
    return OperationTableau<TResultatBaseModificationTableauPartielle>(
        BaseXiZV()->XiTypologieCours(), ANumeros, AOption,
        [&](uint32_t n) {
          Appels.push_back(n);
          return AItem(n);
        },
        AAutour);
  }
  // Changes the duration of typology AAvant, then cascades into AArray.
  TRef<IResultat> AvecCascade(uint32_t ATypologie, const VC& ANumeros,
                              const std::function<TRef<IResultat>(const VC&, TypeOptionOperationTableau)>& AArray) {
    // The change comes before the cascade, so a cascade that raises has something to undo. The
    // body then returns nil whatever AArray answered.
    return DansTransaction([&]() -> TRef<IResultat> {
      ModifierArticleSansVerification(BaseXiZV()->XiTypologieCours(), ATypologie,
                                      [](TypeTypologieCours& t) { t.Duree = 99; });
      Cascader(ANumeros, AArray);
      return nullptr;
    });
  }
  // Despite the name, no article is created: the duration of ATypologie itself is changed. This
  // method opens no transaction, so undoing the change depends on one opened around it.
  void Dupliquer(uint32_t ATypologie, int32_t ADuree) {
    ModifierArticleSansVerification(BaseXiZV()->XiTypologieCours(), ATypologie,
                                    [&](TypeTypologieCours& t) { t.Duree = ADuree; });
  }
  VC Appels;

 protected:
  void DefinirProxies() override {}
};

// What one item answers, by number: 7 an error, 8 a cancellation that is an
// error, 9 a warning, 99 an exception that is not an Exception; any other nil.
TRef<IResultat> Item(uint32_t n) {
  if (n == 7) return NouvelleErreur(u"erreur 7");
  if (n == 8) return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatBaseAnnulationElementAffecteAAutreElement>()));
  if (n == 9) return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultat>()));
  if (n == 99) throw std::logic_error("pas une Exception");
  return nullptr;
}

// Gives null for nil or for another class of result, so the callers assert on it before reading
// the counts.
TResultatOperationTableau* Tableau(const TRef<IResultat>& r) { return dynamic_cast<TResultatOperationTableau*>(r.get()); }

class ServiceZV : public ::testing::Test {
 protected:
  // Declared before the service reference: members are destroyed in reverse order, so the service
  // is released while its environment still exists.
  TServicesEssai e;
  // It declares no proxy: this reference holds it.
  TRef<TServiceTableauEssai> s = TRef<TServiceTableauEssai>(e.Service<TServiceTableauEssai>());
};

TEST_F(ServiceZV, AnArrayOperationRecordsOneResultPerItemByItsOption) {
  struct Cas {
    VC numeros;
    TypeOptionOperationTableau option;
    // When set, the result to check is taken from the exception, not from the return value; leve
    // and rendu are not both true in any case below.
    bool leve;          // raises the array result
    bool rendu;         // hands a result out
    // A cancellation is recorded twice: number 8 is expected in echecs and in annulations.
    VC appels, echecs, annulations;
    // A child is expected for each item that answers a result, even a warning. So {9, 1} gives two
    // successes and one child.
    int succes, fils;
  };
  // With {1, 7, 3}, continuing calls all three items and counts two successes, while cancelling
  // stops after 7 with one success and raises. An empty array gives nil, except under
  // OOT_ContinuerSiErreurRetourSucces, which still hands out an array result.
  const Cas cas[] = {
      {{}, OOT_AnnulerSiErreur, false, false, {}, {}, {}, 0, 0},
      {{}, OOT_ContinuerSiErreur, false, false, {}, {}, {}, 0, 0},
      {{}, OOT_ContinuerSiErreurRetourSucces, false, true, {}, {}, {}, 0, 0},
      {{1, 7, 3}, OOT_ContinuerSiErreur, false, true, {1, 7, 3}, {7}, {}, 2, 1},
      {{1, 7, 3}, OOT_AnnulerSiErreur, true, false, {1, 7}, {7}, {}, 1, 1},
      {{1, 8, 3}, OOT_ContinuerSiErreur, false, true, {1, 8, 3}, {8}, {8}, 2, 1},
      {{1, 8, 3}, OOT_AnnulerSiErreur, true, false, {1, 8}, {8}, {8}, 1, 1},
      {{9, 1}, OOT_ContinuerSiErreur, false, true, {9, 1}, {}, {}, 2, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.numeros.size() << " items, option " << int(c.option));
    // The service is shared by the cases, so the numbers noted by the previous one must go first.
    s->Appels.clear();
    TRef<IResultat> r;
    try {
      r = s->Tableau(c.numeros, c.option, &Item);
      EXPECT_FALSE(c.leve);
    } catch (const EResultat& ex) {
      EXPECT_TRUE(c.leve);
      // The exception carries the array result, so raised and returned results go through the same
      // checks below.
      r = ex.Resultat();
      EXPECT_EQ(ex.Message(), u"Erreur(s) lors de la modification d'un tableau d'articles");
    }
    EXPECT_EQ(s->Appels, c.appels);
    if (!c.rendu && !c.leve) {
      EXPECT_FALSE(r);
      continue;
    }
    ASSERT_NE(Tableau(r), nullptr);
    EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
    EXPECT_EQ(Tableau(r)->Echecs().GetItems(), c.echecs);
    EXPECT_EQ(Tableau(r)->Annulations().GetItems(), c.annulations);
    EXPECT_EQ(Tableau(r)->NombreSucces(), c.succes);
    EXPECT_EQ(r->NombreFils(), c.fils);
    // The whole is an error as soon as one item failed; a warning alone or an empty array does not
    // make it one.
    EXPECT_EQ(r->GetEstUneErreur(), !c.echecs.empty());
  }
}

TEST_F(ServiceZV, AnExceptionThatIsNotAnExceptionLeavesTheLoopUnchanged) {
  // The option to continue covers failures expressed as results, not foreign exceptions: 99
  // escapes with its own type and 3 is not called.
  EXPECT_THROW(s->Tableau({1, 99, 3}, OOT_ContinuerSiErreur, &Item), std::logic_error);
  EXPECT_EQ(s->Appels, (VC{1, 99}));
}

TEST_F(ServiceZV, ACascadeThatRaisesLeavesTheWorkingCopyAsBefore) {
  const uint32_t t = e.Typologie(u"CM");
  const int32_t avant = e.Base()->XiTypologieCours()->GetArticleEx(t)->FContenu.Duree;
  EXPECT_THROW(s->AvecCascade(t, {5},
                              [](const VC&, TypeOptionOperationTableau AOption) -> TRef<IResultat> {
                                // The cascade receives the cancelling option although the caller
                                // chose none; the value comes from Cascader.
                                EXPECT_EQ(AOption, OOT_AnnulerSiErreur);
                                DeclencherResultat<TResultatBaseArticleProtege>();
                              }),
               EResultat);
  EXPECT_EQ(e.Base()->XiTypologieCours()->GetArticleEx(t)->FContenu.Duree, avant);
  // An empty array calls nothing; a result that is an error is dropped.
  bool appele = false;
  EXPECT_FALSE(s->AvecCascade(t, {}, [&](const VC&, TypeOptionOperationTableau) {
    appele = true;
    return TRef<IResultat>();
  }));
  EXPECT_FALSE(appele);
  EXPECT_FALSE(s->AvecCascade(t, {5}, [](const VC&, TypeOptionOperationTableau) { return NouvelleErreur(u"non"); }));
  EXPECT_EQ(e.Base()->XiTypologieCours()->GetArticleEx(t)->FContenu.Duree, 99);
}

TEST_F(ServiceZV, AnOuterRollbackUndoesAnInnerCommit) {
  auto* typologies = e.Service<TServiceTypologieCours>();
  // Opened before the service call, so the transaction of Creer is nested in it. The article is
  // visible after Creer, then gone once this outer one rolls back.
  TRef<ITransactionBase> t = e.Base()->CreerTransaction(false);
  ASSERT_TRUE(t);
  uint32_t n = 0;
  EXPECT_FALSE(static_cast<IServiceTypologieCours*>(typologies)->Creer(u"TD", n));
  EXPECT_NE(e.Base()->XiTypologieCours()->GetArticle(n), nullptr);
  t->Rollback();
  EXPECT_EQ(e.Base()->XiTypologieCours()->GetArticle(n), nullptr);
}

TEST_F(ServiceZV, ATransactionAroundTheLoopUndoesTheFirstItemsWhenTheThirdRaises) {
  const VC t{e.Typologie(u"A"), e.Typologie(u"B"), e.Typologie(u"C")};
  auto duree = [&](uint32_t n) { return e.Base()->XiTypologieCours()->GetArticleEx(n)->FContenu.Duree; };
  // Read from the first typology but compared with all three later, which relies on their starting
  // with the same duration.
  const int32_t avant = duree(t[0]);
  // Each item changes its typology, the third then fails.
  auto item = [&](uint32_t n) -> TRef<IResultat> {
    s->Dupliquer(n, 50);
    // Raises after its own change, so the test also shows that the failing item's change is
    // undone, not just those of earlier items.
    if (n == t[2]) DeclencherResultat<TResultatBaseArticleProtege>();
    return nullptr;
  };
  EXPECT_THROW(s->Tableau(t, OOT_AnnulerSiErreur, item, true), EResultat);
  for (uint32_t n : t) EXPECT_EQ(duree(n), avant);

  // Without it, under option 1: the failing item's own change is undone,
  // the others kept.
  TRef<IResultat> r = s->Tableau(t, OOT_ContinuerSiErreur, item);
  EXPECT_EQ(duree(t[0]), 50);
  EXPECT_EQ(duree(t[1]), 50);
  EXPECT_EQ(duree(t[2]), avant);
  ASSERT_NE(Tableau(r), nullptr);
  EXPECT_EQ(Tableau(r)->Echecs().GetItems(), (VC{t[2]}));
}

// A service whose declaration names a path its interface lacks.
class TServiceMalDeclare : public TServiceTypologieCours {
 public:
  using TServiceTypologieCours::TServiceTypologieCours;

 protected:
  // Replaces the parent's declarations without calling them. The method named exists; the path
  // inside it does not.
  void DefinirProxies() override {
    DeclarerProxyService<IServiceTypologieCours>(
        {Numeros(u"SupprimerTableau", u"ATableauInconnu.Elements", BaseXiZV()->XiTypologieCours())});
  }
};

TEST_F(ServiceZV, ADeclarationOfAPathTheInterfaceLacksRaisesWhenTheServiceIsMade) {
  try {
    e.Service<TServiceMalDeclare>();
    FAIL();
  } catch (const Exception& ex) {
    const std::string m = plat::ToUtf8(ex.Message());
    EXPECT_NE(m.find("SupprimerTableau"), std::string::npos) << m;
    EXPECT_NE(m.find("ATableauInconnu.Elements"), std::string::npos) << m;
  }
}

TEST_F(ServiceZV, TheServiceIsFoundThroughItsListAndItsNumbersAreDeclaredOnItsProxy) {
  auto* typologies = e.Service<TServiceTypologieCours>();
  // The cast selects the interface part of the object, so both sides compare the same kind of
  // pointer.
  EXPECT_EQ(AccederServiceTypologieCours(e.Liste.get()).get(), static_cast<IServiceTypologieCours*>(typologies));
  TRef<IProxyServiceInvocable> proxy = e.Liste->ProxyDeService(IServiceTypologieCours::IID);
  EXPECT_EQ(proxy->GetVisibilite(), 4u);
  auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
  ASSERT_NE(p, nullptr);
  TInfoParametreServiceInvocable* elements =
      p->ChercherInfoMethode(u"SupprimerTableau")->InfoParametreDeNom(u"ATableauTypologieCours.Elements");
  ASSERT_NE(elements, nullptr);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(elements->Serialisateur->Decrire().rfind(u"NumeroArticle(", 0), 0u) << plat::ToUtf8(elements->Serialisateur->Decrire());
  EXPECT_EQ(p->ChercherInfoMethode(u"Creer")->InfoParametreDeNom(u"ANumeroCree")->Serialisateur->Decrire(),
            elements->Serialisateur->Decrire());
}

TEST(ServiceZVDeclarations, NumbersOfAnArrayCrossAsIdentsAndComeBackAsTheReadingSidesNumbers) {
  TServicesEssai ecrivain, lecteur;
  // One typology of ident 500 on each side, under other numbers.
  auto typologie500 = [](TServicesEssai& AEssai) {
    TypeTypologieCours t{};
    AEssai.Base()->XiTypologieCours()->InitialiserArticle(t);
    t.Ident = 500;
    t.Nom = u"TD";
    return AEssai.Base()->XiTypologieCours()->CreerArticle(t);
  };
  const uint32_t b = typologie500(ecrivain);
  const uint32_t ident = 500;
  lecteur.Typologie(u"A");
  lecteur.Typologie(u"B");
  const uint32_t lu = typologie500(lecteur);
  // If both sides used the same number, the final comparison could not tell a translated number
  // from one copied as it is.
  ASSERT_NE(lu, b);
  // Each side's serialiser of the array, from its own service's proxy.
  auto serialisateur = [](TServicesEssai& AEssai) {
    // Making the service declares its proxy in the list, so this must come before the lookup.
    AEssai.Service<TServiceTypologieCours>();
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
        AEssai.Liste->ProxyDeService(IServiceTypologieCours::IID).get());
    return proxy->ChercherInfoMethode(u"SupprimerTableau")->InfoParametreDeNom(u"ATableauTypologieCours")->Serialisateur;
  };
  TRef<ISerialisateurParametre> tableau = serialisateur(ecrivain), tableauLu = serialisateur(lecteur);

  TMemoryStream flux;
  auto formatter = [&](TNetBase* ANet) {
    TPossede<TBinaryFormatter> f(CreerFormatterPair(&flux, false));
    // Each formatter is tied to one side's net base, through which idents and numbers are matched.
    // Writing with one and reading with the other is what forces the translation.
    f->SetContexte(TRef<IInterface>(static_cast<IContexteSerialisation*>(Creer<TContexteSerialisationNetBase>(ANet))));
    return f;
  };
  TConteneurParametre c;
  TTypeService<TCardinalDynArray>::Vers({b}, c);
  tableau->ConteneurVersFormateur(c, formatter(ecrivain.Net.get()).get());
  uint32_t octets[2] = {};
  // Two 32-bit words: the count of elements, 1, then the ident 500 in place of the writer's
  // number.
  ASSERT_EQ(flux.GetSize(), 8);
  std::memcpy(octets, flux.Memory(), 8);
  EXPECT_EQ(octets[0], 1u);
  EXPECT_EQ(octets[1], ident);
  // Writing left the position at the end; without going back, the reader would start after the
  // eight bytes.
  flux.SetPosition(0);
  TConteneurParametre relu;
  tableauLu->FormateurVersConteneur(relu, formatter(lecteur.Net.get()).get());
  TCardinalDynArray numeros;
  TTypeService<TCardinalDynArray>::Depuis(relu, numeros);
  EXPECT_EQ(numeros, (TCardinalDynArray{lu}));
}

}  // namespace
