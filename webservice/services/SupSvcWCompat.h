// Message filters and SOAP action versions: how one set of service classes
// serves clients built on the several WSDL documents of the service.
//
// A client names the document it was built on in the middle segment of its
// SOAP action ("urn:ZvSvcW2010_RpcEncoded:IZvSvcWCours#TousLesCours"). The
// request road cuts that segment out (`DecoderEnteteActionSoap`), takes the
// filter registered for it (`FiltreDeVersion`), runs the filter's request
// conversion on the request, gives its options to the SOAP converter, and
// runs its response conversion on the answer. The empty version and
// "ZvSvcW2010" are the native form and take the neutral filter.
//
// Thread contract: filled at start-up and read on the main thread.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/system/FluxTexte.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/serial/Streams.h"
#include "webservice/services/SupSvcWDocumentWsdl.h"
#include "webservice/soap/EcrivainSoap.h"

struct IConversionMessageSvcW : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{1A64709B-FA01-4FD3-B8B9-2FCACC543E44}");
  // Writes the converted content of the source into the destination.
  virtual void Convertir(TStream* ASource, TStream* ADestination) = 0;
};

// A conversion of the message as text: read whole in its encoding (its
// byte-order mark honoured), changed in place, written back with the
// encoding's byte-order mark.
class TConversionMessageSvcWStr : public TObjetInterfacable, public IConversionMessageSvcW {
  ZV_INTERFACES(TObjetInterfacable, IConversionMessageSvcW)
 public:
  // Freed with its last reference.
  explicit TConversionMessageSvcWStr(TEncodage AEncodage) : TObjetInterfacable(true), FEncodage(AEncodage) {}
  void Convertir(TStream* ASource, TStream* ADestination) override;
  virtual void ConvertirTexte(Chaine& ATexte) = 0;

 private:
  TEncodage FEncodage;
};

// Two conversions in a row: the right one first, then the left one.
class TConversionMessageSvcWComposee : public TObjetInterfacable, public IConversionMessageSvcW {
  ZV_INTERFACES(TObjetInterfacable, IConversionMessageSvcW)
 public:
  TConversionMessageSvcWComposee(TRef<IConversionMessageSvcW> AGauche, TRef<IConversionMessageSvcW> ADroite)
      : TObjetInterfacable(true), FGauche(std::move(AGauche)), FDroite(std::move(ADroite)) {}
  void Convertir(TStream* ASource, TStream* ADestination) override;

 private:
  TRef<IConversionMessageSvcW> FGauche;
  TRef<IConversionMessageSvcW> FDroite;
};

// The answer of the variant without simple types: every simple type of the
// table written as its XML Schema base type.
class TReductionTypesSimples : public TConversionMessageSvcWStr {
 public:
  TReductionTypesSimples() : TConversionMessageSvcWStr(TEncodage::Utf8) {}
  // (type name, base name without prefix): ("TZvSvcWCleMatiere", "unsignedInt").
  void AjouterReduction(const Chaine& ANomType, const Chaine& ABase) { FReductions.emplace_back(ANomType, ABase); }
  void ConvertirTexte(Chaine& ATexte) override;

 private:
  std::vector<std::pair<Chaine, Chaine>> FReductions;
};

// The prefix that the text binds to the namespace (`xmlns:P="uri"`); empty
// when the namespace is not bound to a prefix.
Chaine TrouverPrefixeEspaceDeNoms(const Chaine& ATexte, std::u16string_view AEspace);

struct TypeFiltreMessagesSvcW {
  TRef<IConversionMessageSvcW> ConversionRequete;
  TRef<IConversionMessageSvcW> ConversionReponse;
  TOptionsConversionSoap OptionsConversion = 0;
};

// Both without conversions.
TypeFiltreMessagesSvcW FiltreNeutreSvcW();   // SOAP 1.2, literal arrays, structure fields with their namespace
TypeFiltreMessagesSvcW FiltreSoap11SvcW();   // SOAP 1.1, encoded

TRef<IConversionMessageSvcW> ComposerConversions(const TRef<IConversionMessageSvcW>& AGauche,
                                                 const TRef<IConversionMessageSvcW>& ADroite);
// The outer filter's request conversion runs first on a request, the inner
// filter's response conversion first on an answer; the options both share.
TypeFiltreMessagesSvcW ComposerFiltres(const TypeFiltreMessagesSvcW& AExterieur, const TypeFiltreMessagesSvcW& AInterieur);
void ConvertirRequete(const TypeFiltreMessagesSvcW& AFiltre, TStream* ASource, TStream* ADestination);
void ConvertirReponse(const TypeFiltreMessagesSvcW& AFiltre, TStream* ASource, TStream* ADestination);
// The bytes of an answer without the byte-order mark the conversions write.
std::string_view SansMarqueOrdreOctets(std::string_view AOctets);
// The filter's conversion of a request or an answer, without byte-order
// mark (the bytes unchanged when the filter has no such conversion).
std::string ConvertirRequeteSvcW(const TypeFiltreMessagesSvcW& AFiltre, std::string_view ARequete);
std::string ConvertirReponseSvcW(const TypeFiltreMessagesSvcW& AFiltre, std::string_view AReponse);

class TCompatibiliteSvcW : public TObject {
 public:
  virtual TypeFiltreMessagesSvcW FiltreDeVersion(std::string_view AVersion) = 0;
  virtual void AjouterFiltreDeVersion(std::string_view AVersion, const TypeFiltreMessagesSvcW& AFiltre) = 0;
  // Trims the header, removes one level of double quotes, and cuts out the
  // middle segment of "a:version:b" (AAction "a:b"); otherwise the action is
  // the whole text and the version empty.
  virtual void DecoderEnteteActionSoap(std::string_view AEntete, std::string& AAction, std::string& AVersion);
};

class TCompatibiliteSvcWZv : public TCompatibiliteSvcW {
 public:
  // The empty version and "ZvSvcW2010": the neutral filter; another version
  // its registered filter; an unknown one raises
  // "En-tête http SOAPAction incorrect, veuillez vous référer au document WSDL".
  TypeFiltreMessagesSvcW FiltreDeVersion(std::string_view AVersion) override;
  // A version already present raises.
  void AjouterFiltreDeVersion(std::string_view AVersion, const TypeFiltreMessagesSvcW& AFiltre) override;

  // A variant of the native document, by text rewriting: "ZvSvcW2010"
  // becomes the version (the SOAP actions carry it); under gwSoap11 the
  // SOAP 1.1 binding namespace; under gwEncoded SOAP-encoded bodies and
  // arrays as restrictions of soapenc:Array ("ArrayOf" + item type);
  // under gwSansTypeSimple every simple type but enumerations replaced by
  // its XML Schema base type. Registers the variant's message filter
  // (SOAP 1.1 or neutral; under gwSansTypeSimple composed with the
  // reduction of the answers' simple types) under the version.
  void CreerWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion, std::string& ATexte,
                             TOptionsGenerationWsdl AOptions);
  // Its two halves: the filter registered (a few lookups among the
  // document's fragments), and the text (a rewriting of the whole document,
  // which a server makes only when the variant is first asked for).
  void EnregistrerFiltreWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion,
                                         TOptionsGenerationWsdl AOptions);
  static std::string TexteWsdlPersonnalise(const TDocumentWsdl& ANatif, std::string_view AVersion,
                                           TOptionsGenerationWsdl AOptions);

 private:
  std::map<std::string, TypeFiltreMessagesSvcW, std::less<>> FFiltres;
};

// The SOAP part of the request road: the action header decoded, the
// version's filter taken, the request converted, the operation invoked with
// the filter's options, the answer converted and sent without byte-order
// mark. An unknown version or a failed conversion answers a SOAP 1.2 fault.
// False for a fault.
bool RepondreRequeteSoapSvcW(TCompatibiliteSvcW& ACompatibilite, std::string_view AEnteteAction,
                             std::string_view ARequete, std::string& AReponse);
