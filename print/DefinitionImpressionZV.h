// The product's print definitions: the application-wide object through which
// reports find their page layouts and options. Registered at start-up under
// both of its interfaces.
//
// The connected user's definitions are a property tree (`Definitions()`)
// that ends the per-user settings data of a base, after every other section.
// Stored form, written directly on the data's stream: a Cardinal byte count
// (little-endian), then that many bytes holding the tree in its
// tag-length-value form (foundation/props/TSauvegardeurTLV.h). Reading:
//   - data that ends where the section would start (written before it
//     existed) has no definitions: the defaults stay;
//   - a count beyond the bytes that remain is a read error (the stream is
//     left at its end, nothing of that size is allocated);
//   - a block whose tree does not read is not read: the defaults stay, and
//     the stream is after the block all the same;
//   - data of the older layout (below 8.0.0) holds no definitions this
//     object knows: nothing is read.
// The defaults are an empty tree.
//
// Thread contract: main thread.
#pragma once

#include "app/system/Version.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/props/TProprietes.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

struct IDefinitionImpression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}");

  // The connected user's definitions.
  virtual TProprietes& Definitions() = 0;
  // Back to the defaults.
  virtual void InitialiserDefinitions() = 0;
  // The section of the settings data, at the stream's position.
  virtual void EcrireDefinitions(TStream* AFlux) = 0;
  // False when nothing was read (the defaults then apply); raises
  // EExceptionLectureFichier for a count beyond the data.
  virtual bool LireDefinitions(TStream* AFlux, const TypeVersion& AVersion) = 0;
};

struct IDefinitionImpressionZV : virtual IDefinitionImpression {
  static constexpr TGUID IID = TGUID::Parse("{954377C1-EB20-4818-A0EB-B252057FC69A}");
  using Parent = IDefinitionImpression;
};

class TDefinitionImpressionZV : public TObjetInterfacable, public virtual IDefinitionImpressionZV {
  ZV_INTERFACES(TObjetInterfacable, IDefinitionImpressionZV)
 public:
  TDefinitionImpressionZV() : TObjetInterfacable(true) {}

  TProprietes& Definitions() override { return FDefinitions; }
  void InitialiserDefinitions() override { FDefinitions.Vider(); }
  void EcrireDefinitions(TStream* AFlux) override;
  bool LireDefinitions(TStream* AFlux, const TypeVersion& AVersion) override;

 private:
  TProprietes FDefinitions;
};

TRef<IDefinitionImpressionZV> GetDefinitionImpressionZV();

// The section of the per-user settings data that the registered print
// definitions own ("DefinitionsImpression"); it does nothing while none are
// registered.
TSectionParametresUtilisateur SectionDefinitionsImpression();

// Registers new print definitions under both interfaces and their section as
// the one that ends the per-user settings data (the first call only) /
// removes both and puts the previous section back (the last call).
void EnregistrerDefinitionImpressionZV();
void SupprimerDefinitionImpressionZV();
