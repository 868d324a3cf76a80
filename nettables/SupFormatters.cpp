#include "nettables/SupFormatters.h"

#include "foundation/serial/Streams.h"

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
  AStream->SetPosition(position);
  if (!lu) return false;
  auto mot = [&o](int AOffset) { return static_cast<uint16_t>(o[AOffset] | (o[AOffset + 1] << 8)); };
  return mot(0) <= 7 && mot(2) <= 1 && mot(4) <= 99 && mot(22) <= 99;
}

TListeNetFormatterClassZV::TListeNetFormatterClassZV()
    : TListeNetFormatterClass(&TSupFormatterSMPMonoFichier,
                              {&TSupFormatterSMPMultiFichier, &TSupXiFormatterCompteur,
                               &KClasseNetXiMultiFichierSansEntete, &TSupFormatterSMPMonoFichier,
                               &TNetDataBaseFormatterZV7}) {}

const TRef<TListeNetFormatterClass>& ListeNetFormatterClassZV() {
  static const TRef<TListeNetFormatterClass> liste(Creer<TListeNetFormatterClassZV>());
  return liste;
}
