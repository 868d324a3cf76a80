#include "peers/FluxComprimeParMorceaux.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <stdexcept>

#include "foundation/serial/FluxAReserves.h"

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
// to a worker once full; at most `Ouvriers` pieces are compressed at once.
// A piece holding reserved bytes not filled yet waits, uncompressed, until
// they are (the pieces after it go on); the pieces are taken back in their
// order at the end.
class TFluxVersMorceaux : public TFluxAReserves {
 public:
  explicit TFluxVersMorceaux(const TypeOptionsCompressionFlux& AOptions) : FOptions(AOptions) {
    FOptions.TailleMorceau = std::max<size_t>(FOptions.TailleMorceau, 1);
    FOptions.Niveau = std::clamp(FOptions.Niveau, 0, 9);
    FPiece.reserve(FOptions.TailleMorceau);
  }
  ~TFluxVersMorceaux() override {
    for (auto& f : FPieces)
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
      if (FPiece.size() == FOptions.TailleMorceau) Fermer(false);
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

  int64_t Reserver(int64_t ATaille) override {
    const auto position = static_cast<int64_t>(FPosition);
    if (ATaille <= 0) return position;
    // Known before the bytes are written: the piece they end up in waits.
    FReserves[static_cast<uint64_t>(position)] = static_cast<uint64_t>(ATaille);
    const std::vector<uint8_t> zeros(static_cast<size_t>(ATaille));
    Write(zeros.data(), ATaille);
    return position;
  }
  void Combler(int64_t APosition, const void* AOctets, int64_t ATaille) override {
    const auto r = FReserves.find(static_cast<uint64_t>(APosition));
    if (APosition < 0 || ATaille <= 0 || r == FReserves.end() || r->second != static_cast<uint64_t>(ATaille))
      ErreurEcritureFlux();
    FReserves.erase(r);
    const auto debut = static_cast<uint64_t>(APosition), fin = debut + static_cast<uint64_t>(ATaille);
    const auto* o = static_cast<const uint8_t*>(AOctets);
    for (uint64_t p = debut; p < fin; ++p) {
      if (p >= FDebutPiece) {
        FPiece[static_cast<size_t>(p - FDebutPiece)] = o[p - debut];
        continue;
      }
      const size_t i = static_cast<size_t>(p / FOptions.TailleMorceau);
      FEnAttente.at(i).Clair[static_cast<size_t>(p % FOptions.TailleMorceau)] = o[p - debut];
    }
    // The waiting pieces with nothing reserved left go to the workers.
    for (auto it = FEnAttente.begin(); it != FEnAttente.end();) {
      if (Reserve(it->first)) {
        ++it;
        continue;
      }
      const size_t i = it->first;
      std::vector<uint8_t> clair = std::move(it->second.Clair);
      const bool dernier = it->second.Dernier;
      it = FEnAttente.erase(it);
      Lancer(i, std::move(clair), dernier);
    }
  }

  // The last piece (possibly empty), then every piece in its order.
  std::vector<TypeMorceau> Terminer() {
    if (!FReserves.empty()) ErreurEcritureFlux();  // a count never filled
    Fermer(true);
    std::vector<TypeMorceau> faits;
    faits.reserve(FPieces.size());
    for (auto& f : FPieces) faits.push_back(f.get());
    return faits;
  }

 private:
  struct TypeAttente {
    std::vector<uint8_t> Clair;
    bool Dernier = false;
  };

  // Whether piece AIndice holds reserved bytes not filled yet.
  bool Reserve(size_t AIndice) const {
    const uint64_t debut = uint64_t{AIndice} * FOptions.TailleMorceau, fin = debut + FOptions.TailleMorceau;
    // The reservations starting before the piece's end, the last first.
    auto r = FReserves.lower_bound(fin);
    while (r != FReserves.begin()) {
      --r;
      if (r->first + r->second > debut) return true;
      if (r->first < debut) break;
    }
    return false;
  }

  // The current piece is full, or the stream ends: it goes to a worker, or
  // waits while it holds reserved bytes.
  void Fermer(bool ADernier) {
    std::vector<uint8_t> piece;
    piece.swap(FPiece);
    if (!ADernier) FPiece.reserve(FOptions.TailleMorceau);
    const size_t i = FPieces.size();
    FPieces.emplace_back();
    FDebutPiece += piece.size();
    if (Reserve(i))
      FEnAttente[i] = {std::move(piece), ADernier};
    else
      Lancer(i, std::move(piece), ADernier);
  }

  void Lancer(size_t AIndice, std::vector<uint8_t> APiece, bool ADernier) {
    const int niveau = FOptions.Niveau;
    if (FOptions.Ouvriers == 0) {
      std::promise<TypeMorceau> fait;
      fait.set_value(Comprimer(APiece, niveau, ADernier));
      FPieces[AIndice] = fait.get_future();
      return;
    }
    // No more than `Ouvriers` at once: the oldest one is waited for.
    while (FLances.size() >= FOptions.Ouvriers) {
      FPieces[FLances.front()].wait();
      FLances.pop_front();
    }
    // The uncompressed bytes are freed by the worker once compressed, not
    // kept with the task until its result is taken.
    FPieces[AIndice] = std::async(std::launch::async, [piece = std::move(APiece), niveau, ADernier]() mutable {
      const std::vector<uint8_t> clair = std::move(piece);
      return Comprimer(clair, niveau, ADernier);
    });
    FLances.push_back(AIndice);
  }

  TypeOptionsCompressionFlux FOptions;
  std::vector<uint8_t> FPiece;
  uint64_t FPosition = 0;
  uint64_t FDebutPiece = 0;                        // where the current piece starts in the stream
  std::vector<std::future<TypeMorceau>> FPieces;   // every piece closed, in order
  std::deque<size_t> FLances;                      // the pieces being compressed, oldest first
  std::map<size_t, TypeAttente> FEnAttente;        // the pieces waiting for their reserved bytes
  std::map<uint64_t, uint64_t> FReserves;          // reserved bytes not filled yet: position, length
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
