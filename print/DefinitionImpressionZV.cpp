/*
 * Keeps the print definitions as a section of the user settings: a four-byte length, then a TLV
 * tree. The section's callbacks look the definitions object up each time they run and do nothing
 * without it. Registration is counted: the first call installs the object and the section, and the
 * last removal puts the earlier section back.
 */
#include "print/DefinitionImpressionZV.h"

#include <vector>

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "users/parametres/SupNetBasesUtilisateur.h"

namespace {

int GNombreEnregistrements = 0;
// Held from the first registration to the last removal, which restores it.
TSectionParametresUtilisateur GSectionPrecedente;

// The first version of the current layout, which ends with the definitions.
bool DispositionCourante(const TypeVersion& AVersion) { return AVersion.NoVersion >= 8; }

}  // namespace

TRef<IDefinitionImpressionZV> GetDefinitionImpressionZV() { return GetExtension<IDefinitionImpressionZV>(); }

void TDefinitionImpressionZV::EcrireDefinitions(TStream* AFlux) {
  // The tree goes to memory first because its length must precede it in the stream.
  TMemoryStream arbre;
  TSauvegardeurTLV::EcrireTLV(&FDefinitions, &arbre);
  const uint32_t taille = static_cast<uint32_t>(arbre.GetSize());
  // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
  const uint8_t compte[4] = {static_cast<uint8_t>(taille), static_cast<uint8_t>(taille >> 8),
                             static_cast<uint8_t>(taille >> 16), static_cast<uint8_t>(taille >> 24)};
  AFlux->WriteBuffer(compte, sizeof compte);
  AFlux->WriteBuffer(arbre.Octets().data(), static_cast<int64_t>(taille));
}

bool TDefinitionImpressionZV::LireDefinitions(TStream* AFlux, const TypeVersion& AVersion) {
  if (!DispositionCourante(AVersion)) return false;
  const int64_t restant = AFlux->GetSize() - AFlux->GetPosition();
  if (restant <= 0) return false;  // data written before the section existed
  uint8_t compte[4];
  if (restant < static_cast<int64_t>(sizeof compte)) {
    AFlux->Seek(0, TSeekOrigin::soEnd);
    ErreurLectureParametresUtilisateur();
  }
  AFlux->ReadBuffer(compte, sizeof compte);
  // The top byte is widened to unsigned before the shift, since 128 or more shifted by 24 does not
  // fit a signed int.
  const uint32_t taille = compte[0] | compte[1] << 8 | compte[2] << 16 | static_cast<uint32_t>(compte[3]) << 24;
  // Checked before the buffer is allocated, so a damaged length cannot ask for gigabytes. With 10
  // bytes left, 6 is accepted and 7 refused.
  if (taille > static_cast<uint64_t>(restant) - sizeof compte) {
    AFlux->Seek(0, TSeekOrigin::soEnd);
    ErreurLectureParametresUtilisateur();
  }
  std::vector<uint8_t> octets(taille);
  if (taille > 0) AFlux->ReadBuffer(octets.data(), static_cast<int64_t>(taille));
  // The tree is read from the block alone: a damaged one is not read (the
  // caller then sets the defaults), the stream already after the block.
  try {
    TMemoryStream bloc(octets.data(), static_cast<int64_t>(octets.size()));
    TSauvegardeurTLV::LireTLV(&FDefinitions, &bloc);
  } catch (const std::exception&) {
    // Drops whatever was read before the failure, so that no half-read tree remains.
    FDefinitions.Vider();
    return false;
  }
  return true;
}

TSectionParametresUtilisateur SectionDefinitionsImpression() {
  TSectionParametresUtilisateur s;
  s.Nom = u"DefinitionsImpression";
  s.Ecrire = [](IBinaryFormatter* f) {
    if (TRef<IDefinitionImpressionZV> d = GetDefinitionImpressionZV()) d->EcrireDefinitions(f->GetStream());
  };
  s.Lire = [](IBinaryFormatter* f, const TypeVersion& v) {
    TRef<IDefinitionImpressionZV> d = GetDefinitionImpressionZV();
    return d && d->LireDefinitions(f->GetStream(), v);
  };
  s.Defauts = [] {
    if (TRef<IDefinitionImpressionZV> d = GetDefinitionImpressionZV()) d->InitialiserDefinitions();
  };
  s.DefautsSurErreur = true;
  return s;
}

void EnregistrerDefinitionImpressionZV() {
  if (GNombreEnregistrements++ > 0) return;
  EnregistrerExtension<IDefinitionImpression, IDefinitionImpressionZV>(Creer<TDefinitionImpressionZV>());
  GSectionPrecedente = DefinirSectionFinaleParametresUtilisateur(SectionDefinitionsImpression());
}

void SupprimerDefinitionImpressionZV() {
  // With two registrations the first removal only lowers the count to 1. At zero the test stops
  // before the decrement, so a surplus call cannot make it negative.
  if (GNombreEnregistrements == 0 || --GNombreEnregistrements > 0) return;
  DefinirSectionFinaleParametresUtilisateur(std::move(GSectionPrecedente));
  // A moved-from section has no specified content, so it is reset to an empty one.
  GSectionPrecedente = {};
  // Removing one interface removes the object under both.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
}
