/*
 * Exercises file handles on real files in a temporary directory and on memory streams. Locks can
 * be tested within one process because each opening has its own open file description, so two
 * handles of the same test conflict as two programs would. The Ouvrir helper creates missing files
 * and, unless told otherwise, tries once.
 */
#include "data/netbase/FichierReseau.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Dossier {
  Dossier() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char modele[] = "/tmp/zvfichierXXXXXX";
    Chemin = ::mkdtemp(modele);
  }
  ~Dossier() { fs::remove_all(Chemin); }
  std::string Fichier(const char* ANom) const { return (fs::path(Chemin) / ANom).string(); }
  size_t NombreFichiers() const { return static_cast<size_t>(std::distance(fs::directory_iterator(Chemin), {})); }
  std::string Chemin;
};

void Ecrire(const std::string& ANom, const std::string& AOctets) { std::ofstream(ANom, std::ios::binary) << AOctets; }
std::string Lire(const std::string& ANom) {
  std::ifstream f(ANom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TFichierReseau* Ouvrir(const std::string& ANom, TypeModeOuvertureFichier AMode, bool AEcraser = false,
                       bool AAttendre = false) {
  return Creer<TFichierReseau>(ANom, AAttendre, AEcraser, true, nullptr, AMode);
}

TEST(TFichierReseau, ReplacingAnExistingFileLeavesItEmptyOpenExclusivelyWithNoTemporaryFile) {
  Dossier d;
  const std::string nom = d.Fichier("base.ztv");
  Ecrire(nom, "ancien contenu");
  auto* f = Ouvrir(nom, GOF_LectureEcritureExclusive, true);
  EXPECT_EQ(f->Stream()->GetSize(), 0);
  EXPECT_TRUE(f->IsValidHandleFichier());
  EXPECT_EQ(d.NombreFichiers(), 1u);
  // The exclusive handle holds byte 0 alone, so even a plain reader is refused until f is freed.
  EXPECT_THROW(Liberer(Ouvrir(nom, GOF_LectureSeule)), EFCreateError);
  Liberer(f);
  EXPECT_NO_THROW(Liberer(Ouvrir(nom, GOF_LectureSeule)));
}

TEST(TFichierReseau, AMissingFileIsNotCreatedUnlessAsked) {
  Dossier d;
  const std::string nom = d.Fichier("absent.ztv");
  try {
    Liberer(Creer<TFichierReseau>(nom, false, false, false, nullptr, GOF_LectureSeule));
    FAIL();
  } catch (const EFCreateError& e) {
    // The name is already absolute and normalised, so the message repeats it unchanged.
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + plat::FromUtf8(nom));
  }
  EXPECT_EQ(d.NombreFichiers(), 0u);
}

TEST(TFichierReseau, AFileHeldByAnotherIsLeftUnchangedAndWaitingIsBounded) {
  Dossier d;
  const std::string nom = d.Fichier("base.ztv");
  Ecrire(nom, "contenu");
  auto* autre = Ouvrir(nom, GOF_LectureEcritureExclusive);
  int nombre = 0, pause = 0;
  // Three tries 1 ms apart mean two short pauses instead of the default wait of seconds. The
  // settings outlive the test, so the old ones are kept and put back at the end.
  TFichierReseau::DefinirAttenteOuverture(3, 1, &nombre, &pause);
  for (bool attendre : {false, true}) {
    // Replacement is asked for here, yet the content must survive: emptying comes only after the
    // locks are granted.
    EXPECT_THROW(Liberer(Ouvrir(nom, GOF_LectureEcriture, true, attendre)), EFCreateError);
    EXPECT_EQ(Lire(nom), "contenu");
    EXPECT_EQ(d.NombreFichiers(), 1u);
  }
  TFichierReseau::DefinirAttenteOuverture(nombre, pause);
  Liberer(autre);
}

// Which mode may open a file another handle holds: the sharing table of the
// modes, kept by the advisory locks.
TEST(TFichierReseau, ModesShareAsTheirTableSays) {
  Dossier d;
  const std::string nom = d.Fichier("base.ztv");
  Ecrire(nom, "x");
  const TypeModeOuvertureFichier modes[] = {GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
                                            GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive};
  // [held][asked]
  const bool permis[5][5] = {
      {true, true, false, false, true},    // GOF_Aucun: others may read
      {true, true, true, false, true},     // GOF_LectureSeule: no lock
      {false, true, false, false, false},  // GOF_LectureEcriture: writer; lock-free readers only
      {false, false, false, false, false}, // exclusive
      {true, true, false, false, true},    // GOF_LectureSeuleExclusive: nobody writes
  };
  // Each of the 25 pairs starts with no handle open. With GOF_LectureEcriture held (row 2), asking
  // GOF_LectureSeule needs only a share of byte 0 and succeeds, while GOF_Aucun also needs a share
  // of byte 1 and fails.
  for (int t = 0; t < 5; ++t)
    for (int a = 0; a < 5; ++a) {
      auto* tenu = Ouvrir(nom, modes[t]);
      TFichierReseau* second = nullptr;
      try {
        second = Ouvrir(nom, modes[a]);
      } catch (const EFCreateError&) {
      }
      EXPECT_EQ(second != nullptr, permis[t][a]) << "held " << t << " asked " << a;
      Liberer(second);
      Liberer(tenu);
    }
}

TEST(TFichierReseau, CopyingFromAHandleCopiesItsWholeStream) {
  Dossier d;
  TMemoryStream vide, plein;
  plein.WriteBuffer("abcdef", 6);
  for (auto* source : {&vide, &plein}) {
    // The stream is not owned by the handle, so its bytes can still be compared after s is freed.
    auto* s = Creer<TFichierReseau>(source, nullptr, false);
    const std::string cible = d.Fichier(source == &vide ? "vide.ztv" : "plein.ztv");
    // The null formatter class makes the copy take the one of s.
    auto* c = Creer<TFichierReseau>(s, nullptr, false, true, true, GOF_LectureEcriture, cible);
    Liberer(c);
    Liberer(s);
    EXPECT_EQ(Lire(cible), source->Octets());
  }
}

TEST(TFichierReseau, AnswersAsItsFormatter) {
  TMemoryStream flux;
  auto* f = Creer<TFichierReseau>(&flux, nullptr, false);
  TRef<IBinaryFormatter> bin = Supports<IBinaryFormatter>(f->AsIInterface());
  ASSERT_TRUE(bin);
  bin->Write(int32_t{7});
  // The integer 7 is stored low byte first in four bytes. The explicit length 4 is needed because
  // a plain C string would end at the first zero.
  EXPECT_EQ(flux.Octets(), std::string("\x07\0\0\0", 4));
  // A memory stream is not a TFluxFichierReseau, so there is no descriptor to ask.
  EXPECT_FALSE(f->IsValidHandleFichier());
  // This reference counts on the formatter that f owns, so it is let go before f is freed.
  bin = nullptr;
  Liberer(f);
}

}  // namespace
