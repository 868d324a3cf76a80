#include "nettables/NetBaseZV.h"

TListeNetFormatterClassZV::TListeNetFormatterClassZV()
    : TListeNetFormatterClass(&TSupFormatterSMPMonoFichier, {&TSupFormatterSMPMonoFichier, &TNetDataBaseFormatterZV7}) {}

const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV() {
  static const TRef<TListeNetFormatterClass> liste(Creer<TListeNetFormatterClassZV>());
  return liste;
}

TNetBaseZV::TNetBaseZV(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats)
    : TNetBase(ARang, ABaseXi, AEtats, ListeNetFormatterClassZV()) {}
