#include "app/system/FluxTexte.h"

#include <gtest/gtest.h>

#include "app/translation/RessourcesIntegrees.h"

using namespace std::string_literals;

namespace {

// A stream freed at the end of the test.
template <class T>
struct TGarde {
  T* S;
  ~TGarde() { Liberer(S); }
  T* operator->() const { return S; }
};

std::string Contenu(TStream* s) {
  std::string r(static_cast<size_t>(s->GetSize()), '\0');
  s->SetPosition(0);
  s->ReadBuffer(r.data(), s->GetSize());
  return r;
}

}  // namespace

TEST(FluxTexte, LectureSelonLaMarque) {
  struct Cas {
    std::string octets;
    TEncodage defaut;
    Chaine attendu;
  } cas[] = {
      {"\xEF\xBB\xBF" "\xC3\xA9t\xC3\xA9", TEncodage::Ansi, u"été"},
      {"\xC3\xA9t\xC3\xA9", TEncodage::Ansi, u"Ã©tÃ©"},
      {"\xC3\xA9t\xC3\xA9", TEncodage::Utf8, u"été"},
      {"\xFF\xFE" "\xE9\x00" "a\x00"s, TEncodage::Ansi, u"éa"},
      {"\xFE\xFF" "\x00\xE9" "\x00" "a"s, TEncodage::Utf8, u"éa"},
      {"\xE9t\xE9", TEncodage::Ansi, u"été"},
      {"", TEncodage::Utf8, u""},
  };
  for (const auto& c : cas) {
    TGarde<TFluxMemoireTexte> f{Creer<TFluxMemoireTexte>()};
    f->WriteBuffer(c.octets.data(), static_cast<int64_t>(c.octets.size()));
    Chaine texte = u"avant";
    EXPECT_EQ(f->LireContenu(texte, c.defaut), static_cast<int>(c.octets.size()));
    EXPECT_EQ(texte, c.attendu);
  }
}

TEST(FluxTexte, Ecriture) {
  struct Cas {
    TEncodage encodage;
    std::string attendu;
  } cas[] = {
      {TEncodage::Utf8, "\xEF\xBB\xBF" "\xC3\xA9" "a"},
      {TEncodage::Utf16LE, "\xFF\xFE" "\xE9\x00" "a\x00"s},
      {TEncodage::Utf16BE, "\xFE\xFF" "\x00\xE9" "\x00" "a"s},
      {TEncodage::Ansi, "\xE9" "a"},
      {TEncodage::Ascii, "?a"},
  };
  for (const auto& c : cas) {
    TGarde<TFluxMemoireTexte> f{Creer<TFluxMemoireTexte>()};
    f->WriteBuffer("ancien contenu plus long", 24);
    EXPECT_EQ(f->EcrireContenu(u"éa", c.encodage), static_cast<int>(c.attendu.size()));
    EXPECT_EQ(Contenu(f.S), c.attendu);
    Chaine relu;
    f->LireContenu(relu, c.encodage);
    EXPECT_EQ(relu, c.encodage == TEncodage::Ascii ? u"?a" : u"éa");
  }
  TGarde<TFluxMemoireTexte> f{Creer<TFluxMemoireTexte>()};
  f->WriteBuffer("abc", 3);
  EXPECT_EQ(f->EcrireContenu(u"", TEncodage::Utf8), 0);
  EXPECT_EQ(f->GetSize(), 0);
}

TEST(FluxTexte, Ressources) {
  TGarde<TRessourceTexte> r{Creer<TRessourceTexte>(std::string_view("\xEF\xBB\xBF" "doc"))};
  Chaine texte;
  EXPECT_EQ(r->LireContenu(texte, TEncodage::Ansi), 6);
  EXPECT_EQ(texte, u"doc");
  EXPECT_THROW(r->WriteBuffer("x", 1), EStreamError);
  EXPECT_EQ(r->GetSize(), 6);

  ASSERT_FALSE(RessourcesIntegrees().empty());
  const TRessourceIntegree& premiere = RessourcesIntegrees()[0];
  TGarde<TRessourceTexte> integree{TRessourceTexte::DepuisRessourceIntegree(premiere.Nom)};
  EXPECT_EQ(integree->GetSize(), static_cast<int64_t>(premiere.Donnees.size()));
  try {
    TRessourceTexte::DepuisRessourceIntegree("absente.html");
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource absente.html introuvable");
  }
}
