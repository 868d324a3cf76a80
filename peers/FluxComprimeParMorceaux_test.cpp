#include "peers/FluxComprimeParMorceaux.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>

#include "foundation/serial/Streams.h"

namespace {

std::vector<uint8_t> Inflater(const std::vector<uint8_t>& AComprime, size_t ATaille) {
  std::vector<uint8_t> o(ATaille + 1);
  uLongf n = static_cast<uLongf>(o.size());
  EXPECT_EQ(uncompress(o.data(), &n, AComprime.data(), static_cast<uLong>(AComprime.size())), Z_OK);
  o.resize(n);
  return o;
}

// Bytes that compress somewhat: runs of a pseudo-random letter.
std::vector<uint8_t> Octets(size_t ATaille) {
  std::vector<uint8_t> o(ATaille);
  uint32_t x = 3;
  for (size_t i = 0; i < ATaille; ++i) {
    if (i % 7 == 0) x = x * 1103515245u + 12345u;
    o[i] = static_cast<uint8_t>('a' + (x >> 24) % 26);
  }
  return o;
}

TEST(FluxComprimeParMorceaux, InflatesAsOneStreamToTheBytesWrittenWhateverThePiecesAndWorkers) {
  struct TCas {
    size_t Taille, Morceau, Ecriture;
    unsigned Ouvriers;
    int Niveau;
  };
  const TCas cas[] = {
      {0, 1024, 1, 0, 1},          // nothing written: one empty last piece
      {10, 1024, 3, 3, 1},         // less than a piece
      {4096, 1024, 1024, 2, 1},    // whole pieces, the last one empty
      {100000, 1000, 333, 3, 1},   // writes across pieces
      {20000, 13, 5000, 3, 6},      // tiny pieces, writes of many pieces
      {300000, 65536, 300000, 0, 9},  // one write, on the writer's thread
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Taille);
    SCOPED_TRACE(k.Morceau);
    const std::vector<uint8_t> clair = Octets(k.Taille);
    TypeOptionsCompressionFlux o;
    o.Niveau = k.Niveau;
    o.TailleMorceau = k.Morceau;
    o.Ouvriers = k.Ouvriers;
    const auto flux = TFluxComprimeParMorceaux::Construire(
        [&](TStream& AFlux) {
          for (size_t i = 0; i < clair.size(); i += k.Ecriture)
            AFlux.WriteBuffer(clair.data() + i, static_cast<int64_t>(std::min(k.Ecriture, clair.size() - i)));
          EXPECT_EQ(AFlux.GetPosition(), static_cast<int64_t>(clair.size()));
        },
        o);
    EXPECT_EQ(flux->TailleClaire(), clair.size());
    EXPECT_EQ(flux->NombreMorceaux(), clair.size() / k.Morceau + 3);  // header, pieces, the last, checksum
    const std::vector<uint8_t> comprime = flux->Octets();
    EXPECT_EQ(comprime.size(), flux->Taille());
    EXPECT_EQ((comprime[0] * 256 + comprime[1]) % 31, 0);
    EXPECT_EQ(Inflater(comprime, clair.size()), clair);
  }
}

TEST(FluxComprimeParMorceaux, AnyRangeCopiesTheStreamsBytesAcrossPieces) {
  TypeOptionsCompressionFlux o;
  o.TailleMorceau = 500;
  const std::vector<uint8_t> clair = Octets(20000);
  const auto flux =
      TFluxComprimeParMorceaux::Construire([&](TStream& AFlux) { AFlux.WriteBuffer(clair.data(), 20000); }, o);
  const std::vector<uint8_t> tout = flux->Octets();
  ASSERT_GT(tout.size(), 1000u);
  const uint64_t taille = tout.size();
  const std::pair<uint64_t, uint64_t> plages[] = {{0, 1}, {1, 2}, {0, taille}, {taille - 1, 1}, {taille, 0},
                                                  {100, 900}, {333, taille - 333}};
  for (const auto& [debut, longueur] : plages) {
    std::vector<uint8_t> o2{42};
    flux->Copier(debut, longueur, o2);
    ASSERT_EQ(o2.size(), longueur + 1);
    EXPECT_EQ(o2[0], 42);
    EXPECT_TRUE(std::equal(o2.begin() + 1, o2.end(), tout.begin() + static_cast<std::ptrdiff_t>(debut)));
  }
  std::vector<uint8_t> o3;
  EXPECT_THROW(flux->Copier(taille, 1, o3), std::out_of_range);
  EXPECT_THROW(flux->Copier(taille + 1, 0, o3), std::out_of_range);
}

TEST(FluxComprimeParMorceaux, TheStreamTakesNoSeekBackAndTheWritersErrorGoesOn) {
  EXPECT_THROW(TFluxComprimeParMorceaux::Construire([](TStream& AFlux) {
                 AFlux.WriteBuffer("abc", 3);
                 AFlux.SetPosition(1);
               }),
               EWriteError);
  EXPECT_THROW(TFluxComprimeParMorceaux::Construire([](TStream&) { throw std::runtime_error("non"); }),
               std::runtime_error);
}

}  // namespace
