/*
 * Checks the exact bytes written for a single stream and for a dictionary, then reads them back.
 * The remaining cases cover altered positions, ownership without reference counts, a formatter
 * that is not binary, and a count larger than the data. Objects are held by a small guard that
 * frees them, except streams handed to a dictionary, which frees those itself.
 */
#include "foundation/serial/FluxSerialisable.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/TextFormatter.h"
#include "foundation/testing/Octets.h"

namespace {



// Frees the object at the end of the scope, also when an ASSERT leaves the test early. It must not
// hold a stream given to a dictionary as owner, which would be freed twice.
template <class T>
struct Garde {
  T* p;
  ~Garde() { Liberer(p); }
  T* operator->() const { return p; }
};

// The caller owns the result. Writing leaves the position at the end, so the wanted one is set
// afterwards.
TFluxSerialisable* Flux(const std::string& octets, int64_t position) {
  TFluxSerialisable* f = Creer<TFluxSerialisable>();
  f->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  f->SetPosition(position);
  return f;
}

}  // namespace

TEST(FluxSerialisable, EcritLeContenuPuisLaPosition) {
  Garde<TFluxSerialisable> flux{Flux("\x0A\x0B\x0C", 1)};
  Formateur<> w;
  w.f->SerialiserObjet(flux.p, &TFSComplet::Classe);
  // After the class name come the count 3 on four bytes, the three bytes from position 0 although
  // the stream stands at 1, then the position 1 on eight bytes, lowest byte first.
  EXPECT_EQ(w.Hex(), HexTexte("TFLUXSERIALISABLE") + " 03 00 00 00 0A 0B 0C 01 00 00 00 00 00 00 00");
  EXPECT_EQ(flux->GetPosition(), 1);

  w.Rembobiner();
  Garde<TObject> relu{w.f->DeserialiserObjet(&TFSComplet::Classe)};
  auto* f = dynamic_cast<TFluxSerialisable*>(relu.p);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Octets(), "\x0A\x0B\x0C");
  EXPECT_EQ(f->GetPosition(), 1);
}

TEST(FluxSerialisable, UnePositionLueResteDansLesOctetsLus) {
  for (const auto& [position, attendue] : {std::pair<int64_t, int64_t>{2, 2}, {int64_t{1} << 40, 3}, {-5, 0}}) {
    Garde<TFluxSerialisable> flux{Flux("\x0A\x0B\x0C", 0)};
    Formateur<> w;
    w.f->SerialiserObjet(flux.p, &TFSComplet::Classe);
    std::string o = w.flux->Octets();
    // Overwrites the last eight bytes, which hold the position, lowest byte first. With three
    // bytes of content, 2 is kept, 2^40 is brought down to 3 and -5 up to 0.
    for (int i = 0; i < 8; ++i) o[o.size() - 8 + i] = static_cast<char>((static_cast<uint64_t>(position) >> (8 * i)) & 0xFF);
    Formateur<> r(false, o);
    Garde<TObject> relu{r.f->DeserialiserObjet(&TFSComplet::Classe)};
    auto* f = dynamic_cast<TFluxSerialisable*>(relu.p);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetPosition(), attendue) << position;
  }
}

TEST(FluxSerialisable, SansReferencesComptees) {
  Garde<TFluxSerialisable> flux{Creer<TFluxSerialisable>()};
  {
    TRef<ISerialisableComplet> s = Supports<ISerialisableComplet>(static_cast<IInterface*>(flux.p));
    ASSERT_TRUE(s);
    EXPECT_TRUE(Supports<IAvecMetaInfoClasse>(s));
  }
  // The references dropped, the stream is still its owner's.
  flux->WriteBuffer("x", 1);
  EXPECT_EQ(flux->GetSize(), 1);
  EXPECT_EQ(flux->GetMetaInfoClasse()->GetClasse(), &TFluxSerialisable::Classe);
}

TEST(FluxSerialisable, FormateurNonBinaireRefuse) {
  Garde<TFluxSerialisable> flux{Flux("abc", 0)};
  Garde<TFormateurTexte> f{Creer<TFormateurTexte>(TEncoding::Utf8, false, nullptr, false, u"", u" ")};
  EXPECT_THROW(flux->SerialiserTout(f.p, &TFSComplet::Classe), EInvalidCast);
}

TEST(DictionnaireFlux, AjouterGetSupprimer) {
  Garde<TDictionnaireFlux> d{Creer<TDictionnaireFlux>()};
  EXPECT_EQ(d->Get(u"absent"), nullptr);

  Garde<TFluxSerialisable> source{Flux("abcd", 2)};
  d->Ajouter(u"copie", source.p, false);
  // Copying read all four bytes from position 0, so the source now stands at its end and the next
  // write appends "ef" to it alone.
  EXPECT_EQ(source->GetPosition(), 4);
  source->WriteBuffer("ef", 2);
  ASSERT_NE(d->Get(u"copie"), nullptr);
  EXPECT_EQ(d->Get(u"copie")->Octets(), "abcd");

  TFluxSerialisable* propre = Flux("xyz", 0);
  // Not put under a guard: the dictionary owns it from here on, and the next Ajouter under the
  // same name frees it, so the pointer must not be used after that.
  d->Ajouter(u"propre", propre, true);
  EXPECT_EQ(d->Get(u"propre"), propre);
  // Four bytes of "abcd" plus three of "xyz"; replacing "xyz" by "12" below brings the sum to 6.
  EXPECT_EQ(d->GetTaille(), 7);

  // A replaced stream is freed by the dictionary.
  d->Ajouter(u"propre", Flux("12", 0), true);
  EXPECT_EQ(d->Get(u"propre")->Octets(), "12");
  EXPECT_EQ(d->GetTaille(), 6);

  d->Supprimer(u"copie");
  d->Supprimer(u"inconnu");
  EXPECT_EQ(d->Get(u"copie"), nullptr);
  EXPECT_EQ(d->NombreFlux(), 1);
  // Names count their case.
  EXPECT_EQ(d->Get(u"PROPRE"), nullptr);
}

TEST(DictionnaireFlux, Serialisation) {
  Garde<TDictionnaireFlux> vide{Creer<TDictionnaireFlux>()};
  Formateur<> w0;
  vide->SerialiserTout(w0.f, &TFSComplet::Classe);
  // One byte from the base class's fields, then a count of 0 on four bytes.
  EXPECT_EQ(w0.Hex(), "00 00 00 00 00");

  Garde<TDictionnaireFlux> d{Creer<TDictionnaireFlux>()};
  d->Ajouter(u"b", Flux("\x01\x02", 1), true);
  d->Ajouter(u"B", Flux("", 0), true);
  Formateur<> w;
  d->SerialiserTout(w.f, &TFSComplet::Classe);
  // Ordinal order of the names: "B" before "b"; the positions are not written.
  EXPECT_EQ(w.Hex(), "00 02 00 00 00 " + HexTexte("B") + " 00 00 00 00 " + HexTexte("b") +
                                 " 02 00 00 00 01 02");

  w.Rembobiner();
  Garde<TDictionnaireFlux> relu{Creer<TDictionnaireFlux>()};
  // Present before the reading so that its absence afterwards shows the dictionary was emptied.
  relu->Ajouter(u"ancien", Flux("zz", 0), true);
  relu->DeserialiserTout(w.f, &TFSComplet::Classe);
  EXPECT_EQ(relu->NombreFlux(), 2);
  EXPECT_EQ(relu->Get(u"ancien"), nullptr);
  ASSERT_NE(relu->Get(u"b"), nullptr);
  EXPECT_EQ(relu->Get(u"b")->Octets(), "\x01\x02");
  // It was written while standing at 1, yet comes back at 0.
  EXPECT_EQ(relu->Get(u"b")->GetPosition(), 0);
  EXPECT_EQ(relu->Get(u"B")->GetSize(), 0);
}

TEST(DictionnaireFlux, NombreAuDelaDuFlux) {
  Formateur<> w;
  // Stands where the base class's single byte is read, so that the next four bytes are taken as
  // the count.
  w.f->Write(false);
  // At eight bytes or more per entry, this count far exceeds the few bytes that follow, so the
  // reading ends before the name "a" is read and nothing is stored.
  w.f->Write(int32_t{0x7FFFFFFF});
  w.f->Write(Chaine(u"a"));
  w.Rembobiner();
  Garde<TDictionnaireFlux> d{Creer<TDictionnaireFlux>()};
  d->DeserialiserTout(w.f, &TFSComplet::Classe);
  EXPECT_EQ(d->NombreFlux(), 0);
}
