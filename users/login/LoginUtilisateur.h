// The login logic: a login and a password typed by the user are checked
// against the user database through the connected user, with three tries,
// and the accepted user becomes the connected user; the same entry confirms
// a password before an administrative command.
//
// The entry itself is a replaceable prompt (`IInvitationLogin`): the
// toolkit's dialog, or a script in the tests. Without a prompt nothing can
// be typed and every login is refused.
//
// The built-in accounts (the supervisor and the guest) log in without a
// password only when the option "autoriser_mdpDIZ_vide" allows it, so that
// an installation whose supervisor still has no password can be opened
// deliberately, not by anyone.
//
// Thread contract: main thread only.
#pragma once

#include "app/crypto/Brouillage.h"

enum TypeGenreLoginAdmin : uint8_t { GLA_DIZ, GLA_Admin, GLA_AdminPotentiel };

// What the prompt shows and what the user typed.
struct TypeSaisieLogin {
  Chaine Titre;
  Chaine Login;
  Chaine MotDePasse;  // empty when shown
  // The login cannot be edited; the password has the focus.
  bool UniquementPourMotDePasse = false;
};

class IInvitationLogin {
 public:
  // Shows the entry modally; true when the user validated it (OK).
  virtual bool Saisir(TypeSaisieLogin& ASaisie) = 0;
  virtual void AfficherMessage(const Chaine& AMessage) = 0;

 protected:
  ~IInvitationLogin() = default;
};
// Replaces the prompt (nullptr: none); answers the previous one.
IInvitationLogin* DefinirInvitationLogin(IInvitationLogin* AInvitation);

// The last login entered (the supervisor's at start).
TypeLoginCrypte DernierLoginSaisi();
void MemoriserDernierLoginSaisi(const TypeLoginCrypte& ALogin);

// The ident of the accepted user, 0 when cancelled or after three failed
// tries (each failure shows its message).
uint32_t LoginDialog(const Chaine& ATitre, const Chaine& AUserName, bool AIgnorerIdentProfilServeur,
                     bool AMemoriserDernierLoginSaisi, bool AUniquementPourMotDePasse, uint32_t& ANumeroUtilisateur);
bool LoginDialogAdministrateur(uint32_t AIdentProfilSrv, TypeGenreLoginAdmin AGenreAdmin,
                               bool AMemoriserDernierLoginSaisi, uint32_t& ANumeroUtilisateur);
