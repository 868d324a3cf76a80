// The stored forms of the user tables, declared from their records: the
// references travel by ident, a field left out of a stored form without
// being declared so does not compile (users/CMakeLists.txt compiles this
// file with ZV_CAS_ECHEC=1 and expects the message).
#include "users/netbase/NetEnregistrementsUtilisateurs.h"

#include <gtest/gtest.h>

#if defined(ZV_CAS_ECHEC) && ZV_CAS_ECHEC == 1
// The user's stored form without Email: "a field of TypeUtilisateur is
// neither in its form TypeNetUtilisateurSansEmail nor left out of it".
ZV_FORME(TypeNetUtilisateurSansEmail, TypeUtilisateur, (Synchronise), (Ident), (GenreUtilisateur), (NomUtilisateur),
         (LoginUtilisateur, Chaine, Traduit()), (MotDePasse, Chaine, Traduit()), (MDPModifiable), (AdminPotentiel),
         (IdentifiantLDAP))
#endif

TEST(NetEnregistrementsUtilisateurs, LesReferencesDesAffectationsSontStockeesParIdent) {
  constexpr const TypeNetAffectationUtilisateur* f = nullptr;
  static_assert(AttributsChampDeclares(f, "NumeroProfilServeur").ReferenceParIdent);
  static_assert(AttributsChampDeclares(f, "NumeroProfilServeur").TableReferencee == u"TXiProfilServeur");
  static_assert(AttributsChampDeclares(f, "NumeroUtilisateur").TableReferencee == u"TXiUtilisateur");
  static_assert(AttributsChampDeclares(f, "Ident").EstIdent);
  EXPECT_TRUE(TypeInfo<TypeNetAffectationUtilisateur>()->Champs[1].Attributs.ReferenceParIdent);
  EXPECT_EQ(TypeInfo<TypeNetAffectationUtilisateur>()->Champs[1].Nom, u"NumeroProfilServeur");
}
