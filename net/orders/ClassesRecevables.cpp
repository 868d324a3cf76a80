/*
 * Keeps one process-wide set of admitted classes and builds formatters bound to it. Both
 * registration overloads declare a class's metadata and then add it to the set, which the
 * formatters consult when reading. The unit's initialisation fills the set with the base classes
 * through those same overloads. A class has to be registered before data naming it is read, or
 * that reading fails.
 */
#include "net/orders/ClassesRecevables.h"

#include "app/runtime/ResultatParCode.h"
#include "app/runtime/ResultatTableau.h"
#include "data/netbase/ResultatsBase.h"
#include "foundation/containers/CustomArray.h"
#include "foundation/containers/TableauIndices.h"
#include "foundation/object/Resultat.h"
#include "net/NiveauUniteReseau.h"
#include "platform/init/Unites.h"

const TRef<TClassesAdmises>& ClassesRecevables() {
  // Built on the first call, so a registration made during start-up finds the set ready whichever
  // unit runs first. C++ guarantees that concurrent first calls build it once; this does not cover
  // later additions to the set.
  static const TRef<TClassesAdmises> classes(Creer<TClassesAdmises>());
  return classes;
}

void DeclarerClasseRecevable(const TClasseObjetSerialisable* AClasse) {
  AClasse->DeclarerMetaInfoClasse();
  ClassesRecevables()->Admettre(AClasse);
}

void DeclarerClasseRecevable(const TClasseExceptionSerialisable* AClasse) {
  AClasse->DeclarerMetaInfoClasse();
  ClassesRecevables()->Admettre(AClasse);
}

TBinaryFormatter* CreerFormatterPair(TStream* AStream, bool AOwnedStream) {
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, AStream, AOwnedStream);
  // Passes the shared set itself rather than a copy made here. Without this call the formatter
  // would not be tied to the registered classes.
  f->SetClassesAdmises(TRef<IClassesAdmises>(ClassesRecevables().get()));
  return f;
}

void DeclarerClassesRecevablesDeBase() {
  // The explicit element type converts every address to the common metaclass pointer, which
  // selects the object overload; the exceptions need their own loop below.
  for (const TClasseObjetSerialisable* c : std::initializer_list<const TClasseObjetSerialisable*>{
           &TResultat::Classe,
           &TErreur_::Classe,
           &TErreur::Classe,
           &TErreurAnnulation::Classe,
           &TResultatParCode::Classe,
           &TResultatOperationTableau::Classe,
           &TResultatBase::Classe,
           &TResultatBaseAnnulationTraitementAvecErreur::Classe,
           &TResultatBaseAnnulationTraitementSansErreur::Classe,
           &TResultatBaseDroitsInsuffisants::Classe,
           &TResultatBaseSuppressionElementImpossible::Classe,
           &TResultatBaseModificationElementImpossible::Classe,
           &TResultatBaseModificationElementParDefautImpossible::Classe,
           &TResultatBaseSuppressionTableauPartielle::Classe,
           &TResultatBaseModificationTableauPartielle::Classe,
           &TResultatBaseCreationTableauPartielle::Classe,
           &TTableauIndices::Classe,
           &TArrayOfNumero::Classe,
           // The data engine's results of table operations, which the
           // product services raise or return.
           &TResultatBaseOperationTable::Classe,
           &TResultatBaseInfosIndex::Classe,
           &TResultatBaseArticleInexistant::Classe,
           &TResultatBaseCreationImpossible::Classe,
           &TResultatBaseModificationImpossible::Classe,
           &TResultatBaseSuppressionImpossible::Classe,
           &TResultatBaseArticleParDefaut::Classe,
       })
    DeclarerClasseRecevable(c);
// Expands to one registration per family entry and ignores Base: an entry (A, B) gives
// DeclarerClasseRecevable(&A::Classe). A class added to the family list is thus admitted without
// touching this function.
#define ZV_ADMETTRE_ERESULTAT(Nom, Base) DeclarerClasseRecevable(&Nom::Classe);
  ZV_FAMILLE_ERESULTAT(ZV_ADMETTRE_ERESULTAT)
#undef ZV_ADMETTRE_ERESULTAT
  for (const TClasseExceptionSerialisable* c : std::initializer_list<const TClasseExceptionSerialisable*>{
           &EExceptionSerialisable::Classe,
           &EResultat::Classe,
           &EExceptionAbandonLecture::Classe,
           &TExceptionResultatParCode::Classe,
       })
    DeclarerClasseRecevable(c);
}

ZV_UNITE(ClassesRecevables, KNiveauUniteReseau, &DeclarerClassesRecevablesDeBase, nullptr);
