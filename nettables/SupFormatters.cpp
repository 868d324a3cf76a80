/*
 * Recognises and reads the head of old multi-file bases, translates two data names of version 7
 * files, and builds the shared list of formatter classes. Recognition and version reading both
 * take the first 24 bytes as little-endian words and put the stream back where it was, so they can
 * run before the real reading starts.
 */
#include "nettables/SupFormatters.h"

#include "app/system/InformationApplication.h"
#include "foundation/serial/Streams.h"
#include "app/system/Fichiers.h"
#include "net/netbase/NetBase.h"

namespace {
// Builds the word low byte first, whatever the machine's byte order: bytes 03 01 give 0x0103, that
// is 259. The caller guarantees that AOffset + 1 is inside the buffer.
uint16_t MotLE(const uint8_t* AOctets, int AOffset) {
  return static_cast<uint16_t>(AOctets[AOffset] | (AOctets[AOffset + 1] << 8));
}
}  // namespace

bool EstEnteteBaseMultiFichierZV(TStream* AStream) {
  const int64_t position = AStream->GetPosition();
  uint8_t o[24];
  bool lu = false;
  try {
    AStream->SetPosition(0);
    lu = AStream->Read(o, 24) == 24;
  } catch (const Exception&) {
    lu = false;  // an unreadable stream is not this layout
  }
  // Reached after a failed read too, so the next class asked finds the stream unmoved.
  AStream->SetPosition(position);
  if (!lu) return false;
  return MotLE(o, 0) <= 7 && MotLE(o, 2) <= 1 && MotLE(o, 4) <= 99 && MotLE(o, 22) <= 99;
}

Chaine TraduireNomNetDonneeZV7(const Chaine& ANom, const TypeVersion& AVersionLue) {
  // Only the first three numbers count: 7.0.98 is translated, 7.0.99 keeps its names.
  if (!VersionInferieureAuxNumeros(AVersionLue, 7, 0, 99, 0, 3)) return ANom;
  if (MemeTexteSansCasse(ANom, u"COURRIERENVOYE")) return u"LETTREENVOYEE";
  if (MemeTexteSansCasse(ANom, u"SMS")) return u"SMSENVOYE";
  return ANom;
}

TNetFormatter* CreerLectureSMPMultiFichier(const TClasseNetFormatter* AClasse, TStream* AStream,
                                           TNetFichier* ANetFichier) {
  return Creer<TLectureSMPMultiFichier>(AClasse, AStream, ANetFichier);
}

void TLectureSMPMultiFichier::LireEnteteFichier(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FNetFichier || !FNetFichier->AvecParametres()) return;
  GetStream()->SetPosition(0);
  FNetFichier->LireParametres(this);
}

int TLectureSMPMultiFichier::InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit) {
  // The product comes from the formatter class, since the header is not asked for it.
  AProduit = FClasse->GetProduitMorvane();
  AVersion = VersionProduitZV();
  // Zeroed before the read, so that a result of 255 comes with version 0.
  AVersion.NoVersion = AVersion.NoSousVersion = AVersion.NoRelease = AVersion.NoSousRelease = 0;
  TStream* s = GetStream();
  const int64_t position = s->GetPosition();
  uint8_t o[24];
  bool lu = false;
  try {
    s->SetPosition(0);
    lu = s->Read(o, 24) == 24;
  } catch (const Exception&) {
    lu = false;  // told by the result
  }
  s->SetPosition(position);
  if (!lu) return 255;
  AVersion.NoVersion = MotLE(o, 0);
  AVersion.NoSousVersion = MotLE(o, 2);
  AVersion.NoRelease = MotLE(o, 4);
  // The sub-release is stored from 3.1.1 on.
  if (!VersionInferieureAuxNumeros(AVersion, 3, 1, 1, 0, 3)) AVersion.NoSousRelease = MotLE(o, 22);
  return 1;
}

TListeNetFormatterClassZV::TListeNetFormatterClassZV()
    : TListeNetFormatterClass(&TSupFormatterSMPMonoFichier,
                              {&TSupFormatterSMPMultiFichier, &TSupXiFormatterCompteur,
                               &KClasseNetXiMultiFichierSansEntete, &TSupFormatterSMPMonoFichier,
                               &TNetDataBaseFormatterZV7}) {}

const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV() {
  // Built once, at the first call; C++ makes this initialisation safe between threads.
  static const TRef<TListeNetFormatterClass> liste(Creer<TListeNetFormatterClassZV>());
  return liste;
}
