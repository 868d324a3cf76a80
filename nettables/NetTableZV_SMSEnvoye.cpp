/*
 * Translates the two persons of a sent SMS between network idents and model numbers, and describes
 * the message as a SQL table. The instanciator builds the table of a row, in the current or the
 * older layout, and ties it to the model base in which the conversions look the persons up. On the
 * SQL side the declared structure gives the columns, then GetValeursStructure fills them for one
 * record, adding the two kinds, which have no member of their own in the declaration.
 */
#include "nettables/NetTableZV_SMSEnvoye.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_SMSAnciennes.h"
#include "nettables/NetTableZV_LettreEnvoyee.h"

constinit const TClasseAbstraite<> TNetSMSEnvoyeZV::Classe{u"TNetSMSEnvoyeZV", &TNetSMSEnvoye::Classe};

// The two persons are resolved apart, each in the table of its own kind: for a message to a parent
// about a student, IdentDestinataire is sought among the guardians and IdentCible among the
// students.
void TNetSMSEnvoyeZV::DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX,
                                                      TRef<IErreur>& AErreur) {
  // Reset here only: both lookups report through the same reference.
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, ANet.IdentDestinataire, true, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreCible))
    AX.NumeroCible = IdentEnNumeroOuErreur(t, ANet.IdentCible, true, FXi, AErreur, false, 0);
}

// The inverse of DeserialiserDestinataireEtCible. The kinds are read from AX, so the result does
// not depend on whether those of ANet are already filled.
void TNetSMSEnvoyeZV::SerialiserDestinataireEtCible(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    ANet.IdentDestinataire = NumeroEnIdentOuErreur(t, AX.NumeroDestinataire, true, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreCible))
    ANet.IdentCible = NumeroEnIdentOuErreur(t, AX.NumeroCible, true, FXi, AErreur, false, 0);
}

template <class AClasse>
TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                            TXiClientServeur_* AXi) {
  auto* table = Creer<AClasse>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
// The template's body is in this file, so other units can link only to the classes instantiated
// here: a further older layout needs its own line.
template TNetXi* TInstanciateurSMSEnvoye::Instancier<TNetSMSEnvoyeZV>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);
template TNetXi* TInstanciateurSMSEnvoye::Instancier<TNetSMSEnvoyeAvant8_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);

// --- SQL description ---

// The kinds of the person concerned and of the recipient are text columns
// holding their texts ("Enseignant", "Etudiant", "Parent"), as the SMS
// templates' recipient kind is.
ZV_STRUCTURE_NET_ZV(TNetSMSEnvoyeZV, u"ZTV_SMSENVOYE",
                    ColonneNet<&TypeNetSMSEnvoye::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetSMSEnvoye::PNSMID>(u"PNSMID", 15).NonNulle().Unique(u"IX_ZTV_SMSENVOYE"),
                    ColonneNet<&TypeNetSMSEnvoye::DateEnvoi>(u"DATEENVOI"),
                    ColonneNetCalculee(u"GENRECIBLE", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetSMSEnvoye::NomCible>(u"NOMCIBLE", 30),
                    ColonneNet<&TypeNetSMSEnvoye::NomClasseCible>(u"NOMCLASSECIBLE", 73),
                    ColonneNetReference<&TypeNetSMSEnvoye::IdentCible>(u"IDENTCIBLE"),
                    ColonneNetCalculee(u"GENREDESTINATAIRE", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetSMSEnvoye::NomDestinataire>(u"NOMDESTINATAIRE", 30),
                    ColonneNet<&TypeNetSMSEnvoye::TelDestinataire>(u"TELDESTINATAIRE", 20),
                    ColonneNetReference<&TypeNetSMSEnvoye::IdentDestinataire>(u"IDENTDESTINATAIRE").NonNulle(),
                    ColonneNet<&TypeNetSMSEnvoye::LibelleSMSType>(u"LIBELLESMSTYPE", 20),
                    ColonneNetReference<&TypeNetSMSEnvoye::IdentSMSType>(u"IDENTSMSTYPE", u"TXiSMSTypeZV")
                        .NonNulle()
                        .Fk(u"FK_SMSSMSType"),
                    ColonneNet<&TypeNetSMSEnvoye::Texte>(u"TEXTE", 160),
                    ColonneNet<&TypeNetSMSEnvoye::CodeStatut>(u"CODESTATUT"),
                    ColonneNet<&TypeNetSMSEnvoye::Erreur>(u"ERREUR", 100),
                    ColonneNet<&TypeNetSMSEnvoye::Cout>(u"COUT"),
                    ColonneNet<&TypeNetSMSEnvoye::EstExtrait>(u"ESTEXTRAIT"))

bool TNetSMSEnvoyeZV::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // Nothing is added to the generic description: the unique index on PNSMID already comes with
  // that column's declaration.
  return TNetSMSEnvoye::GetInfosStructure(AStructures, AInfos);
}

void TNetSMSEnvoyeZV::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  // The generic pass comes first and handles the columns bound to a member; the two calculated
  // ones are set afterwards.
  TNetSMSEnvoye::GetValeursStructure(AChamps, ANetArticle);
  const auto& s = *static_cast<const TypeNetSMSEnvoye*>(ANetArticle);
  // Only the low byte counts as the kind: a stored 258 (0x102) is read as 2. The test shows that a
  // kind outside the known ones, such as 7, gives an empty text.
  auto genre = [](int32_t AGenre) { return GenreIndividuMessageToStr(static_cast<TypeGenreIndividuMessage>(AGenre & 0xFF)); };
  // A description without this column is accepted: GetChamp then returns null and the value is
  // skipped.
  if (TStructureChamp* c = AChamps.GetChamp(u"GENRECIBLE")) c->SetValeur(genre(s._GenreCible));
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREDESTINATAIRE")) c->SetValeur(genre(s._GenreDestinataire));
}
