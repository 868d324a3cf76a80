/*
 * Checks the texts of the states at both ends of their range, and that GetMachineEtatClient
 * follows the extension registry. The registry is shared by the whole process, so each test that
 * registers a machine also removes it, and the first one expects to find none.
 */
#include "net/client/EtatsClient.h"

#include <gtest/gtest.h>

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/TObjetInterfacable.h"

namespace {

TEST(EtatsClient, ChaqueEtatASonTexte) {
  struct Cas {
    int Etat;
    const char16_t* Texte;
  };
  // Covers 0 and 30, the values just outside them, and 255, the largest a TypeEtatClient can
  // store.
  for (const Cas& c : {Cas{0, u"SuspendreRechercheControleur"}, Cas{EHC_PretPourChargerProfil, u"PretAChargerPlanning"},
                       Cas{9, u"DeconnecteDuServeur"}, Cas{EHC_Logue, u"Logue"}, Cas{30, u"EnEdition"},
                       Cas{31, u"? ? ? ? ? ? ?"}, Cas{-1, u"? ? ? ? ? ? ?"}, Cas{255, u"? ? ? ? ? ? ?"}})
    EXPECT_EQ(NomEtatClient(c.Etat), c.Texte) << c.Etat;
  EXPECT_EQ(EHC_PretPourChargerProfil, 8);
  EXPECT_EQ(EHC_EnEdition, 30);
}

TEST(EtatsClient, UneSuiteSEcritAvecDesTirets) {
  EXPECT_EQ(SuiteEtatsClientEnTexte({EHC_DeconnecteDuControleur, EHC_EnRechercheDuControleur, EHC_ControleurTrouve}),
            u"DeconnecteDuControleur - EnRechercheDuControleur - ControleurTrouve");
  EXPECT_EQ(SuiteEtatsClientEnTexte({}), u"");
}

// A machine that does nothing but report the state it was built with, which lets a test tell two
// of them apart.
class TMachineEssai : public TObjetInterfacable, public virtual IMachineEtatClient {
  ZV_INTERFACES(TObjetInterfacable, IMachineEtatClient)
 public:
  explicit TMachineEssai(TypeEtatClient AEtat = EHC_Logue) : TObjetInterfacable(true), FEtat(AEtat) {}
  TypeEtatClient GetEtatCourant() override { return FEtat; }
  void DemanderChangementEtat(TypeEtatClient) override {}
  int32_t ForcerChangementEtatClient() override { return 0; }
  bool FaireSelonEtat() override { return true; }

 private:
  TypeEtatClient FEtat;
};

TEST(EtatsClient, LaMachineEstCelleQueLApplicationAEnregistree) {
  EXPECT_FALSE(GetMachineEtatClient());
  EnregistrerExtension<IMachineEtatClient>(Creer<TMachineEssai>());
  ASSERT_TRUE(GetMachineEtatClient());
  EXPECT_EQ(GetMachineEtatClient()->GetEtatCourant(), EHC_Logue);
  // The lookup keeps a bare pointer between calls, so a removal that went unseen would leave it
  // pointing at a machine the registry no longer holds.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  EXPECT_FALSE(GetMachineEtatClient());
}

TEST(EtatsClient, LaMachineSuitLeRegistreQuiChange) {
  // The lookup is kept between calls: each change of the registry (a
  // replacement, an emptying, the end-of-program finalisation) is seen.
  EnregistrerExtension<IMachineEtatClient>(Creer<TMachineEssai>(EHC_Logue));
  EXPECT_EQ(GetMachineEtatClient()->GetEtatCourant(), EHC_Logue);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  EnregistrerExtension<IMachineEtatClient>(Creer<TMachineEssai>(EHC_EnEdition));
  // The states differ, so this detects a stale answer even if the second machine was allocated at
  // the address of the first.
  EXPECT_EQ(GetMachineEtatClient()->GetEtatCourant(), EHC_EnEdition);
  TSingletonDictionnaireExtensions::ViderExtensions();
  EXPECT_FALSE(GetMachineEtatClient());
  EnregistrerExtension<IMachineEtatClient>(Creer<TMachineEssai>(EHC_Logue));
  ASSERT_TRUE(GetMachineEtatClient());
  TSingletonDictionnaireExtensions::Finaliser();
  EXPECT_FALSE(GetMachineEtatClient());
}

}  // namespace
