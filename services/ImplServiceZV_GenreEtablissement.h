// The establishment-genre service over the working copy's genre table.
//
// A genre's label is kept to its first 25 characters, never cutting a
// character in two (foundation/text/MethodesChaine.h, `CouperA`); the empty
// genre is neither renamed nor deleted, and a genre that an establishment
// names cannot be deleted (the table's referencing refusal). No functional
// right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_GenreEtablissement.h"
#include "services/ServiceZV.h"

class TServiceGenreEtablissement : public TServiceZV, public IServiceGenreEtablissement {
  ZV_INTERFACES(TServiceZV, IServiceGenreEtablissement)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroGenreEtablissement) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroGenreEtablissement, const Chaine& ALibelle) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiGenreEtablissement* Table() const { return BaseXiZV()->XiGenreEtablissement(); }
};
