/*
 * Turns the row tables of the header into function bodies and holds the one routine that runs
 * them. A generated wrapper packs its operation into a lambda and passes it through `Executer` to
 * `ExecuterWrapperZV`, which picks the base, makes the call and reduces the answer to a Boolean.
 * The routines on a current article read its number from the base first, then go through the
 * matching wrapper with that same base.
 */
#include "model/services/WrappersServicesZV.h"

#include <stdexcept>

#include "app/runtime/ResultatTableau.h"
#include "foundation/containers/CustomArray.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_Appel.h"
#include "model/services/ServiceZV_Civilite.h"
#include "model/services/ServiceZV_Cursus.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_IncompatibiliteMatieres.h"
#include "model/services/ServiceZV_Lieu.h"
#include "model/services/ServiceZV_ModaliteAdmission.h"
#include "model/services/ServiceZV_Module.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Pays.h"
#include "model/services/ServiceZV_RelationRessources.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_StatutProfesseur.h"
#include "net/services/ServiceInvocable.h"

TBaseXiZV* BaseDesWrappersZV(TBaseXiZV* ABase) { return ABase ? ABase : BaseXiZV(); }

TCardinalDynArray ElementsTableauZV(const TArrayOfNumero& ANumeros) { return ANumeros.GetItems(); }

bool EstVideTableauZV(const TArrayOfNumero& ANumeros) { return ANumeros.Elements().empty(); }

// Raised from inside the wrapper's lambda, so the catch of `ExecuterWrapperZV` turns it into
// false.
void LeverServiceAbsentZV() { throw std::runtime_error("service absent de la liste"); }

namespace {
// The creating call bracketed for the base's receiver, when it has one.
class TAppelCreation {
 public:
  explicit TAppelCreation(TReceveurReponsesWrappersZV* AReceveur) : FReceveur(AReceveur) {
    if (FReceveur) FReceveur->DebutAppelCreation();
  }
  // Runs during unwinding too, so a call that raises still closes the bracket. `FinAppelCreation`
  // must not raise: a destructor is noexcept, and the catch below would never see it.
  ~TAppelCreation() {
    if (FReceveur) FReceveur->FinAppelCreation();
  }
  // A copy would send a second `FinAppelCreation` for one `DebutAppelCreation`.
  TAppelCreation(const TAppelCreation&) = delete;
  TAppelCreation& operator=(const TAppelCreation&) = delete;

 private:
  TReceveurReponsesWrappersZV* FReceveur;
};
}  // namespace

bool ExecuterWrapperZV(TBaseXiZV* ABase, const TAppelWrapperZV& AAppel, TypeFinWrapperZV AFin,
                       TXiCourant* (*ATable)(TBaseXiZV&)) {
  try {
    TBaseXiZV* base = BaseDesWrappersZV(ABase);
    TListeProxiesServicesInvocables* liste = base ? base->ListeProxies() : nullptr;
    if (!liste) return false;
    uint32_t cree = 0;
    TRef<IResultat> resultat;
    {
      // The inner block ends the bracket before `cree` is looked up in the table; widening it
      // would search before the receiver has been told that the call is over.
      const TAppelCreation appel(AFin == TypeFinWrapperZV::Rien ? nullptr
                                                                : base->GetObject<TReceveurReponsesWrappersZV>());
      resultat = AAppel.Appeler(*liste, cree);
    }
    if (EstUneErreur(resultat)) return false;
    // With no result, `CreeSiResultat` stops here with true, while `Cree` goes on to look the
    // number up.
    if (AFin == TypeFinWrapperZV::Rien || (AFin == TypeFinWrapperZV::CreeSiResultat && !resultat)) return true;
    // `ATable` may be null only with `Rien`, which has already returned.
    return ATable(*base)->AccederParNumero(cree);
  } catch (...) {
    // Also reached when the lookup raises after the operation succeeded, so false does not prove
    // that nothing changed.
    return false;
  }
}

namespace {

template <class F>
bool Executer(TBaseXiZV* ABase, const F& AAppel, TypeFinWrapperZV AFin = TypeFinWrapperZV::Rien,
              TXiCourant* (*ATable)(TBaseXiZV&) = nullptr) {
  // The adapter keeps only a reference to the lambda, which is enough because the call finishes
  // within this expression.
  return ExecuterWrapperZV(ABase, TAppelWrapperLambdaZV<F>(AAppel), AFin, ATable);
}

}  // namespace

#define ZV_PP_PARAMETRES_DEFINITION(...) __VA_ARGS__ __VA_OPT__(, ) TBaseXiZV* ABase
// The row's text is pasted in, so the parameter must keep the name `ANumeroCree`.
// `ServiceLieuCreer` becomes `ServiceTrouveZV(AccederServiceLieu(&AListe)).Creer(ALibelle, 0,
// ANumeroCree)`.
#define ZV_PP_APPEL_WRAPPER(Sujet, Appel)                                                            \
  [&](TListeProxiesServicesInvocables& AListe, [[maybe_unused]] uint32_t& ANumeroCree) -> TRef<IResultat> { \
    return ServiceTrouveZV(AccederService##Sujet(&AListe)).Appel;                                      \
  }
#define ZV_PP_DEFINIR_S(Nom, Sujet, Parametres, Appel) \
  bool Nom(ZV_PP_PARAMETRES_DEFINITION Parametres) { return Executer(ABase, ZV_PP_APPEL_WRAPPER(Sujet, Appel)); }
// The array is tested first, so an empty one gives true even without a base.
#define ZV_PP_DEFINIR_T(Nom, Sujet, Parametres, Tableau, Appel)                                      \
  bool Nom(ZV_PP_PARAMETRES_DEFINITION Parametres) {                                                 \
    return EstVideTableauZV(Tableau) || Executer(ABase, ZV_PP_APPEL_WRAPPER(Sujet, Appel));         \
  }
// The table lambda captures nothing, which lets it convert to the plain function pointer `ATable`.
#define ZV_PP_DEFINIR_C(Nom, Sujet, Parametres, Appel, Table, Fin)                                   \
  bool Nom(ZV_PP_PARAMETRES_DEFINITION Parametres) {                                                 \
    return Executer(ABase, ZV_PP_APPEL_WRAPPER(Sujet, Appel), TypeFinWrapperZV::Fin,                 \
                    [](TBaseXiZV& B) -> TXiCourant* { return B.Xi##Table(); });                      \
  }
#define ZV_PP_DEFINIR_CHAMP(Champ, T) ZV_PP_WRAPPER_CHAMP_ELEVE(ZV_PP_DEFINIR_S, Champ, T)
ZV_WRAPPERS_SERVICES(ZV_PP_DEFINIR_S, ZV_PP_DEFINIR_T, ZV_PP_DEFINIR_C)
ZV_CHAMPS_ELEVE(ZV_PP_DEFINIR_CHAMP)

#define ZV_PP_ARGUMENTS_APRES(...) __VA_OPT__(, ) __VA_ARGS__
#define ZV_PP_DEFINIR_COURANT(Nom, Wrapper, Table, Parametres, Arguments)                          \
  bool Nom(ZV_PP_PARAMETRES_DEFINITION Parametres) {                                               \
    TBaseXiZV* base = BaseDesWrappersZV(ABase);                                                    \
    return base && Wrapper(base->Xi##Table()->NumeroArticleCourant() ZV_PP_ARGUMENTS_APRES Arguments, base); \
  }
#define ZV_PP_DEFINIR_COURANT_CHAMP(Champ, T) ZV_PP_COURANT_CHAMP_ELEVE(ZV_PP_DEFINIR_COURANT, Champ, T)
ZV_WRAPPERS_COURANTS(ZV_PP_DEFINIR_COURANT)
ZV_CHAMPS_ELEVE_COURANT(ZV_PP_DEFINIR_COURANT_CHAMP)
