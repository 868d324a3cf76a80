/*
 * Keeps a doubly linked list whose head and tail pointers are both null when it is empty.
 * Insertion and removal maintain the two ends together with the neighbours' links, while position,
 * membership and count are found by walking from the head. Destroying the list goes through the
 * removal of its elements one by one.
 */
#include "foundation/text/ListeChainee.h"

TPT_Liste CreerListeChainee() { return new T_Liste; }

void DetruireListeChainee(TPT_Liste& AListe) {
  if (!AListe) return;
  while (AListe->Tete) DetruireElementListeChainee(AListe->Tete, AListe);
  // The loop ends because each call unlinks the current head, which moves Tete to the next
  // element.
  delete AListe;
  AListe = nullptr;
}

TPT_Element CreerElementListeChainee() { return new T_Element; }

void DetruireElementListeChainee(TPT_Element AElement, TPT_Liste& AListe) {
  if (!AElement) return;
  // An element that is already unlinked passes through this call unchanged and is still freed
  // below.
  RetirerElementListeChainee(AElement, AListe);
  delete AElement;
}

bool ElementDansListeChainee(TPT_Element AElement, TPT_Liste AListe) {
  return PositionElementListeChainee(AElement, AListe) > 0;
}

void RetirerElementListeChainee(TPT_Element AElement, TPT_Liste& AListe) {
  // Without the membership test, an element of another list would have its neighbours relinked and
  // this list's ends overwritten.
  if (!AElement || !ElementDansListeChainee(AElement, AListe)) return;
  if (AElement->Precedent)
    AElement->Precedent->Suivant = AElement->Suivant;
  else
    AListe->Tete = AElement->Suivant;
  if (AElement->Suivant)
    AElement->Suivant->Precedent = AElement->Precedent;
  else
    AListe->Queue = AElement->Precedent;
  // Cleared links make the element free again, ready for another insertion.
  AElement->Suivant = nullptr;
  AElement->Precedent = nullptr;
}

void InsererElementListeChainee(TPT_Element AElement, int APosition, TPT_Liste& AListe) {
  // The element must be non-null and not linked anywhere; neither is checked.
  if (APosition <= 1 || !AListe->Tete) {
    AElement->Precedent = nullptr;
    AElement->Suivant = AListe->Tete;
    if (AListe->Tete) AListe->Tete->Precedent = AElement;
    AListe->Tete = AElement;
    if (!AListe->Queue) AListe->Queue = AElement;
    return;
  }
  // The position is at least 2 here, so the element found has a predecessor and e->Precedent can
  // be used without a test.
  if (TPT_Element e = ElementListeChaineeEnPosition(APosition, AListe)) {
    AElement->Suivant = e;
    AElement->Precedent = e->Precedent;
    e->Precedent->Suivant = AElement;
    e->Precedent = AElement;
    return;
  }
  // Past the end: the list is not empty at this point, so Queue is set.
  AElement->Suivant = nullptr;
  AElement->Precedent = AListe->Queue;
  AListe->Queue->Suivant = AElement;
  AListe->Queue = AElement;
}

TPT_Element ExtraireElementListeChainee(int APosition, TPT_Liste& AListe) {
  TPT_Element e = ElementListeChaineeEnPosition(APosition, AListe);
  // The element is unlinked but not freed; that falls to the caller.
  if (e) RetirerElementListeChainee(e, AListe);
  return e;
}

int PositionElementListeChainee(TPT_Element AElement, TPT_Liste AListe) {
  int p = 1;
  for (TPT_Element e = AListe ? AListe->Tete : nullptr; e; e = e->Suivant, ++p)
    if (e == AElement) return p;
  return 0;
}

TPT_Element ElementListeChaineeEnPosition(int APosition, TPT_Liste AListe) {
  int p = 1;
  for (TPT_Element e = AListe ? AListe->Tete : nullptr; e; e = e->Suivant, ++p)
    if (p == APosition) return e;
  return nullptr;
}

int NombreElementsListeChainee(TPT_Liste AListe) {
  int n = 0;
  for (TPT_Element e = AListe ? AListe->Tete : nullptr; e; e = e->Suivant) ++n;
  return n;
}
