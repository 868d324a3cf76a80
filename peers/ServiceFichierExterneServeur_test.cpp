/*
 * Exercises the server's external-file service through the proxy list and checks both what the
 * table records and what the folder holds. The fixture equips a product base beside a test folder,
 * so stored files can be counted and read back from disk. Calls go through
 * AccederServiceFichierExterne, as a user of the list would make them. Refusals are expected as an
 * EResultat raised, success as a nil result, and an operation not served as a returned error.
 */
#include "peers/ServiceFichierExterneServeur.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/system/testing/DossierDEssai.h"
#include "model/testing/BaseProduitEssai.h"
#include "services/ServiceZV.h"

namespace {

namespace fs = std::filesystem;

// The served base's external files, beside "<folder>/Lycee.ztv", with the
// service in the list as our data server registers it.
struct FichiersExternesServeur : ::testing::Test {
  FichiersExternesServeur() {
    EquiperFichiersExternesServeur(liste.get(), P.B.get(), dossier.Chemin("Lycee.ztv"));
  }
  // The service points to the base's table without owning it, so the list is emptied while the
  // base still exists.
  ~FichiersExternesServeur() override { liste->Vider(); }
  TXiFichierExterne* Table() const { return P.B->XiFichierExterne(); }
  // The stream is rewound after the write so that reading starts at the first byte. Detacher gives
  // up the local ownership, and the deleter passed with the pointer then frees the stream.
  static TFluxFichierServiceZV Flux(const std::string& AOctets) {
    TPossede<TFluxSerialisable> f = CreerPossede<TFluxSerialisable>();
    f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    f->SetPosition(0);
    return TFluxFichierServiceZV(f.Detacher(), [](TFluxSerialisable* x) { Liberer(x); });
  }
  static std::string Contenu(TFluxSerialisable& AFlux) {
    const TMemoryStream& m = AFlux;
    return std::string(reinterpret_cast<const char*>(m.Memory()), static_cast<size_t>(AFlux.GetSize()));
  }
  // Every file under the folder, the base's own aside.
  size_t NombreFichiers() const {
    size_t n = 0;
    // Directories do not count: a folder created by a refused call would leave the number
    // unchanged.
    for (const auto& e : fs::recursive_directory_iterator(plat::ToUtf8(dossier.Chemin())))
      if (e.is_regular_file()) ++n;
    return n;
  }

  // Members are destroyed in reverse order: the list, then the base its service refers to, then
  // the folder.
  TDossierDEssai dossier;
  TestZV::TBaseProduitEssai P;
  TPossede<TListeProxiesServicesInvocables> liste{Creer<TListeProxiesServicesInvocables>()};
};

TEST_F(FichiersExternesServeur, AFileAddedReadsBackByteForByte) {
  // The explicit length keeps the NUL after %PDF, where a plain C string would stop at 4 bytes.
  // The 14 bytes are the 13 spelled out plus the literal's closing NUL.
  std::string octets("%PDF\0\r\n\xff\x01 fin", 14);
  uint32_t numero = 0;
  EXPECT_EQ(AccederServiceFichierExterne(liste.get())->AjouterFichier(u"12\\Cours 1.pdf", 1, Flux(octets), numero),
            nullptr);
  ASSERT_NE(numero, 0u);
  TypeFichierExterne f{};
  ASSERT_TRUE(Table()->TryGet(numero, f));
  EXPECT_EQ(f.Genre, 1u);
  EXPECT_EQ(f.CheminRelatif, u"12\\Cours 1.pdf");
  EXPECT_EQ(f.Taille, 14);
  // An MD5 digest has 16 bytes, hence 32 characters in hexadecimal.
  EXPECT_EQ(f.Checksum.size(), 32u);
  EXPECT_EQ(Contenu(*Table()->GetStream(numero)), octets);
  EXPECT_TRUE(fs::is_regular_file(plat::ToUtf8(Table()->CheminComplet(numero))));
}

TEST_F(FichiersExternesServeur, APathLeavingItsFolderIsRefusedAndNothingIsMade) {
  // The second path goes down one folder and up two, so it ends outside although it starts inside.
  for (const char16_t* chemin : {u"..\\x.pdf", u"12\\..\\..\\x.pdf", u"/etc/x", u"C:\\x", u"\\\\srv\\x", u""}) {
    // Starting from 7 shows that the refused call itself sets the number to 0.
    uint32_t numero = 7;
    try {
      AccederServiceFichierExterne(liste.get())->AjouterFichier(chemin, 1, Flux("x"), numero);
      ADD_FAILURE() << plat::ToUtf8(chemin);
    } catch (const EResultat& e) {
      EXPECT_EQ(e.Resultat()->GetMessage(), u"Contexte d'appel incorrect") << plat::ToUtf8(chemin);
    }
    EXPECT_EQ(numero, 0u);
  }
  EXPECT_EQ(Table()->NombreArticles(), 0u);
  EXPECT_EQ(NombreFichiers(), 0u);
}

TEST_F(FichiersExternesServeur, ANilStreamAndAGenreWithoutFolderAreRefused) {
  uint32_t numero = 0;
  auto s = AccederServiceFichierExterne(liste.get());
  // Each call has a single wrong argument, here the stream and next the genre, so one refusal
  // cannot hide the other.
  EXPECT_THROW(s->AjouterFichier(u"a.pdf", 1, nullptr, numero), EResultat);
  EXPECT_THROW(s->AjouterFichier(u"a.pdf", 9, Flux("x"), numero), EResultat);
  EXPECT_EQ(Table()->NombreArticles(), 0u);
  EXPECT_EQ(NombreFichiers(), 0u);
}

TEST_F(FichiersExternesServeur, RenamedReplacedThenDeletedTheFileFollowsItsArticle) {
  auto s = AccederServiceFichierExterne(liste.get());
  uint32_t numero = 0;
  s->AjouterFichier(u"12\\a.pdf", 1, Flux("premier"), numero);
  // The full path follows the article, so the old one must be taken before the rename.
  const Chaine ancien = Table()->CheminComplet(numero);
  EXPECT_EQ(s->RenommerFichier(numero, u"12\\b.pdf"), nullptr);
  EXPECT_FALSE(fs::exists(plat::ToUtf8(ancien)));
  EXPECT_EQ(Table()->NomFichier(numero), u"b.pdf");
  EXPECT_EQ(s->ModifierContenuFichier(numero, Flux("second contenu"), false), nullptr);
  EXPECT_EQ(Contenu(*Table()->GetStream(numero)), "second contenu");
  EXPECT_THROW(s->RenommerFichier(numero, u"..\\b.pdf"), EResultat);
  EXPECT_EQ(Table()->NomFichier(numero), u"b.pdf");
  const Chaine chemin = Table()->CheminComplet(numero);
  EXPECT_EQ(s->SupprimerFichier(numero, true), nullptr);
  EXPECT_FALSE(Table()->Existe(numero));
  EXPECT_FALSE(fs::exists(plat::ToUtf8(chemin)));
}

TEST_F(FichiersExternesServeur, NoClientKindIsShownTheService) {
  EXPECT_EQ(liste->ProxyDeService(IServiceFichierExterne::IID)->GetVisibilite(), 0u);
  EXPECT_TRUE(liste->TableauProxies(KVisibiliteServicesZV).empty());
}

TEST_F(FichiersExternesServeur, TheTablesHooksAnswerNilAndTheOtherSlotsAClearError) {
  auto s = AccederServiceFichierExterne(liste.get());
  EXPECT_EQ(s->ApresChargementBase(), nullptr);
  EXPECT_EQ(s->ApresEcritureTable(), nullptr);
  EXPECT_EQ(s->ApresLectureTable(), nullptr);
  TRef<IResultat> r = s->ViderCacheFichiers();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"Opération non prise en charge par le serveur : IServiceFichierExterne.ViderCacheFichiers");
}

// A base kept in memory has no folder: nothing is written anywhere.
TEST(FichiersExternesServeurSansDossier, StoringAFileIsRefused) {
  TestZV::TBaseProduitEssai p;
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  EquiperFichiersExternesServeur(liste.get(), p.B.get(), Chaine());
  // The stream is empty but not nil, so the refusal cannot be the one for a nil stream.
  TPossede<TFluxSerialisable> f = CreerPossede<TFluxSerialisable>();
  TFluxFichierServiceZV flux(f.Detacher(), [](TFluxSerialisable* x) { Liberer(x); });
  uint32_t numero = 0;
  EXPECT_THROW(AccederServiceFichierExterne(liste.get())->AjouterFichier(u"1\\a.pdf", 1, flux, numero), EResultat);
  EXPECT_EQ(p.B->XiFichierExterne()->NombreArticles(), 0u);
  liste->Vider();
}

}  // namespace
