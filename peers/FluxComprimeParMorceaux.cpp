#include "peers/FluxComprimeParMorceaux.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <stdexcept>

#include "foundation/serial/Streams.h"

namespace {

struct TypeMorceau {
  std::vector<uint8_t> Comprime;
  uint32_t Adler = 1;
  uint64_t TailleClaire = 0;
};

// One piece on a fresh raw compressor: ended by a flush to a byte boundary
// (a block that is not the last) or, for the last piece, by the stream's end.
TypeMorceau Comprimer(const std::vector<uint8_t>& AClair, int ANiveau, bool ADernier) {
  TypeMorceau m;
  m.TailleClaire = AClair.size();
  m.Adler = static_cast<uint32_t>(adler32(1, AClair.data(), static_cast<uInt>(AClair.size())));
  z_stream z{};
  if (deflateInit2(&z, ANiveau, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("compression impossible");
  m.Comprime.resize(deflateBound(&z, static_cast<uLong>(AClair.size())) + 16);
  z.next_in = const_cast<Bytef*>(AClair.data());
  z.avail_in = static_cast<uInt>(AClair.size());
  const int fin = ADernier ? Z_FINISH : Z_SYNC_FLUSH;
  int r = Z_OK;
  for (;;) {
    z.next_out = m.Comprime.data() + z.total_out;
    z.avail_out = static_cast<uInt>(m.Comprime.size() - z.total_out);
    r = deflate(&z, fin);
    if (r == Z_STREAM_END || (r == Z_OK && !ADernier && z.avail_out > 0 && z.avail_in == 0)) break;
    if (r != Z_OK && r != Z_BUF_ERROR) break;
    m.Comprime.resize(m.Comprime.size() * 2);
  }
  const uLong total = z.total_out;
  deflateEnd(&z);
  if (r != Z_OK && r != Z_STREAM_END) throw std::runtime_error("compression impossible");
  m.Comprime.resize(total);
  m.Comprime.shrink_to_fit();
  return m;
}

// The stream the writer writes into: the bytes gather into a piece, handed
// to a worker once full; at most `Ouvriers` pieces are compressed at once,
// taken back in their order.
class TFluxVersMorceaux : public TStream {
 public:
  explicit TFluxVersMorceaux(const TypeOptionsCompressionFlux& AOptions) : FOptions(AOptions) {
    FOptions.TailleMorceau = std::max<size_t>(FOptions.TailleMorceau, 1);
    FOptions.Niveau = std::clamp(FOptions.Niveau, 0, 9);
    FPiece.reserve(FOptions.TailleMorceau);
  }
  ~TFluxVersMorceaux() override {
    for (auto& f : FEnCours)
      if (f.valid()) f.wait();
  }

  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void* ABuffer, int64_t ACount) override {
    if (ACount <= 0) return 0;
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    int64_t reste = ACount;
    while (reste > 0) {
      const size_t n = std::min<size_t>(static_cast<size_t>(reste), FOptions.TailleMorceau - FPiece.size());
      FPiece.insert(FPiece.end(), p, p + n);
      p += n;
      reste -= static_cast<int64_t>(n);
      if (FPiece.size() == FOptions.TailleMorceau) Lancer(false);
    }
    FPosition += static_cast<uint64_t>(ACount);
    return ACount;
  }
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
    const int64_t ici = static_cast<int64_t>(FPosition);
    const int64_t cible = AOrigin == TSeekOrigin::soBeginning ? AOffset : ici + AOffset;
    if (cible != ici) ErreurEcritureFlux();  // a written piece is not taken back
    return ici;
  }
  int64_t GetSize() override { return static_cast<int64_t>(FPosition); }
  void SetSize(int64_t ANewSize) override {
    if (ANewSize != static_cast<int64_t>(FPosition)) ErreurEcritureFlux();
  }

  // The last piece (possibly empty), then every piece in its order.
  std::vector<TypeMorceau> Terminer() {
    Lancer(true);
    while (!FEnCours.empty()) Reprendre();
    return std::move(FFaits);
  }

 private:
  void Lancer(bool ADernier) {
    std::vector<uint8_t> piece;
    piece.swap(FPiece);
    if (!ADernier) FPiece.reserve(FOptions.TailleMorceau);
    const int niveau = FOptions.Niveau;
    if (FOptions.Ouvriers == 0) {
      FFaits.push_back(Comprimer(piece, niveau, ADernier));
      return;
    }
    while (FEnCours.size() >= FOptions.Ouvriers) Reprendre();
    FEnCours.push_back(std::async(std::launch::async, [piece = std::move(piece), niveau, ADernier] {
      return Comprimer(piece, niveau, ADernier);
    }));
  }
  void Reprendre() {
    std::future<TypeMorceau> f = std::move(FEnCours.front());
    FEnCours.pop_front();
    FFaits.push_back(f.get());
  }

  TypeOptionsCompressionFlux FOptions;
  std::vector<uint8_t> FPiece;
  uint64_t FPosition = 0;
  std::deque<std::future<TypeMorceau>> FEnCours;
  std::vector<TypeMorceau> FFaits;
};

}  // namespace

std::shared_ptr<const TFluxComprimeParMorceaux> TFluxComprimeParMorceaux::Construire(
    const std::function<void(TStream&)>& AEcrire, const TypeOptionsCompressionFlux& AOptions) {
  std::vector<TypeMorceau> pieces;
  {
    TFluxVersMorceaux ecriture(AOptions);
    AEcrire(ecriture);
    pieces = ecriture.Terminer();
  }
  auto flux = std::make_shared<TFluxComprimeParMorceaux>();
  // The header says deflate with a 32 KiB window; its level field is only a
  // hint (0: the fastest), and its check bits make it a multiple of 31.
  const int niveau = std::clamp(AOptions.Niveau, 0, 9);
  const uint8_t cmf = 0x78, drapeau = niveau < 2 ? 0 : niveau < 6 ? 1 : niveau == 6 ? 2 : 3;
  uint8_t flg = static_cast<uint8_t>(drapeau << 6);
  flg = static_cast<uint8_t>(flg + (31 - (cmf * 256 + flg) % 31) % 31);
  flux->FMorceaux.push_back({cmf, flg});
  uLong adler = 1;
  for (TypeMorceau& m : pieces) {
    adler = adler32_combine(adler, m.Adler, static_cast<z_off_t>(m.TailleClaire));
    flux->FTailleClaire += m.TailleClaire;
    flux->FMorceaux.push_back(std::move(m.Comprime));
  }
  flux->FMorceaux.push_back({static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
                             static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)});
  for (const auto& m : flux->FMorceaux) {
    flux->FDebuts.push_back(flux->FTaille);
    flux->FTaille += m.size();
  }
  return flux;
}

void TFluxComprimeParMorceaux::Copier(uint64_t APosition, uint64_t ALongueur, std::vector<uint8_t>& ASortie) const {
  if (APosition > FTaille || ALongueur > FTaille - APosition) throw std::out_of_range("hors du flux");
  // The piece holding APosition: the last one starting at or before it.
  size_t i = static_cast<size_t>(std::upper_bound(FDebuts.begin(), FDebuts.end(), APosition) - FDebuts.begin()) - 1;
  uint64_t position = APosition, reste = ALongueur;
  ASortie.reserve(ASortie.size() + ALongueur);
  while (reste > 0) {
    const std::vector<uint8_t>& m = FMorceaux[i];
    const size_t debut = static_cast<size_t>(position - FDebuts[i]);
    const size_t n = static_cast<size_t>(std::min<uint64_t>(reste, m.size() - debut));
    ASortie.insert(ASortie.end(), m.begin() + static_cast<std::ptrdiff_t>(debut),
                   m.begin() + static_cast<std::ptrdiff_t>(debut + n));
    position += n;
    reste -= n;
    ++i;
  }
}

std::vector<uint8_t> TFluxComprimeParMorceaux::Octets() const {
  std::vector<uint8_t> o;
  Copier(0, FTaille, o);
  return o;
}
