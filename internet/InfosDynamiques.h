// The maker's news feed ("informations dynamiques"): its manager, the
// application-wide object registered under `IGestionInfosDynamiques`, holds
// the feed's status (0: inactive), sends the program's request in the
// background and is told who the connected user is.
//
// The request is kept for the feed's client; nothing is sent to any address
// unless one is configured.
#pragma once

#include <cstdint>

#include "app/crypto/Brouillage.h"
#include "app/system/Version.h"
#include "foundation/object/TObjetInterfacable.h"

// The news-feed request of the program.
struct TypeDemandeInfosDynamiques {
  Chaine Produit;
  Chaine Composant;
  Chaine IDLangue;
  Chaine PaysDistribution;
  bool Vs = false;
  TypeVersion Version{};
};

// The kinds of users a news item targets.
enum TypeCibleInfosDyn : uint8_t {
  CID_Tous = 0,
  CID_Professeur = 1,
  CID_Administrateur = 2,
  CID_DIZ = 3,
  CID_Consultant = 4,
  CID_Autre = 5,
};
using TypeEnsCibleInfosDyn = uint8_t;  // bit n is TypeCibleInfosDyn n
constexpr TypeEnsCibleInfosDyn EnsCible(TypeCibleInfosDyn c) { return static_cast<TypeEnsCibleInfosDyn>(1u << c); }

struct IGestionInfosDynamiques : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{EDC47E24-E551-47FE-AEDD-FD39FD8F4516}");
  virtual int32_t GetStatut() = 0;
  virtual void SetStatut(int32_t AStatut) = 0;
  // Sends the request in the background (nowhere without an address).
  virtual void EnvoyerDemande(const TypeDemandeInfosDynamiques& ADemande) = 0;
  virtual void ChangerUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) = 0;
};

class TGestionInfosDynamiques : public TObjetInterfacable, public virtual IGestionInfosDynamiques {
  ZV_INTERFACES(TObjetInterfacable, IGestionInfosDynamiques)
 public:
  TGestionInfosDynamiques() : TObjetInterfacable(true) {}

  int32_t GetStatut() override { return FStatut; }
  void SetStatut(int32_t AStatut) override { FStatut = AStatut; }
  void EnvoyerDemande(const TypeDemandeInfosDynamiques& ADemande) override;
  void ChangerUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) override;

  // What the manager was last asked to send, or told.
  const TypeDemandeInfosDynamiques& DerniereDemande() const { return FDemande; }
  TypeEnsCibleInfosDyn TypeUtilisateurs() const { return FTypeUsers; }

 private:
  int32_t FStatut = 0;
  TypeDemandeInfosDynamiques FDemande;
  TypeEnsCibleInfosDyn FTypeUsers = 0;
  TypeLoginCrypte FLogin{};
};

TRef<IGestionInfosDynamiques> GetGestionInfosDynamiques();

struct TInfosDynamiques {
  // The stored status of the feed (0 when none is stored).
  static int32_t LireStatut();
  static void EcrireStatut(int32_t AStatut);
};
