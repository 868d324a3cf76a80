/*
 * Reads and writes parts of the user settings data: visibility sections, which open with a count
 * and an element size, and a table of global values shared by the whole program. A failed read in
 * a section throws, while the global values report a short stream by returning false.
 */
#include "users/parametres/SectionsParametresUtilisateur.h"

#include "data/netbase/NetDonnee.h"

void ErreurLectureParametresUtilisateur() {
  throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"Erreur de lecture du flux")));
}

namespace {

template <class T>
void Lire(IBinaryFormatter* AFormatter, T& AValeur) {
  if (AFormatter->Read(AValeur) < 0) ErreurLectureParametresUtilisateur();
}

}  // namespace

// Returns false when the elements have another size than expected; they are then skipped and the
// stream stands at the next section.
bool LireSectionVisibilite(IBinaryFormatter* AFormatter, uint32_t ATailleAttendue,
                           const std::function<void(IBinaryFormatter*)>& AElement) {
  uint32_t nombre = 0, taille = 0;
  Lire(AFormatter, nombre);
  Lire(AFormatter, taille);
  if (taille != ATailleAttendue) {
    TStream* s = AFormatter->GetStream();
    // Computed in 64 bits: 65536 elements of 65536 bytes would wrap to 0 in 32 bits and pass the
    // check below.
    const uint64_t saut = static_cast<uint64_t>(nombre) * taille;
    if (saut > static_cast<uint64_t>(s->GetSize() - s->GetPosition())) ErreurLectureParametresUtilisateur();
    s->Seek(static_cast<int64_t>(saut), TSeekOrigin::soCurrent);
    return false;
  }
  // Each element consumes its bytes: a count larger than the data ends in
  // a read error, never in a large allocation.
  for (uint32_t i = 0; i < nombre; ++i) AElement(AFormatter);
  return true;
}

void EcrireSectionVisibiliteMatieres(IBinaryFormatter* AFormatter, const std::vector<TVisibiliteIdent>& AElements) {
  AFormatter->Write(static_cast<uint32_t>(AElements.size()));
  AFormatter->Write(KTailleVisibiliteMatiere);
  for (const TVisibiliteIdent& e : AElements) {
    AFormatter->Write(e.Ident);
    AFormatter->Write(e.Visible);
  }
}

bool LireSectionVisibiliteMatieres(IBinaryFormatter* AFormatter, std::vector<TVisibiliteIdent>& AElements) {
  // Filled apart, so that a skipped section or an exception midway leaves the caller's list as it
  // was.
  std::vector<TVisibiliteIdent> lus;
  const bool lu = LireSectionVisibilite(AFormatter, KTailleVisibiliteMatiere, [&](IBinaryFormatter* f) {
    TVisibiliteIdent e;
    Lire(f, e.Ident);
    Lire(f, e.Visible);
    lus.push_back(e);
  });
  if (lu) AElements = std::move(lus);
  return lu;
}

TypeValeursParDefautFichierParametres& ValeursFichierParametres() {
  // A single instance created at the first call; changes made through the reference are seen by
  // later callers.
  static TypeValeursParDefautFichierParametres valeurs{3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1};
  return valeurs;
}

void InitialiserValeursParDefautFichierParametres() { ValeursFichierParametres() = {3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1}; }

bool LireValeursGlobalesFichierParametres(TStream* AFlux, const TypeVersion& AVersion) {
  // Nine values, plus one for each threshold the version is not below, so at most 11. The twelfth
  // keeps its value.
  size_t nombre = 9;
  if (!VersionInferieureAuTableau(AVersion, {7, 0, 99})) ++nombre;
  if (!VersionInferieureAuTableau(AVersion, {8, 0, 5})) ++nombre;
  TypeValeursParDefautFichierParametres& valeurs = ValeursFichierParametres();
  for (size_t i = 0; i < nombre; ++i) {
    uint8_t octet = 0;
    // Values read before the stream ran out stay in the table.
    if (!AFlux || AFlux->Read(&octet, 1) != 1) return false;
    valeurs[i] = octet;
  }
  return true;
}
