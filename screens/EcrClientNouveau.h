// The main screen of the client: the connection with its login and
// password, the application lock and the connected user.
//
// This program runs without a desktop: the screen holds what the start-up,
// the state machine and the network data module read and write on it.
#pragma once

#include <cstdint>

#include "app/crypto/Brouillage.h"
#include "foundation/object/TObject.h"

class TEcranClientNouveau : public TObject {
 public:
  // The logins and the password start empty as kept (scrambled), not as
  // zero records: a zero record reads back as a login of noise, and the
  // identification key is computed from the kept form.
  TEcranClientNouveau() {
    ConvertirChaineEnLoginCrypte(Login, Chaine());
    ConvertirChaineEnMotDePasseCrypte(MotDePasse, Chaine());
    ConvertirChaineEnLoginCrypte(LoginEtendu, Chaine());
    ConvertirChaineEnLoginCrypte(FLoginUtilisateurConnecte, Chaine());
  }

  TypeLoginCrypte Login{};
  TypeMotDePasseCrypte MotDePasse{};
  TypeLoginCrypte LoginEtendu{};
  bool VerrouillageActif = false;
  bool ConnectionOk = false;

  // The number of the connected user (0 when none) and its login.
  uint32_t GetNumeroUtilisateurConnecte() const { return FNumeroUtilisateurConnecte; }
  void GetLoginUtilisateurConnecte(TypeLoginCrypte& ALogin) const { ALogin = FLoginUtilisateurConnecte; }
  // Given by the network data module once a user is logged in (0: none).
  void DefinirUtilisateurConnecte(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
    FNumeroUtilisateurConnecte = ANumero;
    FLoginUtilisateurConnecte = ALogin;
  }

 private:
  uint32_t FNumeroUtilisateurConnecte = 0;
  TypeLoginCrypte FLoginUtilisateurConnecte{};
};

// The process-wide main screen (nil outside the program's launch).
extern TEcranClientNouveau* EcranClientNouveau;
