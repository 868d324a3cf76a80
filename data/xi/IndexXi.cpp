#include "data/xi/IndexXi.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>

#include "app/runtime/OptionsWrappers.h"
#include "foundation/object/RTTIComparateurs.h"
#include "foundation/object/Ressources.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/system/ProcessResources.h"
#include "platform/text/Format.h"

namespace {
ZV_RESSOURCE(SErreurTri, u"Erreur de tri !");
ZV_RESSOURCE(SErreurTriMode, u"Erreur de tri (mode indexation) !");
ZV_RESSOURCE(SErreurTriDoublon, u"Erreur de tri (doublon) !");
ZV_RESSOURCE(SErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)");
ZV_RESSOURCE(SDoublonCreationIndex,
             u"Erreur lors de la création de l'index : les articles %u et %u ont la même clé unique");

// Above this many waiting articles, placing them is one merge instead of one
// insertion each.
constexpr int32_t SEUIL_FUSION = 8;

// How a comparer's field goes into the key's image: its width in bytes and
// its sign, for the basic integer comparers only, whose order is the
// values' own; a width 0 for any other.
std::pair<uint8_t, bool> ImageDuComparateur(TComparateur_ AComparateur) {
  if (AComparateur == &TBaseComparer::ComparerByte || AComparateur == &TBaseComparer::ComparerAnsiChar) return {1, false};
  if (AComparateur == &TBaseComparer::ComparerChar || AComparateur == &TBaseComparer::ComparerWord) return {2, false};
  if (AComparateur == &TBaseComparer::ComparerCardinal) return {4, false};
  if (AComparateur == &TBaseComparer::ComparerInteger || AComparateur == &TBaseComparer::ComparerLongInt)
    return {4, true};
  if (AComparateur == &TBaseComparer::ComparerShortInt) return {1, true};
  if (AComparateur == &TBaseComparer::ComparerSmallInt) return {2, true};
  if (AComparateur == &TBaseComparer::ComparerInt64) return {8, true};
  return {0, false};
}

// Room for ANombre values, a large room on huge pages: the arrays of a load
// are filled once, right away.
template <class E>
void ReserverGrand(std::vector<E>& AValeurs, size_t ANombre) {
  AValeurs.reserve(ANombre);
  plat::AdviseHugePages(AValeurs.data(), AValeurs.capacity() * sizeof(E));
  plat::PrefaultInBackground(AValeurs.data(), AValeurs.capacity() * sizeof(E));
}

// Below this many articles, sorting by image is a plain comparison sort.
constexpr size_t SEUIL_TRI_BASE = 256;
// The widest digit of the radix sort: 2 048 counters, in the first cache.
constexpr int32_t BITS_CHIFFRE = 11;

// Sorts by the member Cle, stably: a radix sort, least significant digit
// first, over the bits where the images differ (a key of 20 bits takes two
// passes whatever the count); a digit that every image shares is skipped.
template <class E>
void TrierParImage(std::vector<E>& AArticles) {
  const size_t n = AArticles.size();
  if (n < SEUIL_TRI_BASE) {
    std::stable_sort(AArticles.begin(), AArticles.end(), [](const E& a, const E& b) { return a.Cle < b.Cle; });
    return;
  }
  uint64_t et = ~uint64_t{0}, ou = 0;
  for (const E& e : AArticles) {
    et &= e.Cle;
    ou |= e.Cle;
  }
  const uint64_t differents = et ^ ou;
  if (differents == 0) return;
  const int32_t bas = std::countr_zero(differents);
  const int32_t bits = 64 - std::countl_zero(differents) - bas;
  const int32_t passes = (bits + BITS_CHIFFRE - 1) / BITS_CHIFFRE;
  const int32_t largeur = (bits + passes - 1) / passes;
  const size_t cases = size_t{1} << largeur;
  const uint64_t masque = cases - 1;
  // Every pass's counts in one read of the images.
  std::vector<uint32_t> comptes(cases * static_cast<size_t>(passes), 0);
  for (const E& e : AArticles)
    for (int32_t p = 0; p < passes; ++p)
      ++comptes[static_cast<size_t>(p) * cases + ((e.Cle >> (bas + p * largeur)) & masque)];
  const auto tampon = std::make_unique_for_overwrite<E[]>(n);
  plat::AdviseHugePages(tampon.get(), n * sizeof(E));
  E* source = AArticles.data();
  E* cible = tampon.get();
  for (int32_t p = 0; p < passes; ++p) {
    uint32_t* c = comptes.data() + static_cast<size_t>(p) * cases;
    const int32_t decalage = bas + p * largeur;
    if (c[(source[0].Cle >> decalage) & masque] == n) continue;  // one digit for all
    uint32_t debut = 0;
    for (size_t k = 0; k < cases; ++k) {
      const uint32_t nb = c[k];
      c[k] = debut;
      debut += nb;
    }
    for (size_t i = 0; i < n; ++i) cible[c[(source[i].Cle >> decalage) & masque]++] = source[i];
    std::swap(source, cible);
  }
  if (source != AArticles.data()) std::copy(source, source + n, AArticles.data());
}
}  // namespace

// --- Every index ---

std::vector<uint32_t> TIndexXi::RangDesNumeros(const std::vector<uint32_t>& ANumeros) {
  std::vector<uint32_t> r;
  for (uint32_t n : ANumeros)
    if (uint32_t rang = RangDuNumero(n)) r.push_back(rang);
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<uint32_t> TIndexXi::TrierNumeros(const std::vector<uint32_t>& ANumeros) const {
  std::vector<uint32_t> r;
  for (uint32_t n : ANumeros)
    if (FXi->Existe(n)) r.push_back(n);
  std::sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
    if (a == b) return false;
    int32_t c = ComparaisonArticles_(FXi->GetContenu_(a), FXi->GetContenu_(b), 0);
    return c != 0 ? c < 0 : a < b;
  });
  return r;
}

// --- Creation index ---

uint32_t TIndexCreation_::NumeroDuRang(uint32_t ARang) {
  if (ARang == 0 || ARang > FXi->NombreArticles()) return 0;
  const TEnsemble_Transactionnel& trous = FXi->TableauTrous();
  const int32_t h = trous.Count();
  if (h == 0) return ARang;
  if (ARang >= trous.Dernier()) return ARang + static_cast<uint32_t>(h);
  if (h <= 7) {
    uint32_t r = ARang;
    for (int32_t i = 0; i < h && r >= trous[i]; ++i) ++r;
    return r;
  }
  // The number is R + k, k the first hole position whose hole minus its
  // position exceeds R (that difference never decreases along the set).
  int32_t lo = 0, hi = h;
  while (lo < hi) {
    int32_t mid = (lo + hi) / 2;
    if (trous[mid] - static_cast<uint32_t>(mid) > ARang)
      hi = mid;
    else
      lo = mid + 1;
  }
  return ARang + static_cast<uint32_t>(lo);
}

uint32_t TIndexCreation_::RangDuNumero(uint32_t ANumero) {
  const TEnsemble_Transactionnel& trous = FXi->TableauTrous();
  if (trous.Count() == 0) return FXi->Existe(ANumero) ? ANumero : 0;
  if (!FXi->Existe(ANumero)) return 0;
  return ANumero - static_cast<uint32_t>(trous.NombreInferieurs(ANumero));
}

// --- Comparison index ---

TIndexComparaison_::TIndexComparaison_(TXi* ATable, uint32_t ANumero, bool AUnique, TProcModeIndex_ AProcMode)
    : TIndexXi(ATable),
      FNum(ANumero),
      FProcModeIndexation_(std::move(AProcMode)),
      FModeUniforme(AUnique ? modeUnique : modeNonUnique) {}

void TIndexComparaison_::AfterConstruction() {
  TIndexXi::AfterConstruction();
  PrendreArticlesPresents();
  FXi->AjouterHook(this);
  if (FNum > 0) FXi->EnregistrerIndexComparaison(FNum, this);
}

Chaine TIndexComparaison_::ToString() const { return u"TIndexComparaison"; }

void TIndexComparaison_::PrendreArticlesPresents() {
  if (FXi->NombreArticles() == 0) return;
  std::vector<TypeEnAttente> articles;
  articles.reserve(FXi->NombreArticles());
  for (const uint32_t n : FXi->NumerosArticles()) {
    const void* c = Contenu(n);
    if (const TypeModeIndexation mode = ModeIndexationArticle_(c); mode != modeNonIndexe)
      articles.push_back(EnAttente(c, n, mode));
  }
  Trier(articles);
  // Among equal keys the unique articles come first, by ascending number:
  // a clash is a run of two or more of them. The one named is the clash a
  // creation in number order would have met first (the smallest second
  // number), with the article it would have met.
  uint32_t premier = 0, second = 0;
  for (size_t debut = 0, fin; debut < articles.size(); debut = fin) {
    fin = debut + 1;
    if (articles[debut].Mode != modeUnique) continue;
    while (fin < articles.size() && articles[fin].Mode == modeUnique &&
           ComparaisonArticles_(articles[debut].Contenu, articles[fin].Contenu, 0) == 0)
      ++fin;
    if (fin - debut > 1 && (second == 0 || articles[debut + 1].Numero < second)) {
      premier = articles[debut].Numero;
      second = articles[debut + 1].Numero;
    }
  }
  if (second != 0)
    throw EExceptionErreurCreationIndex(plat::Format(LoadResString(SDoublonCreationIndex), {premier, second}));
  std::vector<uint32_t> numeros;
  numeros.reserve(articles.size());
  for (const TypeEnAttente& a : articles) numeros.push_back(a.Numero);
  FArticlesTries.Assign(std::move(numeros));
}

uint32_t TIndexComparaison_::RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau,
                                           TypeModeIndexation AMode, uint64_t AImage) {
  FDoublonTrouve = false;
  uint32_t lo = 0, hi = static_cast<uint32_t>(FArticlesTries.Count());
  const uint32_t* d = FArticlesTries.Donnees();
  // The key's image decides wherever it differs from a placed one's.
  // Where the image holds the searched fields whole, it alone decides.
  const int32_t decalage = DecalageExact(ANiveau);
  const bool parImage = ImageValable(ANiveau);
  const uint64_t image = decalage >= 0 ? Image(AContenu) >> decalage : AImage;
  auto comparer = [&](const void* c) {
    if (decalage >= 0) {
      const uint64_t i = Image(c) >> decalage;
      return i == image ? 0 : (i < image ? -1 : 1);
    }
    if (parImage) {
      const uint64_t i = Image(c);
      if (i != image) return i < image ? -1 : 1;
      if (FImageExacte) return 0;
    }
    return ComparaisonArticles_(c, AContenu, ANiveau);
  };
  // A key beyond the last one (articles read or created in key order) goes
  // at the end: one comparison instead of the search, whose every step
  // would find a smaller key and end there too.
  if (hi > 0 && comparer(Contenu(d[hi - 1])) < 0) return hi + 1;
  bool dernierEgal = false;
  while (lo < hi) {
    uint32_t mid = (lo + hi) / 2;
    uint32_t n = d[mid];
    const void* c = Contenu(n);
    int32_t cmp = comparer(c);
    dernierEgal = cmp == 0;
    if (cmp > 0) {
      hi = mid;
    } else if (cmp < 0) {
      lo = mid + 1;
    } else {
      // The article itself (a modification) is no duplicate of its own.
      if (n != ANumero) FDoublonTrouve = true;
      TypeModeIndexation e = ModeIndexationArticle_(c);
      if (AMode < e || (AMode == e && n >= ANumero))
        hi = mid;
      else
        lo = mid + 1;
    }
  }
  if (dernierEgal) DernierRangTrouve = hi + 1;
  return hi + 1;
}

uint32_t TIndexComparaison_::RangExact(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) const {
  if (AMode == modeNonIndexe) return 0;
  uint32_t lo = 0, hi = static_cast<uint32_t>(FArticlesTries.Count());
  const uint32_t* d = FArticlesTries.Donnees();
  while (lo < hi) {
    uint32_t mid = (lo + hi) / 2;
    uint32_t n = d[mid];
    if (n == ANumero) return mid + 1;
    const void* c = Contenu(n);
    int32_t cmp = ComparaisonArticles_(c, AContenu, 0);
    if (cmp == 0) {
      TypeModeIndexation e = ModeIndexationArticle_(c);
      cmp = e != AMode ? (e < AMode ? -1 : 1) : (n < ANumero ? -1 : 1);
    }
    if (cmp > 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return 0;
}

bool TIndexComparaison_::Avant(const TypeEnAttente& A, const TypeEnAttente& B) const {
  if (const int r = OrdreDesImages(A, B); r != 2) return r < 0;
  const int32_t c = ComparaisonArticles_(A.Contenu, B.Contenu, 0);
  if (c != 0) return c < 0;
  if (A.Mode != B.Mode) return A.Mode < B.Mode;
  return A.Numero < B.Numero;
}

void TIndexComparaison_::Fusionner(const std::vector<TypeEnAttente>& AAttente) {
  // The placed article at i, read once however many waiting ones go beside.
  TypeEnAttente place{};
  int32_t lu = -1;
  auto lire = [&](int32_t i) -> const TypeEnAttente& {
    if (lu != i) {
      const uint32_t n = FArticlesTries[i];
      const void* c = Contenu(n);
      place = EnAttente(c, n, ModeIndexationArticle_(c));
      lu = i;
    }
    return place;
  };
  // The rank of the first placed article in [debut, fin) that a waiting
  // one goes before, by bisection: a few changes in a large table compare a
  // few articles, not all of them.
  auto rangDe = [&](const TypeEnAttente& a, int32_t debut, int32_t fin) {
    while (debut < fin) {
      const int32_t milieu = debut + (fin - debut) / 2;
      if (Avant(a, lire(milieu)))
        fin = milieu;
      else
        debut = milieu + 1;
    }
    return debut;
  };
  // The same rank, searched from an end of the range by doubling steps,
  // then bisected: the waiting articles come in order, each one's rank near
  // the one before, so that merging many waiting articles reads each
  // stretch of placed ones about once instead of bisecting the whole table
  // for each.
  auto rangAvant = [&](const TypeEnAttente& a, int32_t fin) {
    for (int32_t haut = fin, pas = 1; haut > 0; pas *= 2) {
      const int32_t k = std::max(0, haut - pas);
      if (!Avant(a, lire(k))) return rangDe(a, k + 1, haut);
      haut = k;
    }
    return 0;
  };
  auto rangApres = [&](const TypeEnAttente& a, int32_t debut, int32_t fin) {
    for (int32_t bas = debut, pas = 1; bas < fin; pas *= 2) {
      const int32_t k = std::min(fin - 1, bas + pas - 1);
      if (Avant(a, lire(k))) return rangDe(a, bas, k);
      bas = k + 1;
    }
    return fin;
  };
  if (FArticlesTries.NbTrans() == 0) {
    // In place, from the end: the room reserved for a load is used, and
    // each run of placed articles is moved once, whole.
    int32_t i = FArticlesTries.Count();  // placed articles not yet moved: [0, i)
    uint32_t* d = FArticlesTries.Allonger(static_cast<int32_t>(AAttente.size()));
    for (auto j = static_cast<ptrdiff_t>(AAttente.size()) - 1; j >= 0; --j) {
      const TypeEnAttente& a = AAttente[static_cast<size_t>(j)];
      const int32_t lo = rangAvant(a, i);
      std::memmove(d + lo + j + 1, d + lo, static_cast<size_t>(i - lo) * sizeof(uint32_t));
      d[lo + j] = a.Numero;
      i = lo;
    }
    return;
  }
  // Inside a level the whole array is replaced (saved once by the level),
  // the runs of placed articles copied whole.
  std::vector<uint32_t> fusion;
  const int32_t nombre = FArticlesTries.Count();
  fusion.reserve(static_cast<size_t>(nombre) + AAttente.size());
  const uint32_t* d = FArticlesTries.Donnees();
  int32_t i = 0;
  for (const TypeEnAttente& a : AAttente) {
    const int32_t lo = rangApres(a, i, nombre);
    fusion.insert(fusion.end(), d + i, d + lo);
    fusion.push_back(a.Numero);
    i = lo;
  }
  fusion.insert(fusion.end(), d + i, d + nombre);
  FArticlesTries.Assign(std::move(fusion));
}

void TIndexComparaison_::Trier(std::vector<TypeEnAttente>& AAttente) const {
  auto avant = [this](const TypeEnAttente& a, const TypeEnAttente& b) { return Avant(a, b); };
  if (FNbTextes > 0) {
    std::stable_sort(AAttente.begin(), AAttente.end(), avant);
    return;
  }
  TrierParImage(AAttente);
  // Equal images of a whole key are equal keys, which a uniform index
  // orders by number: the order they came in.
  if (FImageExacte && Uniforme()) return;
  for (auto debut = AAttente.begin(); debut != AAttente.end();) {
    auto fin = debut + 1;
    while (fin != AAttente.end() && fin->Cle == debut->Cle) ++fin;
    if (fin - debut > 1) std::stable_sort(debut, fin, avant);
    debut = fin;
  }
}

bool TIndexComparaison_::TEnsembleImages::Contient(uint64_t AImage) const {
  if (!FBitmap) return ContientHache(AImage);
  const uint64_t m = AImage >> 6;
  if (m < FPremierMot || m - FPremierMot >= FMots.size()) return false;
  return (FMots[static_cast<size_t>(m - FPremierMot)] >> (AImage & 63)) & 1;
}

void TIndexComparaison_::TEnsembleImages::Ajouter(uint64_t AImage) {
  if (FBitmap && !EtendreBits(AImage)) PasserAuHachage();
  if (FBitmap) {
    FMots[static_cast<size_t>((AImage >> 6) - FPremierMot)] |= uint64_t{1} << (AImage & 63);
    ++FNombre;
  } else {
    AjouterHache(AImage);
  }
}

bool TIndexComparaison_::TEnsembleImages::EtendreBits(uint64_t AImage) {
  const uint64_t m = AImage >> 6;
  if (FMots.empty()) {
    FPremierMot = FMotMin = FMotMax = m;
    FMots.assign(1, 0);
    return true;
  }
  const uint64_t dernier = FPremierMot + FMots.size() - 1;
  if (m >= FPremierMot && m <= dernier) {
    FMotMin = std::min(FMotMin, m);
    FMotMax = std::max(FMotMax, m);
    return true;
  }
  // No larger than the hash set of the same images (two slots of 64 bits
  // each), or than 128 KB.
  const uint64_t limite = std::max<uint64_t>(uint64_t{1} << 14, 2 * (FNombre + 1));
  const uint64_t bas = std::min(FMotMin, m), haut = std::max(FMotMax, m);
  const uint64_t voulus = haut - bas + 1;
  if (voulus > limite) return false;
  // Doubled at least, towards the image's side, so that a range filled bit
  // by bit is copied a few times.
  const uint64_t taille = std::max(voulus, std::min<uint64_t>(2 * FMots.size(), limite));
  const uint64_t premier = m > dernier ? bas : (haut + 1 >= taille ? haut + 1 - taille : 0);
  std::vector<uint64_t> mots(static_cast<size_t>(taille), 0);
  std::copy(FMots.begin() + static_cast<ptrdiff_t>(FMotMin - FPremierMot),
            FMots.begin() + static_cast<ptrdiff_t>(FMotMax - FPremierMot + 1),
            mots.begin() + static_cast<ptrdiff_t>(FMotMin - premier));
  FMots.swap(mots);
  FPremierMot = premier;
  FMotMin = bas;
  FMotMax = haut;
  return true;
}

void TIndexComparaison_::TEnsembleImages::PasserAuHachage() {
  std::vector<uint64_t> mots;
  mots.swap(FMots);
  const uint64_t premier = FPremierMot;
  FBitmap = false;
  FNombre = 0;
  if (FReserve > 0) {
    // Half full once the announced images are in.
    size_t cases = 16;
    while (cases < 2 * (FReserve + 1)) cases *= 2;
    ReserverGrand(FCases, cases);
    FCases.assign(cases, LIBRE);
    FDecalage = 64 - std::countr_zero(cases);
  }
  for (size_t k = 0; k < mots.size(); ++k)
    for (uint64_t bits = mots[k]; bits != 0; bits &= bits - 1)
      AjouterHache(64 * (premier + k) + static_cast<uint64_t>(std::countr_zero(bits)));
}

bool TIndexComparaison_::TEnsembleImages::ContientHache(uint64_t AImage) const {
  if (AImage == LIBRE) return FLibrePresent;
  if (FCases.empty()) return false;
  const size_t masque = FCases.size() - 1;
  for (size_t c = Case(AImage);; c = (c + 1) & masque) {
    if (FCases[c] == AImage) return true;
    if (FCases[c] == LIBRE) return false;
  }
}

void TIndexComparaison_::TEnsembleImages::AjouterHache(uint64_t AImage) {
  if (AImage == LIBRE) {
    FLibrePresent = true;
    return;
  }
  // At most half full: a free slot ends every probe.
  if (2 * (FNombre + 1) > FCases.size()) {
    const size_t taille = FCases.size() < 16 ? 16 : 2 * FCases.size();
    std::vector<uint64_t> anciennes;
    ReserverGrand(anciennes, taille);
    anciennes.assign(taille, LIBRE);
    anciennes.swap(FCases);
    FDecalage = 64 - std::countr_zero(FCases.size());
    FNombre = 0;
    for (uint64_t i : anciennes)
      if (i != LIBRE) AjouterHache(i);
  }
  const size_t masque = FCases.size() - 1;
  size_t c = Case(AImage);
  while (FCases[c] != LIBRE) c = (c + 1) & masque;
  FCases[c] = AImage;
  ++FNombre;
}

void TIndexComparaison_::TEnsembleImages::Vider() {
  std::vector<uint64_t>().swap(FMots);
  std::vector<uint64_t>().swap(FCases);
  FBitmap = true;
  FPremierMot = FMotMin = FMotMax = 0;
  FNombre = 0;
  FReserve = 0;
  FDecalage = 64;
  FLibrePresent = false;
}

std::vector<TIndexComparaison_::TypeEnAttente> TIndexComparaison_::UniquesEnAttente() {
  if (!FUniquesParImage.empty()) {
    // Distinct images: their order is the index's.
    std::vector<TypeEnAttente> r = std::move(FUniquesParImage);
    Trier(r);
    FUniquesParImage.clear();
    return r;
  }
  return FUniquesEnAttente.Valeurs();
}

void TIndexComparaison_::OublierUniques() {
  FEnsembleComplet = false;
  FClesEnOrdre = false;
  FUniquesEnAttente.Vider();
  FUniquesParImage.clear();
  FImagesEnAttente.Vider();
}

void TIndexComparaison_::PlacerUniquesEnAttente() {
  if (!UniquesAttendent()) return;
  VerifierSiOption();
  Fusionner(UniquesEnAttente());
  OublierUniques();
  VerifierSiOption();
}

void TIndexComparaison_::MettreAJourEnAttente() {
  VerifierSiOption();
  const int32_t m = FArticlesModifies.Count();
  if (m <= SEUIL_FUSION && !UniquesAttendent()) {
    for (int32_t i = 0; i < m; ++i) {
      uint32_t n = FArticlesModifies[i];
      const void* c = Contenu(n);
      TypeModeIndexation mode = c ? ModeIndexationArticle_(c) : modeNonIndexe;
      if (mode == modeNonIndexe) continue;
      FArticlesTries.Insert(static_cast<int32_t>(RangInsertion(c, n, 0, mode) - 1), n);
    }
  } else {
    // Sort the waiting non-unique articles in the index's order, join the
    // waiting unique ones (already in that order), then merge them all with
    // the placed ones: the same order as one insertion each.
    std::vector<TypeEnAttente> attente;
    ReserverGrand(attente, static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
      uint32_t n = FArticlesModifies[i];
      const void* c = Contenu(n);
      TypeModeIndexation mode = c ? ModeIndexationArticle_(c) : modeNonIndexe;
      if (mode != modeNonIndexe) attente.push_back(EnAttente(c, n, mode));
    }
    Trier(attente);
    if (UniquesAttendent()) {
      auto avant = [this](const TypeEnAttente& a, const TypeEnAttente& b) { return Avant(a, b); };
      const std::vector<TypeEnAttente> uniques = UniquesEnAttente();
      std::vector<TypeEnAttente> tous;
      ReserverGrand(tous, uniques.size() + attente.size());
      std::merge(uniques.begin(), uniques.end(), attente.begin(), attente.end(), std::back_inserter(tous), avant);
      attente.swap(tous);
      OublierUniques();
    }
    Fusionner(attente);
  }
  VerifierSiOption();
  FArticlesModifies.Clear();
  // After a merge (a load placed), the room the waiting articles took goes.
  if (m > SEUIL_FUSION) FArticlesModifies.LibererPlace();
}

void TIndexComparaison_::VerifierSiOption() {
  if (OptionsLibrairies.CheckIndexes) VerifierIndex();
}

void TIndexComparaison_::VerifierIndex() {
  if (!OptionsLibrairies.CheckIndexes) return;
  for (int32_t i = 0; i + 1 < FArticlesTries.Count(); ++i) {
    uint32_t n1 = FArticlesTries[i], n2 = FArticlesTries[i + 1];
    const void* c1 = Contenu(n1);
    const void* c2 = Contenu(n2);
    TypeModeIndexation a = ModeIndexationArticle_(c1), c = ModeIndexationArticle_(c2);
    int32_t d = ComparaisonArticles_(c1, c2, 0);
    if (d > 0) throw Exception(LoadResString(SErreurTri));
    if (d == 0 && a > c) throw Exception(LoadResString(SErreurTriMode));
    if (d == 0 && a == modeUnique && c == modeUnique) throw Exception(LoadResString(SErreurTriDoublon));
    if (d == 0 && a == modeNonUnique && c == modeNonUnique && n1 >= n2) throw Exception(LoadResString(SErreurTriNumeros));
  }
}

void TIndexComparaison_::Vider() {
  OublierUniques();
  FArticlesModifies.Clear();
  FArticlesTries.Clear();
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang) {
  Regler();
  return ARang == 0 || ARang > static_cast<uint32_t>(FArticlesTries.Count()) ? 0 : FArticlesTries[static_cast<int32_t>(ARang - 1)];
}

uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero) {
  Regler();
  if (DernierRangTrouve > 0 && DernierRangTrouve <= static_cast<uint32_t>(FArticlesTries.Count()) &&
      FArticlesTries[static_cast<int32_t>(DernierRangTrouve - 1)] == ANumero)
    return DernierRangTrouve;
  const void* c = Contenu(ANumero);
  if (!c) return 0;
  return RangExact(c, ModeIndexationArticle_(c), ANumero);
}

uint32_t TIndexComparaison_::RangArticle(const void* AMasque, uint32_t ANumero, int32_t ANiveau) {
  Regler();
  return RangInsertion(AMasque, 0, ANiveau, modeNonIndexe);
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles() {
  Regler();
  return FArticlesTries.Items();
}

uint32_t TIndexComparaison_::NombreArticles() {
  Regler();
  return static_cast<uint32_t>(FArticlesTries.Count());
}

uint32_t TIndexComparaison_::TrouverNumero_(const void* AMasque, int32_t ANiveau) {
  uint32_t r = RangArticle(AMasque, 0, ANiveau);
  if (r > static_cast<uint32_t>(FArticlesTries.Count())) return 0;
  uint32_t n = FArticlesTries[static_cast<int32_t>(r - 1)];
  return ComparaisonArticles_(Contenu(n), AMasque, ANiveau) == 0 ? n : 0;
}

std::vector<uint32_t> TIndexComparaison_::TrouverNumeros_(const void* AMasque, int32_t ANiveau) {
  std::vector<uint32_t> r;
  for (uint32_t rang = RangArticle(AMasque, 0, ANiveau); rang <= static_cast<uint32_t>(FArticlesTries.Count()); ++rang) {
    uint32_t n = FArticlesTries[static_cast<int32_t>(rang - 1)];
    if (ComparaisonArticles_(Contenu(n), AMasque, ANiveau) != 0) break;
    r.push_back(n);
  }
  return r;
}

uint32_t TIndexComparaison_::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau) {
  uint32_t nb = 0;
  for (uint32_t rang = RangArticle(AMasque, 0, ANiveau); rang <= static_cast<uint32_t>(FArticlesTries.Count()); ++rang) {
    if (ComparaisonArticles_(Contenu(FArticlesTries[static_cast<int32_t>(rang - 1)]), AMasque, ANiveau) != 0) break;
    ++nb;
  }
  return nb;
}

// --- Hooks ---

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AContenu) {
  FAttendUnique = false;
  FModeIndexation = ModeIndexationArticle_(AContenu);
  if (FModeIndexation != modeUnique) return true;
  const bool enTransaction = FXi->EnTransaction();
  // Inside a transaction the article is placed (journaled) at once, among
  // every article waiting before it.
  if (enTransaction) {
    FinEnsembleComplet();
    PlacerUniquesEnAttente();
  }
  if (FEnsembleComplet) {
    // Every placed or waiting key is in the set: a duplicate is found there,
    // and a key after the last placed one with nothing waiting is placed at
    // the end; the placed ones are not searched.
    FCleAnnoncee = Image(AContenu);
    if (FClesEnOrdre) {
      const uint32_t places = static_cast<uint32_t>(FArticlesTries.Count());
      if (places == 0 || FCleAnnoncee > FCleDernierPlace) {
        FNouveauRang = places + 1;
        return true;
      }
      QuitterClesEnOrdre();
    }
    if (FImagesEnAttente.Contient(FCleAnnoncee)) {
      FDoublonTrouve = true;
      return false;
    }
    const uint32_t places = static_cast<uint32_t>(FArticlesTries.Count());
    FNouveauRang = places + 1;
    FAttendUnique = UniquesAttendent() || (places > 0 && FCleAnnoncee < FCleDernierPlace);
    return true;
  }
  FCleAnnoncee = Image(AContenu);
  FNouveauRang = RangInsertion(AContenu, ANumero, 0, modeUnique, FCleAnnoncee);
  if (FDoublonTrouve) return false;
  // After every placed key with nothing waiting (keys read in order): placed
  // at once, at the end. Otherwise it waits in the sorted set, unless its
  // key is there already.
  if (enTransaction || (!UniquesAttendent() && FNouveauRang > static_cast<uint32_t>(FArticlesTries.Count())))
    return true;
  // A key of texts waits under the image of its texts.
  if (FNbTextes > 0) FCleAnnoncee = CalculerImageTextes(AContenu);
  const TypeEnAttente cherche{AContenu, ANumero, modeUnique, FCleAnnoncee};
  if (FImageExacte) {
    if (FImagesEnAttente.Contient(cherche.Cle)) {
      FDoublonTrouve = true;
      return false;
    }
    FAttendUnique = true;
    return true;
  }
  FPlaceAttente = FUniquesEnAttente.Place(cherche);
  if (!FUniquesEnAttente.AuBout(FPlaceAttente)) {
    const TypeEnAttente& suivant = FUniquesEnAttente.A(FPlaceAttente);
    if (OrdreDesImages(suivant, cherche) == 2 && ComparaisonArticles_(suivant.Contenu, AContenu, 0) == 0) {
      FDoublonTrouve = true;
      return false;
    }
  }
  FAttendUnique = true;
  return true;
}

void TIndexComparaison_::ReserverCreations(uint32_t ANombre) {
  if (ANombre > static_cast<uint32_t>(INT32_MAX) - static_cast<uint32_t>(FArticlesTries.Count())) return;
  // A load into an empty index whose images are its keys: the set of images
  // takes every key from the first, so that no creation searches the placed
  // articles.
  if (UniformementUnique() && FImageExacte && ANombre > 0 && FArticlesTries.Count() == 0 && !UniquesAttendent() &&
      !FXi->EnTransaction()) {
    FImagesEnAttente.Vider();
    FImagesEnAttente.Reserver(ANombre);
    FEnsembleComplet = true;
    FClesEnOrdre = true;
  }
  if (UniformementUnique())
    FArticlesTries.Reserver(static_cast<int32_t>(ANombre));
  else if (Uniforme())
    FArticlesModifies.Reserver(static_cast<int32_t>(ANombre));
  FCreationsAnnoncees = ANombre;
}

void TIndexComparaison_::FinCreations() {
  FCreationsAnnoncees = 0;
  FinEnsembleComplet();
  // A table read places its waiting unique articles (a clash among them is
  // the read's error); the non-unique ones are sorted at the index's first
  // query, as after any creation, so that an index no one asks for costs
  // the load nothing.
  if (!FXi->EnTransaction()) PlacerUniquesEnAttente();
}

void TIndexComparaison_::QuitterClesEnOrdre() {
  FClesEnOrdre = false;
  const int32_t places = FArticlesTries.Count();
  for (int32_t i = 0; i < places; ++i) FImagesEnAttente.Ajouter(Image(Contenu(FArticlesTries[i])));
}

void TIndexComparaison_::FinEnsembleComplet() {
  if (!FEnsembleComplet) return;
  FEnsembleComplet = false;
  FClesEnOrdre = false;
  // The placed keys leave the set; while articles wait, it stays whole
  // until they are placed (before any placed article changes).
  if (!UniquesAttendent()) FImagesEnAttente.Vider();
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  if (FCreationsAnnoncees > 0) --FCreationsAnnoncees;
  if (FAttendUnique) {
    // Out of line: the article placed at once or joining the changed ones
    // (nearly every creation) leaves without the frame of the waiting sets.
    const auto attendre = [this, ANumero]() __attribute__((noinline)) {
      FAttendUnique = false;
      // Among the waiting ones, at the place found before the creation
      // (found again if they changed since).
      // The article's key is the one announced: its image is not made again.
      const TypeEnAttente article{Contenu(ANumero), ANumero, modeUnique, FCleAnnoncee};
      if (FImageExacte) {
        if (FUniquesParImage.empty() && FCreationsAnnoncees > 0) {
          // The first to wait in an announced load: the others of the load
          // are likely to follow it.
          ReserverGrand(FUniquesParImage, FCreationsAnnoncees + size_t{1});
          if (!FEnsembleComplet) FImagesEnAttente.Reserver(FCreationsAnnoncees + size_t{1});
          FCreationsAnnoncees = 0;
        }
        if (FUniquesParImage.size() == FUniquesParImage.capacity())
          ReserverGrand(FUniquesParImage, 2 * FUniquesParImage.size() + 1);
        FUniquesParImage.push_back(article);
        FImagesEnAttente.Ajouter(article.Cle);
      } else {
        FUniquesEnAttente.Inserer(FPlaceAttente, article);
      }
    };
    attendre();
  } else if (FModeIndexation == modeUnique) {
    FArticlesTries.Insert(static_cast<int32_t>(FNouveauRang - 1), ANumero);
    if (FEnsembleComplet) {
      if (!FClesEnOrdre) FImagesEnAttente.Ajouter(FCleAnnoncee);
      FCleDernierPlace = FCleAnnoncee;
    }
    VerifierSiOption();
  } else if (FModeIndexation == modeNonUnique) {
    FArticlesModifies.Add(ANumero);
  }
}

void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, const void* AAncien, TypeModeIndexation AMode) {
  switch (AMode) {
    case modeNonIndexe:
      FHintOpAncienArticle = opAbsentAvant;
      FAncienRang = 0;
      break;
    case modeUnique:
      FHintOpAncienArticle = opPresentAvant;
      FAncienRang = RangExact(AAncien, AMode, ANumero);
      break;
    case modeNonUnique:
      if (int32_t p = FArticlesModifies.Find(ANumero); p >= 0) {
        FHintOpAncienArticle = opLazyAvant;
        FAncienRang = static_cast<uint32_t>(p);
      } else {
        FHintOpAncienArticle = opPresentAvant;
        FAncienRang = RangExact(AAncien, AMode, ANumero);
      }
      break;
  }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
  FinEnsembleComplet();
  PlacerUniquesEnAttente();
  FHintOpAncienArticle = opNone;
  FModeIndexation = ModeIndexationArticle_(ANouveau);
  TypeModeIndexation c = ModeIndexationArticle_(AAncien);
  int32_t d = c != modeNonIndexe && FModeIndexation != modeNonIndexe ? ComparaisonArticles_(AAncien, ANouveau, 0) : -1;
  if (c == FModeIndexation && (d == 0 || FModeIndexation == modeNonIndexe)) return true;
  LocaliserAncien(ANumero, AAncien, c);
  if (FModeIndexation == modeUnique) {
    FNouveauRang = RangInsertion(ANouveau, ANumero, 0, modeUnique);
    return !FDoublonTrouve;
  }
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  switch (FHintOpAncienArticle) {
    case opNone:
      return;
    case opLazyAvant:
      if (FModeIndexation == modeNonUnique) return;
      FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
      break;
    case opPresentAvant:
      if (FModeIndexation == modeUnique && FAncienRang > 0) {
        uint32_t cible = FNouveauRang - (FAncienRang < FNouveauRang ? 1 : 0);
        FArticlesTries.MovePos(static_cast<int32_t>(FAncienRang - 1), static_cast<int32_t>(cible - 1));
        VerifierSiOption();
        return;
      }
      if (FAncienRang > 0) FArticlesTries.Delete(static_cast<int32_t>(FAncienRang - 1));
      break;
    case opAbsentAvant:
      break;
  }
  if (FModeIndexation == modeUnique) {
    FArticlesTries.Insert(static_cast<int32_t>(FNouveauRang - 1), ANumero);
    VerifierSiOption();
  } else if (FModeIndexation == modeNonUnique) {
    FArticlesModifies.Add(ANumero);
  }
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AContenu) {
  FinEnsembleComplet();
  PlacerUniquesEnAttente();
  FModeIndexation = ModeIndexationArticle_(AContenu);
  LocaliserAncien(ANumero, AContenu, FModeIndexation);
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
  if (FHintOpAncienArticle == opLazyAvant)
    FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
  else if (FHintOpAncienArticle == opPresentAvant && FAncienRang > 0)
    FArticlesTries.Delete(static_cast<int32_t>(FAncienRang - 1));
  FHintOpAncienArticle = opNone;
}

TObject* TIndexComparaison_::HookInitTrans() {
  // The level journals the placed articles: none of its changes may touch
  // the waiting ones.
  FinEnsembleComplet();
  PlacerUniquesEnAttente();
  FArticlesTries.InitTrans();
  FArticlesModifies.InitTrans();
  return nullptr;
}

void TIndexComparaison_::HookRollback(TObject*) {
  FArticlesModifies.Rollback();
  FArticlesTries.Rollback();
}

void TIndexComparaison_::HookCommit(TObject*) {
  FArticlesTries.Commit();
  FArticlesModifies.Commit();
}

// --- Index over named fields ---

TIndexComparaisonRTTI_::TIndexComparaisonRTTI_(TXi* ATable, const std::vector<Chaine>& AChamps, uint32_t ANumero,
                                               bool AUnique, TProcModeIndex_ AProcMode)
    : TIndexComparaison_(ATable, ANumero, AUnique, std::move(AProcMode)),
      FComparateur(CreerComparateur(AChamps, ATable->GetInfosChamps(), ATable->ChoixComparateur())) {
  // The leading integer fields, as far as 64 bits go.
  std::vector<TypePartieImage> parties;
  uint32_t bits = 0;
  for (int32_t i = 0; i < FComparateur.FNbChamps && bits < 64; ++i) {
    const TypeComparateur& k = FComparateur.FComparateurs[static_cast<size_t>(i)];
    const auto [octets, signe] = ImageDuComparateur(k.FComparateur);
    if (octets == 0) break;
    parties.push_back({k.FOffset, octets, signe, k.FInverse});
    bits += 8u * octets;
  }
  SetImage(parties, bits <= 64 && static_cast<int32_t>(parties.size()) == FComparateur.FNbChamps);
  if (!parties.empty()) return;
  // Else the leading compact texts, ascending.
  std::vector<TypeTexteImage> textes;
  for (int32_t i = 0; i < FComparateur.FNbChamps; ++i) {
    const TypeComparateur& k = FComparateur.FComparateurs[static_cast<size_t>(i)];
    if (k.FInverse) break;
    if (k.FComparateur == &TBaseComparer::ComparerTexteCompact)
      textes.push_back({k.FOffset, plat::CaseMode::Insensitive});
    else if (k.FComparateur == &TBaseComparer::ComparerStringCompacte)
      textes.push_back({k.FOffset, plat::CaseMode::Sensitive});
    else
      break;
  }
  SetTextesImage(textes);
}

void TIndexComparaison_::SetTextesImage(const std::vector<TypeTexteImage>& ATextes) {
  FNbTextes = 0;
  for (const TypeTexteImage& t : ATextes) {
    if (FNbTextes == MAX_TEXTES) break;
    FTextes[FNbTextes++] = t;
  }
}

uint64_t TIndexComparaison_::CalculerImageTextes(const void* AContenu) const {
  plat::ImageTextesAscii image;
  for (uint32_t i = 0; i < FNbTextes; ++i)
    image.Ajouter(reinterpret_cast<const ChaineCompacte*>(static_cast<const char*>(AContenu) + FTextes[i].Offset)->Octets(),
                  FTextes[i].Mode);
  return image.Terminer();
}

void TIndexComparaison_::SetImage(const std::vector<TypePartieImage>& AParties, bool AExacte) {
  FNbParties = 0;
  uint32_t bits = 0;
  for (const TypePartieImage& p : AParties) {
    if (FNbParties == MAX_PARTIES || bits >= 64) break;
    const uint32_t largeur = 8u * p.Octets;
    const uint64_t tous = largeur == 64 ? ~uint64_t{0} : (uint64_t{1} << largeur) - 1;
    TypePartieCompilee& c = FParties[FNbParties++];
    c.Offset = p.Offset;
    c.Octets = p.Octets;
    c.Garde = static_cast<uint8_t>(std::min(largeur, 64 - bits));
    c.Decalage = static_cast<uint8_t>(largeur - c.Garde);
    c.Masque = (p.Signe ? uint64_t{1} << (largeur - 1) : 0) ^ (p.Inverse ? tous : 0);
    bits += c.Garde;
  }
  FImageExacte = AExacte && FNbParties > 0 && FNbParties == AParties.size();
  // A prefix of whole parts decides alone; so does the whole key when the
  // image is exact.
  std::fill(std::begin(FDecalagesExacts), std::end(FDecalagesExacts), int8_t{-1});
  uint32_t prefixe = 0;
  for (uint32_t i = 0; i < FNbParties && FParties[i].Decalage == 0; ++i) {
    prefixe += FParties[i].Garde;
    FDecalagesExacts[i + 1] = static_cast<int8_t>(bits - prefixe);
  }
  if (FImageExacte) FDecalagesExacts[0] = 0;
}

Chaine TIndexComparaisonRTTI_::ToString() const { return u"TIndexComparaisonRTTI " + FComparateur.ToStr(); }

TIndexComparaison_* ChercherIndexSurChamps(const TXi* ATable, const std::vector<TInfoChamp*>& AChamps) {
  TIndexComparaison_* nonUnique = nullptr;
  const size_t k = AChamps.size();
  for (THookXi* h : ATable->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(h);
    if (!index || !index->Uniforme()) continue;
    std::vector<TInfoChamp*> champs = index->ChampsIndex();
    if (k == 0 || champs.size() < k) continue;
    std::vector<TInfoChamp*> tete(champs.begin(), champs.begin() + static_cast<ptrdiff_t>(k)), voulus = AChamps;
    std::sort(tete.begin(), tete.end());
    std::sort(voulus.begin(), voulus.end());
    if (tete != voulus) continue;
    if (index->UniformementUnique()) return index;
    if (!nonUnique) nonUnique = index;
  }
  return nonUnique;
}

// --- Searches ---

void TypeXiSearch_::InitialiserRecherche(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau) {
  FTableXi = AIndex->TableXi();
  FIndex = AIndex;
  FRang = AIndex->RangArticle(AMasque, 0, ANiveau);
  FNumero = AIndex->NumeroDuRang(FRang);
  FEtatRecherche = Initial;
}

void TypeXiSearch_::InitialiserDebut(TIndexXi* AIndex) {
  FTableXi = AIndex->TableXi();
  FIndex = AIndex;
  FRang = 1;
  FNumero = AIndex->NumeroDuRang(1);
  FEtatRecherche = Initial;
}

bool TypeXiSearch_::Suivant() {
  switch (FEtatRecherche) {
    case Initial:
      if (FTableXi && FTableXi->Existe(FNumero))
        FEtatRecherche = EnCours;
      else
        FNumero = 0;
      break;
    case EnCours: {
      if (FTableXi->NombreArticles() == 0) {
        FNumero = 0;
        break;
      }
      uint32_t d = FIndex->NumeroDuRang(FRang) == FNumero ? FRang : FIndex->RangDuNumero(FNumero);
      if (d < FRang) {
        FNumero = 0;
      } else if (FRang < FIndex->NombreArticles()) {
        FRang = d + 1;
        FNumero = FIndex->NumeroDuRang(FRang);
      } else {
        FNumero = 0;
      }
      break;
    }
    case Termine:
      FNumero = 0;
      break;
  }
  if (FNumero == 0) {
    FEtatRecherche = Termine;
    return false;
  }
  return true;
}

bool TypeXiSearch_::SuivantAvecArticle(void* ARecord) {
  if (!Suivant()) return false;
  FTableXi->GetContenuArticle_(FNumero, ARecord);
  return true;
}
