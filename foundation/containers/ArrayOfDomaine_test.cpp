/*
 * Checks splitting into runs, gap filling, and the serialised form and sort order of week sets.
 * Each test builds its own array through TGarde, which frees it on scope exit, and compares copies
 * of the content by value.
 */
#include "foundation/containers/ArrayOfDomaine.h"

#include <gtest/gtest.h>

#include "foundation/testing/Octets.h"

namespace {

struct TGarde {
  TArrayOfDomaine* A = Creer<TArrayOfDomaine>(0, 100);
  ~TGarde() { Liberer(A); }
  TDomaineDynArray Elements() const { return TDomaineDynArray(A->Elements().begin(), A->Elements().end()); }
};

}  // namespace

TEST(ArrayOfDomaine, Decouper) {
  TGarde t;
  t.A->DecouperDomaineEnTableauDomaines(TypeDomaine{2, 3, 7, 9, 10});
  EXPECT_EQ(t.Elements(), (TDomaineDynArray{TypeDomaine{2, 3}, TypeDomaine{7}, TypeDomaine{9, 10}}));
  // The empty set has no run, so the count stays at 3.
  t.A->DecouperDomaineEnTableauDomaines(DomaineVide);
  EXPECT_EQ(t.A->GetNombreElements(), 3);
}

TEST(ArrayOfDomaine, IntervallesVides) {
  TGarde t;
  t.A->AjouterElement(TypeDomaine::Intervalle(1, 2));
  t.A->AjouterElement(TypeDomaine::Intervalle(6, 7));
  t.A->AjouterIntervallesVidesAuTableauDomaines(TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(t.Elements(), (TDomaineDynArray{TypeDomaine::Intervalle(1, 2), TypeDomaine::Intervalle(3, 5),
                                            TypeDomaine::Intervalle(6, 7), TypeDomaine::Intervalle(8, 10)}));
  // The first call added 3-5 and 8-10; weeks 1-10 are now all held, so the second adds nothing.
  t.A->AjouterIntervallesVidesAuTableauDomaines(TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(t.A->GetNombreElements(), 4);
}

TEST(ArrayOfDomaine, ElementsEtSerialisation) {
  TGarde t;
  EXPECT_EQ(t.A->ElementOuValeurNulle(0), DomaineVide);
  t.A->AjouterElement(TypeDomaine{1});
  t.A->AjouterElement(TypeDomaine{52});
  Formateur<> w;
  t.A->SerialiserTout(w.f, &TFSComplet::Classe);
  // The elements close the layout, each as its 64-bit form.
  const std::string h = w.Hex();
  // Two 8-byte elements print as 16 hex pairs with 15 spaces, 47 characters. Week 1 is bit 1 (02
  // in the first byte); week 52 is bit 4 of the seventh byte (10), low byte first.
  EXPECT_EQ(h.substr(h.size() - 47), "02 00 00 00 00 00 00 00 00 00 00 00 00 00 10 00");
  w.Rembobiner();
  TGarde relu;
  relu.A->DeserialiserTout(w.f, &TFSComplet::Classe);
  EXPECT_EQ(relu.Elements(), t.Elements());
  // The per-type comparison of week sets puts the greater 64-bit form first.
  t.A->Trier();
  EXPECT_EQ(t.A->ElementOuValeurNulle(0), (TypeDomaine{52}));
}
