/*
 * Checks the frame writer and reader, the bounded inflate and the order registry, mostly by
 * comparing them with zlib called directly. The helpers build expected bytes independently of the
 * code under test: a block is compressed by `compress2`, then given a hand-made six-byte header. A
 * small reader fixture keeps one reception buffer across reads, so a test can feed partial, joined
 * or faulty frames and see what stays in it. The registry tests go on to bounds, handler calls and
 * the protocol trace, a single shared instance that the tests counting its entries empty first.
 * The last part runs one table of streams through the whole and the piecewise inflate, which must
 * agree.
 */
#include "net/transport/Trame.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "net/transport/NumerosOrdres.h"
#include "net/transport/RegistreOrdres.h"
#include "platform/system/ReadBuffer.h"

namespace {

// `n` goes into `compress2` as the room available and comes back as the length written, so the
// vector is allocated at the worst-case bound and then cut down. The default level must match the
// frame writer's, since tests compare the streams byte for byte.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& bloc, int niveau = Z_DEFAULT_COMPRESSION) {
  uLongf n = compressBound(static_cast<uLong>(bloc.size()));
  std::vector<uint8_t> z(n);
  compress2(z.data(), &n, bloc.data(), static_cast<uLong>(bloc.size()), niveau);
  z.resize(n);
  return z;
}

// Accepts any kind and any body, valid or not, which lets the tests frame garbage. The length is
// copied in the host's byte order, which matches the protocol's on a little-endian machine.
std::vector<uint8_t> Trame(uint8_t genre, const std::vector<uint8_t>& corps) {
  std::vector<uint8_t> t = {1, genre, 0, 0, 0, 0};
  const uint32_t n = static_cast<uint32_t>(corps.size());
  std::memcpy(&t[2], &n, 4);
  t.insert(t.end(), corps.begin(), corps.end());
  return t;
}

// Version 0 is passed on purpose: the block then carries 1. The expectation inside reports a
// failed build, but the possibly empty frame is still returned.
std::vector<uint8_t> TrameDe(uint32_t ordre, const std::string& parametre, int32_t ident = 7) {
  std::vector<uint8_t> t;
  EXPECT_TRUE(ConstruireTrame({ident, GE_Unique}, ordre, parametre.data(), parametre.size(), 0, t));
  return t;
}

// State lasts from one read to the next: bytes not consumed stay in `buffer`, and `trame` holds
// what the latest `Lire` put there. Tests set `reglage` before reading.
struct Lecteur {
  TBufferDynamique buffer;
  TypeReglageReception reglage;
  TClassCryptageClientServeur crypteur;
  TypeTrameRecue trame;
  void Recevoir(const std::vector<uint8_t>& octets) { buffer.Put(octets.data(), octets.size()); }
  TypeLectureTrame Lire() { return LireTrame(buffer, reglage, crypteur, trame); }
};

TEST(Trame, EmptyOrderIsMarkerKindLengthAndZlibOfTheBlock) {
  // The 15 header bytes with no payload: version 1, a zero, order 0xA0001 as 01 00 0A 00, ident 5
  // on four bytes, the genre, then a payload size of 0.
  const std::vector<uint8_t> bloc = {1, 0, 0x01, 0x00, 0x0A, 0x00, 0x05, 0, 0, 0, GE_Unique, 0, 0, 0, 0};
  EXPECT_EQ(ConstruireBlocOrdre({5, GE_Unique}, CM_DECONNEXION, nullptr, 0, 0), bloc);
  std::vector<uint8_t> t;
  ASSERT_TRUE(ConstruireTrame({5, GE_Unique}, CM_DECONNEXION, nullptr, 0, 0, t));
  EXPECT_EQ(t, Trame(1, Zlib(bloc)));
}

TEST(Trame, SuccessiveFramesAreEachTheZlibStreamOfTheirOwnBlock) {
  // The compressor is kept between frames: each frame must still be the
  // stream compress2 makes of its block alone, whatever came before.
  const std::string grand(50000, 'a'), petit = "bonjour", autre(3000, 'z');
  // Long and short payloads alternate, and two of them come back later, so state left over from a
  // previous frame would change the bytes of a following one.
  for (const std::string* p : {&grand, &petit, &grand, &autre, &petit}) {
    const std::vector<uint8_t> bloc = ConstruireBlocOrdre({7, GE_Unique}, CM_DECONNEXION, p->data(), p->size(), 0);
    EXPECT_EQ(TrameDe(CM_DECONNEXION, *p), Trame(1, Zlib(bloc))) << p->size();
  }
}

TEST(Trame, AStoredFrameHoldsTheBlockStoredAndReadsBackAsTheDefaultOne) {
  // A payload that does not compress (the bytes of a compressed stream).
  std::string parametre(200000, '\0');
  uint32_t x = 12345;
  // A fixed-seed generator makes the same bytes on each run. The unsigned product wraps by
  // definition, and the top byte is kept because the low bits of such a generator repeat quickly.
  for (char& c : parametre) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const std::vector<uint8_t> bloc = ConstruireBlocOrdre({4, GE_Unique}, CM_ENVOYER_STREAM, parametre.data(),
                                                        parametre.size(), 0);
  std::vector<uint8_t> stockee, defaut;
  ASSERT_TRUE(ConstruireTrame({4, GE_Unique}, CM_ENVOYER_STREAM, parametre.data(), parametre.size(), 0, stockee,
                              TypeCompressionTrame::Stockee));
  ASSERT_TRUE(ConstruireTrame({4, GE_Unique}, CM_ENVOYER_STREAM, parametre.data(), parametre.size(), 0, defaut));
  // The block is 200015 bytes, more than the 65535 a stored deflate block can hold, so the
  // comparison also covers a stream made of several stored blocks.
  EXPECT_EQ(stockee, Trame(1, Zlib(bloc, Z_NO_COMPRESSION)));
  EXPECT_EQ(defaut, Trame(1, Zlib(bloc)));
  for (const auto* t : {&stockee, &defaut}) {
    Lecteur l;
    l.Recevoir(*t);
    ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame);
    EXPECT_EQ(l.trame.OrdreID, CM_ENVOYER_STREAM);
    EXPECT_EQ(std::string(l.trame.Parametre.begin(), l.trame.Parametre.end()), parametre);
  }
}

TEST(Trame, PayloadIsReadBack) {
  Lecteur l;
  // The negative ident checks that the sign survives the four-byte field, and the order number has
  // three different non-zero bytes, so a swapped byte would show.
  l.Recevoir(TrameDe(0x123456, "charge utile", -3));
  ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame);
  EXPECT_EQ(l.trame.OrdreID, 0x123456u);
  EXPECT_EQ(l.trame.InfosEchange, (TypeInfosEchange{-3, GE_Unique}));
  EXPECT_EQ(std::string(l.trame.Parametre.begin(), l.trame.Parametre.end()), "charge utile");
  EXPECT_TRUE(l.buffer.EstVide());
  // An empty buffer is the ordinary "no whole frame yet" answer, not an error.
  EXPECT_EQ(l.Lire(), TypeLectureTrame::Rien);
}

TEST(Trame, BadHeadersClearTheWholeBuffer) {
  const auto bonne = TrameDe(9, "x");
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    TypeLectureTrame attendu;
  };
  auto longueur = [](int32_t n) {
    std::vector<uint8_t> t = {1, 1, 0, 0, 0, 0};
    std::memcpy(&t[2], &n, 4);
    return t;
  };
  // The first two rows are refused on one and two bytes, before a length is read. 209715200 is the
  // largest length allowed, so that row only waits for its body. The last row inflates correctly
  // but is one byte short of the 15-byte order header.
  const Cas cas[] = {
      {"marker 2", {2}, TypeLectureTrame::ErreurProtocole},
      {"kind 3", {1, 3}, TypeLectureTrame::ErreurProtocole},
      {"length 209715201", longueur(209715201), TypeLectureTrame::TropGrande},
      {"negative length", longueur(-1), TypeLectureTrame::ErreurProtocole},
      {"length 209715200", longueur(209715200), TypeLectureTrame::Rien},
      {"not zlib", Trame(1, {1, 2, 3}), TypeLectureTrame::ErreurProtocole},
      {"block of 14 bytes", Trame(1, Zlib(std::vector<uint8_t>(14, 1))), TypeLectureTrame::ErreurProtocole},
  };
  for (const auto& c : cas) {
    Lecteur l;
    l.Recevoir(c.octets);
    // A sound frame follows the bad bytes, and the error must discard it too: once a header or
    // body is wrong, the reader does not look for the next frame. In the waiting row these bytes
    // merely count as the start of the body, and the buffer stays filled.
    l.Recevoir(bonne);
    EXPECT_EQ(l.Lire(), c.attendu) << c.nom;
    EXPECT_EQ(l.buffer.EstVide(),
              c.attendu == TypeLectureTrame::ErreurProtocole || c.attendu == TypeLectureTrame::TropGrande)
        << c.nom;
  }
}

TEST(Trame, AReadingTakesNoBodyLongerThanItsCapAsSoonAsTheLengthIsRead) {
  // 64 KiB accepted, 64 KiB + 1 refused: the six header bytes are enough.
  for (const auto& [longueur, attendu] : {std::pair{65536, TypeLectureTrame::Rien},
                                          std::pair{65537, TypeLectureTrame::TropGrande}}) {
    Lecteur l;
    // Both lengths are far below the protocol's 209715200, so only this setting can tell them
    // apart.
    l.reglage.TailleMax = 65536;
    std::vector<uint8_t> t = {1, 1, 0, 0, 0, 0};
    std::memcpy(&t[2], &longueur, 4);
    l.Recevoir(t);
    EXPECT_EQ(l.Lire(), attendu) << longueur;
  }
}

TEST(Trame, DecompressionStopsAtTheAnnouncedPayloadSize) {
  auto bloc = ConstruireBlocOrdre({1, GE_Unique}, 9, "abcd", 4);
  auto plusLong = bloc;
  plusLong.push_back('e');  // one byte more than announced
  auto plusCourt = bloc;
  plusCourt.pop_back();
  auto enorme = bloc;
  const uint32_t tropGrand = TailleMaxTrame + 1;
  // The payload size sits at offset 11, after version (1), zero (1), order (4), ident (4) and
  // genre (1). The payload itself starts at 15.
  std::memcpy(&enorme[11], &tropGrand, 4);
  for (const auto& b : {plusLong, plusCourt, enorme}) {
    Lecteur l;
    l.Recevoir(Trame(1, Zlib(b)));
    EXPECT_EQ(l.Lire(), TypeLectureTrame::ErreurProtocole);
  }
  // A small body that claims 200 MiB of payload but holds 10 bytes.
  auto menteur = ConstruireBlocOrdre({1, GE_Unique}, 9, "0123456789", 10);
  // The announced size is exactly the maximum, so it passes the check that stops `enorme`. The
  // refusal has to come from the stream ending after 10 payload bytes.
  std::memcpy(&menteur[11], &TailleMaxTrame, 4);
  Lecteur l;
  l.Recevoir(Trame(1, Zlib(menteur)));
  EXPECT_EQ(l.Lire(), TypeLectureTrame::ErreurProtocole);
}

TEST(Trame, FrameSplitAtEveryByteIsReassembled) {
  auto deux = TrameDe(0x42, std::string(300, 'p'));
  const auto seconde = TrameDe(0x43, "b");
  const size_t tailleUne = deux.size();
  deux.insert(deux.end(), seconde.begin(), seconde.end());
  // The cut stays strictly below the first frame's size: at `tailleUne` the first read would
  // already return a frame instead of `Rien`.
  for (size_t coupe = 1; coupe < tailleUne; ++coupe) {
    Lecteur l;
    l.Recevoir(std::vector<uint8_t>(deux.begin(), deux.begin() + static_cast<std::ptrdiff_t>(coupe)));
    ASSERT_EQ(l.Lire(), TypeLectureTrame::Rien) << coupe;
    // An incomplete read must leave the header in place too, since the next read starts again from
    // the marker.
    EXPECT_EQ(l.buffer.Size(), coupe);
    // The rest arrives joined to the second frame, so the first read must stop at its own end for
    // the second to be found.
    l.Recevoir(std::vector<uint8_t>(deux.begin() + static_cast<std::ptrdiff_t>(coupe), deux.end()));
    ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame) << coupe;
    EXPECT_EQ(l.trame.OrdreID, 0x42u);
    EXPECT_EQ(l.trame.Parametre.size(), 300u);
    ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame) << coupe;
    EXPECT_EQ(l.trame.OrdreID, 0x43u);
  }
}

TEST(Trame, EncryptedFramesFollowTheReceptionSetting) {
  TClassCryptageClientServeur k;
  const auto claire = TrameDe(0x77, "secret");
  const auto cryptee = CrypterTrame(claire, k, u"clef");
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    uint8_t genre;
    const char16_t* clef;
    bool refuserClair;
    uint32_t ordre;  // 0: consumed and dropped
  };
  // A frame that cannot be opened or is not admitted still returns `Trame`, with order 0: its
  // outer length is known, so the reader can step over it and the link goes on. The fourth row
  // shows that expecting encrypted frames does not by itself exclude plain ones.
  const Cas cas[] = {
      {"encrypted, right key", cryptee, 2, u"clef", false, 0x77},
      {"encrypted, wrong key", cryptee, 2, u"autre", false, 0},
      {"encrypted on a plain link", cryptee, 1, u"", false, 0},
      {"plain on an encrypted link", claire, 2, u"clef", false, 0x77},
      {"plain refused on an encrypted link", claire, 2, u"clef", true, 0},
  };
  for (const auto& c : cas) {
    Lecteur l;
    // `TailleMax` is left out and keeps its default, the protocol maximum.
    l.reglage = {c.genre, c.clef, c.refuserClair};
    l.Recevoir(c.octets);
    l.Recevoir(claire);
    ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame) << c.nom;
    EXPECT_EQ(l.trame.OrdreID, c.ordre) << c.nom;
    EXPECT_EQ(l.buffer.Size(), claire.size()) << c.nom;  // exactly the first frame consumed
  }
}

TEST(Trame, EncryptedPlaintextWithALengthPastItsEndIsDropped) {
  TClassCryptageClientServeur k;
  auto claire = TrameDe(0x77, "x");
  // Byte 2 is the low byte of the body length, small enough here to take one more without
  // wrapping. The change is made before encryption, so the envelope itself opens correctly and
  // only the inner frame is inconsistent. That drops the frame, whereas a malformed plain frame
  // clears the buffer.
  claire[2] += 1;  // the inner length runs one byte past the plaintext
  Lecteur l;
  l.reglage = {2, u"k", false};
  l.Recevoir(CrypterTrame(claire, k, u"k"));
  ASSERT_EQ(l.Lire(), TypeLectureTrame::Trame);
  EXPECT_EQ(l.trame.OrdreID, 0u);
}

// --- Registry and dispatch ---------------------------------------------

TEST(RegistreOrdres, NamesAndUnregisteredNumbers) {
  TRegistreOrdresReseau r;
  DefinirOrdresCommuns(r, {}, {}, {});
  EXPECT_EQ(r.StrOrdreReseau(0xA0001), u"CM_DECONNEXION");
  // A number with no registered name is shown as lowercase hexadecimal, without prefix or padding.
  EXPECT_EQ(r.StrOrdreReseau(0x1234), u"1234");
  EXPECT_EQ(r.StrOrdreReseau(0xABCDEF), u"abcdef");
  r.DefinirOrdreReseau(0x050005, u"CM_ENVOYER_STREAM", 7, 0xFFFFFFFF, {});
  // A maximum above what a frame may carry is brought down to the frame limit at registration.
  EXPECT_EQ(r.Chercher(0x050005)->TailleMax, TailleMaxTrame);
}

TEST(RegistreOrdres, BoundsAreEnforcedBeforeTheHandler) {
  TTraceProtocole::Instance().Vider();
  TRegistreOrdresReseau r;
  std::vector<size_t> vus;
  r.DefinirOrdreReseau(0x10, u"CM_TEST", 2, 4, [&](const auto&, const auto&, uint32_t, const uint8_t*, uint32_t n) {
    vus.push_back(n);
    return true;
  });
  const plat::SocketAddress de = plat::SocketAddress::LoopbackV4(1234);
  struct Cas {
    uint32_t ordre;
    size_t taille;
    TypeDistribution attendu;
  };
  // Both bounds are inclusive: with 2 to 4 registered, sizes 2 and 4 reach the handler while 1 and
  // 5 do not. Order 0, which the reader gives to dropped frames, is set aside like the
  // unregistered 0x11.
  const Cas cas[] = {
      {0x10, 1, TypeDistribution::HorsBornes}, {0x10, 2, TypeDistribution::Traite},
      {0x10, 4, TypeDistribution::Traite},     {0x10, 5, TypeDistribution::HorsBornes},
      {0, 0, TypeDistribution::Ecarte},        {0x11, 3, TypeDistribution::Ecarte},
  };
  for (const auto& c : cas) {
    TypeTrameRecue t;
    t.OrdreID = c.ordre;
    t.Parametre.assign(c.taille, 0);
    // Starting from false proves that the dispatch sets the flag itself, even when no handler
    // runs.
    bool continuer = false;
    EXPECT_EQ(DistribuerOrdre(r, de, t, continuer), c.attendu);
    EXPECT_TRUE(continuer);
  }
  EXPECT_EQ(vus, (std::vector<size_t>{2, 4}));
  ASSERT_EQ(TTraceProtocole::Instance().Entrees().size(), 2u);
  EXPECT_EQ(TTraceProtocole::Instance().Entrees()[0].OrdreStr, u"CM_TEST");
  EXPECT_EQ(TTraceProtocole::Instance().Entrees()[0].Adresse, de);
}

TEST(RegistreOrdres, HandlerExceptionStopsTheLoopUntilMoreBytesArrive) {
  TRegistreOrdresReseau r;
  int appels = 0;
  r.DefinirOrdreReseau(0x10, u"CM_TEST", 0, 10, [&](const auto&, const auto&, uint32_t, const uint8_t*, uint32_t) -> bool {
    if (++appels == 1) throw Exception(u"refus");
    return true;
  });
  TBufferDynamique b;
  for (int i = 0; i < 3; ++i) {
    const auto t = TrameDe(0x10, "a");
    b.Put(t.data(), t.size());
  }
  TClassCryptageClientServeur k;
  // The exception does not leave `RecevoirTrames`. The frame whose handler threw is consumed and
  // counted, giving 1, and the other two wait in the buffer for the next call, which returns 2.
  EXPECT_EQ(RecevoirTrames(b, {}, k, r, {}), 1u);
  EXPECT_EQ(RecevoirTrames(b, {}, k, r, {}), 2u);
  EXPECT_EQ(appels, 3);
}

TEST(TTraceProtocole, KeepsTheLast2000Entries) {
  auto& t = TTraceProtocole::Instance();
  t.Vider();
  // One entry more than the trace keeps: entry 1 is pushed out, leaving 2 to 2001 with the oldest
  // in front.
  for (uint32_t i = 1; i <= 2001; ++i) t.Ajouter({TDateTime(i), i, u"X", {}, 0, false});
  ASSERT_EQ(t.Entrees().size(), 2000u);
  EXPECT_EQ(t.Entrees().front().OrdreID, 2u);
  EXPECT_EQ(t.Entrees().back().OrdreID, 2001u);
  t.Vider();
}

}  // namespace

namespace {

// A stream of several steps of the inflate, whose bytes tell one place from
// another, and the cases of a bounded inflate over it.
struct TFluxEssai {
  std::string Clair;
  std::vector<uint8_t> Comprime, Abime, Suivi;
  // `Octets` points at a vector of the enclosing object, so a copied `TFluxEssai` would have cases
  // still pointing into its source. `Taille` may be shorter than that vector, which is how the cut
  // streams are made.
  struct Cas {
    const char* Nom;
    const std::vector<uint8_t>* Octets;
    size_t Taille;
    size_t Limite;
    bool Ok;
  };
  std::vector<Cas> Cas_;
  TFluxEssai() : Clair(300000, '\0') {
    // The i / 1000 term shifts the 26-letter cycle every thousand bytes. Position 1000 gives (7000
    // + 1) % 26 = 7, an 'h', where the cycle alone would give 'g'.
    for (size_t i = 0; i < Clair.size(); ++i) Clair[i] = static_cast<char>('a' + (i * 7 + i / 1000) % 26);
    Comprime.resize(compressBound(Clair.size()));
    uLongf n = Comprime.size();
    EXPECT_EQ(compress(Comprime.data(), &n, reinterpret_cast<const Bytef*>(Clair.data()), Clair.size()), Z_OK);
    Comprime.resize(n);
    Abime = Comprime;
    // This byte lies in the four-byte Adler-32 trailer, so the 300000 bytes inflate normally and
    // the damage shows only at the very end.
    Abime[n - 2] ^= 0xFF;  // the checksum
    Suivi = Comprime;
    Suivi.insert(Suivi.end(), {1, 2, 3});  // bytes after the end of the stream
    // Cutting three bytes leaves one byte of the trailer: the content is complete but the stream
    // is not, and that must still fail.
    Cas_ = {
        {"whole, at its limit", &Comprime, n, Clair.size(), true},
        {"one byte over the limit", &Comprime, n, Clair.size() - 1, false},
        {"cut", &Comprime, n - 3, Clair.size(), false},
        {"cut in the middle", &Comprime, n / 2, Clair.size(), false},
        {"damaged", &Abime, n, Clair.size(), false},
        {"empty", &Comprime, 0, Clair.size(), false},
        {"followed by other bytes", &Suivi, Suivi.size(), Clair.size(), true},
    };
  }
};

std::string Texte(const plat::ReadBuffer& ATampon) {
  return std::string(reinterpret_cast<const char*>(ATampon.Data()), ATampon.Size());
}

TEST(Trame, BoundedInflateTakesAWholeStreamUpToItsLimitIntoAVectorOrAReadBuffer) {
  const TFluxEssai f;
  for (const TFluxEssai::Cas& k : f.Cas_) {
    SCOPED_TRACE(k.Nom);
    std::vector<uint8_t> sortie;
    EXPECT_EQ(DecompresserBorne(k.Octets->data(), k.Taille, k.Limite, sortie), k.Ok);
    plat::ReadBuffer tampon;
    EXPECT_EQ(DecompresserBorne(k.Octets->data(), k.Taille, k.Limite, tampon), k.Ok);
    // Output is compared only on success; what a failed call leaves in the buffer is not specified
    // here.
    if (k.Ok) {
      EXPECT_EQ(std::string(sortie.begin(), sortie.end()), f.Clair);
      EXPECT_EQ(Texte(tampon), f.Clair);
    }
  }
}

TEST(Trame, BoundedInflateInPiecesGivesTheAnswerAndBytesOfTheWholeWhateverTheCut) {
  const TFluxEssai f;
  for (const TFluxEssai::Cas& k : f.Cas_) {
    // One-byte pieces split the zlib header and trailer, and the last size passes the stream in a
    // single call. The empty case makes no call at all and must not count as complete.
    for (const size_t morceau : {size_t{1}, size_t{7}, size_t{4096}, size_t{65536}, k.Taille + 1}) {
      SCOPED_TRACE(std::string(k.Nom) + ", pieces of " + std::to_string(morceau));
      TDecompresseurBorne d(k.Limite);
      for (size_t p = 0; p < k.Taille; p += morceau) d.Ajouter(k.Octets->data() + p, std::min(morceau, k.Taille - p));
      EXPECT_EQ(d.Complet(), k.Ok);
      if (k.Ok) {
        EXPECT_EQ(Texte(d.Sortie()), f.Clair);
      }
    }
  }
}

TEST(Trame, BoundedInflateInPiecesStopsAtTheFirstFault) {
  const TFluxEssai f;
  // Garbage first: nothing that follows, the sound stream included, makes
  // it whole.
  TDecompresseurBorne d(f.Clair.size());
  // The low four bits of the first byte should be 8, the deflate method, so zlib rejects this
  // header before any output.
  const uint8_t rebut[] = {0x00, 0x01, 0x02, 0x03};
  d.Ajouter(rebut, sizeof rebut);
  d.Ajouter(f.Comprime.data(), f.Comprime.size());
  EXPECT_FALSE(d.Complet());
  EXPECT_EQ(d.Sortie().Size(), 0u);
  // A stream over the limit stops at one byte past it.
  TDecompresseurBorne borne(1000);
  borne.Ajouter(f.Comprime.data(), f.Comprime.size());
  EXPECT_FALSE(borne.Complet());
  // Filling the limit exactly is allowed, so the excess can be told only by the 1001st byte.
  EXPECT_EQ(borne.Sortie().Size(), 1001u);
}

}  // namespace
