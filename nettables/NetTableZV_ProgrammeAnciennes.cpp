/*
 * Reads older programmes, whose record still carries a subject, and passes that subject on to the
 * programme-resource relations. Each programme's subject is saved during conversion, filed under
 * the programme's number after loading, and looked up when a relation is converted. Programmes
 * must therefore be loaded before relations, or the relations get subject 0.
 */
#include "nettables/NetTableZV_ProgrammeAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_Programme.h"

ZV_TYPEINFO(TypeNetProgrammeAvant8_0_0);
ZV_TYPEINFO(TypeNetProgrammeAvant8_0_4);
ZV_TYPEINFO(TypeNetRelationProgrammeRessourceAvant8_0_4);
ZV_TYPEINFO(TypeNetProgrammeContenuAvant8_0_0);
ZV_TYPEINFO(TypeNetDocumentJointAvant8_0_0);

constinit const TClasseAbstraite<> TNetProgrammeAvant8_0_0::Classe{u"TNetProgrammeAvant8_0_0", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProgrammeAvant8_0_4::Classe{u"TNetProgrammeAvant8_0_4", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationProgrammeRessourceAvant8_0_4::Classe{
    u"TNetRelationProgrammeRessourceAvant8_0_4", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProgrammeContenuAvant8_0_0::Classe{u"TNetProgrammeContenuAvant8_0_0",
                                                                           &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDocumentJointAvant8_0_0::Classe{u"TNetDocumentJointAvant8_0_0",
                                                                        &TNetXiZV::Classe};

template <class TNetAncien>
void TNetProgrammeAncien<TNetAncien>::DeserialiserAncien(const TNetAncien& AAncien, TypeProgramme& AX,
                                                         TRef<IErreur>& AErreur) {
  TNetXiAncienne<TNetProgramme, TNetAncien>::DeserialiserAncien(AAncien, AX, AErreur);
  const uint32_t matiere = AAncien.IdentMatiere;
  // Held in a member because the article's number is not passed to this method; the after-loading
  // hook receives it.
  FSauvNumeroMatiere =
      IdentEnNumeroOuErreur(this->TableDeNom(u"TXiMatiere"), matiere, false, this->FXi, AErreur, false, 0);
}

// Relies on DeserialiserAncien having just run for the same article: there is one saved value, so
// conversion and this hook must alternate.
template <class TNetAncien>
void TNetProgrammeAncien<TNetAncien>::FaireApresChargementArticle(const uint8_t*, uint32_t ANumero,
                                                                  TRef<IErreur>& AErreur, void*) {
  AErreur = nullptr;
  if (auto* programmes = dynamic_cast<TXiProgramme*>(this->FXi))
    programmes->LDictionnaireConversionProgrammme8040[ANumero] = FSauvNumeroMatiere;
}
// The template bodies live in this file, so each layout that uses them needs an instantiation here
// to link.
template class TNetProgrammeAncien<TypeNetProgrammeAvant8_0_0>;
template class TNetProgrammeAncien<TypeNetProgrammeAvant8_0_4>;

void TNetRelationProgrammeRessourceAvant8_0_4::DeserialiserAncien(
    const TypeNetRelationProgrammeRessourceAvant8_0_4& AAncien, TypeRelationProgrammeRessource& AX,
    TRef<IErreur>& AErreur) {
  TNetXiAncienne::DeserialiserAncien(AAncien, AX, AErreur);
  AX.IdentRPR = 1;
  AX.NumeroMatiere = 0;
  if (auto* programmes = dynamic_cast<TXiProgramme*>(TableDeNom(u"TXiProgramme"))) {
    const auto& d = programmes->LDictionnaireConversionProgrammme8040;
    // With programme 3 filed under subject 12, a relation to programme 3 gets 12; one to a
    // programme not filed keeps 0.
    if (auto it = d.find(AX.NumeroProgramme); it != d.end()) AX.NumeroMatiere = it->second;
  }
}
