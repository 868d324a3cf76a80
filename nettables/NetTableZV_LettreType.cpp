/*
 * Keeps a fixed list of built-in letter templates present in a base and turns a stored template
 * into SQL column values. The instanciator builds the net table and gives it the manager; the
 * manager walks the list, searches the base's template table for each row and, failing that, loads
 * the row's document and passes it to the letter-template service. An exception while one template
 * is made is swallowed, so the rows after it are still handled. The SQL part lets the common layer
 * fill its columns first, then replaces the coded kinds, origin, category and options by their
 * texts.
 */
#include "nettables/NetTableZV_LettreType.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/serial/FluxSerialisable.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_LettresAnciennes.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"

// Initialised at compile time, so it is ready before any static object that is built at run time,
// whichever source that object is in.
constinit const TClasseAbstraite<> TNetLettreTypeZV::Classe{u"TNetLettreTypeZV", &TNetLettreType::Classe};

// --- Built-in templates ---

TGestionnaireArticlesInitiauxLettreType::TGestionnaireArticlesInitiauxLettreType(TBaseXiZV* ABaseXiZV,
                                                                                 Chaine ARepertoireCourrier)
    : TGestionnaireArticlesInitiauxZV(ABaseXiZV), FRepertoireCourrier(std::move(ARepertoireCourrier)) {}

namespace {
// Origine and Destinataire identify a template in the search; the remaining fields matter only
// when the template has to be created.
struct TypeLettreTypePreExistante {
  TypeOrigineCreationLettreType Origine;
  const char16_t* Fichier;
  TypeCategorieMessage Categorie;
  TypeGenreIndividuMessage Destinataire, Cible;
  bool VisibleEtudiants;
};
// No two rows may share both origin and recipient kind, or the search for the second would return
// the first. The two absence rows have the same label text but differ in both keys.
constexpr TypeLettreTypePreExistante KLettresTypesPreExistantes[] = {
    {OCLT_Pre_EnsMotDePasse, u"ENS_MOTDEPASSE.COU", CM_MotDePasse, GIM_Enseignant, GIM_Enseignant, false},
    {OCLT_Pre_EtuReleveAbs, u"ETU_RELEVEABS.COU", CM_Absence, GIM_Etudiant, GIM_Etudiant, true},
    {OCLT_Pre_ParReleveAbs, u"PAR_RELEVEABS.COU", CM_Absence, GIM_Parent, GIM_Etudiant, true},
};
}  // namespace

void TGestionnaireArticlesInitiauxLettreType::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiLettreTypeZV* table = BaseXiZV() ? BaseXiZV()->XiLettreType() : nullptr;
  if (!table) return;
  for (const TypeLettreTypePreExistante& l : KLettresTypesPreExistantes) {
    // Declared inside the loop so that each row starts with an empty set: the students' option of
    // one row cannot carry over to the next.
    TypeOptionsVisibiliteMessage options;
    if (l.VisibleEtudiants) options = {OVM_Etudiants};
    // A result of 0 is recorded as well. Three templates not found leave the single member 0 in
    // the table's set, since a set holds a value once.
    table->AjouterPreExistants(ChercherOuCreerLettreType(AChercherSeulement,
                                                         OrigineCreationLettreTypeToStr(l.Origine), l.Destinataire,
                                                         l.Cible, l.Categorie, l.Origine, options, l.Fichier));
  }
}

uint32_t TGestionnaireArticlesInitiauxLettreType::ChercherOuCreerLettreType(
    bool AChercherSeulement, const Chaine& ALibelle, TypeGenreIndividuMessage AGenreDestinataire,
    TypeGenreIndividuMessage AGenreCible, TypeCategorieMessage ACategorie, TypeOrigineCreationLettreType AOrigine,
    const TypeOptionsVisibiliteMessage& AOptionsVisibilite, const Chaine& ANomFichier) {
  uint32_t numero = 0;
  try {
    TXiLettreTypeZV* table = BaseXiZV() ? BaseXiZV()->XiLettreType() : nullptr;
    if (!table) return 0;
    // The search key is the recipient kind and the origin alone. A template the user has
    // relabelled is therefore still found and no second one is made.
    numero = table->NumeroArticleDeDestinataireEtOrigineCreation(
        static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire)),
        static_cast<int32_t>(OrigineCreationLettreTypeEnCardinal(AOrigine)));
    // Search-only mode stops here, before the folder or the service is touched.
    if (numero || AChercherSeulement) return numero;
    // Owned by this block, which outlives the service call below; the shared pointer given to the
    // service has a deleter that does nothing.
    TPossede<TFluxSerialisable> flux;
    if (!ChargerFichierCourrier(ANomFichier, flux)) return 0;
    TRef<IServiceLettreTypeZV> service = AccederServiceZV<IServiceLettreTypeZV>(BaseXiZV());
    if (!service) return 0;
    // The service owns the stream only for the call; it is freed here.
    TFluxFichierServiceZV partage(flux.get(), [](TFluxSerialisable*) {});
    // The service gives the new template's number back through the last argument, which is what
    // this method returns.
    service->Creer(ANomFichier, partage, AOrigine, ALibelle, ACategorie, plat::Now(), AGenreDestinataire, AGenreCible,
                   AOptionsVisibilite, numero);
  } catch (...) {
    // A template that cannot be made is left out; the base still loads.
  }
  return numero;
}

bool TGestionnaireArticlesInitiauxLettreType::ChargerFichierCourrier(const Chaine& ANomFichier,
                                                                     TPossede<TFluxSerialisable>& AFlux) {
  // Emptied first, so each early return below leaves the caller with nil and not with a stream
  // from an earlier call.
  AFlux.Remplacer();
  std::error_code ec;
  const std::filesystem::path dossier(plat::ToUtf8(FRepertoireCourrier));
  // The overloads taking an error code report a missing or unreachable folder as false instead of
  // throwing.
  if (!std::filesystem::is_directory(dossier, ec)) return false;
  const std::filesystem::path chemin = dossier / plat::ToUtf8(ANomFichier);
  if (!std::filesystem::is_regular_file(chemin, ec)) return false;
  // Binary mode keeps the document's bytes as they are, without line-end translation.
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  const std::string octets((std::istreambuf_iterator<char>(f)), {});
  // Reaching the end of the file does not set bad, so an empty document is accepted and gives a
  // stream of size 0.
  if (f.bad()) return false;
  // Filled as a local and moved out at the end, so AFlux receives a complete stream or stays nil.
  TPossede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
  flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux->SetPosition(0);
  AFlux = std::move(flux);
  return true;
}

// --- Instanciator ---

template <class AClasse>
TNetXi* TInstanciateurLettreType::Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                             TXiClientServeur_* AXi) {
  auto* table = Creer<AClasse>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
  // The manager gets the product's base directly, and the document folder from its constructor's
  // default.
  table->SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxLettreType>(ANetBase->BaseXiZV())));
  table->SetBaseXi(ANetBase->BaseXiZV());
  return table;
}
// The template's body is in this source, so other sources can link only with the classes
// instantiated here. A further older layout needs its own line.
template TNetXi* TInstanciateurLettreType::Instancier<TNetLettreTypeZV>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);
template TNetXi* TInstanciateurLettreType::Instancier<TNetLettreTypeAvant8_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                TXiClientServeur_*);

// --- SQL description ---

ZV_STRUCTURE_NET_ZV(TNetLettreTypeZV, u"ZTV_LETTRETYPE",
                    ColonneNet<&TypeNetLettreType::Ident>(u"IDENT"),
                    ColonneNetCalculee(u"ORIGINECREATION", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetLettreType::Libelle>(u"LIBELLE", 40).NonNulle().Unique(u"IX_ZTV_LETTRETYPE"),
                    ColonneNetCalculee(u"CATEGORIE", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetLettreType::IdentLettreTypeSuivante>(u"IDENTLETTRETYPESUIVANTE"),
                    ColonneNet<&TypeNetLettreType::DelaiLettreTypeSuivante>(u"DELAILETTRETYPESUIVANTE"),
                    ColonneNet<&TypeNetLettreType::IdentFichierExterne>(u"IDENTFICHIEREXTERNE")
                        .NonNulle()
                        .Fk(u"FK_LETTRETYPEFICHIEREXTERNE"),
                    ColonneNet<&TypeNetLettreType::DateCreation>(u"DATECREATION"),
                    ColonneNetCalculee(u"GENREDESTINATAIRE", TypeColonneNetZV::Chaine, 255)
                        .NonNulle()
                        .Unique(u"IX_ZTV_LETTRETYPE"),
                    ColonneNetCalculee(u"GENRECIBLE", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetLettreType::ProposeeParDefaut>(u"PROPOSEEPARDEFAUT"),
                    ColonneNetCalculee(u"OPTIONSVISIBILITE", TypeColonneNetZV::Chaine, 255),
                    ColonneNet<&TypeNetLettreType::FichierPresent>(u"FICHIERPRESENT"))

bool TNetLettreTypeZV::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  return TNetLettreType::GetInfosStructure(AStructures, AInfos);
}

void TNetLettreTypeZV::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  // The common layer runs first; the texts set below then apply to the columns declared as
  // computed.
  TNetLettreType::GetValeursStructure(AChamps, ANetArticle);
  // The untyped article must point to a TypeNetLettreType; nothing here can check it.
  const auto& l = *static_cast<const TypeNetLettreType*>(ANetArticle);
  auto genre = [](int32_t AGenre) { return GenreIndividuMessageToStr(static_cast<TypeGenreIndividuMessage>(AGenre)); };
  // A column absent from the dictionary gives nil and is skipped, here as for the four that
  // follow.
  if (TStructureChamp* c = AChamps.GetChamp(u"ORIGINECREATION"))
    c->SetValeur(OrigineCreationLettreTypeToStr(static_cast<TypeOrigineCreationLettreType>(l._OrigineCreation)));
  if (TStructureChamp* c = AChamps.GetChamp(u"CATEGORIE"))
    c->SetValeur(CategorieMessageToStr(static_cast<TypeCategorieMessage>(l._Categorie)));
  if (TStructureChamp* c = AChamps.GetChamp(u"GENREDESTINATAIRE")) c->SetValeur(genre(l._GenreDestinataire));
  if (TStructureChamp* c = AChamps.GetChamp(u"GENRECIBLE")) c->SetValeur(genre(l._GenreCible));
  // The stored options are a mask, handed over whole and unsigned: the value 1 gives the text
  // "Etudiants".
  if (TStructureChamp* c = AChamps.GetChamp(u"OPTIONSVISIBILITE"))
    c->SetValeur(OptionsVisibiliteMessageToStr(static_cast<uint32_t>(l._OptionsVisibilite)));
}
