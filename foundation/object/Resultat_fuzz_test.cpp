// The seeds of Resultat_fuzz: a result tree with errors and a cancellation,
// exceptions with and without a result, and one exception of every class of
// the result family, written in each of the sixteen ways the target reads,
// and each alone in the plain formatter.
#include <gtest/gtest.h>

#include "foundation/object/Possede.h"
#include "foundation/object/Resultat.h"
#include "foundation/serial/Parametres.h"
#include "foundation/testing/GrainesFuzz.h"
#include "foundation/testing/LectureObjets.h"

namespace {

TEST(ResultatFuzz, Graines) {
  DeclarerClassesResultats();
  DeclarerClassesParametres();
  DeclarerStrategiesSerialisation();
  TRef<IResultat> arbre(Creer<TResultat>());
  TRef<IResultat> erreur = NouvelleErreur(u"Erreur de lecture é");
  erreur->Add(TRef<IResultat>(Creer<TErreurAnnulation>(Chaine(u"annulé"))));
  erreur->Add(TRef<IResultat>(Creer<TResultat>()));
  arbre->Add(erreur);

  std::vector<TPossede<EExceptionSerialisable>> exceptions;
  exceptions.push_back(CreerPossede<EExceptionSerialisable>(u"message"));
  exceptions.push_back(CreerPossede<EResultat>(u"message propre"));
  exceptions.push_back(CreerPossede<EResultat>(arbre));
#define ZV_ERESULTAT_AVEC_ERREUR(Nom, Base) exceptions.push_back(CreerPossede<Nom>(NouvelleErreur(u"" #Nom)));
  ZV_FAMILLE_ERESULTAT(ZV_ERESULTAT_AVEC_ERREUR)
#undef ZV_ERESULTAT_AVEC_ERREUR
  exceptions.push_back(CreerPossede<EExceptionAbandonLecture>(TypeCauseAbandonLecture::VersionUlterieure,
                                                                  NouvelleErreur(u"trop récent")));

  std::vector<TObject*> objets{dynamic_cast<TObject*>(arbre.get())};
  for (const auto& e : exceptions) objets.push_back(e.get());
  std::vector<TGraineFuzz> graines;
  for (uint8_t mode = 0; mode < 16; ++mode) {
    graines.push_back({"tous-mode-" + std::to_string(mode), OctetsALire(mode, objets)});
  }
  graines.push_back({"arbre-interface", OctetsALire(9, {objets[0]})});
  for (size_t i = 0; i < objets.size(); ++i) {
    const auto* e = dynamic_cast<EExceptionSerialisable*>(objets[i]);
    graines.push_back({std::to_string(i) + "-" + (e ? plat::ToUtf8(e->ClassName()) : "arbre"), OctetsALire(1, {objets[i]})});
  }
  VerifierGraines("foundation/testdata/fuzz/Resultat_fuzz", graines);
}

}  // namespace
