// The seeds of BinaryFormatter_fuzz: a named parameter of every class and a
// plain serialisable object, written in each of the sixteen ways the target
// reads, and each object alone in the plain formatter.
#include <gtest/gtest.h>

#include "foundation/serial/Parametres.h"
#include "foundation/testing/GrainesFuzz.h"
#include "foundation/testing/LectureObjets.h"

namespace {

TEST(BinaryFormatterFuzz, Graines) {
  TObjetSerialisable::Classe.DeclarerMetaInfoClasse();
  DeclarerClassesParametres();
  DeclarerStrategiesSerialisation();
  std::vector<TObject*> objets;
#define ZV_PARAMETRE_NOMME(Suffixe, Type, Methodes, Nom) \
  objets.push_back(Creer<Nom>());                        \
  static_cast<TCustomParametre*>(objets.back())->SetNom(u"" #Nom);
  ZV_TYPES_DE_BASE(ZV_PARAMETRE_NOMME)
#undef ZV_PARAMETRE_NOMME
  objets.push_back(Creer<TObjetSerialisable>());

  std::vector<TGraineFuzz> graines;
  for (uint8_t mode = 0; mode < 16; ++mode) {
    graines.push_back({"tous-mode-" + std::to_string(mode), OctetsALire(mode, objets)});
  }
  for (TObject* o : objets) {
    graines.push_back({plat::ToUtf8(dynamic_cast<TObjetSerialisable*>(o)->ClassName()), OctetsALire(1, {o})});
  }
  for (TObject* o : objets) Liberer(o);
  VerifierGraines("foundation/testdata/fuzz/BinaryFormatter_fuzz", graines);
}

}  // namespace
