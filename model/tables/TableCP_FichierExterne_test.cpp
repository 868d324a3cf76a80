/*
 * Exercises the external-file table against real files in a trial folder. The fixture gives the
 * table a small configuration of two genres, and its helper creates an article whose size and
 * digest are computed from a given text. A test writes the file separately, with the same text,
 * another one or not at all, then looks at what the table answers. Paths leaving their root,
 * symbolic links, locked files, genres outside the configuration and a table without configuration
 * are covered, then the file results themselves and their passage through the binary formatter.
 */
#include "model/tables/TableCP_FichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/crypto/CryptageInternet.h"
#include "app/system/testing/DossierDEssai.h"
#include "data/netbase/FichierReseau.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/types/Type_GestionFichiersExternes.h"
#include "net/orders/ClassesRecevables.h"

namespace {

using Numeros = std::vector<uint32_t>;

// Genre 1 under "<root>/Lettres", synchronised; genre 2 the root itself,
// to publish.
class TConfigurationEssai : public TConfigurationFichierExterne {
 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;
  void Initialiser(const Chaine& ANomBase) override {
    FRacine = ANomBase;
    // Emptied first, so initialising again does not add the two genres a second time.
    ViderGenres();
    AjouterGenre(Creer<TInfosGenreFichierExterne>(1, ANomBase, u"Lettres",
                                                   TypeOptionsGenreFichierExterne{OGFEX_ASynchroniser}));
    AjouterGenre(Creer<TInfosGenreFichierExterne>(2, ANomBase, u"", TypeOptionsGenreFichierExterne{OGFEX_APublier}));
  }
  Chaine GetRacineRepertoireTransaction() override { return FRacine; }

 private:
  Chaine FRacine;
};

// Returns a new configuration per call; the table asks for one on first use and after a reset.
class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  TRef<IConfigurationFichierExterne> Instancier() override {
    return TRef<IConfigurationFichierExterne>(Creer<TConfigurationEssai>(FBaseXi));
  }
};

struct FichiersExternes : ::testing::Test {
  TDossierDEssai dossier;
  TXiFichierExterne* t = ::Creer<TXiFichierExterne>();
  FichiersExternes() {
    // The instanciator must be set before the reset, which would otherwise find nothing to
    // initialise and leave the table without genres.
    t->SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurEssai>()));
    t->ResetConfiguration(Racine());
  }
  ~FichiersExternes() override { Liberer(t); }
  Chaine Racine() const { return dossier.Chemin("base"); }
  // An article whose size and digest are those of AContenu.
  uint32_t Nouveau(uint32_t AGenre, const Chaine& AChemin, const std::string& AContenu) {
    // Creates the article and no file, so that a test can make the two disagree. The result is 0
    // when the table refuses the article.
    return t->CreerCS({++ident, AGenre, AChemin, static_cast<int64_t>(AContenu.size()),
                       TCryptageInternet::HashageMd5AnsiString(AContenu)});
  }
  // Incremented before use: the first article gets 1, and a refused creation uses up its number
  // too.
  uint32_t ident = 0;
};

// Turns the outcome of GetStream into a code to compare. AMessage is written when a file result
// was raised and left alone on success.
TypeCompteRenduActionFichierExterne CompteRenduDeGetStream(TXiFichierExterne* t, uint32_t ANumero,
                                                           Chaine* AMessage = nullptr) {
  try {
    t->GetStream(ANumero);
  } catch (const EResultat& e) {
    TRef<IResultatFichierExterne> r = CompteRenduExceptionFichierExterne(e);
    if (!r) return CRFEX_OK;
    if (AMessage) *AMessage = e.Message();
    return r->GetCompteRendu();
  }
  return CRFEX_OK;
}

TEST_F(FichiersExternes, UnFichierSynchroneSeLitEnEntier) {
  dossier.Ecrire("base/Lettres/2024/modele.doc", "contenu de la lettre");
  const uint32_t n = Nouveau(1, u"2024\\modele.doc", "contenu de la lettre");
  // One stored path in its three forms: on disk with "/", as stored with "\", and prefixed with
  // the sub-folder of the genre.
  EXPECT_EQ(t->CheminComplet(n), Racine() + u"/Lettres/2024/modele.doc");
  EXPECT_EQ(t->CheminRelatif(n, false), u"2024\\modele.doc");
  EXPECT_EQ(t->CheminRelatif(n, true), u"Lettres\\2024\\modele.doc");
  EXPECT_EQ(t->NomFichier(n), u"modele.doc");
  // "contenu de la lettre" is 20 bytes long.
  EXPECT_EQ(t->TailleFichierSurDisque(n), 20);
  TPossede<TFluxSerialisable> flux = t->GetStream(n);
  // The copy leaves the stream at its end, so 0 shows that it was rewound for the reader.
  EXPECT_EQ(flux->GetPosition(), 0);
  EXPECT_EQ(flux->Octets(), "contenu de la lettre");
  bool synchrone = false;
  EXPECT_TRUE(t->FichierSynchroneBase(n, synchrone));
  EXPECT_TRUE(synchrone);
}

TEST_F(FichiersExternes, UnContenuChangeAMemeTailleEstDesynchronise) {
  dossier.Ecrire("base/Lettres/a.txt", "abcd");
  // Both texts are 4 bytes long, so the size agrees and the digest alone betrays the change.
  const uint32_t n = Nouveau(1, u"a.txt", "wxyz");
  Chaine message;
  EXPECT_EQ(CompteRenduDeGetStream(t, n, &message), CRFEX_FichierDesynchroniseBase);
  EXPECT_EQ(message, u"Le fichier physique est desynchronisé des informations de la base");
  // Starts at True, so the False below must come from the call.
  bool synchrone = true;
  EXPECT_TRUE(t->FichierSynchroneBase(n, synchrone));
  EXPECT_FALSE(synchrone);
}

TEST_F(FichiersExternes, AbsentVerrouilleOuSansArticle) {
  dossier.Ecrire("base/Lettres/ouvert.txt", "x");
  const uint32_t absent = Nouveau(1, u"absent.txt", "x"), ouvert = Nouveau(1, u"ouvert.txt", "x");
  // Held open for writing until the test ends; this is what makes the shared reading of ouvert.txt
  // fail in GetStream and in FichierSynchroneBase.
  TFluxFichierReseau ecrivain(dossier.Octets("base/Lettres/ouvert.txt"), GOF_LectureEcriture);
  const struct {
    uint32_t Numero;
    TypeCompteRenduActionFichierExterne CompteRendu;
    const char16_t* Message;
  } cas[] = {
      {absent, CRFEX_FichierInexistant, u"Le fichier externe n'existe pas dans la base"},
      {ouvert, CRFEX_FichierVerrouille, u"Le fichier externe est utilisé par un autre processus"},
      {99, CRFEX_ArticleInexistant, u"L'article n'existe pas dans la base"},
  };
  for (const auto& c : cas) {
    Chaine message;
    // The number 99 belongs to no article, so its case stops before a path is computed.
    EXPECT_EQ(CompteRenduDeGetStream(t, c.Numero, &message), c.CompteRendu) << c.Numero;
    EXPECT_EQ(message, c.Message);
  }
  // Missing: synchronous answered, not in step; held for writing: no answer.
  bool synchrone = true;
  EXPECT_TRUE(t->FichierSynchroneBase(absent, synchrone));
  EXPECT_FALSE(synchrone);
  // synchrone is False from the call on the missing file, so the True checked next was set by this
  // one.
  EXPECT_FALSE(t->FichierSynchroneBase(ouvert, synchrone));
  EXPECT_TRUE(synchrone);
}

TEST_F(FichiersExternes, UnCheminParGenre) {
  const uint32_t a = Nouveau(1, u"doc.txt", "x");
  EXPECT_NE(a, 0u);
  // The index on genre and path is unique, and a creation that breaks it answers 0.
  EXPECT_EQ(Nouveau(1, u"doc.txt", "y"), 0u);
  EXPECT_EQ(Nouveau(1, u"DOC.TXT", "y"), 0u);  // the index ignores case
  // The genre is part of the key, so the same path is accepted under another one.
  const uint32_t b = Nouveau(2, u"doc.txt", "x");
  EXPECT_NE(b, 0u);
  // Starts at 7 to show that a failed search resets it to 0.
  uint32_t numero = 7;
  EXPECT_TRUE(t->FichierExisteDejaEnBase(1, u"Doc.txt"));
  EXPECT_FALSE(t->FichierExisteDejaEnBase(1, u"Doc.txt", numero));  // not exactly that path
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(t->FichierExisteDejaEnBase(2, u"doc.txt", numero));
  EXPECT_EQ(numero, b);
  EXPECT_EQ(t->NumeroArticleDeGenreEtCheminRelatif(1, u"doc.txt"), a);
  // No article was created in genre 3.
  EXPECT_FALSE(t->FichierExisteDejaEnBase(3, u"doc.txt"));
}

TEST_F(FichiersExternes, ModifieEtRenomme) {
  const uint32_t n = t->CreerCS({1, 1, u"Dossier\\Lettre.doc", 10, u"AAAA"});
  // Compared with the recorded size 10 and digest AAAA. The same pair is no change; a size of 0 or
  // an empty digest is not one either, even when it differs; a new digest at size 10 is enough.
  // The path "x" given below plays no part in this answer.
  const struct {
    int64_t Taille;
    const char16_t* Checksum;
    bool Modifie;
  } cas[] = {
      {10, u"AAAA", false}, {0, u"BBBB", false}, {0, u"", false},
      {12, u"", false},     {12, u"BBBB", true}, {10, u"BBBB", true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(t->LeFichierPhysiqueExterneAEteModifie(n, {1, 1, u"x", c.Taille, c.Checksum}), c.Modifie) << c.Taille;
  EXPECT_TRUE(t->LeFichierPhysiqueExterneAEteModifie(99, {}));
  // Differs from the recorded path by case alone, so it is no renaming.
  EXPECT_FALSE(t->LeFichierPhysiqueExterneAEteRenomme(n, {1, 1, u"DOSSIER\\lettre.DOC", 10, u"AAAA"}));
  EXPECT_TRUE(t->LeFichierPhysiqueExterneAEteRenomme(n, {1, 1, u"Dossier\\Lettre2.doc", 10, u"AAAA"}));
  EXPECT_FALSE(t->LeFichierPhysiqueExterneAEteRenomme(99, {1, 1, u"autre", 0, u""}));
}

TEST_F(FichiersExternes, UnCheminQuiSortDeSaRacineNeDesigneAucunFichier) {
  // Files where each path would lead, were it joined as it stands.
  dossier.Ecrire("base/x", "x");
  // Where the disk accepts "C:" as an ordinary folder name, "C:\x" joined under the root would
  // reach this file.
  dossier.Ecrire("base/Lettres/C:/x", "x");
  for (const char16_t* chemin : {u"..\\x", u"../x", u"Sous\\..\\..\\x", u"/x", u"\\x", u"C:\\x", u"C:x",
                                 u"\\\\srv\\x", u"//srv/x", u""}) {
    const uint32_t n = Nouveau(1, chemin, "x");
    // The table stores such paths without complaint; they are refused when read. As texts they all
    // differ, "..\x" and "../x" included, so the unique index accepts each of them.
    ASSERT_NE(n, 0u) << plat::ToUtf8(chemin);
    EXPECT_EQ(t->CheminComplet(n), u"") << plat::ToUtf8(chemin);
    // The article has the size and digest of "x", so a path let through to one of the files above
    // would give CRFEX_OK instead.
    EXPECT_EQ(CompteRenduDeGetStream(t, n), CRFEX_FichierInexistant) << plat::ToUtf8(chemin);
    EXPECT_EQ(t->TailleFichierSurDisque(n), 0);
    bool synchrone = true;
    EXPECT_TRUE(t->FichierSynchroneBase(n, synchrone));
    EXPECT_FALSE(synchrone);
    // The stored text is kept as it was.
    EXPECT_EQ(t->CheminRelatif(n, false), chemin);
  }
  // Names that only look like those stay ordinary files.
  dossier.Ecrire("base/Lettres/..x", "y");
  // The segment merely begins with two dots; ".." is refused as a whole segment.
  EXPECT_EQ(t->CheminComplet(Nouveau(1, u"..x", "y")), Racine() + u"/Lettres/..x");
}

// The function compares texts without touching the disk, so these folders need not exist.
TEST(FichiersExternesChemins, MakeCheminRelatif) {
  const struct {
    const char16_t *Complet, *Racine, *Relatif;
  } cas[] = {
      {u"/srv/base/Lettres/a.doc", u"/srv/base", u"Lettres/a.doc"},
      {u"/srv/base/Lettres/a.doc", u"/srv/base/", u"Lettres/a.doc"},
      {u"/srv/autre/a.doc", u"/srv/base", u""},
      {u"/srv/basement/a.doc", u"/srv/base", u""},
      {u"/srv/base", u"/srv/base", u""},
      {u"a.doc", u"", u""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif(c.Complet, c.Racine), c.Relatif) << plat::ToUtf8(c.Complet);
}

TEST_F(FichiersExternes, ObsoletesEtParcoursSansLiens) {
  dossier.Ecrire("base/Lettres/present.doc", "p");
  dossier.Ecrire("base/Lettres/sous/profond.doc", "p");
  dossier.Ecrire("dehors/secret.doc", "s");
  dossier.Ecrire("dehors/fichier.doc", "s");
  // One link leads to a folder and the other to a file, both outside the root, so the two branches
  // of the walk are tried.
  std::filesystem::create_directory_symlink(dossier.Octets("dehors"), dossier.Octets("base/Lettres/lien"));
  std::filesystem::create_symlink(dossier.Octets("dehors/fichier.doc"), dossier.Octets("base/Lettres/lien.doc"));
  const uint32_t absent = Nouveau(1, u"absent.doc", "p");
  const uint32_t present = Nouveau(1, u"present.doc", "p");
  const uint32_t profond = Nouveau(1, u"sous\\profond.doc", "p");
  // The path passes through the linked folder, although the file exists behind it.
  const uint32_t parLien = Nouveau(1, u"lien\\secret.doc", "s");
  const uint32_t lienFichier = Nouveau(1, u"lien.doc", "s");
  // Joined as it stands this would lead back to present.doc, which exists; it is obsolete because
  // of its ".." segment.
  const uint32_t sortant = Nouveau(1, u"..\\Lettres\\present.doc", "p");
  const Chaine racine = t->GetRepertoireRacinePourGenre(1);
  // present.doc is asked for twice and returned once; the order is that of the request, and the
  // two paths relying on links are left out.
  EXPECT_EQ(TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(
                {u"lien\\secret.doc", u"sous\\profond.doc", u"present.doc", u"lien.doc", u"present.doc"}, racine, u""),
            (TListeNoms{u"sous\\profond.doc", u"present.doc"}));
  // Searched from a sub-folder, relative to the root still.
  EXPECT_EQ(TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase({u"sous/profond.doc", u"present.doc"}, racine,
                                                                        racine + u"/sous"),
            (TListeNoms{u"sous/profond.doc"}));
  // Ascending by number, which here is the order of creation; present and profond are found and so
  // are missing from the list.
  EXPECT_EQ(t->GetListeFichiersExternesObsoletesDuGenre(1), (Numeros{absent, parLien, lienFichier, sortant}));
  // Genre 2 has a root folder but no article.
  EXPECT_EQ(t->GetListeFichiersExternesObsoletesDuGenre(2), Numeros{});
  // A link at the file's own place is no file either.
  EXPECT_EQ(CompteRenduDeGetStream(t, lienFichier), CRFEX_FichierInexistant);
  EXPECT_EQ(t->TailleFichierSurDisque(lienFichier), 0);
  EXPECT_EQ(CompteRenduDeGetStream(t, present), CRFEX_OK);
  EXPECT_EQ(CompteRenduDeGetStream(t, profond), CRFEX_OK);
  // A genre the configuration does not know has nothing to tell obsolete.
  Nouveau(7, u"a.doc", "a");
  // The opposite case: an article exists, but no root folder says where to look for its file.
  EXPECT_EQ(t->GetListeFichiersExternesObsoletesDuGenre(7), Numeros{});
}

TEST_F(FichiersExternes, GenresEtOptions) {
  EXPECT_EQ(t->GetRepertoireRacinePourGenre(1), Racine() + u"/Lettres");
  EXPECT_EQ(t->GetRepertoireRacinePourGenre(2), Racine());
  EXPECT_EQ(t->GetRepertoireRacinePrincipalPourGenre(1), Racine());
  EXPECT_EQ(t->GetSousRepertoireGenrePourGenre(1), u"Lettres");
  EXPECT_EQ(t->GetRacineRepertoireTransaction(), Racine());
  EXPECT_EQ(t->GetListeGenreFichiersExternes(OGFEX_ASynchroniser), Numeros{1});
  EXPECT_EQ(t->GetListeGenreFichiersExternes(OGFEX_APublier), Numeros{2});
  // Neither genre of the trial configuration has this option.
  EXPECT_EQ(t->GetListeGenreFichiersExternes(OGFEX_SuppressionFichiersObsoletes), Numeros{});
  EXPECT_TRUE(t->ExisteFichiersExternesASynchroniser());
  // b.doc is created before a.doc so that the order by path differs from the order of creation.
  const uint32_t b = Nouveau(1, u"b.doc", "b"), a = Nouveau(1, u"a.doc", "a"), autre = Nouveau(2, u"c.doc", "c");
  // An article may bear a genre that the configuration does not know; the creation does not check
  // it.
  const uint32_t inconnu = Nouveau(9, u"d.doc", "d");
  EXPECT_EQ(t->GetListeFichiersExternesDuGenre(1), (Numeros{a, b}));
  EXPECT_EQ(t->Rang(a), 1u);
  // The rank runs over the whole index, not within a genre: a.doc is 1, b.doc 2, and c.doc of
  // genre 2 comes third.
  EXPECT_EQ(t->Rang(autre), 3u);
  EXPECT_EQ(t->Rang(99), 0u);
  EXPECT_TRUE(t->EstUnFichierExterneASynchroniser(a));
  EXPECT_FALSE(t->EstUnFichierExterneASynchroniser(autre));
  // A genre the configuration does not know: empty folders, never synchronised.
  for (const Chaine& c : {t->GetRepertoireRacinePourGenre(9), t->GetRepertoireRacinePrincipalPourGenre(9),
                          t->GetSousRepertoireGenrePourGenre(9), t->CheminComplet(inconnu)})
    EXPECT_EQ(c, u"");
  EXPECT_FALSE(t->EstUnFichierExterneASynchroniser(inconnu));
  // No sub-folder is known for genre 9, so the path comes back without prefix or separator.
  EXPECT_EQ(t->CheminRelatif(inconnu, true), u"d.doc");
  // Missing articles answer the empty values.
  EXPECT_EQ(t->NomFichier(99), u"");
  EXPECT_EQ(t->TailleFichier(99), 0);
  EXPECT_EQ(t->CheminComplet(99), u"");
  EXPECT_EQ(t->CheminRelatif(99, true), u"");
  EXPECT_EQ(t->TailleFichier(a), 1);
}

TEST(FichiersExternesSansConfiguration, RienNEstConfigure) {
  TXiFichierExterne* t = Creer<TXiFichierExterne>();
  // Without an instanciator the reset has nothing to initialise and simply returns.
  t->ResetConfiguration(u"/srv/base");
  EXPECT_FALSE(t->GetConfiguration());
  EXPECT_EQ(t->GetAssociationGenreInformations(), nullptr);
  EXPECT_EQ(t->GetRacineRepertoireTransaction(), u"");
  EXPECT_FALSE(t->ExisteFichiersExternesASynchroniser());
  const uint32_t n = t->CreerCS({1, 1, u"a.doc", 1, u"X"});
  EXPECT_EQ(t->CheminComplet(n), u"");
  // The article exists but its genre has no root, which GetStream tells as a missing file.
  EXPECT_EQ(CompteRenduDeGetStream(t, n), CRFEX_FichierInexistant);
  Liberer(t);
}

TEST(ResultatFichierExterne, MessagesEtErreurs) {
  const struct {
    TypeCompteRenduActionFichierExterne Code;
    const char16_t* Message;
  } cas[] = {
      {CRFEX_OK, u"Succès"},
      {CRFEX_ErreurIndetermine, u"Erreur indéterminée"},
      {CRFEX_ErreurCopieFlux, u"Erreur de copie de flux"},
      {CRFEX_ErreurCreationRepertoire, u"Erreur lors de la création des répertoires"},
      {CRFEX_ErreurRenommageFichierPhysique, u"Erreur lors du renommage du fichier physique"},
      {CRFEX_ErreurSuppressionFichierPhysique, u"Erreur lors de la suppression du fichier physique"},
  };
  for (const auto& c : cas) {
    TRef<IResultat> r(static_cast<IResultat*>(Creer<TResultatFichierExterne>(c.Code)));
    EXPECT_EQ(r->GetMessage(), c.Message);
    // CRFEX_OK is the one code of the table that is not an error.
    EXPECT_EQ(r->GetEstUneErreur(), c.Code != CRFEX_OK);
  }
  try {
    TResultatFichierExterne::RaiseException(CRFEX_ErreurCopieFlux);
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Erreur de copie de flux");
    ASSERT_TRUE(CompteRenduExceptionFichierExterne(e));
    EXPECT_EQ(CompteRenduExceptionFichierExterne(e)->GetCompteRendu(), CRFEX_ErreurCopieFlux);
  }
  // An EResultat made from another error holds no file result, so the answer is empty. GetStream
  // relies on this to choose between passing an exception on and replacing it.
  EXPECT_FALSE(CompteRenduExceptionFichierExterne(EResultat(NouvelleErreur(u"autre"))));
}

// Writes a file result, alters its code in the bytes, then reads it back.
TEST(ResultatFichierExterne, TraverseLaConnexionSonCodeEnCardinal) {
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  TRef<IResultat> r(static_cast<IResultat*>(Creer<TResultatFichierExterne>(CRFEX_FichierVerrouille)));
  f->SerialiserInterface(r.get(), &TFSComplet::Classe);
  const std::string octets = flux->Octets();
  // The code is written last, as four bytes with the lowest first. The explicit length 4 is needed
  // because the literal contains NUL bytes.
  EXPECT_EQ(octets.substr(octets.size() - 4), std::string("\x03\x00\x00\x00", 4));
  // The code is the low byte of the Cardinal read.
  std::string autre = octets;
  // These bytes make 0x104, which is 260; keeping the low byte leaves 4, the code expected below.
  autre.replace(autre.size() - 4, 4, std::string("\x04\x01\x00\x00", 4));
  // The stream is emptied, rewritten and rewound, so the formatter reads the altered bytes from
  // their start.
  flux->SetSize(0);
  flux->Write(autre.data(), static_cast<int64_t>(autre.size()));
  flux->SetPosition(0);
  TRef<IResultatFichierExterne> lu = Supports<IResultatFichierExterne>(f->DeserialiserInterface(&TFSComplet::Classe));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetCompteRendu(), CRFEX_FichierDesynchroniseBase);
  Liberer(f);
}

}  // namespace
