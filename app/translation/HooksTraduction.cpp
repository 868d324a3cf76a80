/*
 * Routes resource strings to the translation dictionary and keeps the state that tells whether
 * this is in force. Installation attaches the language module before it sets the hook; resetting
 * undoes both and ends with state 0, which lets a later installation run.
 */
#include "app/translation/HooksTraduction.h"

#include "app/translation/Traduction.h"
#include "foundation/text/MethodesChaine.h"

std::atomic<uint8_t> UNatureExecutable{0};

namespace {
std::atomic<bool> GRechercheEnCours{false};
}

bool LoadResStringModifiee(const TChaineRessource& r, Chaine& texte) {
  if (GRechercheEnCours.exchange(true)) return false;
  Chaine t;
  try {
    t = Traduction(plat::FromUtf8(r.Identifiant));
  } catch (...) {
    // No translation found or readable: the resource's own text is used.
    t.clear();
  }
  // Reached after an exception too: a flag left set would make every later resource string fall
  // back to its declared text.
  GRechercheEnCours.store(false);
  if (t.empty()) return false;
  texte = std::move(t);
  return true;
}

void InstallerHooksTraduction(const TTraceurLangue& ATraceur) {
  if (UNatureExecutable.load() != 0) return;
  ReferencerRoutine(reinterpret_cast<const void*>(&LoadResStringModifiee));
  const bool attache = TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(Chaine(), ATraceur);
  InstallerCrochetRessources(&LoadResStringModifiee);
  UNatureExecutable.store(attache ? 2 : 5);
}

bool HooksTraductionInstalles() {
  const uint8_t n = UNatureExecutable.load();
  return n == 2 || n == 5;
}

void ReinitialiserHooksTraduction() {
  InstallerCrochetRessources(nullptr);
  AttacherModuleDeRessources(HInstanceExecutable, 0);
  UNatureExecutable.store(0);
}
