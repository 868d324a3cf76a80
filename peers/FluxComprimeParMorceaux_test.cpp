/*
 * Checks the piecewise compressor against zlib itself: repeatable letter data goes through
 * Construire, and the result is inflated in one call and compared with the input. The cases vary
 * data size, piece size, write size, worker count and level, since none of these may change the
 * bytes that come back. Further tests copy ranges out of a built stream, then cover a refused
 * backward seek and an exception leaving the writer. The last two fill reserved bytes late,
 * comparing the result with a plain write, and misuse reservations in four ways that must raise
 * EWriteError.
 */
#include "peers/FluxComprimeParMorceaux.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/serial/FluxAReserves.h"

namespace {

// The buffer has one byte to spare, so a stream that inflates to one byte too many shows up as a
// longer vector, and data() is usable when ATaille is 0. uncompress takes the capacity in n and
// puts the produced size there. It returns Z_OK only for a complete stream whose checksum matches,
// so the checksum combined from the pieces is tested here too.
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
    // The letter changes every 7 bytes, giving runs to compress. The top byte of x is used because
    // the low bits of such a generator repeat after short periods.
    if (i % 7 == 0) x = x * 1103515245u + 12345u;
    o[i] = static_cast<uint8_t>('a' + (x >> 24) % 26);
  }
  return o;
}

TEST(FluxComprimeParMorceaux, InflatesAsOneStreamToTheBytesWrittenWhateverThePiecesAndWorkers) {
  // Ecriture is the number of bytes per WriteBuffer call; it must not be 0, or the writing loop
  // would never advance.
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
          // The last write is cut to what remains: 100000 bytes by 333 make 300 full writes and
          // one of 100.
          for (size_t i = 0; i < clair.size(); i += k.Ecriture)
            AFlux.WriteBuffer(clair.data() + i, static_cast<int64_t>(std::min(k.Ecriture, clair.size() - i)));
          EXPECT_EQ(AFlux.GetPosition(), static_cast<int64_t>(clair.size()));
        },
        o);
    EXPECT_EQ(flux->TailleClaire(), clair.size());
    // Even when the size is an exact multiple, a last piece follows the whole ones: 4096 / 1024
    // gives 4, plus 3 makes 7, with that last piece empty.
    EXPECT_EQ(flux->NombreMorceaux(), clair.size() / k.Morceau + 3);  // header, pieces, the last, checksum
    const std::vector<uint8_t> comprime = flux->Octets();
    EXPECT_EQ(comprime.size(), flux->Taille());
    // A zlib header read as a big-endian 16-bit number is a multiple of 31; 0x78 0x01 is 30721, or
    // 31 * 991.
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
  // The fixed ranges below need this: {100, 900} ends at byte 1000, and taille - 333 is unsigned
  // and would wrap on a shorter stream.
  ASSERT_GT(tout.size(), 1000u);
  const uint64_t taille = tout.size();
  const std::pair<uint64_t, uint64_t> plages[] = {{0, 1}, {1, 2}, {0, taille}, {taille - 1, 1}, {taille, 0},
                                                  {100, 900}, {333, taille - 333}};
  for (const auto& [debut, longueur] : plages) {
    // The byte already present must survive, which shows that Copier appends instead of
    // overwriting.
    std::vector<uint8_t> o2{42};
    flux->Copier(debut, longueur, o2);
    ASSERT_EQ(o2.size(), longueur + 1);
    EXPECT_EQ(o2[0], 42);
    EXPECT_TRUE(std::equal(o2.begin() + 1, o2.end(), tout.begin() + static_cast<std::ptrdiff_t>(debut)));
  }
  std::vector<uint8_t> o3;
  EXPECT_THROW(flux->Copier(taille, 1, o3), std::out_of_range);
  // An empty range is accepted at the very end, as {taille, 0} above, but not one byte further.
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

// A writer that reserves counts as it goes and fills each one later, and the
// same final bytes written straight: the very same compressed stream, since
// a piece is compressed only once its reserved bytes are filled.
TEST(FluxComprimeParMorceaux, ReservedBytesFilledLaterGiveTheStreamOfTheFinalBytes) {
  // ComblerApres must be a count that the writing loop stops at, so not one inside a reservation:
  // with {10, 4, 20} the count jumps from 10 to 14, and a value of 12 would never be met.
  struct TReserve {
    size_t Position, Taille, ComblerApres;  // filled once ComblerApres bytes are written
  };
  struct TCas {
    const char* Nom;
    size_t Taille, Morceau;
    unsigned Ouvriers;
    std::vector<TReserve> Reserves;
  };
  const TCas cas[] = {
      {"in the current piece", 5000, 1000, 3, {{10, 4, 20}}},
      {"at the start, filled at the end", 5000, 1000, 3, {{0, 4, 5000}}},
      {"across two pieces", 5000, 1000, 2, {{998, 4, 4000}}},
      {"over several pieces", 5000, 1000, 3, {{1500, 2600, 4500}}},
      {"nested, the inner one first", 20000, 700, 3, {{0, 4, 20000}, {300, 4, 9000}, {9100, 4, 19000}}},
      {"on the writer's thread", 20000, 700, 0, {{0, 4, 20000}, {699, 2, 701}, {5000, 4, 15000}}},
      {"filled before the next byte", 3000, 1000, 3, {{2996, 4, 3000}}},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    std::vector<uint8_t> attendu = Octets(k.Taille);
    TypeOptionsCompressionFlux o;
    o.TailleMorceau = k.Morceau;
    o.Ouvriers = k.Ouvriers;
    const auto flux = TFluxComprimeParMorceaux::Construire(
        [&](TStream& AFlux) {
          auto& r = dynamic_cast<TFluxAReserves&>(AFlux);
          std::vector<bool> comble(k.Reserves.size());
          // The bound includes k.Taille so that a fill due after the last byte still happens; the
          // break then ends the loop before anything more is written.
          for (size_t ecrit = 0; ecrit <= k.Taille;) {
            for (size_t i = 0; i < k.Reserves.size(); ++i)
              if (!comble[i] && k.Reserves[i].ComblerApres == ecrit) {
                comble[i] = true;
                r.Combler(static_cast<int64_t>(k.Reserves[i].Position), attendu.data() + k.Reserves[i].Position,
                          static_cast<int64_t>(k.Reserves[i].Taille));
              }
            if (ecrit == k.Taille) break;
            const auto reserve = std::find_if(k.Reserves.begin(), k.Reserves.end(),
                                              [&](const TReserve& ARes) { return ARes.Position == ecrit; });
            if (reserve != k.Reserves.end()) {
              EXPECT_EQ(r.Reserver(static_cast<int64_t>(reserve->Taille)), static_cast<int64_t>(ecrit));
              ecrit += reserve->Taille;
            } else {
              // Single-byte writes let the count reach every position where a reservation starts
              // or a fill is due.
              r.WriteBuffer(attendu.data() + ecrit, 1);
              ++ecrit;
            }
          }
        },
        o);
    const auto droit = TFluxComprimeParMorceaux::Construire(
        [&](TStream& AFlux) { AFlux.WriteBuffer(attendu.data(), static_cast<int64_t>(attendu.size())); }, o);
    // Equality of the compressed bytes is stricter than equal inflated data: it also shows that
    // the cuts between pieces depend neither on write sizes nor on reservations.
    EXPECT_EQ(flux->Octets(), droit->Octets());
    EXPECT_EQ(Inflater(flux->Octets(), attendu.size()), attendu);
  }
}

TEST(FluxComprimeParMorceaux, OnlyAReservationIsFilledOnceAndNoneIsLeftOpen) {
  // Pieces of 16 bytes make the last case below, 4 reserved bytes and 26 written, run past the end
  // of the piece that is still waiting.
  const auto essayer = [](auto AEcrire) {
    TypeOptionsCompressionFlux o;
    o.TailleMorceau = 16;
    TFluxComprimeParMorceaux::Construire([&](TStream& AFlux) { AEcrire(dynamic_cast<TFluxAReserves&>(AFlux)); }, o);
  };
  const char quatre[4] = {1, 2, 3, 4};
  EXPECT_NO_THROW(essayer([&](TFluxAReserves& r) {
    r.WriteBuffer("abc", 3);
    r.Combler(r.Reserver(4), quatre, 4);
  }));
  // Not a reservation, another length, a second time, or never filled.
  EXPECT_THROW(essayer([&](TFluxAReserves& r) {
                 r.WriteBuffer("abcdef", 6);
                 r.Combler(1, quatre, 4);
               }),
               EWriteError);
  EXPECT_THROW(essayer([&](TFluxAReserves& r) { r.Combler(r.Reserver(4), quatre, 2); }), EWriteError);
  EXPECT_THROW(essayer([&](TFluxAReserves& r) {
                 const int64_t p = r.Reserver(4);
                 r.Combler(p, quatre, 4);
                 r.Combler(p, quatre, 4);
               }),
               EWriteError);
  EXPECT_THROW(essayer([&](TFluxAReserves& r) {
                 r.Reserver(4);
                 r.WriteBuffer("abcdefghijklmnopqrstuvwxyz", 26);
               }),
               EWriteError);
}

}  // namespace
