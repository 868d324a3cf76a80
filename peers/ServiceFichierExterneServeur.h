// The external-file service that our data server executes for the product
// services of the base it serves: the files beside the base (attached
// documents, letter templates, letters sent, print formats) live under the
// root folder of their genre (data/base/I_ConfigurationFichierExterne.h),
// and each has its article in the base's external-file table, with its
// genre, its relative path, its size and its MD5 digest, so that
// `TXiFichierExterne::GetStream` reads back exactly what was stored.
//
// What each operation does:
// - `AjouterFichier`: writes the stream to the file of that genre and
//   relative path, then creates its article; the article's number comes
//   back. A path already in the base for the genre gives
//   `TResultatBaseCreationImpossible`, nothing written;
// - `RenommerFichier`: moves the file to the new relative path (same
//   genre) and records the path;
// - `ModifierContenuFichier` and `EnregistrerContenuFichier`: replace the
//   file's content, and record its size and digest (not when
//   `AFichierPhysiqueSeulement`);
// - `SupprimerFichier`: destroys the article, and its file when asked;
// - `ApresChargementBase`, `ApresEcritureTable`, `ApresLectureTable` (which
//   the base's tables call around loading and writing): nothing to do here,
//   nil;
// - the other operations are not served and answer the error
//   "Opération non prise en charge par le serveur : IServiceFichierExterne.%s".
//
// Its proxy is visible to no client kind (`KVisibiliteAucunClient`): the
// clients' lists of this server's proxies do not hold it.
//
// Safety: a relative path comes from a client. One that is empty, absolute
// ("/x", "\x", a UNC "\\srv\x"), carries a drive ("C:\x"), holds a ".."
// segment or a NUL, a genre without root folder and a nil stream are
// refused with `TResultatBaseContexteIncorrect`, before anything is
// written or created. "\" stays the stored separator; only the disk sees
// "/". A file is written whole beside its place and then renamed over it,
// so a symbolic link at the file's place is replaced, never followed.
//
// The files are not part of the net transaction: a call that fails after
// a file was written rolls the article back and leaves the file, which the
// base's obsolete-file check then reports.
//
// Thread contract: main thread, as the served base's.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/Service_FichierExterne.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "net/services/ServiceInvocable.h"

inline constexpr uint32_t KVisibiliteAucunClient = 0;

class TServiceFichierExterneServeur : public TServiceInvocable, public IServiceFichierExterne {
  ZV_INTERFACES(TServiceInvocable, IServiceFichierExterne)
 public:
  TServiceFichierExterneServeur(TListeProxiesServicesInvocables* AListe, TXiFichierExterne* ATable)
      : TServiceInvocable(AListe), FTable(ATable) {}

  TRef<IResultat> AjouterFichier(const Chaine& ACheminRelatif, uint32_t AGenre, const TFluxFichierServiceZV& AStream,
                                 uint32_t& ANumeroFichier) override;
  TRef<IResultat> RenommerFichier(uint32_t ANumeroFichier, const Chaine& ACheminRelatif) override;
  TRef<IResultat> ModifierContenuFichier(uint32_t ANumeroFichier, const TFluxFichierServiceZV& AStream,
                                         bool AFichierPhysiqueSeulement) override;
  TRef<IResultat> EnregistrerContenuFichier(uint32_t ANumeroFichier, const TFluxFichierServiceZV& AStream) override;
  TRef<IResultat> SupprimerFichier(uint32_t ANumeroFichier, bool ASupprimerFichierPhysique) override;
  TRef<IResultat> VerifierCoherenceFichiers() override;
  TRef<IResultat> ApresChargementBase() override { return nullptr; }
  TRef<IResultat> AvantEcritureTable() override;
  TRef<IResultat> AvantLectureTable() override;
  TRef<IResultat> ApresEcritureBase() override;
  TRef<IResultat> ApresEcritureTable() override { return nullptr; }
  TRef<IResultat> ApresLectureTable() override { return nullptr; }
  TRef<IResultat> ViderCacheFichiers() override;

 protected:
  void DefinirProxies() override;

 private:
  // The disk path of a relative path of the genre; raises the context
  // refusal when there is none.
  Chaine CheminDisque(uint32_t AGenre, const Chaine& ACheminRelatif);

  TXiFichierExterne* FTable;  // not owned
};

// Gives the base's external-file table the product's folders beside
// ANomBase (net/netbase/FichiersBase.h) and registers this service in the
// list: what our data server does to the base it serves.
void EquiperFichiersExternesServeur(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV,
                                    const Chaine& ANomBase);
