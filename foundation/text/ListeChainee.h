// A doubly linked list of elements carrying an untyped pointer, with
// 1-based positions. The list never owns what its elements point to.
#pragma once

struct T_Element;
using TPT_Element = T_Element*;

struct T_Element {
  void* InfoElement = nullptr;
  TPT_Element Suivant = nullptr;
  TPT_Element Precedent = nullptr;
};

struct T_Liste {
  TPT_Element Tete = nullptr;
  TPT_Element Queue = nullptr;
};
using TPT_Liste = T_Liste*;

TPT_Liste CreerListeChainee();
// Destroys every element and the list, and clears AListe; the data the
// elements point to is left alone.
void DetruireListeChainee(TPT_Liste& AListe);
TPT_Element CreerElementListeChainee();
// Unlinks the element (when it is in the list) and frees it.
void DetruireElementListeChainee(TPT_Element AElement, TPT_Liste& AListe);
bool ElementDansListeChainee(TPT_Element AElement, TPT_Liste AListe);
// Unlinks an element of the list; an element not in it is left alone.
void RetirerElementListeChainee(TPT_Element AElement, TPT_Liste& AListe);
// Links a free element so that it ends at APosition (>= 1), or at the tail
// when the list is shorter.
void InsererElementListeChainee(TPT_Element AElement, int APosition, TPT_Liste& AListe);
// Unlinks and answers the element at APosition; nil when there is none.
TPT_Element ExtraireElementListeChainee(int APosition, TPT_Liste& AListe);
// 1-based position of the element, 0 when absent.
int PositionElementListeChainee(TPT_Element AElement, TPT_Liste AListe);
TPT_Element ElementListeChaineeEnPosition(int APosition, TPT_Liste AListe);
int NombreElementsListeChainee(TPT_Liste AListe);
