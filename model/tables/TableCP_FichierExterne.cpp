/*
 * Links the articles of the external-file table to files on disk. The genre of an article leads,
 * through the configuration, to a root folder; CheminComplet checks the stored relative path and
 * joins it under that root, and the reading methods take their path from there. Content is then
 * compared with the recorded size and MD5 digest. The search for obsolete articles goes the other
 * way: it walks the genre's folder once and reports the articles whose path was not met.
 */
#include "model/tables/TableCP_FichierExterne.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/crypto/CryptageInternet.h"
#include "app/runtime/JournalEvenements.h"
#include "data/netbase/FichierReseau.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/CheminFichierExterne.h"
#include "model/types/Type_GestionFichiersExternes.h"
#include "platform/text/Format.h"

ZV_TYPEINFO(TypeFichierExterne);

namespace {

namespace fs = std::filesystem;

bool EstSeparateur(char16_t c) { return c == u'\\' || c == u'/'; }

}  // namespace

bool CheminRelatifFichierExterneValide(const Chaine& AChemin) {
  if (AChemin.empty() || AChemin.find(u'\0') != Chaine::npos || EstSeparateur(AChemin[0])) return false;
  // The colon alone is enough, so "C:x" is refused like "C:\x".
  if (AChemin.size() >= 2 && AChemin[1] == u':') return false;
  size_t debut = 0;
  // Whole segments are compared: "a/../b" is refused on the second turn, with debut 2 and fin 4,
  // while "..x" passes. The bound is inclusive, so a path ending in a separator gets one more turn
  // on an empty segment.
  while (debut <= AChemin.size()) {
    size_t fin = debut;
    while (fin < AChemin.size() && !EstSeparateur(AChemin[fin])) ++fin;
    if (AChemin.compare(debut, fin - debut, u"..") == 0) return false;
    debut = fin + 1;
  }
  return true;
}

namespace {

// The stored path as the disk knows it.
Chaine FormeDisque(Chaine AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), u'\\', u'/');
  return AChemin;
}

std::string Natif(const Chaine& AChemin) { return plat::ToUtf8(AChemin); }

// A file is there; a link, which is never followed, is none.
bool FichierPresent(const Chaine& AChemin) {
  // On failure the status is not that of a regular file, so a path that cannot be examined counts
  // as absent.
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(Natif(AChemin), ec));
}

// The digest covers the buffer from its start, whatever the stream's position, so callers need not
// rewind first.
Chaine Md5(TMemoryStream& AFlux) {
  return TCryptageInternet::HashageMd5Buffer(AFlux.Memory(), static_cast<size_t>(AFlux.GetSize()));
}

// Every file below ADossier, with the real sub-folders, never through a
// link; AVisiter receives each file's full path.
template <class F>
void ParcourirFichiers(const Chaine& ADossier, F AVisiter) {
  std::error_code ec;
  // Each level of the recursion has its own ec: an error ends the walk of that folder without a
  // report, and the folder above goes on with its next entry.
  for (fs::directory_iterator it(Natif(ADossier), ec), fin; !ec && it != fin; it.increment(ec)) {
    // The status is that of the entry itself, so a link is neither directory nor regular file and
    // is passed over. This also keeps a link to a parent folder from making the recursion endless.
    const fs::file_status s = it->symlink_status(ec);
    if (ec) break;
    const Chaine chemin = plat::FromUtf8(it->path().string());
    if (fs::is_directory(s))
      ParcourirFichiers(chemin, AVisiter);
    else if (fs::is_regular_file(s))
      AVisiter(chemin);
  }
}

}  // namespace

// --- Configuration ---

TRef<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() {
  // Without an instanciator nothing is kept, so one given later takes effect on the next call.
  if (!FConfiguration && FInstanciateurConfiguration) FConfiguration = FInstanciateurConfiguration->Instancier();
  return FConfiguration;
}

void TXiFichierExterne::ResetConfiguration(const Chaine& ANomBase) {
  // The old configuration must be dropped first, otherwise GetConfiguration would hand it back
  // instead of making a new one.
  FConfiguration = nullptr;
  if (TRef<IConfigurationFichierExterne> c = GetConfiguration()) c->Initialiser(ANomBase);
}

TAssociationCardinalObjet* TXiFichierExterne::GetAssociationGenreInformations() {
  TRef<IConfigurationFichierExterne> c = GetConfiguration();
  return c ? c->GetAssociationGenreInformations() : nullptr;
}

Chaine TXiFichierExterne::GetRacineRepertoireTransaction() {
  TRef<IConfigurationFichierExterne> c = GetConfiguration();
  return c ? c->GetRacineRepertoireTransaction() : Chaine();
}

// The callers test the result for null, which covers both a table without configuration and a
// genre unknown to it. They use the pointer at once and do not keep it, since ResetConfiguration
// drops the configuration it came from.
TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre) {
  TRef<IConfigurationFichierExterne> c = GetConfiguration();
  return c ? c->GetInfosGenre(AGenre) : nullptr;
}

Chaine TXiFichierExterne::GetRepertoireRacinePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* g = InfosGenre(AGenre);
  return g ? g->GetRepertoireRacine() : Chaine();
}

Chaine TXiFichierExterne::GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* g = InfosGenre(AGenre);
  return g ? g->FRepertoireRacinePrincipal : Chaine();
}

Chaine TXiFichierExterne::GetSousRepertoireGenrePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* g = InfosGenre(AGenre);
  return g ? g->FSousRepertoireGenre : Chaine();
}

TCardinalDynArray TXiFichierExterne::GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption) {
  TCardinalDynArray r;
  TAssociationCardinalObjet* genres = GetAssociationGenreInformations();
  if (!genres) return r;
  for (int i = 0; i < genres->NombreCles(); ++i) {
    const uint32_t genre = genres->NiemeCle(i);
    // The association is read as plain objects; the cast relies on each value being the
    // information of a genre.
    if (static_cast<TInfosGenreFichierExterne*>(genres->GetValeur(genre))->FOptions.Contient(AOption))
      r.push_back(genre);
  }
  return r;
}

bool TXiFichierExterne::ExisteFichiersExternesASynchroniser() {
  return !GetListeGenreFichiersExternes(OGFEX_ASynchroniser).empty();
}

bool TXiFichierExterne::EstUnFichierExterneASynchroniser(uint32_t ANumero) {
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return false;
  TInfosGenreFichierExterne* g = InfosGenre(f.Genre);
  return g && g->FOptions.Contient(OGFEX_ASynchroniser);
}

// --- Articles ---

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const Chaine& ACheminRelatif) {
  return NumeroArticleDeGenreEtCheminRelatif(AGenre, ACheminRelatif) != 0;
}

// The index ignores case, so looking up "Doc.txt" also yields "doc.txt"; the stored text is
// compared again to accept an exact match. ANumero is cleared first, so False goes with 0 even if
// the caller passed another number.
bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const Chaine& ACheminRelatif, uint32_t& ANumero) {
  ANumero = 0;
  for (uint32_t n : NumerosDe(ParIndex(FIndexParGenreEtCheminRelatif), Cle(&TypeFichierExterne::Genre, AGenre),
                              Cle(&TypeFichierExterne::CheminRelatif, ACheminRelatif))) {
    const TypeFichierExterne& f = GetArticle(n)->FContenu;
    if (f.Genre == AGenre && f.CheminRelatif == ACheminRelatif) {
      ANumero = n;
      return true;
    }
  }
  return false;
}

Chaine TXiFichierExterne::NomFichier(uint32_t ANumero) {
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return Chaine();
  const Chaine chemin = f.CheminRelatif;
  // Either separator counts. In "2024\modele.doc" it is found at 4 and the name starts at 5; a
  // path ending in a separator gives an empty name.
  const size_t p = chemin.find_last_of(u"\\/");
  return p == Chaine::npos ? chemin : chemin.substr(p + 1);
}

uint32_t TXiFichierExterne::Rang(uint32_t ANumero) {
  // The article is looked up first, so the index is asked for the rank of existing numbers; ranks
  // start at 1, which leaves 0 for a missing article.
  return GetArticle(ANumero) ? FIndexParGenreEtCheminRelatif->RangDuNumero(ANumero) : 0;
}

int64_t TXiFichierExterne::TailleFichier(uint32_t ANumero) {
  TypeFichierExterne f{};
  return TryGet(ANumero, f) ? f.Taille : 0;
}

int64_t TXiFichierExterne::TailleFichierSurDisque(uint32_t ANumero) {
  const Chaine chemin = CheminComplet(ANumero);
  if (chemin.empty()) return 0;
  // fs::file_size would follow a link, so the entry itself is examined first.
  if (!FichierPresent(chemin)) return 0;
  std::error_code ec;
  const uintmax_t taille = fs::file_size(Natif(chemin), ec);
  // The file may disappear between the two calls; that too reads as 0.
  return ec ? 0 : static_cast<int64_t>(taille);
}

TCardinalDynArray TXiFichierExterne::GetListeFichiersExternesDuGenre(uint32_t AGenre) {
  // Giving 1 key part selects the whole genre, whose articles then come sorted by path.
  return NumerosDe(ParIndex(FIndexParGenreEtCheminRelatif, 1), Cle(&TypeFichierExterne::Genre, AGenre));
}

// TailleFichierSurDisque, GetStream and FichierSynchroneBase get their path here, so the check
// must stay ahead of the join. An empty result covers a missing article, a genre without root and
// a refused path; the last alone is written to the journal.
Chaine TXiFichierExterne::CheminComplet(uint32_t ANumero) {
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return Chaine();
  const Chaine racine = GetRepertoireRacinePourGenre(f.Genre);
  if (racine.empty()) return Chaine();
  if (!CheminRelatifFichierExterneValide(f.CheminRelatif)) {
    TSingletonJournalEvenements::AjoutEvenement(
        u"Base", u"Anomalie", u"Fichier externe : chemin relatif refusé",
        plat::Format(u"article %u, genre %u : %s", {ANumero, f.Genre, f.CheminRelatif.EnChaine()}), 1);
    return Chaine();
  }
  return IncludeTrailingPathDelimiter(racine) + FormeDisque(f.CheminRelatif);
}

Chaine TXiFichierExterne::CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre) {
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return Chaine();
  if (!AAvecRepertoireGenre) return f.CheminRelatif;
  const Chaine sous = GetSousRepertoireGenrePourGenre(f.Genre);
  // Joined with "\" like the stored paths; this form is not the one used to open files.
  return sous.empty() ? f.CheminRelatif.EnChaine() : sous + u"\\" + f.CheminRelatif;
}

Chaine TXiFichierExterne::MakeCheminRelatif(const Chaine& ACheminComplet, const Chaine& ARacine) {
  // The trailing separator makes the comparison stop at a folder boundary: "/srv/base/" does not
  // match "/srv/basement/a.doc". For "/srv/base/Lettres/a.doc" the first 10 characters are cut and
  // "Lettres/a.doc" remains. The root itself is no longer than the prefix and gives the empty
  // text.
  const Chaine racine = IncludeTrailingPathDelimiter(ARacine);
  if (ARacine.empty() || ACheminComplet.size() <= racine.size() || ACheminComplet.compare(0, racine.size(), racine) != 0)
    return Chaine();
  return ACheminComplet.substr(racine.size());
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau) {
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return true;
  if (ANouveau.Taille == f.Taille && ANouveau.Checksum == f.Checksum) return false;
  return ANouveau.Taille > 0 && !ANouveau.Checksum.empty();
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveau) {
  TypeFichierExterne f{};
  // A missing article is not renamed, whereas the method above calls it modified.
  return TryGet(ANumero, f) && !MemeTexteSansCasse(ANouveau.CheminRelatif, f.CheminRelatif);
}

// --- Files on disk ---

TListeNoms TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(const TListeNoms& ACheminsRelatifs,
                                                                       const Chaine& ARacine, const Chaine& ADossier) {
  // The paths looked for, in their disk form; the walk marks those found.
  std::map<Chaine, bool> cherches;
  // The walk yields paths with "/", so the keys must be in that form too; "a\b" and "a/b" share
  // one entry.
  for (const Chaine& c : ACheminsRelatifs) cherches.emplace(FormeDisque(c), false);
  ParcourirFichiers(ADossier.empty() ? ARacine : ADossier, [&](const Chaine& AChemin) {
    // Relative to ARacine even when the walk starts at ADossier, because the keys are relative to
    // the root.
    const auto it = cherches.find(MakeCheminRelatif(AChemin, ARacine));
    if (it != cherches.end()) it->second = true;
  });
  TListeNoms r;
  for (const Chaine& c : ACheminsRelatifs) {
    // The find succeeds for each path, since all were inserted above. The result keeps the
    // spelling given, not the disk form, which lets the caller compare it with the text of its
    // articles.
    const auto it = cherches.find(FormeDisque(c));
    if (it->second && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  }
  return r;
}

TCardinalDynArray TXiFichierExterne::GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre) {
  TCardinalDynArray r;
  const TCardinalDynArray numeros = GetListeFichiersExternesDuGenre(AGenre);
  const Chaine racine = GetRepertoireRacinePourGenre(AGenre);
  if (numeros.empty() || racine.empty()) return r;
  TListeNoms chemins;
  for (uint32_t n : numeros) chemins.push_back(GetArticle(n)->FContenu.CheminRelatif);
  // One walk of the folder serves all the articles of the genre.
  const TListeNoms existants = GetListeFichiersPhysiquesExistantsEnBase(chemins, racine, Chaine());
  for (uint32_t n : numeros) {
    const Chaine& c = GetArticle(n)->FContenu.CheminRelatif;
    // A path that designates no file is obsolete even when its disk form
    // happens to name one.
    if (!CheminRelatifFichierExterneValide(c) || std::find(existants.begin(), existants.end(), c) == existants.end())
      r.push_back(n);
  }
  // The numbers were gathered in path order, so they need sorting to come out ascending.
  std::sort(r.begin(), r.end());
  return r;
}

// Each stage has its own code: article, path, opening, copy, comparison. They are raised inside
// the outer try, whose handlers let these codes through and turn other failures into
// CRFEX_ErreurIndetermine.
TPossede<TFluxSerialisable> TXiFichierExterne::GetStream(uint32_t ANumero) {
  try {
    TypeFichierExterne f{};
    if (!TryGet(ANumero, f)) TResultatFichierExterne::RaiseException(CRFEX_ArticleInexistant);
    const Chaine chemin = CheminComplet(ANumero);
    // A genre without root and a refused path end here as well, told as a missing file.
    if (chemin.empty()) TResultatFichierExterne::RaiseException(CRFEX_FichierInexistant);
    TPossede<TFluxFichierReseau> fichier;
    try {
      fichier = CreerPossede<TFluxFichierReseau>(Natif(chemin), GOF_LectureSeuleExclusive);
    } catch (const Exception&) {
      // The cause of the failed opening is judged afterwards: if the file is there it is reported
      // as locked, otherwise as missing.
      TResultatFichierExterne::RaiseException(FichierPresent(chemin) ? CRFEX_FichierVerrouille
                                                                      : CRFEX_FichierInexistant);
    }
    TPossede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
    try {
      // A count of 0 copies the whole source.
      flux->CopyFrom(fichier.get(), 0);
      flux->SetPosition(0);
    } catch (const Exception&) {
      TResultatFichierExterne::RaiseException(CRFEX_ErreurCopieFlux);
    }
    // The size is compared first, so the digest is computed when the sizes agree.
    if (flux->GetSize() != f.Taille || Md5(*flux) != f.Checksum)
      TResultatFichierExterne::RaiseException(CRFEX_FichierDesynchroniseBase);
    return flux;
  } catch (const EResultat& e) {
    // A file result goes on unchanged with its precise code. Without this handler the one below
    // would catch it and replace CRFEX_FichierVerrouille, for example, with the undetermined
    // error.
    if (CompteRenduExceptionFichierExterne(e)) throw;
    TResultatFichierExterne::RaiseException(CRFEX_ErreurIndetermine);
  } catch (...) {
    // Any other failure is reported as the file's undetermined error.
    TResultatFichierExterne::RaiseException(CRFEX_ErreurIndetermine);
  }
}

bool TXiFichierExterne::FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone) {
  ASynchrone = false;
  TypeFichierExterne f{};
  if (!TryGet(ANumero, f)) return true;
  const Chaine chemin = CheminComplet(ANumero);
  if (chemin.empty() || !FichierPresent(chemin)) return true;
  // Set before the file is opened, so that it stays True if the opening or the copy throws. The
  // caller can then tell a file that could not be read from a missing one.
  ASynchrone = true;
  try {
    TFluxFichierReseau fichier(Natif(chemin), GOF_LectureSeuleExclusive);
    TMemoryStream contenu;
    contenu.CopyFrom(&fichier, 0);
    ASynchrone = contenu.GetSize() == f.Taille && Md5(contenu) == f.Checksum;
    return true;
  } catch (const Exception&) {
    return false;
  }
}
