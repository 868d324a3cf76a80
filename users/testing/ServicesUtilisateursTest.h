// The controller's user services for the tests: one local implementation
// of the four services that notes every call and, for the creations,
// creates the article in the given base as the controller's orders would.
#pragma once

#include <vector>

#include "users/base/BaseXiUtilisateurs.h"
#include "users/services/ServicesBaseUtilisateurs.h"

namespace TestUtilisateurs {

class TServicesUtilisateursTest : public TServiceInvocable,
                                  public IServiceUtilisateur,
                                  public IServiceGroupeUtilisateurs,
                                  public IServiceAffectationUtilisateur,
                                  public IServiceProfilServeur {
  ZV_INTERFACES(TServiceInvocable, IServiceUtilisateur, IServiceGroupeUtilisateurs, IServiceAffectationUtilisateur,
                IServiceProfilServeur)
 public:
  TServicesUtilisateursTest(TListeProxiesServicesInvocables* AListe, TBaseXiUtilisateurs* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  TRef<IResultat> CreerUtilisateur(const Chaine& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre,
                                   uint32_t& ANumero) override;
  TRef<IResultat> SupprimerUtilisateur(uint32_t ANumero) override;
  TRef<IResultat> CreerGroupe(TypeGenreAutorisation AAutorisations, const Chaine& ANom, const TOctetsDroits& ADroits,
                              uint32_t& ANumero) override;
  TRef<IResultat> RenommerGroupe(uint32_t ANumero, const Chaine& ANom) override;
  TRef<IResultat> ModifierDroits(uint32_t ANumero, const TOctetsDroits& ADroits) override;
  TRef<IResultat> ModifierAutorisations(uint32_t ANumero, TypeGenreAutorisation AAutorisations) override;
  TRef<IResultat> ModifierDeconnexionAutomatique(uint32_t ANumero, bool ADeconnexionAuto, uint32_t ADelai) override;
  TRef<IResultat> SupprimerGroupe(uint32_t ANumero) override;
  TRef<IResultat> CreerAffectation(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe,
                                   uint32_t& ANumero) override;
  TRef<IResultat> ModifierGroupeAffectation(uint32_t ANumero, uint32_t AGroupe) override;
  TRef<IResultat> SupprimerAffectation(uint32_t ANumero) override;
  TRef<IResultat> CreerProfil(const Chaine& ANom, const Chaine& APortTcpEcoute, uint32_t& ANumero) override;
  TRef<IResultat> SupprimerProfil(uint32_t ANumero) override;
#define ZV_RESERVE_TEST(M) \
  TRef<IResultat> M() override { return Noter(u## #M); }
  ZV_RESERVE_TEST(ReserveUtilisateur2) ZV_RESERVE_TEST(ReserveUtilisateur3) ZV_RESERVE_TEST(ReserveUtilisateur4)
  ZV_RESERVE_TEST(ReserveUtilisateur5) ZV_RESERVE_TEST(ReserveUtilisateur6) ZV_RESERVE_TEST(ReserveUtilisateur7)
  ZV_RESERVE_TEST(ReserveUtilisateur8) ZV_RESERVE_TEST(ReserveProfil2) ZV_RESERVE_TEST(ReserveProfil3)
  ZV_RESERVE_TEST(ReserveProfil4) ZV_RESERVE_TEST(ReserveProfil5) ZV_RESERVE_TEST(ReserveProfil6)
  ZV_RESERVE_TEST(ReserveProfil7) ZV_RESERVE_TEST(ReserveProfil8) ZV_RESERVE_TEST(ReserveProfil9)
#undef ZV_RESERVE_TEST

  // Every call, as "Operation arg arg ...".
  std::vector<Chaine> Appels;
  // The calls answer this error when set.
  bool Echouer = false;

 protected:
  void DefinirProxies() override;

 private:
  TRef<IResultat> Noter(const Chaine& AAppel);
  TBaseXiUtilisateurs* FBase;
};

// A proxy list holding the test services over ABase, given to ABase while
// it lives.
struct TProxiesUtilisateursTest {
  explicit TProxiesUtilisateursTest(TBaseXiUtilisateurs* ABase);
  ~TProxiesUtilisateursTest();
  TProxiesUtilisateursTest(const TProxiesUtilisateursTest&) = delete;
  TProxiesUtilisateursTest& operator=(const TProxiesUtilisateursTest&) = delete;
  TBaseXiUtilisateurs* Base;
  TListeProxiesServicesInvocables* Liste;
  TServicesUtilisateursTest* Services;  // held by the list's proxies
};

}  // namespace TestUtilisateurs
