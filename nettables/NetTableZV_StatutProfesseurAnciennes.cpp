/*
 * Converts the three older status layouts into the current packed record. The two later layouts
 * let the inherited conversion fill the common fields, then write what differs in type or is
 * absent; the oldest fills the whole record itself. Names are widened from ANSI, and seven-byte
 * week sets are expanded to the current form before being copied in.
 */
#include "nettables/NetTableZV_StatutProfesseurAnciennes.h"

#include <cstddef>
#include <cstring>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetStatutProfesseurAvant8_0_0);
ZV_TYPEINFO(TypeNetStatutProfesseurAvant7_0_0);
ZV_TYPEINFO(TypeNetStatutProfesseurAvant5_0_2);

constinit const TClasseAbstraite<> TNetStatutProfesseurAvant8_0_0::Classe{u"TNetStatutProfesseurAvant8_0_0",
                                                                           &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetStatutProfesseurAvant7_0_0::Classe{u"TNetStatutProfesseurAvant7_0_0",
                                                                           &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetStatutProfesseurAvant5_0_2::Classe{u"TNetStatutProfesseurAvant5_0_2",
                                                                           &TNetXiZV::Classe};

namespace {
// The current layout is packed: its name and week set are written into its
// bytes, never through a reference to a misaligned member.
void EcrireNomEtDomaine(TypeNetStatutProfesseur& ACourant, const TypeChaineCourte30& ANom,
                        const TypeDomaine* ADomaine) {
  unsigned char* octets = reinterpret_cast<unsigned char*>(&ACourant);
  std::memcpy(octets + offsetof(TypeNetStatutProfesseur, Nom), &ANom, sizeof ANom);
  // Null means that the week set already in the current record is to be kept.
  if (ADomaine) std::memcpy(octets + offsetof(TypeNetStatutProfesseur, DomaineApplication), ADomaine, sizeof *ADomaine);
}
}  // namespace

TypeDomaine DomaineDeSeptOctets(const TypeDomaineSurSeptOctets& AOctets) {
  uint64_t bits = 0;
  // Byte i supplies bits 8i to 8i+7: 0x04 in byte 1 becomes bit 10, week 10. The cast comes before
  // the shift because shifts reach 48, too far for an int. The top eight bits stay 0.
  for (size_t i = 0; i < AOctets.size(); ++i) bits |= static_cast<uint64_t>(AOctets[i]) << (8 * i);
  return TypeDomaine::DepuisBits(bits);
}

void TNetStatutProfesseurAvant8_0_0::ConvertirAncien(const TypeNetStatutProfesseurAvant8_0_0& AAncien,
                                                     TypeNetStatutProfesseur& ACourant, TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  const TypeNetStatutProfesseurAvant8_0_0 a = AAncien;  // an aligned copy of the packed layout
  // Only the name changes type in this layout; the week set has its current type, hence the null.
  EcrireNomEtDomaine(ACourant, TypeChaineCourte30(a.Nom), nullptr);
}

void TNetStatutProfesseurAvant7_0_0::ConvertirAncien(const TypeNetStatutProfesseurAvant7_0_0& AAncien,
                                                     TypeNetStatutProfesseur& ACourant, TRef<IErreur>& AErreur) {
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  const TypeChaineCourte30 nom(AAncien.Nom);
  const TypeDomaine domaine = DomaineDeSeptOctets(AAncien.DomaineApplication);
  // This and the name and week set are written after the inherited call, so that it cannot
  // overwrite them.
  ACourant.Ident = FXi->GetIdentValide();
  EcrireNomEtDomaine(ACourant, nom, &domaine);
}

// The inherited conversion is not called, so each of the eleven current fields must be set here. A
// field added to the current layout needs its own line, or it keeps whatever the record held
// before.
void TNetStatutProfesseurAvant5_0_2::ConvertirAncien(const TypeNetStatutProfesseurAvant5_0_2& AAncien,
                                                     TypeNetStatutProfesseur& ACourant, TRef<IErreur>&) {
  const TypeChaineCourte30 nom(AAncien.Nom);
  const TypeDomaine domaine = TypeDomaine::Intervalle(1, 41);
  ACourant.Ident = FXi->GetIdentValide();
  EcrireNomEtDomaine(ACourant, nom, &domaine);
  ACourant.Quotite = AAncien.Quotite;
  ACourant.T1 = AAncien.T1;
  ACourant.T2Forfait = 0;
  ACourant.T3 = AAncien.T3;
  ACourant.Defaut = AAncien.Defaut;
  // The stored weekly service and maxima are passed over: a record with 1800, 7 and 9 gives 3500,
  // 0 and 0.
  ACourant.QuotiteHebdomadaire = 3500;
  ACourant.MaxT1ParSemaine = 0;
  ACourant.MaxT1ParCycle = 0;
}
