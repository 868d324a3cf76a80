/*
 * Keeps the tables that describe SOAP port types and runs a request against them. A port type
 * indexes its operations by name, the invocation registry ties it to a namespace, a default action
 * and a factory, and the catalogue holds the published ones sorted by rank. A call goes from the
 * action, or failing that the body's wrapper element, to an interface, then to an operation whose
 * parts are checked before an object is made and executed. Refusals and exceptions met on the way
 * are turned into a fault in the same answer buffer. An interface must be registered before its
 * action, options or class.
 */
#include "webservice/soap/PortTypeSoap.h"

#include <algorithm>

#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"

TPortTypeSoap::TPortTypeSoap(std::string_view ANom, std::vector<TOperationSoap> AOperations)
    : TPortTypeSoap(ANom, {}, std::move(AOperations)) {}

// Separators are entries with an empty name: they are dropped here and survive only as the family
// number of the operations after them.
TPortTypeSoap::TPortTypeSoap(std::string_view ANom, TPublicationPortSoap APublication,
                             std::vector<TOperationSoap> AOperations)
    : FNom(ANom), FPublication(APublication) {
  uint16_t famille = 0;
  for (TOperationSoap& op : AOperations) {
    if (op.Nom.empty()) {
      // The number moves on only when the last kept operation already uses it, so leading or
      // repeated separators leave no empty family. For separator, A, separator, separator, B, the
      // result is A in family 0 and B in family 1.
      if (!FOperations.empty() && FOperations.back().Famille == famille) ++famille;
      continue;
    }
    op.Famille = famille;
    FOperations.push_back(std::move(op));
  }
  // Indexed once the vector is complete, by position rather than by address. With emplace, the
  // first of two operations of the same name keeps the entry. The keys are views, so the
  // characters of the names must outlive the port type.
  for (size_t i = 0; i < FOperations.size(); ++i) FParNom.emplace(FOperations[i].Nom, i);
}

const TOperationSoap* TPortTypeSoap::Operation(std::string_view ANom) const {
  const auto i = FParNom.find(ANom);
  return i == FParNom.end() ? nullptr : &FOperations[i->second];
}

namespace detail_soap {

// The result's part is named "return" whatever the operation; the out parameters follow it under
// their own names.
void EcrireResultat(TEcrivainSoap& AEcrivain, const TDescripteurTypeSoap& AType, std::shared_ptr<const void> AValeur) {
  AEcrivain.PartieDifferable("return", AType, std::move(AValeur));
}

}  // namespace detail_soap

// --- Remotable types ---

void TRegistreTypesRemotables::Enregistrer(const TDescripteurTypeSoap& AType, std::string_view AEspace,
                                           std::string_view ANomXml, std::string_view ANomType) {
  // Without an explicit type name, the descriptor's own XML name is the key, not ANomXml.
  const std::string_view nomType = ANomType.empty() ? AType.NomXml : ANomType;
  TTypeRecense entree{std::string(AEspace), std::string(nomType), std::string(ANomXml), &AType};
  // The type name alone identifies an entry: the same name under another namespace replaces the
  // earlier one, which keeps its place in the list. The descriptor is held by address and must
  // outlive the registry's entry.
  for (TTypeRecense& t : FTypes)
    if (t.NomType == nomType) {
      t = std::move(entree);
      return;
    }
  FTypes.push_back(std::move(entree));
}

// Removing a name that is not registered does nothing.
void TRegistreTypesRemotables::Retirer(std::string_view ANomType) {
  std::erase_if(FTypes, [&](const TTypeRecense& t) { return t.NomType == ANomType; });
}

// The pointer leads into the vector, so a later registration or removal may invalidate it.
const TTypeRecense* TRegistreTypesRemotables::Chercher(std::string_view ANomType) const {
  for (const TTypeRecense& t : FTypes)
    if (t.NomType == ANomType) return &t;
  return nullptr;
}

// --- Invocation registry ---

namespace {

// Shared by the invocation registry and the catalogue, which both call it before changing
// anything, so the first holder of the name stays as it was.
[[noreturn]] void ErreurDeuxPortsTypes(std::string_view ANom) {
  throw Exception(plat::Format(u"Deux port types portent le nom %s : le second n'est pas recensé", {std::string(ANom)}));
}

}  // namespace

namespace {
constexpr std::string_view KMarqueOperation = "%operationName%";
}  // namespace

// Gives the entry for modification and throws when the interface is unknown, which is what forces
// EnregistrerInterface to come first.
TInterfaceRecensee& TRegistreInvocation::Entree(std::string_view AInterface) {
  for (TInterfaceRecensee& i : FInterfaces)
    if (i.PortType && i.PortType->Nom() == AInterface) return i;
  throw Exception(plat::Format(u"Interface invocable %s non recensée", {std::string(AInterface)}));
}

// Identity is the address of the port type, not just its name. Registering the same object again
// refreshes the namespace and encoding but keeps the action, options and class set earlier.
void TRegistreInvocation::EnregistrerInterface(const TPortTypeSoap& APortType, std::string_view AEspace,
                                               std::string_view AEncodage) {
  for (TInterfaceRecensee& i : FInterfaces)
    if (i.PortType->Nom() == APortType.Nom()) {
      if (i.PortType != &APortType) ErreurDeuxPortsTypes(APortType.Nom());
      i.PortType = &APortType;
      i.EspaceDeNoms = AEspace;
      i.Encodage = AEncodage;
      return;
    }
  // A new entry has no action and no marker position, so ParAction passes over it until a default
  // action is registered.
  FInterfaces.push_back({&APortType, std::string(AEspace), std::string(AEncodage), {}, 0, {}, {}});
}

void TRegistreInvocation::EnregistrerActionParDefaut(std::string_view AInterface, std::string_view AAction) {
  TInterfaceRecensee& i = Entree(AInterface);
  i.ActionParDefaut = AAction;
  // ParAction cuts the action at this position, so it must be recomputed whenever the text
  // changes. In "urn:IZvSvcWAdmin#%operationName%" it is 17, just after the "#".
  i.PositionMarque = i.ActionParDefaut.find(KMarqueOperation);
}

void TRegistreInvocation::EnregistrerOptions(std::string_view AInterface, uint32_t AOptions) {
  Entree(AInterface).OptionsInvocation = AOptions;
}

void TRegistreInvocation::EnregistrerClasse(std::string_view AInterface, std::string_view ANomClasse,
                                            TFabriqueInvocable AFabrique) {
  TInterfaceRecensee& i = Entree(AInterface);
  i.NomClasse = ANomClasse;
  i.Fabrique = AFabrique;
}

const TInterfaceRecensee* TRegistreInvocation::Chercher(std::string_view AInterface) const {
  for (const TInterfaceRecensee& i : FInterfaces)
    if (i.PortType->Nom() == AInterface) return &i;
  return nullptr;
}

// The first registered interface that matches wins. AOperation becomes a view into AAction, so it
// lives no longer than the action's text, and it is left untouched when nothing matches.
const TInterfaceRecensee* TRegistreInvocation::ParAction(std::string_view AAction, std::string_view& AOperation) const {
  for (const TInterfaceRecensee& i : FInterfaces) {
    const std::string_view modele = i.ActionParDefaut;
    const size_t p = i.PositionMarque;
    // The last character before the marker tells most actions apart at once.
    if (p != 0 && p != std::string_view::npos && (AAction.size() < p || AAction[p - 1] != modele[p - 1])) continue;
    // A default action without the marker must match exactly and carries no operation name; the
    // caller then takes the name from the body.
    if (p == std::string_view::npos) {
      if (!modele.empty() && AAction == modele) {
        AOperation = {};
        return &i;
      }
      continue;
    }
    const std::string_view avant = modele.substr(0, p), apres = modele.substr(p + KMarqueOperation.size());
    // The length test keeps the prefix and suffix from overlapping and the subtraction below from
    // wrapping. With the prefix "urn:IZvSvcWAdmin#" of 17 characters and an empty suffix,
    // "urn:IZvSvcWAdmin#Version" gives its last 7 characters, "Version".
    if (AAction.size() >= avant.size() + apres.size() && AAction.starts_with(avant) && AAction.ends_with(apres)) {
      AOperation = AAction.substr(avant.size(), AAction.size() - avant.size() - apres.size());
      return &i;
    }
  }
  return nullptr;
}

// --- Published port types ---

void TCataloguePortsTypesSoap::Ajouter(TPortTypePublie APortType) {
  // All entries are checked for the name and the rank before the insertion, so a refused port type
  // leaves the catalogue unchanged.
  for (const TPortTypePublie& p : FPortsTypes) {
    if (p.PortType->Nom() == APortType.PortType->Nom()) ErreurDeuxPortsTypes(APortType.PortType->Nom());
    if (p.Rang == APortType.Rang)
      throw Exception(plat::Format(u"Deux port types ont le rang %d : %s et %s",
                                   {unsigned{p.Rang}, std::string(p.PortType->Nom()),
                                    std::string(APortType.PortType->Nom())}));
  }
  // Inserting before the first higher rank keeps the list sorted: with ranks 3 and 12 held, rank 7
  // goes between them. When there is none higher, the new entry goes at the end.
  const auto apres = std::find_if(FPortsTypes.begin(), FPortsTypes.end(),
                                  [&](const TPortTypePublie& p) { return p.Rang > APortType.Rang; });
  FPortsTypes.insert(apres, std::move(APortType));
}

// Created at the first call, so units can add their port types at start-up whatever order the
// source files are initialised in.
TCataloguePortsTypesSoap& CataloguePortsTypesSoap() {
  static TCataloguePortsTypesSoap* c = new TCataloguePortsTypesSoap;  // kept to the end of the process
  return *c;
}

TRegistreTypesRemotables& RemTypeRegistry() {
  static TRegistreTypesRemotables* r = new TRegistreTypesRemotables;  // kept to the end of the process
  return *r;
}

TRegistreInvocation& InvRegistry() {
  static TRegistreInvocation* r = new TRegistreInvocation;  // kept to the end of the process
  return *r;
}

// --- Invoker ---

namespace {

ZV_RESSOURCE(PortTypeSoap_RS_ParametreAbsent_SS, u"Paramètre %s absent de l'appel de %s");
ZV_RESSOURCE(PortTypeSoap_RS_ParametreNul_SS, u"Paramètre %s nul (xsi:nil) dans l'appel de %s");
// The first name is the body's operation, the second the action's; both are strings, so swapping
// them would go unnoticed by the compiler.
ZV_RESSOURCE(PortTypeSoap_RS_OperationsDifferentes_SS,
             u"Le corps de la requête appelle l'opération %s alors que l'action SOAP désigne l'opération %s");

// Every in part of the operation is in the request and not nil. A nil
// array is the empty array in the encoded forms, as the SOAP encoding
// reads a null array; the literal forms (rpc/literal) never take a nil
// part, nor an empty element for a simple type other than a string (the
// way some clients send a null argument): that is a nil part too. An
// empty element is the empty string.
void VerifierParties(TLecteurSoap& ALecteur, const TOperationSoap& AOperation, TOptionsConversionSoap AOptions) {
  const bool litteral = AOptions & soLiteralArray;
  for (const TParametreSoap& p : AOperation.Parametres) {
    // Out parameters are filled by the operation, so a request need not carry them.
    if (p.Sortie) continue;
    TypePresencePartie presence = ALecteur.PresencePartie(p.Nom);
    // Reduces an empty element to nil or present. In literal form an empty element for a number is
    // nil and is refused, while an empty string or an empty array counts as present.
    if (presence == TypePresencePartie::Vide)
      presence = litteral && p.Type->Nature == TypeNatureSoap::Scalaire && p.Type->Scalaire != TypeScalaireSoap::Chaine
                     ? TypePresencePartie::Nulle
                     : TypePresencePartie::Presente;
    if (presence == TypePresencePartie::Presente) continue;
    if (presence == TypePresencePartie::Nulle && p.Type->Nature == TypeNatureSoap::Tableau &&
        !(AOptions & soLiteralArray))
      continue;
    throw ERequeteSoapInvalide(
        plat::Format(LoadResString(presence == TypePresencePartie::Absente ? PortTypeSoap_RS_ParametreAbsent_SS
                                                                           : PortTypeSoap_RS_ParametreNul_SS),
                     {std::string(p.Nom), std::string(AOperation.Nom)}));
  }
}

}  // namespace

namespace {

// Common body of both InvoquerSoap forms. ASuite is null when the whole answer goes into AReponse.
bool Invoquer(const TRegistreInvocation& ARegistre, std::string_view AAction, std::string_view ARequete,
              TOptionsConversionSoap AOptions, std::string_view AEspaceService, std::string& AReponse,
              TSuiteReponseSoap* ASuite, TOptionsConversionSoap* AOptionsReponse) {
  AReponse.clear();
  // The envelope alone is a few hundred bytes: no growth step by step.
  AReponse.reserve(1024);
  // Set before anything can fail, so each way out reports options; only the version fault changes
  // them afterwards.
  if (AOptionsReponse) *AOptionsReponse = AOptions;
  TEcrivainSoap ecrivain(AReponse, AOptions, AEspaceService);
  ecrivain.DifferePar(ASuite);
  ecrivain.DebutEnveloppe();
  // Marks the end of the envelope's opening. Faults cut the answer back to here, and the final
  // test looks for a fault here.
  const size_t debutCorps = ecrivain.Position();
  try {
    // Built inside the try so that a request refused while being parsed is answered with a fault
    // too.
    TLecteurSoap lecteur(ARequete);
    std::string_view nomOperation;
    const TInterfaceRecensee* interface = AAction.empty() ? nullptr : ARegistre.ParAction(AAction, nomOperation);
    // Covers both an action that matched nothing and one that matched without carrying an
    // operation name.
    if (nomOperation.empty()) nomOperation = lecteur.NomOperation();
    if (!interface) {
      // No action of a registered form: the wrapper element names the operation.
      for (const TInterfaceRecensee& i : ARegistre.Interfaces())
        if (i.PortType->Operation(nomOperation)) {
          // Several port types may have an operation of this name; the first registered is taken.
          interface = &i;
          break;
        }
    }
    if (!interface)
      throw ERequeteSoapInvalide(plat::Format(u"Aucune opération %s ne correspond à l'action \"%s\"",
                                              {std::string(nomOperation), std::string(AAction)}));
    // A missing class is a plain Exception, so it is reported as the server's fault and not the
    // client's.
    if (!interface->Fabrique)
      throw Exception(plat::Format(u"Aucune classe recensée pour l'interface invocable %s",
                                   {std::string(interface->PortType->Nom())}));
    // Still able to fail when the action chose the interface, since the name cut out of the action
    // need not be one of its operations.
    const TOperationSoap* operation = interface->PortType->Operation(nomOperation);
    if (!operation)
      throw ERequeteSoapInvalide(plat::Format(u"L'interface %s n'a pas d'opération %s",
                                              {std::string(interface->PortType->Nom()), std::string(nomOperation)}));
    // A body whose element is not the action's operation (another operation
    // of the port type, or an element that names none, in any namespace) is
    // a client's mistake, not a call of the action's operation.
    if (const std::string_view corps = lecteur.NomOperation(); corps != operation->Nom)
      throw ERequeteSoapInvalide(plat::Format(LoadResString(PortTypeSoap_RS_OperationsDifferentes_SS),
                                              {std::string(corps), std::string(operation->Nom)}));
    // Done before the factory runs, so a call with a missing or nil part creates no object.
    VerifierParties(lecteur, *operation, AOptions);
    // One new object for each call. It owns what its Interface pointer leads to, so it must stay
    // alive until the executor returns.
    const TInvocation objet = interface->Fabrique();
    // Malformed arguments are the client's fault; what the operation raises is the server's.
    operation->Executer(objet.Interface, lecteur, ecrivain, *operation);
  } catch (const EVersionSoapIncompatible& e) {
    // This handler must precede the one for its base class, which would otherwise take the
    // exception. It returns at once, so FinEnveloppe is not called on this path.
    ecrivain.EnveloppeFauteVersion(e.Message());
    if (AOptionsReponse) *AOptionsReponse = AOptions & ~(soSOAP12 | soLiteralArray | soChampsStructAvecNS);
    return false;
  } catch (const ERequeteSoapInvalide& e) {
    // Drops whatever part of the answer was already written, so the body holds the fault alone.
    // The flag true blames the client; the two handlers below pass false for the server.
    ecrivain.Tronquer(debutCorps);
    ecrivain.Faute(e.Message(), true);
  } catch (const Exception& e) {
    ecrivain.Tronquer(debutCorps);
    ecrivain.Faute(e.Message(), false);
  } catch (const std::exception& e) {
    ecrivain.Tronquer(debutCorps);
    ecrivain.Faute(plat::FromUtf8(e.what()), false);
  }
  // The outcome is read from the text: the 15 characters compared are exactly the length of
  // "<SOAP-ENV:Fault", and must keep matching the start of what Faute writes.
  const bool faute = ecrivain.Position() > debutCorps && AReponse.compare(debutCorps, 15, "<SOAP-ENV:Fault") == 0;
  ecrivain.FinEnveloppe();
  return !faute;
}

}  // namespace

bool InvoquerSoap(const TRegistreInvocation& ARegistre, std::string_view AAction, std::string_view ARequete,
                  TOptionsConversionSoap AOptions, std::string_view AEspaceService, std::string& AReponse,
                  TOptionsConversionSoap* AOptionsReponse) {
  return Invoquer(ARegistre, AAction, ARequete, AOptions, AEspaceService, AReponse, nullptr, AOptionsReponse);
}

// ASuite has two roles here: its text receives the envelope, and it is the object to which the
// writer may leave the large array.
bool InvoquerSoap(const TRegistreInvocation& ARegistre, std::string_view AAction, std::string_view ARequete,
                  TOptionsConversionSoap AOptions, std::string_view AEspaceService, TSuiteReponseSoap& ASuite,
                  TOptionsConversionSoap* AOptionsReponse) {
  return Invoquer(ARegistre, AAction, ARequete, AOptions, AEspaceService, ASuite.Texte(), &ASuite, AOptionsReponse);
}
