#include "net/orders/ComportementCS.h"

#include "net/orders/Interlocuteur.h"
#include "net/orders/OrdreReseau.h"
#include "platform/text/Format.h"

const TComportementSynchrone TComportementSynchrone::Classe{u"TComportementSynchrone", nullptr};
const TComportementAsynchrone TComportementAsynchrone::Classe{u"TComportementAsynchrone", nullptr};
const TComportementLocal TComportementLocal::Classe{u"TComportementLocal", nullptr};

namespace {
Chaine NomClasseObjet(TObject* AObjet) {
  if (auto* o = dynamic_cast<TObjetSerialisable*>(AObjet)) return Chaine(o->ClassName());
  return AObjet ? NomClasseDe(*AObjet) : Chaine(u"nil");
}

// The four steps shared by both ways of sending, through the interface I
// and its processing operation.
template <class I>
void TraiterPar(const TComportementCS* AComportement, void (I::*ATraiter)(TOrdreReseau*, int32_t, TRef<IResultat>&),
                TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat, int32_t AAutorisations) {
  AResultat = nullptr;
  if (!AInterlocuteur) return;
  if (TRef<I> t = Supports<I>(AInterlocuteur->AsIInterface())) {
    auto* ordre = dynamic_cast<TOrdreReseau*>(AObjet);
    if (!ordre) {
      AResultat = NouvelleErreur(plat::Format(u"L'objet de classe %s n'est pas un TOrdreReseau", {NomClasseObjet(AObjet)}));
      return;
    }
    ((*t).*ATraiter)(ordre, AAutorisations, AResultat);
    return;
  }
  IInterface* objet = AObjet ? InterfaceDeObjet(AObjet) : nullptr;
  if (objet && Supports<I>(objet)) {
    AResultat = NouvelleErreur(u"Ce mécanisme de traitement des ordres réseau est obsolète");
    return;
  }
  AResultat = NouvelleErreur(plat::Format(u"Le comportement client serveur %s n'est pas implémenté par la classe %s",
                                          {Chaine(AComportement->ClassName()), NomClasseDe(*AInterlocuteur)}));
}
}  // namespace

void TComportementSynchrone::Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                                     int32_t AAutorisationsSpeciales) const {
  TraiterPar<ITraitementSynchrone>(this, &ITraitementSynchrone::TraiterSynchrone, AObjet, AInterlocuteur, AResultat,
                                   AAutorisationsSpeciales);
}

void TComportementAsynchrone::Traiter(TObject* AObjet, TInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                                      int32_t AAutorisationsSpeciales) const {
  TraiterPar<ITraitementAsynchrone>(this, &ITraitementAsynchrone::TraiterAsynchrone, AObjet, AInterlocuteur,
                                    AResultat, AAutorisationsSpeciales);
}

void TComportementLocal::Traiter(TObject* AObjet, TInterlocuteur*, TRef<IResultat>& AResultat, int32_t) const {
  AResultat = nullptr;
  if (auto* ordre = dynamic_cast<TOrdreReseau*>(AObjet)) {
    ordre->TraiterLocalement(AResultat);
  } else {
    AResultat = NouvelleErreur(plat::Format(u"L'objet de classe %s n'est pas un TOrdreReseau", {NomClasseObjet(AObjet)}));
  }
}
