/*
 * Gives the SMS templates their SQL description and offers an example template to a base that has
 * none. The instanciator attaches the manager of initial articles to the table, in the current and
 * the older layout alike; the manager later checks that the table is empty and asks the template
 * service to create the example. For SQL, the declared columns are completed by a unique index and
 * by the texts of the kind, category, origin and visibility, which the record holds as integers.
 */
#include "nettables/NetTableZV_SMSType.h"

#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_SMSAnciennes.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"

constinit const TClasseAbstraite<> TNetSMSTypeZV::Classe{u"TNetSMSTypeZV", &TNetSMSType::Classe};

// TNetSMSTypeAvant8_0_0::ConvertirAncien compares old labels with the translation of this same key
// to recognise the example: change the key in both places.
Chaine TGestionnaireArticlesInitiauxSMSType::LibelleExemple() { return Traduction(u"SupSMSTypeExemple"); }

Chaine TGestionnaireArticlesInitiauxSMSType::TexteExemple() {
  // The marks enclose the translated field name, which gives a first line such as «Civilité Nom
  // Professeur», and the message starts on the next line.
  return u"«" + Traduction(u"RubriqueCourrierZV_BaliseCivNomProf") + u"»" + u"\r\n" +
         Traduction(u"SupSMSTypeExempleTexte");
}

void TGestionnaireArticlesInitiauxSMSType::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  try {
    TXiSMSTypeZV* table = BaseXiZV() ? BaseXiZV()->XiSMSType() : nullptr;
    // The count received and the table's present count must both be 0, so a table filled in the
    // meantime gets no example either.
    if (!table || ANombreArticlesInitiaux != 0 || table->NombreArticles() != 0) return;
    TypeSMSType exemple{};
    // The defaults are set first so that the assignments below prevail. This record is not stored:
    // it only carries values to the lookup and to the service.
    table->InitialiserArticle(exemple);
    exemple._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(GIM_Enseignant));
    exemple._Categorie = static_cast<int32_t>(CategorieMessageEnCardinal(CM_Divers));
    exemple.Libelle = LibelleExemple();
    exemple.Texte = TexteExemple();
    if (table->NumeroArticleDeDestinataireCategorieEtLibelle(exemple._GenreDestinataire, exemple._Categorie,
                                                            exemple.Libelle))
      return;
    TRef<IServiceSMSTypeZV> service = AccederServiceZV<IServiceSMSTypeZV>(BaseXiZV());
    // Without the service the base simply stays without an example; this is not an error.
    if (!service) return;
    uint32_t numero = 0;
    service->Creer(OCSMST_Expl_EnsBonneRentree, GIM_Enseignant, CM_Divers, exemple.Libelle, exemple.Texte,
                   TypeOptionsVisibiliteMessage{}, numero);
  } catch (...) {
    // The base then has no example.
  }
}

template <class AClasse>
TNetXi* TInstanciateurSMSType::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                          TXiClientServeur_* AXi) {
  auto* table = Creer<AClasse>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  // The manager is held by a reference from its creation on, and is in place before the table
  // leaves this function.
  table->SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSMSType>(ANetBase->BaseXiZV())));
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
// As the body is in this file, each class the rows use must be instantiated here to be linked.
template TNetXi* TInstanciateurSMSType::Instancier<TNetSMSTypeZV>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);
template TNetXi* TInstanciateurSMSType::Instancier<TNetSMSTypeAvant8_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);

// --- SQL description ---

// The unique index is on the recipient kind, the label and the category, in
// that order (not the columns'): it is added by GetInfosStructure.
ZV_STRUCTURE_NET_ZV(TNetSMSTypeZV, u"ZTV_SMSTYPE",
                    ColonneNet<&TypeNetSMSType::Ident>(u"IDENT"),
                    ColonneNetCalculee(u"ORIGINECREATION", TypeColonneNetZV::Chaine, 255),
                    ColonneNetCalculee(u"GENREDESTINATAIRE", TypeColonneNetZV::Chaine, 255).NonNulle(),
                    ColonneNetCalculee(u"CATEGORIE", TypeColonneNetZV::Chaine, 255).NonNulle(),
                    ColonneNet<&TypeNetSMSType::Libelle>(u"LIBELLE", 20).NonNulle(),
                    ColonneNet<&TypeNetSMSType::Texte>(u"TEXTE", 160),
                    ColonneNet<&TypeNetSMSType::ProposeParDefaut>(u"PROPOSEPARDEFAUT"),
                    ColonneNetCalculee(u"OPTIONSVISIBILITE", TypeColonneNetZV::Chaine, 255))

bool TNetSMSTypeZV::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The generic description must come first: the index below finds its columns by name, and they
  // exist only once declared. If it fails, no index is added.
  if (!TNetSMSType::GetInfosStructure(AStructures, AInfos)) return false;
  // Two templates may share a label as long as their recipient kind or their category differs.
  AInfos.AjouterIndex({u"IX_ZTV_SMSTYPE",
                       {AInfos.GetChamp(u"GENREDESTINATAIRE"), AInfos.GetChamp(u"LIBELLE"), AInfos.GetChamp(u"CATEGORIE")},
                       true});
  return true;
}

void TNetSMSTypeZV::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetSMSType::GetValeursStructure(AChamps, ANetArticle);
  const auto& s = *static_cast<const TypeNetSMSType*>(ANetArticle);
  if (TStructureChamp* c = AChamps.GetChamp(u"ORIGINECREATION"))
    c->SetValeur(OrigineCreationSMSTypeToStr(static_cast<TypeOrigineCreationSMSType>(s._OrigineCreation)));
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREDESTINATAIRE"))
    c->SetValeur(GenreIndividuMessageToStr(static_cast<TypeGenreIndividuMessage>(s._GenreDestinataire)));
  if (TStructureChamp* c = AChamps.GetChamp(u"CATEGORIE"))
    c->SetValeur(CategorieMessageToStr(static_cast<TypeCategorieMessage>(s._Categorie)));
  // The options go in as one unsigned integer; the value 1, for example, gives the text
  // "Etudiants".
  if (TStructureChamp* c = AChamps.GetChamp(u"OPTIONSVISIBILITE"))
    c->SetValeur(OptionsVisibiliteMessageToStr(static_cast<uint32_t>(s._OptionsVisibilite)));
}
