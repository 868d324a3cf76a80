// The seeds of Type_ChaineCourte_fuzz: the bytes of two records of short
// strings (empty, accented, cut at their capacity, characters outside the
// code page), and the listing of such a record as a debug stream.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/object/RTTIChamps.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/testing/GrainesFuzz.h"
#include "foundation/text/testing/EnregistrementChainesCourtes.h"

namespace {

struct CasEnregistrement {
  int32_t Ident;
  const char16_t *Court, *Code, *Nom, *Texte;
};

std::string Octets(const CasEnregistrement& c) {
  TypeEnregistrementChainesCourtes e;
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  e.Ident = c.Ident;
  e.Court = c.Court;
  e.Code = c.Code;
  e.Nom = c.Nom;
  e.Texte = c.Texte;
  return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

TEST(TypeChaineCourteFuzz, Graines) {
  const CasEnregistrement cas[][2] = {
      {{0, u"", u"", u"", u""}, {0, u"", u"", u"", u""}},
      {{1, u"abc", u"FR", u"Dupont", u"texte"}, {2, u"ABC", u"fr", u"dupont", u"Texte"}},
      {{-7, u"éèàçù", u"ÉÈ€", u"Émile Zola", u"œuvre complète"}, {7, u"abcdefgh", u"abcd", u"x", u"€uro"}},
      {{2147483647, u"12345", u"123", u"un nom bien plus long que trente caractères",
        u"中文 et ascii"},
       {-2147483647 - 1, u"z", u"z", u"z", u"z"}},
  };
  std::vector<TGraineFuzz> graines;
  for (size_t i = 0; i < std::size(cas); ++i) {
    graines.push_back({"enregistrements-" + std::to_string(i), Octets(cas[i][0]) + Octets(cas[i][1])});
  }
  TInfosChamps* infos = CreerInfosChamps(TypeInfo<TypeEnregistrementChainesCourtes>());
  const std::string e = Octets(cas[2][0]);
  TDebugStream liste;
  infos->AjouterStrContenu(e.data(), liste, mfStd);
  graines.push_back({"liste", liste.Octets()});
  Liberer(infos);
  VerifierGraines("foundation/testdata/fuzz/Type_ChaineCourte_fuzz", graines);
}

}  // namespace
