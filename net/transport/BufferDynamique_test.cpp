#include "net/transport/BufferDynamique.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Lire(TBufferDynamique& b, size_t n) {
  std::string s(n, '\0');
  if (!b.Get(s.data(), n)) return "<rien>";
  return s;
}

// A socket that takes at most `Accepte` bytes of the first offer, then
// everything, and records each offer it took.
struct SocketFactice : ISocketOctets {
  std::string Entree;
  std::vector<size_t> Pris;
  std::string Sortie;
  int64_t Accepte = -1;  // -1: everything
  size_t OctetsEnAttente() override { return Entree.size(); }
  int64_t Recevoir(uint8_t* b, size_t n) override {
    n = std::min(n, Entree.size());
    std::copy_n(Entree.data(), n, b);
    Entree.erase(0, n);
    return static_cast<int64_t>(n);
  }
  int64_t Envoyer(const uint8_t* b, size_t n) override {
    size_t k = Accepte < 0 ? n : std::min(n, static_cast<size_t>(Accepte));
    Sortie.append(reinterpret_cast<const char*>(b), k);
    Pris.push_back(k);
    return static_cast<int64_t>(k);
  }
};

TEST(TBufferDynamique, GetRestoreAndCommitAcrossChunks) {
  TBufferDynamique b;
  EXPECT_TRUE(b.Put("", 0));
  EXPECT_EQ(b.NombreMorceaux(), 0u);
  b.Put("abc", 3);
  b.Put("defg", 4);
  b.Put("hi", 2);
  EXPECT_EQ(b.Size(), 9u);
  char big[10];
  EXPECT_FALSE(b.Get(big, 10));
  EXPECT_EQ(b.Size(), 9u);

  b.Sauver();
  EXPECT_EQ(Lire(b, 8), "abcdefgh");  // spans the three chunks
  b.Restaurer();
  EXPECT_EQ(b.Size(), 9u);
  b.Sauver();
  EXPECT_EQ(Lire(b, 8), "abcdefgh");
  EXPECT_TRUE(b.Check());
  b.ReInitSauvegarde();
  // The two fully read chunks are freed; the partly read one stays.
  EXPECT_EQ(b.NombreMorceaux(), 1u);
  EXPECT_EQ(Lire(b, 1), "i");
  EXPECT_TRUE(b.EstVide());
  b.ReInitSauvegarde();
  EXPECT_EQ(b.NombreMorceaux(), 0u);
  b.Put("z", 1);
  b.Sauver();
  EXPECT_EQ(Lire(b, 1), "z");
  b.Restaurer();
  EXPECT_EQ(Lire(b, 1), "z");
  b.Put("q", 1);
  b.Clear();
  EXPECT_TRUE(b.EstVide());
  EXPECT_EQ(b.Size(), 0u);
  EXPECT_EQ(TBufferDynamique::FreeSize(), 134217726u);
}

TEST(TBufferDynamique, ReadsTheSocketAsOneChunk) {
  TBufferDynamique b;
  SocketFactice s;
  EXPECT_FALSE(b.LireSocket(s));
  s.Entree = "hello";
  EXPECT_TRUE(b.LireSocket(s));
  EXPECT_EQ(b.NombreMorceaux(), 1u);
  EXPECT_EQ(Lire(b, 5), "hello");
}

TEST(TBufferDynamique, WritesInBlocksOf1024) {
  struct Cas {
    size_t taille;
    int64_t accepte;
    std::vector<size_t> pris;
    size_t reste;
  };
  const Cas cas[] = {
      {3000, -1, {1024, 1024, 952}, 0},
      {2500, -1, {1024, 1024, 452}, 0},
      {2500, 300, {300}, 2200},
      {0, -1, {}, 0},
  };
  for (const auto& c : cas) {
    TBufferDynamique b;
    std::string data(c.taille, 'x');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
    // Three chunks, so blocks straddle them.
    b.Put(data.data(), c.taille / 3);
    b.Put(data.data() + c.taille / 3, c.taille / 3);
    b.Put(data.data() + 2 * (c.taille / 3), c.taille - 2 * (c.taille / 3));
    SocketFactice s;
    s.Accepte = c.accepte;
    EXPECT_TRUE(b.EcrireSocket(s));
    EXPECT_EQ(s.Pris, c.pris) << c.taille;
    EXPECT_EQ(b.Size(), c.reste);
    EXPECT_EQ(s.Sortie, data.substr(0, c.taille - c.reste));
    EXPECT_EQ(Lire(b, c.reste), data.substr(c.taille - c.reste));
  }
}

}  // namespace
