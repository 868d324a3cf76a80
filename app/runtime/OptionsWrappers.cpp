#include "app/runtime/OptionsWrappers.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/init/Unites.h"

TypeOptionsLibrairies OptionsLibrairies;
TypeOptionsCommunProduits OptionsCommunProduits;
TypeOptionsDebug OptionsDebug;

namespace {

// The name and value names of a described enumeration.
template <class E>
TypeDescriptionEnum DecrireEnum(const char16_t* ANomType) {
  TypeDescriptionEnum d{ANomType, {}};
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto e) { d.NomsValeurs.push_back(plat::FromUtf8(e.name)); });
  return d;
}

// A one-byte enumeration seen as its byte (character types may alias any
// object).
template <class E>
uint8_t& Octet(E& AVal) {
  static_assert(sizeof(E) == 1);
  return reinterpret_cast<uint8_t&>(AVal);
}

}  // namespace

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
  if (AMode == mlInitWrapper) {
    for (const char16_t* s : {u"assertions", u"trace", u"xi", u"resultatbase", u"serveurhttp", u"SMS", u"reseau"}) {
      AddSubTree(s);
    }
  }
  TypeOptionsLibrairies& o = OptionsLibrairies;
  const TypeOptionsLibrairies d;
  Bind(u"debug", o.Debug, d.Debug, u"active le mode de debug (accès aux menus + infos détaillées)", AMode);
  Bind(u"assertions.asm_int_3", o.AsmInt3, d.AsmInt3, u"point d'arrêt automatique sur assertion fausse", AMode);
  Bind(u"trace.actif", o.TraceActif, d.TraceActif, u"activation des traces", AMode);
  Bind(u"xi.debugxi", o.DebugXi, d.DebugXi, u"debug des xi", AMode);
  Bind(u"xi.decalagexi", o.DecalageXi, d.DecalageXi,
       u"décalage numéros articles des xi (désactivez pour cacher les bugs)", AMode);
  Bind(u"xi.verifreferencement", o.VerifReferencement, d.VerifReferencement,
       u"assert sur référencements invalides (désactivez pour cacher les bugs)", AMode);
  Bind(u"xi.verifximodifie", o.VerifXiModifie, d.VerifXiModifie, u"vérification de non validation", AMode);
  Bind(u"xi.checkIndexes", o.CheckIndexes, d.CheckIndexes, u"vérification des indexes", AMode);
  Bind(u"xi.IgnoreCheckCurrent", o.IgnoreCheckCurrent, d.IgnoreCheckCurrent,
       u"ignore interdiction usage article \"courant\"", AMode);
  Bind(u"netbase.affichageTrace", o.AffichageTraceNetBase, d.AffichageTraceNetBase,
       u"Affichage du compte rendu de la lecture et écriture", AMode);
  Bind(u"resultatbase.tracer", o.TracerResultatBase, d.TracerResultatBase,
       u"trace dans le journal d'événements chaque levée d'un résultat de base", AMode);
  Bind(u"resultatbase.tracerpileappel", o.TracerPileAppelResultatBase, d.TracerPileAppelResultatBase,
       u"trace dans le journal d'événements la pile d'appels après la levée d'un résultat de base", AMode);
  Bind(u"resultatbase.profondeurpileappels", o.ProfondeurPileAppels, d.ProfondeurPileAppels,
       u"Profondeur pile d'appels (-1 pour tracer la pile complète)", AMode);
  Bind(u"serveurhttp.desactiverfiltrefichiers", o.DesactiverFiltreFichiersHttp, d.DesactiverFiltreFichiersHttp,
       u"Désactiver le filtrage des fichiers Http", AMode);
  Bind(u"SMS.TracerSMS", o.TracerSMS, d.TracerSMS, u"Désactiver l'envoi des SMS et Tracer", AMode);
  Bind(u"SMS.TracerReponse", o.TracerReponseSMS, d.TracerReponseSMS, u"Tracer la réponse", AMode);
  Bind(u"reseau.TaillePaquetsFlux", o.TaillePaquetsFlux, d.TaillePaquetsFlux,
       u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)", AMode);
  Bind(u"reseau.TraceChargementBase", o.TraceChargementBase, d.TraceChargementBase,
       u"Trace des temps de transfert de flux", AMode);
}

void TOptionsWrapperCommunProduits::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsCommunProduits& o = OptionsCommunProduits;
  const TypeOptionsCommunProduits d;
  Bind(u"debug", o.Debug, d.Debug, u"active le mode de debug", AMode);
  Bind(u"autoriser_mdpDIZ_vide", o.AutoriserMdpDIZVide, d.AutoriserMdpDIZVide,
       u"autorise un mot de passe vide pour DIZ", AMode);
  Bind(u"tracetachecompactage", o.TraceTacheCompactage, d.TraceTacheCompactage,
       u"active les traces de la tache de compactage dans le journal d'événements", AMode);
  Bind(u"autoriser_motdepasseadminvide", o.AutoriserMotDePasseAdminVide, d.AutoriserMotDePasseAdminVide,
       u"supprime le contrôle sur la taille du mot de passe administrateur", AMode);
  Bind(u"demandeexportsts.urltestactive", o.UrlTestExportSTSActive, d.UrlTestExportSTSActive,
       u"activation url de test de demande d'export QRT vers STS", AMode);
  Bind(u"demandeexportsts.urltest", o.UrlTestExportSTS, d.UrlTestExportSTS,
       u"url de test de demande d'export QRT vers STS", AMode);
  Bind(u"majautoserviceweb.actif", o.MajAutoActif, d.MajAutoActif,
       u"activation de la MAJ Auto par service web (Si =False, alors RazIdeRIZ)", AMode);
  Bind(u"majautoserviceweb.testserveurmaj", o.MajAutoTestServeurMaj, d.MajAutoTestServeurMaj,
       u"activation du serveur-test d'install des MAJ", AMode);
  Bind(u"majautoserviceweb.urltestactive", o.MajAutoUrlTestActive, d.MajAutoUrlTestActive,
       u"activation url de test du service web de MAJ Automatique", AMode);
  Bind(u"majautoserviceweb.urltest", o.MajAutoUrlTest, d.MajAutoUrlTest,
       u"url de test du service web de MAJ Automatique", AMode);
  Bind(u"majautoserviceweb.timersleep", o.MajAutoTimerSleep, d.MajAutoTimerSleep,
       u"Temps (en ms) que l'application va mettre pour quitter", AMode);
}

void TOptionsWrapperDebug::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsDebug& o = OptionsDebug;
  const TypeOptionsDebug d = TypeOptionsDebug::ValeursRelease();
  Bind(u"NumeroCoursDansColonne", o.NumeroCoursDansColonne, d.NumeroCoursDansColonne,
       u"Active une colonne dans la liste avec le numéro du cours", AMode);
  Bind(u"NumeroCoursDansBloc", o.NumeroCoursDansBloc, d.NumeroCoursDansBloc,
       u"Ajoute dans chaque bloc le numéro du cours", AMode);
  Bind(u"NumeroCoursDansFicheCours", o.NumeroCoursDansFicheCours, d.NumeroCoursDansFicheCours,
       u"Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours", AMode);
  Bind(u"SauvegardeEnMinutes", o.SauvegardeEnMinutes, d.SauvegardeEnMinutes,
       u"Remplace les heures par des minutes dans les fréquences des sauvegardes (monoposte et serveur)", AMode);
  Bind(u"LimiteNbMessagesNouveauCalculateur", o.LimiteNbMessagesNouveauCalculateur,
       d.LimiteNbMessagesNouveauCalculateur,
       u"Limite le nb de messages (place, semaine) si l'évaluation diffère entre ancien et nouveau", AMode);
  Bind(u"NumeroMemoCours", o.NumeroMemoCours, d.NumeroMemoCours,
       u"Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo", AMode);
  Bind(u"AvecDemandeReservation", o.AvecDemandeReservation, d.AvecDemandeReservation,
       u"Affiche l'onglet demande de réservation en monoposte", AMode);
  Bind(u"AncienneGrilleVisible", o.AncienneGrilleVisible, d.AncienneGrilleVisible, u"Affiche les anciennes grilles",
       AMode);
  Bind(u"PageDebogageServiceWeb", o.PageDebogageServiceWeb, d.PageDebogageServiceWeb,
       u"Active ou désactive la page de débogage du service web sous /debug", AMode);
}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsTest& o = FOptions;
  const TypeOptionsTest d;
  const TypeDescriptionEnum enumTest = DecrireEnum<TypeEnumPourTest>(u"TypeEnumPourTest");
  const TypeDescriptionEnum setTest{u"TypeSetOfPourTest", enumTest.NomsValeurs};
  Bind(u"NotreBool", o.NotreBool, d.NotreBool, u"ce que fait ce booleen", AMode);
  Bind(u"NotreInt", o.NotreInt, d.NotreInt, u"une valeur entière", AMode);
  Bind(u"MesOptions.MaChaine", o.MaChaine, d.MaChaine, u"chaine pour test", AMode);
  BindEnum(u"MesOptions.MonEnum", Octet(o.MonEnum), static_cast<uint8_t>(d.MonEnum), u"enum pour test", enumTest,
           AMode);
  BindSet(u"MesOptions.MesSemaines", o.MesSemaines, d.MesSemaines, u"des semaines", sizeof o.MesSemaines, nullptr,
          AMode);
  Bind(u"MesOptions.UnCardinal", o.UnCardinal, d.UnCardinal, u"un cardinal", AMode);
  Bind(u"MesOptions.UnInt64", o.UnInt64, d.UnInt64, u"un Int64", AMode);
  Bind(u"MesOptions.UnExtended", o.UnExtended, d.UnExtended, u"un Extended", AMode);
  BindSet(u"TesOptions.TonSetOfType", &o.TonSetOfType, &d.TonSetOfType, u"set of typé", sizeof o.TonSetOfType,
          &setTest, AMode);
  BindSet(u"TesOptions.TonSetOfNonType", o.TonSetOfNonType, d.TonSetOfNonType, u"set of non typé",
          sizeof o.TonSetOfNonType, nullptr, AMode);
  Bind(u"TesOptions.UneDate", o.UneDate, d.UneDate, u"une date", AMode);
}

void ChargerOptionsAuDemarrage() {
  OptionsLibrairies = TypeOptionsLibrairies();
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  if (OptionsLibrairies.Debug) {
    OptionsDebug = TypeOptionsDebug::ValeursDebug();
    TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperDebug>());
  } else {
    OptionsDebug = TypeOptionsDebug::ValeursRelease();
  }
  OptionsCommunProduits = TypeOptionsCommunProduits();
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperCommunProduits>());
}

ZV_UNITE(Options, plat::NiveauUnite::Services, &ChargerOptionsAuDemarrage, nullptr);
