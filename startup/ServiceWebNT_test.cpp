/*
 * Checks the names and parameters built with and without a profile, and that the enciphered login
 * deciphers to its clear form.
 */
#include "startup/ServiceWebNT.h"

#include <gtest/gtest.h>

#include "app/crypto/CryptageInternet.h"
#include "app/translation/Traduction.h"

TEST(ServiceWebNT, NomsSansProfil) {
  const TypeNomsServiceNT n = NomsServiceNTServiceWeb();
  EXPECT_EQ(n.Identifiant, u"SVCWEBZV80Service");
  EXPECT_EQ(n.Titre, u"Service Web ZV80");
  EXPECT_EQ(n.Description, Traduction(u"ApplicationServiceWebServiceDescription"));
  EXPECT_FALSE(n.Description.empty());
  EXPECT_EQ(n.ParametresLigneDeCommande, u"");
}

TEST(ServiceWebNT, NomsAvecProfil) {
  const TypeNomsServiceNT n = NomsServiceNTServiceWeb(12, u"Paris", u"-P Paris", u"admin", u"s3cret");
  EXPECT_EQ(n.Identifiant, u"SVCWEBZV80Service12");
  EXPECT_EQ(n.Titre, u"Service Web ZV80 Paris");
  const Chaine debut = u" -P Paris -L ";
  // Stops the test on a wrong prefix, since what is cut off after it would then not be the
  // enciphered login.
  ASSERT_EQ(n.ParametresLigneDeCommande.substr(0, debut.size()), debut);
  const Chaine crypte = n.ParametresLigneDeCommande.substr(debut.size());
  EXPECT_EQ(n.ParametresLigneDeCommande.find(u"s3cret"), Chaine::npos);
  EXPECT_EQ(DechiffrerLoginService(crypte), u"5 admins3cret");
  // Text that was never enciphered gives an empty string.
  EXPECT_EQ(DechiffrerLoginService(u"pas chiffré"), u"");
}
