// A stream sent to clients, compressed once and kept: one zlib stream made
// of pieces that are each compressed on their own (a fresh compressor per
// piece, the piece ended by a flush to a byte boundary, the last one by the
// stream's end), the pieces compressed by worker threads while the writer
// goes on, and the checksum of the whole made from the pieces' checksums.
// Any inflater reads it as one stream and gives back exactly the bytes
// written; a piece needs only the bytes written since the piece before,
// so no whole uncompressed copy is ever held (a writer that would patch a
// count after what it counts reserves it instead: only the piece holding
// the count waits).
//
// Thread contract: `Construire` runs its writer on the calling thread; the
// workers see only their own piece's bytes. A built stream is immutable and
// may be read from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStream;

struct TypeOptionsCompressionFlux {
  int Niveau = 1;                        // zlib's level, 1: the fastest
  size_t TailleMorceau = size_t{1} << 20;  // bytes before compression
  unsigned Ouvriers = 3;                 // pieces being compressed at once (0: on the writer's thread)
};

class TFluxComprimeParMorceaux {
 public:
  // The stream of the bytes AEcrire writes into the stream it is given (a
  // stream that only takes writes: no read, no seek but to its end; bytes
  // reserved as they are written, `TFluxAReserves`, are filled in place
  // later, their piece waiting uncompressed until then). What AEcrire
  // raises goes on once the workers stopped; a reservation left unfilled
  // raises EWriteError.
  static std::shared_ptr<const TFluxComprimeParMorceaux> Construire(const std::function<void(TStream&)>& AEcrire,
                                                                    const TypeOptionsCompressionFlux& AOptions = {});

  // Compressed size, and the size written before compression.
  uint64_t Taille() const { return FTaille; }
  uint64_t TailleClaire() const { return FTailleClaire; }
  size_t NombreMorceaux() const { return FMorceaux.size(); }
  // Appends the compressed bytes [APosition, APosition + ALongueur) to
  // ASortie; the range must lie within the stream.
  void Copier(uint64_t APosition, uint64_t ALongueur, std::vector<uint8_t>& ASortie) const;
  // The whole compressed stream (tests, small streams).
  std::vector<uint8_t> Octets() const;

 private:
  // The zlib header, the pieces, then the checksum, in stream order.
  std::vector<std::vector<uint8_t>> FMorceaux;
  std::vector<uint64_t> FDebuts;  // where each piece starts in the stream
  uint64_t FTaille = 0, FTailleClaire = 0;
};
