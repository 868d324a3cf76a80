/*
 * Defines the global option records and binds every field of them to a text key, a default and a
 * description, so that the option files can change them. Each BindOptions describes its set
 * through BindTable or direct Bind calls, and the mode it receives is passed on to every binding.
 * ChargerOptionsAuDemarrage puts each record back to a known start and then has a new wrapper read
 * the file over it. The library set must come first, since its Debug field decides whether the
 * debug set is read.
 */
#include "app/runtime/OptionsWrappers.h"

#include <initializer_list>
#include <variant>

#include "foundation/object/TypeInfoDescribe.h"
#include "app/runtime/NiveauUniteServices.h"

// These three objects are the ones bound by reference below, so a successful read ends up in them.
// Until then they hold the defaults written in their types.
TypeOptionsLibrairies OptionsLibrairies;
TypeOptionsCommunProduits OptionsCommunProduits;
TypeOptionsDebug OptionsDebug;

namespace {

// The set of TypeEnumPourTest: a set type whose element type is the
// enumeration.
PTypeInfo TypeInfoSetOfPourTest() {
  // Built on the first call and shared by later ones, so every binding of this set type gets the
  // same descriptor.
  static const PTypeInfo t = [] {
    TTypeInfo* d =
        ConstructionTypeInfo::Nouveau(tkSet, sizeof(TypeSetOfPourTest), std::u16string_view(u"TypeSetOfPourTest"));
    // The element type gives the set's members their names: 0x09 is then shown as [Un, Quatre] and
    // not as numbers.
    d->TypeElement = TypeInfo<TypeEnumPourTest>();
    return d;
  }();
  return t;
}

// A one-byte enumeration seen as its byte (character types may alias any
// object).
template <class E>
uint8_t& Octet(E& AVal) {
  // The reference covers one byte, so with a wider enumeration a write through it would change
  // only part of the value.
  static_assert(sizeof(E) == 1);
  // This is a reference to the enumeration itself and not a copy, so a write to the byte changes
  // the bound field.
  return reinterpret_cast<uint8_t&>(AVal);
}

// One option of a set: its key, its field in the set's record, its
// description.
template <class R>
struct TypeOption {
  const char16_t* Clef;
  // A field must have one of these four types to go into a table. The test set also has 64-bit,
  // floating, enumeration, set and date fields, so it is bound call by call.
  std::variant<bool R::*, int32_t R::*, uint32_t R::*, Chaine R::*> Champ;
  const char16_t* Description;
};

// Binds each option of the table, in order, to its field of AOptions.
template <class R>
void BindTable(TOptionsWrapper& AWrapper, R& AOptions, const R& ADefauts, std::initializer_list<TypeOption<R>> ATable,
               TypeModeLiaison AMode) {
  for (const TypeOption<R>& o : ATable) {
    // The lambda is instantiated for each field type, which lets the compiler pick the matching
    // Bind overload. Using one member pointer on both records keeps a variable and its default on
    // the same field.
    std::visit([&](auto champ) { AWrapper.Bind(o.Clef, AOptions.*champ, ADefauts.*champ, o.Description, AMode); },
               o.Champ);
  }
}

}  // namespace

// Starts from the release values and changes six fields. SauvegardeEnMinutes, NumeroMemoCours and
// AvecDemandeReservation stay off and need the file to turn them on.
TypeOptionsDebug TypeOptionsDebug::ValeursDebug() {
  TypeOptionsDebug d;
  d.NumeroCoursDansColonne = true;
  d.NumeroCoursDansBloc = true;
  d.NumeroCoursDansFicheCours = true;
  d.LimiteNbMessagesNouveauCalculateur = 2;
  d.AncienneGrilleVisible = true;
  d.PageDebogageServiceWeb = true;
  return d;
}

void TOptionsWrapperLibrairies::BindOptions(TypeModeLiaison AMode) {
  // Sub-trees are declared only when the wrapper is initialised; the other modes go straight to
  // the bindings.
  if (AMode == mlInitWrapper) {
    for (const char16_t* s : {u"assertions", u"trace", u"xi", u"resultatbase", u"serveurhttp", u"SMS", u"reseau"}) {
      AddSubTree(s);
    }
  }
  // The defaults come from a fresh record and not from OptionsLibrairies, so values already loaded
  // or edited never pass for defaults. That record is a temporary which ends with this statement.
  BindTable<TypeOptionsLibrairies>(
      *this, OptionsLibrairies, TypeOptionsLibrairies(),
      {
          {u"debug", &TypeOptionsLibrairies::Debug, u"active le mode de debug (accès aux menus + infos détaillées)"},
          {u"assertions.asm_int_3", &TypeOptionsLibrairies::AsmInt3, u"point d'arrêt automatique sur assertion fausse"},
          {u"trace.actif", &TypeOptionsLibrairies::TraceActif, u"activation des traces"},
          {u"xi.debugxi", &TypeOptionsLibrairies::DebugXi, u"debug des xi"},
          {u"xi.decalagexi", &TypeOptionsLibrairies::DecalageXi,
           u"décalage numéros articles des xi (désactivez pour cacher les bugs)"},
          {u"xi.verifreferencement", &TypeOptionsLibrairies::VerifReferencement,
           u"assert sur référencements invalides (désactivez pour cacher les bugs)"},
          {u"xi.verifximodifie", &TypeOptionsLibrairies::VerifXiModifie, u"vérification de non validation"},
          {u"xi.checkIndexes", &TypeOptionsLibrairies::CheckIndexes, u"vérification des indexes"},
          {u"xi.IgnoreCheckCurrent", &TypeOptionsLibrairies::IgnoreCheckCurrent,
           u"ignore interdiction usage article \"courant\""},
          {u"netbase.affichageTrace", &TypeOptionsLibrairies::AffichageTraceNetBase,
           u"Affichage du compte rendu de la lecture et écriture"},
          {u"resultatbase.tracer", &TypeOptionsLibrairies::TracerResultatBase,
           u"trace dans le journal d'événements chaque levée d'un résultat de base"},
          {u"resultatbase.tracerpileappel", &TypeOptionsLibrairies::TracerPileAppelResultatBase,
           u"trace dans le journal d'événements la pile d'appels après la levée d'un résultat de base"},
          {u"resultatbase.profondeurpileappels", &TypeOptionsLibrairies::ProfondeurPileAppels,
           u"Profondeur pile d'appels (-1 pour tracer la pile complète)"},
          {u"serveurhttp.desactiverfiltrefichiers", &TypeOptionsLibrairies::DesactiverFiltreFichiersHttp,
           u"Désactiver le filtrage des fichiers Http"},
          {u"SMS.TracerSMS", &TypeOptionsLibrairies::TracerSMS, u"Désactiver l'envoi des SMS et Tracer"},
          {u"SMS.TracerReponse", &TypeOptionsLibrairies::TracerReponseSMS, u"Tracer la réponse"},
          {u"reseau.TaillePaquetsFlux", &TypeOptionsLibrairies::TaillePaquetsFlux,
           u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
          {u"reseau.TraceChargementBase", &TypeOptionsLibrairies::TraceChargementBase,
           u"Trace des temps de transfert de flux"},
      },
      AMode);
}

// The part of a key before the dot names its sub-tree: majautoserviceweb.actif is read from the
// element actif inside the group majautoserviceweb. A key without a dot sits at the root.
void TOptionsWrapperCommunProduits::BindOptions(TypeModeLiaison AMode) {
  BindTable<TypeOptionsCommunProduits>(
      *this, OptionsCommunProduits, TypeOptionsCommunProduits(),
      {
          {u"debug", &TypeOptionsCommunProduits::Debug, u"active le mode de debug"},
          {u"autoriser_mdpDIZ_vide", &TypeOptionsCommunProduits::AutoriserMdpDIZVide,
           u"autorise un mot de passe vide pour DIZ"},
          {u"tracetachecompactage", &TypeOptionsCommunProduits::TraceTacheCompactage,
           u"active les traces de la tache de compactage dans le journal d'événements"},
          {u"autoriser_motdepasseadminvide", &TypeOptionsCommunProduits::AutoriserMotDePasseAdminVide,
           u"supprime le contrôle sur la taille du mot de passe administrateur"},
          {u"demandeexportsts.urltestactive", &TypeOptionsCommunProduits::UrlTestExportSTSActive,
           u"activation url de test de demande d'export QRT vers STS"},
          {u"demandeexportsts.urltest", &TypeOptionsCommunProduits::UrlTestExportSTS,
           u"url de test de demande d'export QRT vers STS"},
          {u"majautoserviceweb.actif", &TypeOptionsCommunProduits::MajAutoActif,
           u"activation de la MAJ Auto par service web (Si =False, alors RazIdeRIZ)"},
          {u"majautoserviceweb.testserveurmaj", &TypeOptionsCommunProduits::MajAutoTestServeurMaj,
           u"activation du serveur-test d'install des MAJ"},
          {u"majautoserviceweb.urltestactive", &TypeOptionsCommunProduits::MajAutoUrlTestActive,
           u"activation url de test du service web de MAJ Automatique"},
          {u"majautoserviceweb.urltest", &TypeOptionsCommunProduits::MajAutoUrlTest,
           u"url de test du service web de MAJ Automatique"},
          {u"majautoserviceweb.timersleep", &TypeOptionsCommunProduits::MajAutoTimerSleep,
           u"Temps (en ms) que l'application va mettre pour quitter"},
      },
      AMode);
}

// The declared defaults are the release values even when start-up has filled the record from
// ValeursDebug. LimiteNbMessagesNouveauCalculateur can thus hold 2 with no file entry while its
// default here is 0.
void TOptionsWrapperDebug::BindOptions(TypeModeLiaison AMode) {
  BindTable<TypeOptionsDebug>(
      *this, OptionsDebug, TypeOptionsDebug::ValeursRelease(),
      {
          {u"NumeroCoursDansColonne", &TypeOptionsDebug::NumeroCoursDansColonne,
           u"Active une colonne dans la liste avec le numéro du cours"},
          {u"NumeroCoursDansBloc", &TypeOptionsDebug::NumeroCoursDansBloc,
           u"Ajoute dans chaque bloc le numéro du cours"},
          {u"NumeroCoursDansFicheCours", &TypeOptionsDebug::NumeroCoursDansFicheCours,
           u"Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours"},
          {u"SauvegardeEnMinutes", &TypeOptionsDebug::SauvegardeEnMinutes,
           u"Remplace les heures par des minutes dans les fréquences des sauvegardes (monoposte et serveur)"},
          {u"LimiteNbMessagesNouveauCalculateur", &TypeOptionsDebug::LimiteNbMessagesNouveauCalculateur,
           u"Limite le nb de messages (place, semaine) si l'évaluation diffère entre ancien et nouveau"},
          {u"NumeroMemoCours", &TypeOptionsDebug::NumeroMemoCours,
           u"Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo"},
          {u"AvecDemandeReservation", &TypeOptionsDebug::AvecDemandeReservation,
           u"Affiche l'onglet demande de réservation en monoposte"},
          {u"AncienneGrilleVisible", &TypeOptionsDebug::AncienneGrilleVisible, u"Affiche les anciennes grilles"},
          {u"PageDebogageServiceWeb", &TypeOptionsDebug::PageDebogageServiceWeb,
           u"Active ou désactive la page de débogage du service web sous /debug"},
      },
      AMode);
}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  // The wrapper works on the caller's record by reference, so that record must outlive it.
  TypeOptionsTest& o = FOptions;
  // A fresh record supplies the defaults, so a field the caller changed beforehand is listed as
  // different from its default.
  const TypeOptionsTest d;
  Bind(u"NotreBool", o.NotreBool, d.NotreBool, u"ce que fait ce booleen", AMode);
  Bind(u"NotreInt", o.NotreInt, d.NotreInt, u"une valeur entière", AMode);
  Bind(u"MesOptions.MaChaine", o.MaChaine, d.MaChaine, u"chaine pour test", AMode);
  // The enumeration is bound as its byte, and the type description turns that byte into a name: 1
  // is Deux.
  BindEnum(u"MesOptions.MonEnum", Octet(o.MonEnum), static_cast<uint8_t>(d.MonEnum), u"enum pour test",
           TypeInfo<TypeEnumPourTest>(), AMode);
  // Without a type description the members are shown as numbers. Seven bytes hold members 0 to 55;
  // the default clears bit 0 in 0xFE and ends at bit 52 with 0x1F, which gives [1..52].
  BindSet(u"MesOptions.MesSemaines", o.MesSemaines, d.MesSemaines, u"des semaines", sizeof o.MesSemaines, nullptr,
          AMode);
  Bind(u"MesOptions.UnCardinal", o.UnCardinal, d.UnCardinal, u"un cardinal", AMode);
  Bind(u"MesOptions.UnInt64", o.UnInt64, d.UnInt64, u"un Int64", AMode);
  Bind(u"MesOptions.UnExtended", o.UnExtended, d.UnExtended, u"un Extended", AMode);
  // This set is a single byte, so its address is passed explicitly, whereas the array sets decay
  // to a pointer by themselves.
  BindSet(u"TesOptions.TonSetOfType", &o.TonSetOfType, &d.TonSetOfType, u"set of typé", sizeof o.TonSetOfType,
          TypeInfoSetOfPourTest(), AMode);
  // Bit n of byte k is member 8k + n: 0x0E gives 1 to 3 and 0x03 in the next byte gives 8 and 9.
  BindSet(u"TesOptions.TonSetOfNonType", o.TonSetOfNonType, d.TonSetOfNonType, u"set of non typé",
          sizeof o.TonSetOfNonType, nullptr, AMode);
  Bind(u"TesOptions.UneDate", o.UneDate, d.UneDate, u"une date", AMode);
}

void ChargerOptionsAuDemarrage() {
  // Assigning a new record drops what an earlier call had loaded, so a repeated call depends only
  // on the files present at that moment.
  OptionsLibrairies = TypeOptionsLibrairies();
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  if (OptionsLibrairies.Debug) {
    // The debug values are set before the read, so keys missing from the file keep them and keys
    // present replace them.
    OptionsDebug = TypeOptionsDebug::ValeursDebug();
    TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperDebug>());
  } else {
    // The file of the debug set is left unread here, whatever it contains.
    OptionsDebug = TypeOptionsDebug::ValeursRelease();
  }
  // This set is read in both cases; its own Debug field plays no part in the choice above.
  OptionsCommunProduits = TypeOptionsCommunProduits();
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperCommunProduits>());
}

// Ties the loading to the unit's initialisation at the level KNiveauUniteServices.
ZV_UNITE(Options, KNiveauUniteServices, &ChargerOptionsAuDemarrage, nullptr);
