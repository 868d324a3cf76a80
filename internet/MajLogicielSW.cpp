/*
 * Answers every automatic update request with false, whatever the arguments.
 */
#include "internet/MajLogicielSW.h"

bool TMajLogicielSW::MAJAuto(bool, bool, const Chaine&, const Chaine&, uint16_t, uint16_t, uint16_t, uint16_t,
                             TypeEnsMajOptionRecherche) {
  return false;
}
