// For tests of tables whose new articles belong to the connected user: a
// connected user of a chosen number in the user database, and the user-copy
// table that holds its copy.
#pragma once

#include "model/tables/TableZV_CopieUtilisateur.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

namespace TestZV {

class TUtilisateurConnecteNumero : public TGestionUtilisateurConnecte {
 public:
  explicit TUtilisateurConnecteNumero(uint32_t ANumero)
      : TGestionUtilisateurConnecte(TRef<IGestionBaseUtilisateurs>(), true), FNumero(ANumero) {}
  uint32_t GetNumero() override { return FNumero; }
  uint32_t FNumero;
};

// A user-copy table whose connected user is user ANumero; its copy, when
// ACopie, is created (ident 1) and is the table's only article.
struct TCopiesUtilisateurEssai {
  explicit TCopiesUtilisateurEssai(uint32_t ANumero = 5, bool ACopie = true)
      : Connecte(Creer<TUtilisateurConnecteNumero>(ANumero)), Table(Creer<TXiCopieUtilisateur>(Connecte)) {
    if (ACopie) Copie = Table->CreerCS({1, ANumero, u"Connecté", 0});
  }
  ~TCopiesUtilisateurEssai() { Liberer(Table); }
  TCopiesUtilisateurEssai(const TCopiesUtilisateurEssai&) = delete;
  TCopiesUtilisateurEssai& operator=(const TCopiesUtilisateurEssai&) = delete;
  TRef<IGestionUtilisateurConnecte> Connecte;
  TXiCopieUtilisateur* Table;
  uint32_t Copie = 0;
};

}  // namespace TestZV
