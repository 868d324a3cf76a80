/*
 * Links sent letters to the people they concern and describes them in SQL. A letter's recipient
 * and target may each be a teacher, a student or a parent, so the genre stored beside each
 * reference first selects the table, which then converts between ident and number. Reading and
 * writing mirror each other and share that selection. The file also builds the table objects for
 * the current and the older layout.
 */
#include "nettables/NetTableZV_LettreEnvoyee.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_LettresAnciennes.h"

constinit const TClasseAbstraite<> TNetLettreEnvoyeeZV::Classe{u"TNetLettreEnvoyeeZV", &TNetLettreEnvoyee::Classe};

// Gives the table in which a genre's people are numbered; null for a base of another type or any
// other genre, and the callers then convert nothing.
TXiClientServeur_* TableDuGenreIndividuMessage(TBaseXi* ABase, int32_t AGenre) {
  auto* base = dynamic_cast<TBaseXiZV*>(ABase);
  if (!base) return nullptr;
  // Only the low byte counts: 0x0102 selects the same table as 2.
  switch (static_cast<uint8_t>(AGenre & 0xFF)) {
    case GIM_Enseignant: return base->XiRessource();
    case GIM_Etudiant: return base->XiEleve();
    case GIM_Parent: return base->XiResponsable();
    default: return nullptr;
  }
}

void TNetLettreEnvoyeeZV::DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX,
                                                          TRef<IErreur>& AErreur) {
  // Cleared first, so that an error left by an earlier call is not taken for one of this letter.
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreDestinataire))
    AX.NumeroDestinataire = IdentEnNumeroOuErreur(t, ANet.IdentDestinataire, false, FXi, AErreur, false, 0);
  // Looked up apart from the recipient, as the two genres may differ: a letter sent to a parent
  // can concern a student.
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, ANet._GenreCible))
    AX.NumeroCible = IdentEnNumeroOuErreur(t, ANet.IdentCible, false, FXi, AErreur, false, 0);
}

// The reverse of the reading: the genre picks the table and the number becomes the ident to store.
// With a genre that has no table, the ident in ANet is left as the caller set it.
void TNetLettreEnvoyeeZV::SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreDestinataire))
    ANet.IdentDestinataire = NumeroEnIdentOuErreur(t, AX.NumeroDestinataire, false, FXi, AErreur, false, 0);
  if (TXiClientServeur_* t = TableDuGenreIndividuMessage(FBaseXi, AX._GenreCible))
    ANet.IdentCible = NumeroEnIdentOuErreur(t, AX.NumeroCible, false, FXi, AErreur, false, 0);
}

template <class AClasse>
TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                                TXiClientServeur_* AXi) {
  // The table takes its name from the row, so both layouts are built by the same steps.
  auto* table = Creer<AClasse>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
// The template's body is visible in this file only, so each class built elsewhere needs its
// explicit instantiation here; a further layout without one would fail to link.
template TNetXi* TInstanciateurLettreEnvoyee::Instancier<TNetLettreEnvoyeeZV>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);
template TNetXi* TInstanciateurLettreEnvoyee::Instancier<TNetLettreEnvoyeeAvant8_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);

// --- SQL description ---

ZV_STRUCTURE_NET_ZV(TNetLettreEnvoyeeZV, u"ZTV_LETTREENVOYEE",
                    ColonneNet<&TypeNetLettreEnvoyee::Ident>(u"IDENT"),
                    ColonneNetCalculee(u"GENREDESTINATAIRE", TypeColonneNetZV::Chaine, 50),
                    ColonneNet<&TypeNetLettreEnvoyee::NomDestinataire>(u"NOMDESTINATAIRE", 30),
                    ColonneNetReference<&TypeNetLettreEnvoyee::IdentDestinataire>(u"IDENTDESTINATAIRE"),
                    ColonneNetCalculee(u"GENRECIBLE", TypeColonneNetZV::Chaine, 50),
                    ColonneNet<&TypeNetLettreEnvoyee::NomCible>(u"NOMCIBLE", 30),
                    ColonneNet<&TypeNetLettreEnvoyee::NomClasseCible>(u"NOMCLASSECIBLE", 73),
                    ColonneNetReference<&TypeNetLettreEnvoyee::IdentCible>(u"IDENTCIBLE"),
                    ColonneNetCalculee(u"CATEGORIE", TypeColonneNetZV::Chaine, 50),
                    ColonneNet<&TypeNetLettreEnvoyee::DateEnvoi>(u"DATEENVOI"),
                    ColonneNet<&TypeNetLettreEnvoyee::IdentFichierExterne>(u"IDENTFICHIEREXTERNE")
                        .NonNulle()
                        .Fk(u"FK_LETTREENVOYEEFICHIEREXT"),
                    ColonneNet<&TypeNetLettreEnvoyee::LibelleLettreType>(u"LIBELLELETTRETYPE", 40),
                    ColonneNetReference<&TypeNetLettreEnvoyee::IdentLettreType>(u"IDENTLETTRETYPE", u"TXiLettreTypeZV")
                        .NonNulle()
                        .Fk(u"FK_LETTREENVOYEELETTRETYPE"))

bool TNetLettreEnvoyeeZV::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  return TNetLettreEnvoyee::GetInfosStructure(AStructures, AInfos);
}

// Adds the three calculated columns, the two genres and the category, which hold texts rather than
// the stored numbers. The base's step comes first and fills the others.
void TNetLettreEnvoyeeZV::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetLettreEnvoyee::GetValeursStructure(AChamps, ANetArticle);
  const auto& l = *static_cast<const TypeNetLettreEnvoyee*>(ANetArticle);
  // The same low-byte mask as in the choice of the table, so the text and the reference agree on
  // the genre.
  auto genre = [](int32_t AGenre) { return GenreIndividuMessageToStr(static_cast<TypeGenreIndividuMessage>(AGenre & 0xFF)); };
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREDESTINATAIRE")) c->SetValeur(genre(l._GenreDestinataire));
  if (TStructureChamp* c = AChamps.GetChamp(u"GENRECIBLE")) c->SetValeur(genre(l._GenreCible));
  // A column absent from the dictionary is skipped. The category is converted whole, without the
  // mask used for the genres.
  if (TStructureChamp* c = AChamps.GetChamp(u"CATEGORIE"))
    c->SetValeur(CategorieMessageToStr(static_cast<TypeCategorieMessage>(l._Categorie)));
}
