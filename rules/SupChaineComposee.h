// Composed messages: one text naming a list of items (one item, two items,
// or three and more) built from three templates, so that a message has the
// right grammatical form whatever the number of items.
//
// A template marks the places of its items with "$1" (one-item form), "$1"
// then "$2" (two-item form), "$1", "$2" then "$3" (three-or-more form). The
// texts around and between the markers become the prefix, separators and
// suffix. With four items or more, the items but the last two are joined
// with the repeated separator of the third template.
//
// Thread contract: plain value and free functions.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

struct TypeChaineComposee {
  uint32_t NombreDeFragments = 0;
  Chaine Chaine1;
  Chaine Chaine2;
  Chaine Chaine3;
  Chaine PrefixeUnFragment;
  Chaine SuffixeUnFragment;
  Chaine PrefixeDeuxFragments;
  Chaine SeparateurDeuxFragments;
  Chaine SuffixeDeuxFragments;
  Chaine PrefixeNFragments;
  Chaine SeparateurRepeteNFragments;
  Chaine SeparateurFinalNFragments;
  Chaine SuffixeNFragments;
};

// Empties the record, then splits the three templates in order. False at the
// first invalid template (a marker missing or out of order); the fields of
// the later templates then stay empty.
bool InitialiserChaineComposee(const Chaine& AUnFragment, const Chaine& ADeuxFragments, const Chaine& ANFragments,
                               TypeChaineComposee& AChaine);
void AjouterFragment(const Chaine& AFragment, TypeChaineComposee& AChaine);
// The text of the record in the form of its number of fragments (the
// three-or-more form for 0).
Chaine StrChaineComposee(const TypeChaineComposee& AChaine);
// The message of invalid student absences, from its translated templates.
void InitialiserChaineComposeeAbsencesInvalides(TypeChaineComposee& AChaine);
