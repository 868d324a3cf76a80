/*
 * Keeps the external files on disk in step with their rows in the table, on the server side. Each
 * operation turns a row's genre and relative path into a disk path, touches the disk, and then
 * creates or updates the row. Deletion runs the other way, row first and file second. Success is a
 * null result, while bad input and failed disk writes or renames raise exceptions. The table's
 * configuration has to be set before the service is built, because the paths depend on the root
 * folder the table gives for a genre.
 */
#include "peers/ServiceFichierExterneServeur.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/crypto/CryptageInternet.h"
#include "model/services/ResultatBaseZV.h"
#include "model/tables/CheminFichierExterne.h"
#include "net/netbase/FichiersBase.h"
#include "services/ServiceZV.h"

namespace {

namespace fs = std::filesystem;

// The cast does no check at run time, so the stream handed in must be a TMemoryStream.
const uint8_t* Octets(TFluxSerialisable& AFlux) { return static_cast<const TMemoryStream&>(AFlux).Memory(); }

// The stream's whole content, written beside APath and renamed over it.
void EcrireFichier(const Chaine& AChemin, TFluxSerialisable& AFlux) {
  const fs::path cible(plat::ToUtf8(AChemin));
  std::error_code ec;
  // Folders that already exist are not an error here, so ec is set only when the parent folder
  // cannot be had.
  fs::create_directories(cible.parent_path(), ec);
  if (ec) throw Exception(u"Dossier impossible à créer : " + plat::FromUtf8(cible.parent_path().string()));
  fs::path temporaire = cible;
  // The temporary file sits in the target's own folder, so the rename stays on one file system.
  // With process id 412, "a.pdf" is first written as "a.pdf.ecriture412".
  temporaire += ".ecriture" + std::to_string(::getpid());
  {
    std::ofstream sortie(temporaire, std::ios::binary | std::ios::trunc);
    sortie.write(reinterpret_cast<const char*>(Octets(AFlux)), static_cast<std::streamsize>(AFlux.GetSize()));
    // Closing by hand flushes the last bytes while the stream state can still be read. The test
    // below then covers a failed open, write or flush alike; the destructor would hide a late
    // error.
    sortie.close();
    if (!sortie) {
      fs::remove(temporaire, ec);
      throw Exception(u"Fichier impossible à écrire : " + AChemin);
    }
  }
  // The rename replaces an existing target in one step, so a failure up to here leaves the former
  // content in place.
  fs::rename(temporaire, cible, ec);
  if (ec) {
    fs::remove(temporaire, ec);
    throw Exception(u"Fichier impossible à écrire : " + AChemin);
  }
}

// Fills size and checksum in memory only; the caller must still pass the article to CreerCS or
// ModifierCS.
void NoterContenu(TypeFichierExterne& AFichier, TFluxSerialisable& AFlux) {
  AFichier.Taille = AFlux.GetSize();
  AFichier.Checksum = TCryptageInternet::HashageMd5Buffer(Octets(AFlux), static_cast<size_t>(AFlux.GetSize()));
}

// Returns an error result naming the operation instead of raising, so the caller has to look at
// the result.
TRef<IResultat> NonServie(const char16_t* AOperation) {
  return NouvelleErreur(Chaine(u"Opération non prise en charge par le serveur : IServiceFichierExterne.") + AOperation);
}

}  // namespace

void TServiceFichierExterneServeur::DefinirProxies() {
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceFichierExterne>();
  std::vector<TDeclarationParametreService> declarations{Numeros(u"AjouterFichier", u"ANumeroFichier", FTable)};
  for (const char16_t* m : {u"RenommerFichier", u"ModifierContenuFichier", u"EnregistrerContenuFichier",
                            u"SupprimerFichier"})
    declarations.push_back(Numeros(m, u"ANumeroFichier", FTable));
  AppliquerDeclarations(p.get(), declarations);
  // Visible to no client kind: only the services of this list reach it, so
  // no client writes a file of the base but through a product service, and
  // the clients' tables find no hook to call on this server.
  DeclarerProxy(IServiceFichierExterne::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteAucunClient);
}

// Builds the disk path and raises if the genre has no root or the relative path is refused. With
// root "/srv/base", "plans\a.pdf" becomes "/srv/base/plans/a.pdf". Only this copy has its
// separators changed; rows keep the relative path as received.
Chaine TServiceFichierExterneServeur::CheminDisque(uint32_t AGenre, const Chaine& ACheminRelatif) {
  const Chaine racine = FTable->GetRepertoireRacinePourGenre(AGenre);
  if (racine.empty() || !CheminRelatifFichierExterneValide(ACheminRelatif))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  Chaine disque = ACheminRelatif;
  std::replace(disque.begin(), disque.end(), u'\\', u'/');
  return IncludeTrailingPathDelimiter(racine) + disque;
}

TRef<IResultat> TServiceFichierExterneServeur::AjouterFichier(const Chaine& ACheminRelatif, uint32_t AGenre,
                                                              const TFluxFichierServiceZV& AStream,
                                                              uint32_t& ANumeroFichier) {
  // Reset first, so a call that raises leaves 0 and not a stale number.
  ANumeroFichier = 0;
  if (!AStream) DeclencherResultat<TResultatBaseContexteIncorrect>();
  const Chaine chemin = CheminDisque(AGenre, ACheminRelatif);
  // Must come before the write: EcrireFichier replaces whatever is at the path, so a duplicate
  // would overwrite the content of the file already recorded.
  if (FTable->FichierExisteDejaEnBase(AGenre, ACheminRelatif)) {
    TRef<IResultat> r(static_cast<IResultat*>(Creer<TResultatBaseCreationImpossible>()));
    r->DeclencherException();
  }
  TypeFichierExterne f{};
  FTable->InitialiserArticle(f);
  f.Genre = AGenre;
  f.CheminRelatif = ACheminRelatif;
  NoterContenu(f, *AStream);
  // Written before the row is created, so a failed write leaves no row pointing to a missing file.
  EcrireFichier(chemin, *AStream);
  ANumeroFichier = FTable->CreerCS(f);
  return nullptr;
}

TRef<IResultat> TServiceFichierExterneServeur::RenommerFichier(uint32_t ANumeroFichier,
                                                               const Chaine& ACheminRelatif) {
  TypeFichierExterne f{};
  FTable->Get(ANumeroFichier, f);
  // The genre comes from the stored row, so a rename stays under the same root.
  const Chaine nouveau = CheminDisque(f.Genre, ACheminRelatif);
  const Chaine ancien = FTable->CheminComplet(ANumeroFichier);
  if (ancien.empty()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // With equal paths there is nothing to move, but the row is still updated below.
  if (ancien != nouveau) {
    std::error_code ec;
    const fs::path cible(plat::ToUtf8(nouveau));
    fs::create_directories(cible.parent_path(), ec);
    // This call resets ec, so a folder that could not be created shows up here as a failed rename.
    fs::rename(plat::ToUtf8(ancien), cible, ec);
    if (ec) throw Exception(u"Fichier impossible à renommer : " + ancien);
  }
  f.CheminRelatif = ACheminRelatif;
  FTable->ModifierCS(ANumeroFichier, f);
  return nullptr;
}

TRef<IResultat> TServiceFichierExterneServeur::ModifierContenuFichier(uint32_t ANumeroFichier,
                                                                      const TFluxFichierServiceZV& AStream,
                                                                      bool AFichierPhysiqueSeulement) {
  if (!AStream) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TypeFichierExterne f{};
  FTable->Get(ANumeroFichier, f);
  const Chaine chemin = CheminDisque(f.Genre, f.CheminRelatif);
  EcrireFichier(chemin, *AStream);
  // When only the physical file is wanted, the row keeps its former size and checksum.
  if (!AFichierPhysiqueSeulement) {
    NoterContenu(f, *AStream);
    FTable->ModifierCS(ANumeroFichier, f);
  }
  return nullptr;
}

TRef<IResultat> TServiceFichierExterneServeur::EnregistrerContenuFichier(uint32_t ANumeroFichier,
                                                                         const TFluxFichierServiceZV& AStream) {
  return ModifierContenuFichier(ANumeroFichier, AStream, false);
}

TRef<IResultat> TServiceFichierExterneServeur::SupprimerFichier(uint32_t ANumeroFichier,
                                                                bool ASupprimerFichierPhysique) {
  // Read before the row is destroyed, since the path is looked up by the row's number.
  const Chaine chemin = FTable->CheminComplet(ANumeroFichier);
  FTable->DetruireCS(ANumeroFichier);
  if (ASupprimerFichierPhysique && !chemin.empty()) {
    std::error_code ec;
    fs::remove(plat::ToUtf8(chemin), ec);  // a file already gone is no failure
  }
  return nullptr;
}

TRef<IResultat> TServiceFichierExterneServeur::VerifierCoherenceFichiers() { return NonServie(u"VerifierCoherenceFichiers"); }
TRef<IResultat> TServiceFichierExterneServeur::AvantEcritureTable() { return NonServie(u"AvantEcritureTable"); }
TRef<IResultat> TServiceFichierExterneServeur::AvantLectureTable() { return NonServie(u"AvantLectureTable"); }
TRef<IResultat> TServiceFichierExterneServeur::ApresEcritureBase() { return NonServie(u"ApresEcritureBase"); }
TRef<IResultat> TServiceFichierExterneServeur::ViderCacheFichiers() { return NonServie(u"ViderCacheFichiers"); }

void EquiperFichiersExternesServeur(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV,
                                    const Chaine& ANomBase) {
  TXiFichierExterne* fichiers = ABaseXiZV->XiFichierExterne();
  fichiers->SetInstanciateurConfiguration(
      TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurConfigurationFichierExterneZV>(ABaseXiZV)));
  // Comes after the instantiator is set and before the service is created.
  fichiers->ResetConfiguration(ANomBase);
  Creer<TServiceFichierExterneServeur>(AListe, fichiers);
}
